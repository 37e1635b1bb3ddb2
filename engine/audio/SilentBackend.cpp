#include "engine/audio/SilentBackend.h"

namespace eng {

int SilentBackend::Start(const std::shared_ptr<const AudioClip>&, bool, float) {
  if (++next_ <= 0) next_ = 1;  // wrapped after two billion sounds
  return next_;
}

}  // namespace eng
