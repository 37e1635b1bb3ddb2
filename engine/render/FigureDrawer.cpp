/*
 * Paints placeholder figures out of simple shapes. The state overload of FigureDrawer::Draw gets a
 * pose from FigurePoser and a FigureTint, then goes on to the last overload, which builds one
 * frame matrix and passes it to the routine for the figure's kind; effect figures branch off
 * earlier. Those routines place joints as fractions of the height h and draw from back to front,
 * mostly through PartPainter, so the order of calls decides what covers what.
 */
#include "engine/render/FigureDrawer.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The gap between the strongest and weakest channel tells a colour from a grey. For (1, 0.4, 0.4)
// it is 0.6, so the wash is set, and at age 0.06 s the flash is (1 - 0.5) * 0.9 = 0.45. A grey
// leaves both at 0, which makes Apply multiply.
FigureTint FigureTint::From(Color tint, float tintAge) {
  FigureTint t;
  t.tint = tint;
  const float hi = std::max({tint.r, tint.g, tint.b}), lo = std::min({tint.r, tint.g, tint.b});
  if (hi - lo > 0.15f) {
    t.wash = kWash;
    // An age that is not finite means no flash; a negative one is clamped to the full 0.9.
    t.flash = std::isfinite(tintAge) ? Clamp(1 - tintAge / kFlashSeconds, 0, 1) * 0.9f : 0;
  }
  return t;
}

Color FigureTint::Apply(Color c) const {
  if (wash <= 0) return Multiply(c, tint);
  // The wash colour and the white below both carry c.a, so the blends leave alpha alone and the
  // tint's alpha is multiplied in once at the end.
  Color hue{tint.r, tint.g, tint.b, c.a};
  Color out = Color::Lerp(c, hue, wash);
  // The flash goes over the wash, so a fresh hit is nearly white whatever the tint's colour.
  out = Color::Lerp(out, Color{1, 1, 1, c.a}, flash);
  out.a = c.a * tint.a;
  return out;
}

namespace {
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
const Color kInk = Color::Hex(0x1d1b26);

// The shadow tone: about a quarter darker, shifted a little toward blue.
Color Shadow(Color c) { return {c.r * 0.72f, c.g * 0.74f, std::min(1.f, c.b * 0.8f + 0.05f), c.a}; }

// Draws one body part: a shape in rect (part frame), turned by `degrees` about `pivot`, with a thin dark edge.
struct PartPainter {
  // Painter and frame are held by reference, so a PartPainter must not outlive the Draw call that
  // made it.
  Painter& painter;
  const Affine& frame;
  FigureTint tint;
  float edge;  // outline width in figure units

