/*
 * Finds its skeleton at start, swaps animations on request and destroys its object at the first
 * completion reported, whichever animation that was.
 */
#include "game/battle/hero/EffectAttackPlayer.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"

void EffectAttackPlayer::OnStart() { skeletonAnim = eng::Ref<eng::SkeletonAnim>(GetComponent<eng::SkeletonAnim>()); }

void EffectAttackPlayer::SetAnim(const std::string& name, bool loop) {
  eng::SkeletonAnim* sk = skeletonAnim.Get();
  if (sk && sk->AnimationName() != name) sk->SetAnimation(0, name, loop);
}

void EffectAttackPlayer::OnAnimationComplete(eng::SkeletonAnim&, const std::string&) { eng::Destroy(gameObject()); }
