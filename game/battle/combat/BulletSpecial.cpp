/*
 * Flies the object with one linear tween whose completion spawns the impact template, if one is
 * named, and then destroys the projectile.
 */
#include "game/battle/combat/BulletSpecial.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void BulletSpecial::AnimRun(eng::Vec2 pos) {
  eng::Tweens::Move(gameObject(), pos, kSpeed).SetSpeedBased().SetEase(eng::Ease::Linear).OnComplete([this] {
    FinishAnim();
  });
}

void BulletSpecial::FinishAnim() {
  if (!Eff.empty()) eng::Assets::Instantiate(Eff, transform().Position());
  eng::Destroy(gameObject());
}
