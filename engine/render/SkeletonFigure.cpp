/*
 * Places a skeleton's figure and chooses which drawer paints it. Both entry points build one
 * transform from figure space, with the feet at the origin, to the canvas, then try DrawArt and
 * fall back to the placeholder figure when it returns false.
 */
#include "engine/render/SkeletonFigure.h"

#include <algorithm>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/GameObject.h"
#include "engine/render/EffectDrawer.h"
#include "engine/render/FigureDrawer.h"
#include "engine/render/RigDrawer.h"

namespace eng {
namespace {
FigureState StateOf(const SkeletonAnim& anim) {
  FigureState s;
  s.animation = anim.AnimationName();
  s.normalizedTime = anim.NormalizedTime();
  s.seconds = anim.TrackTime();
  s.tint = anim.Tint();
  s.tintAge = anim.TintAge();
  return s;
}

// The drawn figure (a cut-out rig, or an effect's layers and particles); false when it has none.
bool DrawArt(Painter& painter, const SkeletonAnim& anim, const Affine& m) {
  // Without data there is neither a rig nor an effect path, so the placeholder is used. Otherwise
  // a rig takes precedence over an effect.
  if (!anim.Data()) return false;
  if (RigDrawer::Draw(painter, m, *anim.Data(), anim.Figure(), anim.Skin(), StateOf(anim))) return true;
  return EffectDrawer::Draw(painter, m, anim.Figure(), anim.Data()->Path(), StateOf(anim));
}
}  // namespace

void SkeletonFigure::DrawInWorld(Painter& painter, const SkeletonAnim& anim, const Affine& worldToCanvas) {
  const Transform& t = anim.transform();
  // The flip is rightmost, so it mirrors the figure about its own feet before the object's
  // rotation and scale apply.
  Affine m = worldToCanvas * Affine::Trs(t.Position(), t.Rotation(), t.LossyScale()) *
             Affine::Scaling({anim.FlipX() ? -1.f : 1.f, 1});
  if (DrawArt(painter, anim, m)) return;
  FigureDrawer::Draw(painter, m, FigureLook::From(anim.Figure()), StateOf(anim));
}

void SkeletonFigure::DrawInRect(Painter& painter, const SkeletonAnim& anim, const Affine& toCanvas, const Rect& rect) {
  FigureLook look = FigureLook::From(anim.Figure());
  // The fit uses the placeholder's bounds even when a rig or effect is drawn, so all of them share
  // one scale.
  Rect b = FigureDrawer::Bounds(look);
  // A rectangle too small to fit into shows the figure at 100 canvas units per world unit.
  float s = (rect.w > 1 && rect.h > 1 && b.w > 0 && b.h > 0) ? std::min(rect.w / b.w, rect.h / b.h) : 100;
  float mirror = anim.FlipX() ? -1.f : 1.f;
  Affine m = toCanvas * Affine::Translate({rect.x + rect.w / 2, rect.y}) * Affine::Scaling({s * mirror, s});
  if (DrawArt(painter, anim, m)) return;
  FigureDrawer::Draw(painter, m, look, StateOf(anim));
}

}  // namespace eng
