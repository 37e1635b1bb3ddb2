#pragma once
// The backend of headless runs and of machines without a sound device: voices are numbered and forgotten.
#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentBackend : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  bool IsSilent() const override { return true; }
  int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void Stop(int) override {}
  void SetVolume(int, float) override {}

 private:
  int next_ = 0;
};

}  // namespace eng
