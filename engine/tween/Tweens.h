#pragma once
// Factories for the tweens game code uses. Each starts a tween that begins from the property's value at the
// moment it starts (after its delay), runs in the engine's tween phase, and returns its handle for chaining:
//
//   Tweens::Scale(button, 1.2f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//   Tweens::Move(coin, heroPos, 10).SetEase(Ease::Linear).SetSpeedBased();   // 10 units per second
//
// Object tweens are bound to their object (or component) and die silently with it; they keep running while
// it is inactive. Position, rotation and scale act on the Transform (Move sets the transform even on a
// physics body: the body follows); AnchorPos* act on the UiRect. The default easing is OutQuad. A negative
// or NaN duration counts as 0 (logged): the tween lands on its end value in its first step.
#include <concepts>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

enum class RotateMode {
  Shortest,   // turns the short way round (at most 180 degrees)
  Beyond360,  // turns to exactly the angle given, several turns if it says so (0 -> 720 spins twice)
};

namespace Tweens {

// ---- Transform ----
Tween Move(GameObject& obj, Vec2 to, float duration);       // world position
Tween MoveLocal(GameObject& obj, Vec2 to, float duration);  // position in the parent
Tween MoveX(GameObject& obj, float x, float duration);      // world x only; y stays free for others
Tween MoveY(GameObject& obj, float y, float duration);      // world y only
// Moves to `to` along `jumps` hops, each rising `power` above the straight line; lands exactly on `to`.
Tween Jump(GameObject& obj, Vec2 to, float power, int jumps, float duration);
Tween Scale(GameObject& obj, Vec2 to, float duration);  // local scale
Tween Scale(GameObject& obj, float to, float duration);
Tween Rotate(GameObject& obj, float degrees, float duration, RotateMode mode = RotateMode::Shortest);  // world
Tween RotateLocal(GameObject& obj, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// ---- UiRect ----
Tween AnchorPos(GameObject& obj, Vec2 to, float duration);
Tween AnchorPosX(GameObject& obj, float x, float duration);  // slides: y stays free
Tween AnchorPosY(GameObject& obj, float y, float duration);

// ---- any value, through a setter ----
// The target (may be null) only decides the tween's lifetime: bind it to whatever the setter writes into.
Tween Float(TweenTarget target, float from, float to, float duration, std::function<void(float)> set);
Tween Float(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
            float duration);
Tween Color(TweenTarget target, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
            eng::Color to, float duration);
// Alpha only: the colour's other channels stay as they are at each step.
Tween Fade(TweenTarget target, std::function<eng::Color()> get, std::function<void(eng::Color)> set, float alpha,
           float duration);

// Kills (or completes) every tween bound to the target; a GameObject covers its components' tweens too.
int KillAll(TweenTarget target, bool complete = false);

// ---- components with Color()/SetColor() or FillAmount()/SetFillAmount() (Image, Text, SpriteRenderer) ----
template <class C>
concept Colored = std::derived_from<C, Component> && requires(C& c, eng::Color k) {
  { c.Color() } -> std::convertible_to<eng::Color>;
  c.SetColor(k);
};
template <class C>
concept Filled = std::derived_from<C, Component> && requires(C& c, float f) {
  { c.FillAmount() } -> std::convertible_to<float>;
  c.SetFillAmount(f);
};

template <Colored C>
Tween Color(C& c, eng::Color to, float duration) {
  Ref<C> r(c);
  return Color(
      TweenTarget(c), [r] { C* p = r.Get(); return p ? eng::Color(p->Color()) : eng::Color{}; },
      [r](eng::Color k) { if (C* p = r.Get()) p->SetColor(k); }, to, duration);
}
template <Colored C>
Tween Fade(C& c, float alpha, float duration) {
  Ref<C> r(c);
  return Fade(
      TweenTarget(c), [r] { C* p = r.Get(); return p ? eng::Color(p->Color()) : eng::Color{}; },
      [r](eng::Color k) { if (C* p = r.Get()) p->SetColor(k); }, alpha, duration);
}
template <Filled C>
Tween Fill(C& c, float to, float duration) {
  Ref<C> r(c);
  return Float(
      TweenTarget(c), [r] { C* p = r.Get(); return p ? float(p->FillAmount()) : 0.f; },
      [r](float f) { if (C* p = r.Get()) p->SetFillAmount(f); }, to, duration);
}

}  // namespace Tweens
}  // namespace eng
