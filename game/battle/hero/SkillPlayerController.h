#pragma once
// A skill effect that deals area damage on its animation's "attack" event, with the damage, facing and hit
// service its spawner gave it, and removes itself when the animation ends. Which region it hits is chosen by
// its name (one row per effect).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnim;
}
class HitTargetController;

class SkillPlayerController : public eng::Component {
 public:
  // ---- set with the template ----
  std::string nameSkill;
  eng::Ref<eng::SkeletonAnim> skeleton;

  // ---- given by the spawner ----
  int damage = 0;
  bool isRight = true;
  eng::Ref<HitTargetController> hitTarget;

  enum class Query { KillEnemy, KillEnemy2Dir };
  struct Row {
    const char* name;
    Query query;
    float distanceAttackX, distanceAttackY;
    bool isBullet;
  };
  // The region of the effect called `name`, or nullptr when no row has that name.
  static const Row* Find(const std::string& name);

  void SetDamage(int _damage, bool _isRight, HitTargetController* _hitTarget);

  void OnAnimationEvent(eng::SkeletonAnim& anim, const std::string& eventName) override;
  void OnAnimationComplete(eng::SkeletonAnim& anim, const std::string& animationName) override;
};
