#pragma once
// A sword slash effect: it plays its animation where the swing happened and removes itself when it ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnim;
}

class EffectAttackPlayer : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnim> skeletonAnim;  // own skeleton, taken at start
  int idAttack = 0;                          // set with the template: which combo step it belongs to

  // Starts `name` on track 0 unless it is already playing.
  void SetAnim(const std::string& name, bool loop);

  void OnStart() override;
  void OnAnimationComplete(eng::SkeletonAnim& anim, const std::string& animationName) override;
};
