/*
 * Destroys its object at the first animation completion reported to it, whichever animation that
 * was.
 */
#include "game/battle/hero/EffectSummonMaster.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"

void EffectSummonMaster::OnCreate() { skeleton = eng::Ref<eng::SkeletonAnim>(GetComponent<eng::SkeletonAnim>()); }

void EffectSummonMaster::OnAnimationComplete(eng::SkeletonAnim&, const std::string&) { eng::Destroy(gameObject()); }
