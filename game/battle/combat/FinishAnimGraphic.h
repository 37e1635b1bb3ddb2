#pragma once
// FinishAnim for an effect drawn on an interface canvas: removes the effect's object when the animation of
// its skeleton (usually on a child element) ends.
#include "game/battle/combat/FinishAnim.h"

class FinishAnimGraphic : public FinishAnim {
 protected:
  // The first skeleton at or below this object.
  eng::SkeletonAnim* FindSkeleton() const override;
};