  // Paints the shape twice: first in ink, grown by edge on all sides, then in colour at its true
  // size, which leaves a rim showing. The corner radius grows by the same amount to keep the rim
  // even around corners.
  void Part(SpriteShape shape, const Rect& r, Vec2 pivot, float degrees, Color color, float radius = 0) const {
    Affine m = frame * Affine::Translate(pivot) * Affine::Rotation(degrees) * Affine::Translate(-pivot);
    Painter::Paint outline;
    // The ink takes the part's alpha, so a translucent part has an equally translucent edge.
    outline.color = tint.Apply(Color{kInk.r, kInk.g, kInk.b, color.a});
    Rect grown{r.x - edge, r.y - edge, r.w + 2 * edge, r.h + 2 * edge};
    painter.FillPolygon(ShapeGeometry::Outline(shape, grown, radius + edge), m, outline);
    // Cel shading: the base colour, lit from the upper left, and a cooler shadow tone down the right side.
    Painter::Paint fill;
    fill.color = tint.Apply(color);
    fill.color2 = tint.Apply(Shadow(color));
    fill.gradient = SpriteGradient::Horizontal;
    // The gradient's area is a narrow band from 55% to 65% of the width, which makes the change of
    // tone look like a step instead of a slow blend.
    fill.area = {r.x + r.w * 0.55f, r.y, r.w * 0.1f, r.h};
    painter.FillPolygon(ShapeGeometry::Outline(shape, r, radius), m, fill);
  }
  // A limb hanging from `joint`, swung by `angle` (0 = down, positive toward +x).
  void Limb(Vec2 joint, float length, float width, float angle, Color color) const {
    // The rectangle hangs below the joint and Part turns it about that joint, so 0 points down and
    // 90 points toward +x.
    Rect r{joint.x - width / 2, joint.y - length, width, length};
    Part(SpriteShape::RoundedRect, r, joint, angle, color, width / 2);
  }
};

// Where a limb of this length ends after swinging by angle.
Vec2 LimbEnd(Vec2 joint, float length, float angle) {
  // Must follow the same convention as Limb, or weapons would leave the hand: angle 0 gives a
  // point straight below the joint, 90 one level with it toward +x.
  float r = angle * kDeg2Rad;
  return {joint.x + std::sin(r) * length, joint.y - std::cos(r) * length};
}

void Weapon(const PartPainter& pp, const FigureLook& s, const FigurePose& pose, Vec2 hand, float armAngle, float h) {
  const Color steel = Color::Hex(0xd8dde6);
  float a = armAngle + pose.weapon;  // 0: the weapon continues the arm outward
  switch (s.weapon) {
    case FigureWeapon::Sword:
      // The blade hangs below the hand just as a limb hangs from its joint, so turning it by the
      // arm's angle plus pose.weapon continues the arm.
      pp.Part(SpriteShape::Rect, {hand.x - 0.025f * h, hand.y - 0.55f * h, 0.05f * h, 0.55f * h}, hand, a, steel);
      pp.Part(SpriteShape::Rect, {hand.x - 0.07f * h, hand.y - 0.015f * h, 0.14f * h, 0.03f * h}, hand, a, s.accent);
      break;
    case FigureWeapon::Bow:
      // The bow is centred on the hand and stands across the arm: with the arm level at 90 its
      // turn is 0 and it is upright. It ignores pose.weapon.
      pp.Part(SpriteShape::RoundedRect, {hand.x - 0.025f * h, hand.y - 0.3f * h, 0.05f * h, 0.6f * h}, hand, armAngle - 90,
              Color::Hex(0x8a5a2a), 0.02f * h);
      break;
    case FigureWeapon::Staff:
      // The staff is gripped off its middle, reaching 0.5h to one side of the hand and 0.3h to the
      // other.
      pp.Part(SpriteShape::Rect, {hand.x - 0.02f * h, hand.y - 0.5f * h, 0.04f * h, 0.8f * h}, hand, a,
              Color::Hex(0x8a5a2a));
      break;
    // The barrel is laid out along +x while an arm at angle 0 points down, hence the 90 degrees
    // taken off. pose.weapon is not used here.
    case FigureWeapon::Gun:
      // Held level with the arm's direction, barrel forward.
      pp.Part(SpriteShape::Rect, {hand.x - 0.03f * h, hand.y - 0.05f * h, 0.3f * h, 0.09f * h}, hand, armAngle - 90,
              Color::Hex(0x3a3f48));
      if (pose.flash > 0) {
        // The barrel ends 0.27h from the hand, so 0.33h puts the centre of the flash just beyond
        // it.
        Vec2 muzzle = LimbEnd(hand, 0.33f * h, armAngle);
        float r = 0.07f * h * pose.flash;
        pp.Part(SpriteShape::Circle, {muzzle.x - r, muzzle.y - r, 2 * r, 2 * r}, muzzle, 0, s.accent);
      }
      break;
    case FigureWeapon::Claws:
      // The claws are laid out above the hand, so 180 degrees turn them outward along the arm,
      // fanned at -20, 0 and 20.
      for (int i = -1; i <= 1; ++i)
        pp.Part(SpriteShape::Triangle, {hand.x - 0.02f * h, hand.y, 0.04f * h, 0.12f * h}, hand, armAngle + 180 + 20.f * i,
                steel);
      break;
    case FigureWeapon::None:
      break;
  }
}

void DrawHumanoid(const PartPainter& pp, const FigureLook& s, const FigurePose& p) {
  const float h = s.height;
  const Vec2 hip{0, 0.45f * h};
  // The leg is as long as the hip is high, so a straight leg ends exactly on the ground.
  const float legLen = 0.45f * h, legW = 0.12f * h, armLen = 0.36f * h, armW = 0.09f * h;
  // The upper body turns about the hip by the lean.
  const float leanDeg = -p.lean;  // leaning toward +x is a clockwise turn
  const Affine upper = Affine::Translate(hip) * Affine::Rotation(leanDeg) * Affine::Translate(-hip);
  // Joints on the upper body are moved by the lean as points. Limb angles are measured from
  // straight down, so the arms add leanDeg themselves; the legs do not, and keep their stance.
  const Vec2 shoulder = upper.Apply({0, 0.78f * h});
  const Vec2 neck = upper.Apply({0, 0.93f * h});

  if (s.wings) {
    float flap = 25 * p.wingFlap;
    // Both wings share one root and flap together; the fixed 10 and 35 degrees and the two shades
    // keep them apart. A wingFlap of 1 swings them by 25 degrees.
    for (int side = 0; side < 2; ++side) {
      Vec2 root = upper.Apply({-0.05f * h, 0.72f * h});
      Rect r{root.x - 0.45f * h, root.y - 0.05f * h, 0.45f * h, 0.3f * h};
      pp.Part(SpriteShape::Triangle, r, root, (side ? 35.f : 10.f) + flap, Darker(s.body, side ? 0.6f : 0.8f));
    }
  }
  pp.Limb(hip, legLen, legW, p.legBack, Darker(s.limbs, 0.75f));
  pp.Limb(shoulder, armLen, armW, p.armBack + leanDeg, Darker(s.limbs, 0.75f));  // arms turn with the body
  // Torso.
  pp.Part(SpriteShape::RoundedRect, {-0.16f * h, 0.43f * h, 0.32f * h, 0.4f * h}, hip, leanDeg, s.body, 0.06f * h);
  pp.Limb(hip, legLen, legW, p.legFront, s.limbs);
  // Head with an eye toward the facing side.
  const float hr = 0.14f * h;
  // The tilt is added to the lean, and a positive headTilt nods toward the facing side. The head
  // itself is a circle, so the turn shows in where it and the eye end up.
  Affine headTurn = Affine::Translate(neck) * Affine::Rotation(leanDeg - p.headTilt) * Affine::Translate(-neck);
  Vec2 hc = headTurn.Apply({neck.x, neck.y + 0.02f * h});
  pp.Part(SpriteShape::Circle, {hc.x - hr, hc.y - hr, 2 * hr, 2 * hr}, hc, 0, s.head);
  Vec2 eye = headTurn.Apply({neck.x + 0.07f * h, neck.y + 0.05f * h});
  float er = 0.028f * h;
  pp.Part(SpriteShape::Circle, {eye.x - er, eye.y - er, 2 * er, 2 * er}, eye, 0, Color::Hex(0x202020));
  // Front arm and weapon.
  float armFront = p.armFront + leanDeg;
  // The weapon is drawn before the front arm, so the arm covers the grip.
  Weapon(pp, s, p, LimbEnd(shoulder, armLen, armFront), armFront, h);
  pp.Limb(shoulder, armLen, armW, armFront, s.limbs);
}

void DrawBlob(const PartPainter& pp, const FigureLook& s, const FigurePose& p) {
  const float h = s.height;
  // Squashes as it moves; stretches toward the facing side in an attack.
  float stretch = p.action == FigureAction::Attack ? 0.25f * std::fabs(std::sin(p.armFront * kDeg2Rad)) : 0;
  // A run's peak leg angle of 38 lowers the height from 0.9h to 0.75h. An attack widens the body
  // from 1.1h to at most 1.35h.
  float w = h * (1.1f + stretch), tall = h * (0.9f - 0.15f * std::fabs(p.legFront) / 38.f);
  // The shift makes the stretch lopsided: at the full 0.25 the facing edge moves out by 0.2h and
  // the rear edge by only 0.05h. The base stays at y = 0.
  Rect r{-w / 2 + stretch * h * 0.3f, 0, w, tall};
  pp.Part(SpriteShape::RoundedRect, r, {0, 0}, 0, s.body, std::min(w, tall) * 0.48f);
  float er = 0.07f * h;
  // Both offsets are positive, which puts the two eyes on the facing side of the middle.
  for (float ex : {0.12f, 0.3f}) {
    Vec2 eye{r.x + r.w / 2 + ex * h, tall * 0.65f};
    pp.Part(SpriteShape::Circle, {eye.x - er, eye.y - er, 2 * er, 2 * er}, eye, 0, Color::White());
    float pr = er * 0.5f;
    pp.Part(SpriteShape::Circle, {eye.x + pr * 0.4f - pr, eye.y - pr, 2 * pr, 2 * pr}, eye, 0, Color::Hex(0x202020));
  }
}

// An effect skeleton: a burst of rays that grows through its animation.
void DrawEffect(Painter& painter, const Affine& frame, const FigureLook& s, const FigurePose& p, float t, Color tint) {
  const float h = s.height;
  Painter::Paint paint;
  float grow = 0.4f + 0.6f * Clamp(t, 0, 1);
  // Expects t in 0..1. At the end the core still has 40% of its alpha, while the rays below have
  // faded out completely. The tint is multiplied in directly, so effects show no hit flash.
  paint.color = Multiply(Color{s.accent.r, s.accent.g, s.accent.b, s.accent.a * (1 - 0.6f * t)}, tint);
  Vec2 c{0, h / 2};
  float r = h / 2 * grow;
  painter.FillPolygon(ShapeGeometry::Outline(SpriteShape::Circle, {c.x - r * 0.5f, c.y - r * 0.5f, r, r}), frame, paint);
  paint.color = Multiply(Color{s.body.r, s.body.g, s.body.b, s.body.a * (1 - t)}, tint);
  for (int i = 0; i < 8; ++i) {
    // Eight rays at 45 degrees fill the circle, and wingFlap rocks them together by up to 10
    // degrees either way.
    Affine ray = frame * Affine::Translate(c) * Affine::Rotation(45.f * i + p.wingFlap * 10);
    painter.FillPolygon(ShapeGeometry::Outline(SpriteShape::Triangle, {-0.06f * h, r * 0.3f, 0.12f * h, r * 0.7f}), ray, paint);
  }
}

void DrawBeast(const PartPainter& pp, const FigureLook& s, const FigurePose& p) {
  const float h = s.height;
  const float legLen = 0.4f * h, legW = 0.1f * h;
  const Vec2 centre{0, 0.55f * h};
  // The body takes half of the pose's lean, since a long body would otherwise dip far at its ends.
  // Hips, tail and head are carried along as points.
  const Affine body = Affine::Translate(centre) * Affine::Rotation(-p.lean * 0.5f) * Affine::Translate(-centre);
  const Vec2 front = body.Apply({0.28f * h, 0.45f * h}), back = body.Apply({-0.28f * h, 0.45f * h});
  if (s.wings) {
    Vec2 root = body.Apply({0, 0.7f * h});
    pp.Part(SpriteShape::Triangle, {root.x - 0.35f * h, root.y, 0.5f * h, 0.4f * h}, root, 20 * p.wingFlap,
            Darker(s.body, 0.7f));
  }
  // The far legs use the opposite leg's angle with its sign changed. In a run, where legBack is
  // -legFront, each far leg thus swings with the near leg beside it, and the front pair against
  // the back pair. They are drawn before the body so that it covers their tops.
  pp.Limb(back, legLen, legW, -p.legFront, Darker(s.limbs, 0.75f));
  pp.Limb(front, legLen, legW, -p.legBack, Darker(s.limbs, 0.75f));
  // Tail.
  Vec2 tail = body.Apply({-0.42f * h, 0.62f * h});
  // At -120 degrees the tail points backward and somewhat upward, swaying by 15 degrees.
  pp.Limb(tail, 0.3f * h, 0.06f * h, -120 + 15 * p.wingFlap, s.limbs);
  pp.Part(SpriteShape::RoundedRect, {-0.45f * h, 0.4f * h, 0.9f * h, 0.35f * h}, centre, -p.lean * 0.5f, s.body, 0.15f * h);
  pp.Limb(back, legLen, legW, p.legBack, s.limbs);
  pp.Limb(front, legLen, legW, p.legFront, s.limbs);
  // Head in front, jaw forward in an attack.
  const float hr = 0.2f * h;
  // The whole frame already moves by pose.forward, so in an attack the head travels that distance
  // again and lunges ahead of the body.
  Vec2 hc = body.Apply({0.5f * h + (p.action == FigureAction::Attack ? p.forward * h : 0), 0.78f * h});
  pp.Part(SpriteShape::Circle, {hc.x - hr, hc.y - hr, 2 * hr, 2 * hr}, hc, 0, s.head);
  float er = 0.035f * h;
  Vec2 eye{hc.x + 0.08f * h, hc.y + 0.06f * h};
  pp.Part(SpriteShape::Circle, {eye.x - er, eye.y - er, 2 * er, 2 * er}, eye, 0, Color::Hex(0x202020));
  if (s.weapon == FigureWeapon::Claws || p.action == FigureAction::Attack) {
    Vec2 jaw{hc.x + hr * 0.8f, hc.y - hr * 0.3f};
    pp.Part(SpriteShape::Triangle, {jaw.x - 0.04f * h, jaw.y - 0.1f * h, 0.08f * h, 0.1f * h}, jaw, 180, Color::White());
  }
}
}  // namespace

