#pragma once
// FinishAnim for an effect drawn on an interface canvas: removes the effect's object when the animation of
// its skeleton (usually on a child element) ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnim;
}

class FinishAnimGraphic : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnim> skeleton;  // set with the template; the first one at or below this object when unset

  void OnStart() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};
