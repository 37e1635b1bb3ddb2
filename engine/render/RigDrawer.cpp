#include "engine/render/RigDrawer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/render/FigurePose.h"
#include "engine/render/Painter.h"

namespace eng {
namespace {
// These strings double as the motion names that MotionFor looks up when a rig has no motion of the
// exact animation name.
const char* KindName(FigureAction a) {
  switch (a) {
    case FigureAction::Idle: return "idle";
    case FigureAction::Run: return "run";
    case FigureAction::Attack: return "attack";
    case FigureAction::Jump: return "jump";
    case FigureAction::Skill: return "skill";
    case FigureAction::Hurt: return "hurt";
    case FigureAction::Die: return "die";
    case FigureAction::Win: return "win";
  }
  return "idle";
}

// Accepts only four finite numbers. On any failure `out` is left untouched, so the caller must
// test the result.
bool ReadRect(const nlohmann::json& j, Rect& out) {
  if (!j.is_array() || j.size() != 4) return false;
  float v[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!j[i].is_number()) return false;
    v[i] = j[i].get<float>();
    if (!std::isfinite(v[i])) return false;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

void StandIn(Painter& painter, const Affine& m, float h) {
  // A square a tenth of the figure's height, centred on the bone's origin.
  painter.FillRect({-0.05f * h, -0.05f * h, 0.1f * h, 0.1f * h}, m, Color{1, 0, 1, 0.8f});
}
}  // namespace

const RigMotion* RigDrawer::MotionFor(const SkeletonRig& rig, const std::string& animation) {
  // Exact name first, then the name of its kind, then idle. The result is null when the rig has
  // none of these.
  if (const RigMotion* m = rig.FindMotion(animation)) return m;
  if (const RigMotion* m = rig.FindMotion(KindName(FigurePoser::Classify(animation)))) return m;
  return rig.FindMotion("idle");
}

bool RigDrawer::Draw(Painter& painter, const Affine& toCanvas, const SkeletonData& data, const FigureStyle& style,
                     const std::string& skin, const FigureState& state) {
  const SkeletonRig* rig = data.Rig();
  if (!rig || rig->Slots().empty()) return false;
  const FigureTint tint = FigureTint::From(state.tint, state.tintAge);
  // Returns true although nothing is painted: false would make the caller draw another figure in
  // its place. The negated comparison also catches a NaN height.
  if (tint.tint.a <= 0 || !(style.height > 0)) return true;
  const float h = style.height;
  const std::string anim = state.animation.empty() ? "idle" : state.animation;
  const RigMotion* motion = MotionFor(*rig, anim);
  const std::vector<BonePose> pose = rig->Pose(motion, Clamp(state.normalizedTime, 0, 1));

  const Affine& frame = toCanvas;
  std::vector<Affine> world(pose.size());
  for (size_t i = 0; i < pose.size(); ++i) {
    const BonePose& p = pose[i];
    // Read right to left: a point is scaled, then rotated, then moved. With a height of 2, a pose
    // offset of 0.5 moves the bone by 1 unit.
    Affine local = Affine::Translate({p.x * h, p.y * h}) * Affine::Rotation(p.rotation) *
                   Affine::Scaling({p.scaleX, p.scaleY});
    int parent = rig->Bones()[i].parent;
    // Works in one pass only because parents come before their children in the bone list. A bone
    // whose parent index is negative or not smaller than its own is treated as a root.
    world[i] = parent >= 0 && static_cast<size_t>(parent) < i ? world[static_cast<size_t>(parent)] * local : local;
  }

  // A skill aura behind the figure, as the placeholder figure has.
  FigureLook look = FigureLook::From(style);
  FigurePose glowPose = FigurePoser::Pose(anim, state.normalizedTime, state.seconds, look);
  if (glowPose.glow > 0) {
    Painter::Paint aura;
    aura.color = tint.Apply(Color{look.accent.r, look.accent.g, look.accent.b, 0.35f * Clamp(glowPose.glow, 0, 1)});
    // The circle is centred at half the height. For a height of 2 the radius is 1.4, so it spans
    // from -0.4 to 2.4 vertically, a little below the feet and above the head.
    float r = 0.7f * h;
    painter.FillPolygon(ShapeGeometry::Outline(SpriteShape::Circle, {-r, 0.5f * h - r, 2 * r, 2 * r}), frame, aura);
  }

  // Pictures multiply by the tint; a hit washes them lightly with its colour under a fading white silhouette.
  Color mul = tint.tint;
  if (tint.Chromatic()) {
    mul = Color::Lerp(Color::White(), tint.tint, tint.wash);
    // Blending from white would also pull the alpha towards opaque, so the tint's own transparency
    // is put back.
    mul.a = tint.tint.a;
  }
  // Static, because `parts` is a reference and needs an object that outlives this statement.
  static const nlohmann::json kNone = nlohmann::json::object();
  const nlohmann::json& parts =
      style.raw && style.raw->contains("parts") && (*style.raw)["parts"].is_object() ? (*style.raw)["parts"] : kNone;
  for (const RigSlot& slot : rig->Slots()) {
    const Affine m = frame * world[static_cast<size_t>(slot.bone)];
    auto it = parts.find(slot.part);
    if (it == parts.end()) {
      // The key joins path, skin and part, so a fault met on each frame is logged once per
      // combination.
      Log::Once("rig-part:" + data.Path() + "/" + skin + "/" + slot.part, LogLevel::Warning, "skeleton '",
                data.Path(), "' skin '", skin, "': no part '", slot.part, "' for slot '", slot.name,
                "'; drawing a stand-in");
      StandIn(painter, m, h);
      continue;
    }
    if (it->is_boolean() && !it->get<bool>()) continue;  // hidden in this figure or skin
    Rect r;
    const bool hasArt = it->is_object() && it->contains("art") && (*it)["art"].is_string();
    if (!hasArt || !it->contains("rect") || !ReadRect((*it)["rect"], r)) {
      Log::Once("rig-part:" + data.Path() + "/" + skin + "/" + slot.part, LogLevel::Warning, "skeleton '",
                data.Path(), "': part '", slot.part, "' needs \"art\" and a \"rect\" [x, y, w, h]; drawing a stand-in");
      StandIn(painter, m, h);
      continue;
    }
    const std::string& file = (*it)["art"].get_ref<const std::string&>();
    Rect px{r.x * h, r.y * h, r.w * h, r.h * h};
    if (!painter.DrawArt(file, m, px, mul)) {
      // The art could not be drawn, so its full rectangle is marked, at an alpha that still
      // follows the tint.
      painter.FillRect(px, m, Color{1, 0, 1, 0.6f * tint.tint.a});
      continue;
    }
    // A second pass over the same rectangle, with an alpha that fades with both the flash and the
    // figure.
    if (tint.flash > 0) painter.DrawArt(file, m, px, Color{1, 1, 1, tint.flash * tint.tint.a}, {}, true);
  }
  return true;
}

}  // namespace eng