// The box depends on the kind and size alone, not on the pose, so a jump or a raised weapon can
// reach outside it. widthScale stretches it about x = 0, as Draw does with the figure.
Rect FigureDrawer::Bounds(const FigureLook& s) {
  const float h = s.height;
  Rect r{-0.45f * h, 0, 0.9f * h, 1.1f * h};
  if (s.kind == FigureKind::Beast) r = {-0.75f * h, 0, 1.5f * h, 1.05f * h};
  if (s.kind == FigureKind::Blob || s.kind == FigureKind::Effect) r = {-0.6f * h, 0, 1.2f * h, h};
  r.x *= s.widthScale;
  r.w *= s.widthScale;
  return r;
}

void FigureDrawer::Draw(Painter& painter, const Affine& toCanvas, const FigureLook& look, const FigureState& state) {
  FigurePose pose = FigurePoser::Pose(state.animation, state.normalizedTime, state.seconds, look);
  if (look.kind == FigureKind::Effect) {
    // An effect is painted straight in toCanvas, without the hops, falls, squash and width scale
    // that the frame adds for other kinds.
    if (state.tint.a > 0) DrawEffect(painter, toCanvas, look, pose, Clamp(state.normalizedTime, 0, 1), state.tint);
    return;
  }
  Draw(painter, toCanvas, look, pose, FigureTint::From(state.tint, state.tintAge));
}

