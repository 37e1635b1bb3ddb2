/*
 * Builds tween states and hands them to the TweenService. A factory pairs a getter with a setter
 * for one property, Prepare packs them into a TweenState with the end value and duration, and
 * Start adds that state to the service. Nothing is read or written here: the getter runs once when
 * the tween begins, after any delay, and the setter runs at each step after that. Values travel as
 * four floats, of which only the first `channels` are driven.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenService.h"

namespace eng::Tweens {
namespace {

using State = std::shared_ptr<TweenState>;
using Getter = std::function<TweenValues()>;
using Setter = std::function<void(const TweenValues&)>;

// NaN fails the >= test and infinity fails isfinite, so both become 0 along with negatives. Zero
// passes without a warning and ends the tween on its first step once the delay is over. While
// speedBased is set the same number is read as a speed, and 0 again jumps to the end.
float CheckedDuration(float duration) {
  if (duration >= 0 && std::isfinite(duration)) return duration;
  Log::Warn("tween: duration ", duration, " is not a finite non-negative number; using 0");
  return 0;
}

// With an empty getter, Begin leaves `from` as it stands, so the caller must fill it in before
// Start.
State Prepare(TweenTarget target, int channels, TweenValues to, float duration, Getter get, Setter set) {
  auto s = std::make_shared<TweenState>();
  s->target = std::move(target);
  s->channels = channels;
  s->to = to;
  s->duration = CheckedDuration(duration);
  s->get = std::move(get);
  s->set = std::move(set);
  return s;
}

// Without an engine the state is dropped and the returned handle is empty, so neither the setter
// nor OnComplete runs.
Tween Start(State s) {
  if (!Engine::Exists()) {
    Log::Error("tween: no engine is running; nothing tweens");
    return {};
  }
  return Engine::Get().Service<TweenService>().Add(std::move(s));
}

// One property of a GameObject. read/write take the object; the tween runs them only while it is alive.
template <class Read, class Write>
State OnObject(GameObject& obj, int channels, TweenValues to, float duration, Read read, Write write) {
  // The lambdas hold a Ref, not the reference passed in, because they outlive this call and the
  // object may be destroyed first. Both check it again on every run.
  Ref<GameObject> r(obj);
  return Prepare(
      TweenTarget(obj), channels, to, duration,
      [r, read] { GameObject* o = r.Get(); return o ? read(*o) : TweenValues{}; },
      [r, write](const TweenValues& v) { if (GameObject* o = r.Get()) write(*o, v); });
}

// Unused channels are zero padding; the channel count passed to Prepare keeps them out of the
// interpolation and out of the speed-based distance.
TweenValues V(Vec2 v) { return {v.x, v.y, 0, 0}; }
TweenValues V(float f) { return {f, 0, 0, 0}; }
TweenValues V(eng::Color c) { return {c.r, c.g, c.b, c.a}; }
Vec2 AsVec2(const TweenValues& v) { return {v[0], v[1]}; }

// Returns the state unstarted so that Jump can add its arc before the service gets it.
State WorldPosition(GameObject& obj, Vec2 to, float duration) {
  return OnObject(
      obj, 2, V(to), duration, [](GameObject& o) { return V(o.transform.Position()); },
      [](GameObject& o, const TweenValues& v) { o.transform.SetPosition(AsVec2(v)); });
}

// Shortest makes Begin shift the start angle, not the end: going from 350 to 10, the difference of
// -340 wraps to 20, so the tween runs from -10 to 10.
State Angle(State s, RotateMode mode) {
  s->shortestAngle = mode == RotateMode::Shortest;
  return s;
}

}  // namespace

Tween Move(GameObject& obj, Vec2 to, float duration) { return Start(WorldPosition(obj, to, duration)); }

Tween MoveLocal(GameObject& obj, Vec2 to, float duration) {
  return Start(OnObject(
      obj, 2, V(to), duration, [](GameObject& o) { return V(o.transform.LocalPosition()); },
      [](GameObject& o, const TweenValues& v) { o.transform.SetLocalPosition(AsVec2(v)); }));
}

// The setter reads the current y at each step instead of storing it, so a MoveY on the same object
// can run alongside.
Tween MoveX(GameObject& obj, float x, float duration) {
  return Start(OnObject(
      obj, 1, V(x), duration, [](GameObject& o) { return V(o.transform.Position().x); },
      [](GameObject& o, const TweenValues& v) { o.transform.SetPosition({v[0], o.transform.Position().y}); }));
}

Tween MoveY(GameObject& obj, float y, float duration) {
  return Start(OnObject(
      obj, 1, V(y), duration, [](GameObject& o) { return V(o.transform.Position().y); },
      [](GameObject& o, const TweenValues& v) { o.transform.SetPosition({o.transform.Position().x, v[0]}); }));
}

// The arc is added to channel 1 on top of the straight path. With 2 jumps, progress 0.25 is the
// middle of the first hop and gives the full `power`; at 0.5 and 1 the added height is 0. Zero
// jumps is accepted and moves in a straight line.
Tween Jump(GameObject& obj, Vec2 to, float power, int jumps, float duration) {
  State s = WorldPosition(obj, to, duration);
  if (jumps >= 0 && std::isfinite(power)) {
    s->jumpPower = power;
    s->jumpCount = jumps;
  } else {
    Log::Warn("tween Jump on '", obj.Name(), "': ", jumps, " jumps of height ", power, "; moving without an arc");
  }
  return Start(std::move(s));
}

Tween Scale(GameObject& obj, Vec2 to, float duration) {
  return Start(OnObject(
      obj, 2, V(to), duration, [](GameObject& o) { return V(o.transform.LocalScale()); },
      [](GameObject& o, const TweenValues& v) { o.transform.SetLocalScale(AsVec2(v)); }));
}

Tween Scale(GameObject& obj, float to, float duration) { return Scale(obj, Vec2{to, to}, duration); }

Tween Rotate(GameObject& obj, float degrees, float duration, RotateMode mode) {
  return Start(Angle(OnObject(
                         obj, 1, V(degrees), duration, [](GameObject& o) { return V(o.transform.Rotation()); },
                         [](GameObject& o, const TweenValues& v) { o.transform.SetRotation(v[0]); }),
                     mode));
}

Tween RotateLocal(GameObject& obj, float degrees, float duration, RotateMode mode) {
  return Start(Angle(OnObject(
                         obj, 1, V(degrees), duration, [](GameObject& o) { return V(o.transform.LocalRotation()); },
                         [](GameObject& o, const TweenValues& v) { o.transform.SetLocalRotation(v[0]); }),
                     mode));
}

Tween AnchorPos(GameObject& obj, Vec2 to, float duration) {
  return Start(OnObject(
      obj, 2, V(to), duration, [](GameObject& o) { return V(o.rect.anchoredPosition); },
      [](GameObject& o, const TweenValues& v) { o.rect.anchoredPosition = AsVec2(v); }));
}

Tween AnchorPosX(GameObject& obj, float x, float duration) {
  return Start(OnObject(
      obj, 1, V(x), duration, [](GameObject& o) { return V(o.rect.anchoredPosition.x); },
      [](GameObject& o, const TweenValues& v) { o.rect.anchoredPosition.x = v[0]; }));
}

Tween AnchorPosY(GameObject& obj, float y, float duration) {
  return Start(OnObject(
      obj, 1, V(y), duration, [](GameObject& o) { return V(o.rect.anchoredPosition.y); },
      [](GameObject& o, const TweenValues& v) { o.rect.anchoredPosition.y = v[0]; }));
}

// The check has to be made here: the lambda around `set` is never empty itself, so the null test
// in TweenState::Write would pass and calling an empty std::function would throw.
Tween Float(TweenTarget target, float from, float to, float duration, std::function<void(float)> set) {
  if (!set) { Log::Warn("tween Float: no setter; nothing tweens"); return {}; }
  State s = Prepare(std::move(target), 1, V(to), duration, nullptr,
                    [set = std::move(set)](const TweenValues& v) { set(v[0]); });
  s->from = V(from);
  return Start(std::move(s));
}

Tween Float(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
            float duration) {
  if (!get || !set) { Log::Warn("tween Float: missing getter or setter; nothing tweens"); return {}; }
  return Start(Prepare(
      std::move(target), 1, V(to), duration, [get = std::move(get)] { return V(get()); },
      [set = std::move(set)](const TweenValues& v) { set(v[0]); }));
}

Tween Color(TweenTarget target, std::function<eng::Color()> get, std::function<void(eng::Color)> set,
            eng::Color to, float duration) {
  if (!get || !set) { Log::Warn("tween Color: missing getter or setter; nothing tweens"); return {}; }
  return Start(Prepare(
      std::move(target), 4, V(to), duration, [get = std::move(get)] { return V(get()); },
      [set = std::move(set)](const TweenValues& v) { set(eng::Color{v[0], v[1], v[2], v[3]}); }));
}

Tween Fade(TweenTarget target, std::function<eng::Color()> get, std::function<void(eng::Color)> set, float alpha,
           float duration) {
  if (!get || !set) { Log::Warn("tween Fade: missing getter or setter; nothing tweens"); return {}; }
  // `get` is copied into both lambdas, since the setter needs it too; moving it into either could
  // leave the other empty.
  return Start(Prepare(
      std::move(target), 1, V(alpha), duration, [get] { return V(get().a); },
      [get, set = std::move(set)](const TweenValues& v) {
        // Reading the colour afresh at each step keeps changes made to red, green or blue during
        // the fade.
        eng::Color c = get();
        c.a = v[0];
        set(c);
      }));
}

int KillAll(TweenTarget target, bool complete) {
  if (!Engine::Exists()) return 0;
  // Only looks the service up, and a missing one counts as no tweens killed.
  auto* svc = Engine::Get().FindService<TweenService>();
  return svc ? svc->KillAll(target, complete) : 0;
}

}  // namespace eng::Tweens
