/*
 * Turns an animation's "attack" event into an area query on the hit service. SetDamage has to run
 * before that event, since the handler reads the damage, facing and service stored there, while
 * the region comes from a constant table searched by nameSkill. The end of the animation destroys
 * the object.
 */
#include "game/battle/hero/SkillPlayerController.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/battle/combat/HitTargetController.h"

namespace {
using Q = SkillPlayerController::Query;
// One row per skill effect: the hit-service query, its reach, and whether it counts as a projectile hit.
constexpr std::array<SkillPlayerController::Row, 13> kRows = {{
    {"Skill1_Player1", Q::KillEnemy, 8, 0.3f, true},
    {"Skill1_Player2", Q::KillEnemy, 6, 0.5f, true},
    {"Skill1_Player3", Q::KillEnemy, 6, 1, true},
    {"Skill2_Player1", Q::KillEnemy, 6, 1, false},
    {"Skill2_Player2", Q::KillEnemy, 6, 0.5f, false},
    {"Skill2_Player3", Q::KillEnemy2Dir, 6, 2, true},
    {"Skill1_Master", Q::KillEnemy, 6, 2, true},
    {"Skill2_Master", Q::KillEnemy2Dir, 5, 2, true},
    {"Skill3_Master", Q::KillEnemy, 6, 2, true},
    {"Skill_Wing1", Q::KillEnemy2Dir, 4, 1, false},
    {"Skill_Wing2", Q::KillEnemy2Dir, 5, 1, false},
    {"Skill_Wing3", Q::KillEnemy2Dir, 6, 1, false},
    {"ThienThanHoaQua", Q::KillEnemy, 3, 1, true},
}};
}  // namespace

// The returned pointer stays valid because the table has static storage.
const SkillPlayerController::Row* SkillPlayerController::Find(const std::string& name) {
  for (const Row& r : kRows)
    if (name == r.name) return &r;
  return nullptr;
}

void SkillPlayerController::SetDamage(int _damage, bool _isRight, HitTargetController* _hitTarget) {
  damage = _damage;
  isRight = _isRight;
  hitTarget = eng::Ref<HitTargetController>(_hitTarget);
}

void SkillPlayerController::OnAnimationEvent(eng::SkeletonAnim&, const std::string& eventName) {
  if (eventName != "attack") return;
  const Row* row = Find(nameSkill);
  HitTargetController* hit = hitTarget.Get();
  // An unknown skill name or an empty service reference drops the hit, but the animation still
  // runs on to its removal.
  if (!row || !hit) return;
  // KillEnemy2Dir takes no facing, so isRight matters only to KillEnemy rows. "Skill2_Player3",
  // for example, passes 6, 2 and true.
  if (row->query == Query::KillEnemy)
    hit->KillEnemy(row->distanceAttackX, row->distanceAttackY, damage, row->isBullet, isRight);
  else
    hit->KillEnemy2Dir(row->distanceAttackX, row->distanceAttackY, damage, row->isBullet);
}

void SkillPlayerController::OnAnimationComplete(eng::SkeletonAnim&, const std::string&) {
  eng::Destroy(gameObject());
}
