#include "game/battle/combat/BulletTrap.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "game/battle/units/EnemyController.h"

void BulletTrap::OnCreate() { _trans = &gameObject(); }

void BulletTrap::OnStart() {
  // The engine has no depth axis to carry y in (the original drew lower traps in front through z); sorting
  // orders do that job here.
  if (!skeleton) skeleton = GetComponent<eng::SkeletonAnim>();
  eng::SkeletonAnim* sk = skeleton.Get();
  if (!sk) return;
  eng::Ref<BulletTrap> self(this);
  eventListener_ = sk->onEvent.Add([self](eng::SkeletonAnim&, const std::string&) {
    if (BulletTrap* t = self.Get()) t->Explode();
  });
  completeListener_ = sk->onComplete.Add([self](eng::SkeletonAnim&, const std::string&) {
    if (BulletTrap* t = self.Get()) eng::Destroy(t->gameObject());
  });
}

void BulletTrap::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeleton.Get()) {
    if (eventListener_) sk->onEvent.Remove(eventListener_);
    if (completeListener_) sk->onComplete.Remove(completeListener_);
  }
}

void BulletTrap::Explode() {
  EnemyController* enemy = _enemy.Get();
  eng::GameObject* self = _trans.Get();
  if (enemy && self && !gameObject().IsDestroyed()) enemy->AttackExplode(self->transform.Position(), distance);
}
