#pragma once
// An enemy's ground trap: it plays its animation once, goes off on each animation event (the owning enemy
// hurts the hero within `distance` of the trap with its own damage) and removes itself when the animation
// ends. A trap whose enemy is gone plays out harmlessly.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnim;
}
class EnemyController;

class BulletTrap : public eng::Component {
 public:
  // ---- set with the template ----
  float distance = 0;
  eng::Ref<eng::SkeletonAnim> skeleton;  // its own skeleton when unset
  eng::Ref<EnemyController> _enemy;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Explode();

  eng::Ref<eng::GameObject> _trans;
  int eventListener_ = 0;
  int completeListener_ = 0;
};