void FigureDrawer::Draw(Painter& painter, const Affine& toCanvas, const FigureLook& style, const FigurePose& pose,
                        Color tint) {
  // An age of a million seconds is far past the flash, so a colour tint given this way shows only
  // its wash.
  Draw(painter, toCanvas, style, pose, FigureTint::From(tint, 1e6f));
}

void FigureDrawer::Draw(Painter& painter, const Affine& toCanvas, const FigureLook& style, const FigurePose& pose,
                        const FigureTint& tint) {
  // Written as a negation so that a NaN height is refused too.
  if (tint.tint.a <= 0 || !(style.height > 0)) return;
  // pose.lie runs from 0 to 90. At 90 a beast has turned 180 degrees with its middle lowered from
  // 0.5h to 0.4h, a blob is 1.4 times as wide and 0.2 times as tall, and other kinds lie turned by
  // 90 degrees, raised 0.08h because their axis would otherwise lie on the ground line.
  const float h = style.height;
  // Hops and lunges move the whole frame and a crouch squashes it. A humanoid falls backwards about its feet;
  // a beast rolls belly up about its middle and settles on the ground; a blob flattens into a puddle.
  Affine fall = style.kind == FigureKind::Beast
                    ? Affine::Translate({0, 0.5f * h - 0.1f * h * pose.lie / 90}) * Affine::Rotation(pose.lie * 2) *
                          Affine::Translate({0, -0.5f * h})
                : style.kind == FigureKind::Blob
                    ? Affine::Scaling({1 + 0.4f * pose.lie / 90, 1 - 0.8f * pose.lie / 90})
                    : Affine::Translate({0, 0.08f * h * pose.lie / 90}) * Affine::Rotation(pose.lie);
  // Applied from right to left. Width and squash come first, in the upright figure's own axes with
  // the feet fixed at y = 0; after the fall they would squeeze a lying figure the wrong way. Hops
  // and lunges come last, so they follow the unturned axes.
  Affine frame = toCanvas * Affine::Translate({pose.forward * h, pose.bob * h}) * fall *
                 Affine::Scaling({style.widthScale, pose.squash});
  // Painted before the parts so that the glow stays behind the figure.
  if (pose.glow > 0) {
    Painter::Paint aura;
    aura.color = tint.Apply(Color{style.accent.r, style.accent.g, style.accent.b, 0.35f * Clamp(pose.glow, 0, 1)});
    float r = 0.75f * h;
    painter.FillPolygon(ShapeGeometry::Outline(SpriteShape::Circle, {-r, 0.55f * h - r, 2 * r, 2 * r}), frame, aura);
  }
  // No label: figures are told apart by their look, not by text.
  PartPainter pp{painter, frame, tint, 0.03f * h};
  switch (style.kind) {
    case FigureKind::Beast: DrawBeast(pp, style, pose); break;
    case FigureKind::Blob: DrawBlob(pp, style, pose); break;
    // A bare pose carries no progress, so an effect drawn this way is shown halfway through.
    case FigureKind::Effect: DrawEffect(painter, frame, style, pose, 0.5f, tint.tint); break;
    case FigureKind::Humanoid:
    case FigureKind::Flyer: DrawHumanoid(pp, style, pose); break;
  }
}

}  // namespace eng
