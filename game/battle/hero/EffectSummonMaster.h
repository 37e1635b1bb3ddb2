#pragma once
// The summon's effect: it removes itself when its animation ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnim;
}

class EffectSummonMaster : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnim> skeleton;  // own skeleton, taken at creation

  void OnCreate() override;
  void OnAnimationComplete(eng::SkeletonAnim& anim, const std::string& animationName) override;
};
