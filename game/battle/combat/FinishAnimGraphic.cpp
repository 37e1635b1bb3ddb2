/*
 * Widens the base class's default skeleton lookup to child objects; the rest of the behaviour is
 * inherited.
 */
#include "game/battle/combat/FinishAnimGraphic.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/GameObject.h"

eng::SkeletonAnim* FinishAnimGraphic::FindSkeleton() const {
  return gameObject().GetComponentInChildren<eng::SkeletonAnim>();
}
