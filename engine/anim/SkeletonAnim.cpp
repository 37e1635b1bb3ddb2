/*
 * Plays one animation at a time by walking a clock along its sorted event list. AnimationService
 * calls Advance between OnEnable and OnDisable or OnDestroy; Advance moves the clock and hands
 * each event and each end it passes to Send. Handlers run in the middle of that walk and may
 * change or destroy the player, so SetAnimation and ClearTrack raise generation_, and the walk
 * stops once the number it started with is out of date. The skin affects only Figure, which is
 * rebuilt on demand.
 */
#include "engine/anim/SkeletonAnim.h"

#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {
// A frame this long would wrap a short loop thousands of times; past this many wraps the rest is skipped.
constexpr int kMaxWrapsPerAdvance = 1000;
const std::string kEmpty;
}  // namespace

// A failed load still replaces the data: the null goes through Initialize, which empties the track
// and the skin name.
bool SkeletonAnim::SetSkeletonData(const std::string& path) {
  auto data = AnimationService::Get().Load(path);
  SetSkeletonData(data);
  return data != nullptr;
}

void SkeletonAnim::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  Initialize();
}

const std::string& SkeletonAnim::DataPath() const { return data_ ? data_->Path() : kEmpty; }

// Clearing the track first matters because current_ points into the data that was just replaced,
// and it also stops an Advance that is running further up the stack.
void SkeletonAnim::Initialize() {
  ClearTrack(0);
  figureCache_.reset();
  if (!data_) {
    skin_.clear();
    return;
  }
  // The default skin goes in first, so an unknown initialSkin, which SetSkin refuses, leaves the
  // default in place.
  skin_ = data_->DefaultSkin();
  if (!initialSkin.empty()) SetSkin(initialSkin);
  if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

bool SkeletonAnim::SetSkin(const std::string& name) {
  if (!data_) {
    Log::Once("skin-nodata:" + gameObject().Name(), LogLevel::Warning, "SkeletonAnim on '", gameObject().Name(),
              "': no skeleton data; skin '", name, "' not set");
    return false;
  }
  if (!data_->HasSkin(name)) {
    Log::Once("skin:" + data_->Path() + ":" + name, LogLevel::Warning, "skeleton '", data_->Path(),
              "' has no skin '", name, "'; kept '", skin_, "'");
    return false;
  }
  skin_ = name;
  figureCache_.reset();
  return true;
}

// A wrong track number leaves track 0 playing, while an unknown name stops it. Nothing is
// delivered here: even an event at time 0 waits for the next Advance.
bool SkeletonAnim::SetAnimation(int track, const std::string& name, bool loop) {
  if (track != 0) {
    Log::Once("anim-track", LogLevel::Warning, "SkeletonAnim: only track 0 exists (asked for track ", track, ")");
    return false;
  }
  const SkeletonAnimation* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim) {
    if (data_)
      Log::Once("anim:" + data_->Path() + ":" + name, LogLevel::Warning, "skeleton '", data_->Path(),
                "' has no animation '", name, "'; nothing plays");
    else
      Log::Once("anim-nodata:" + gameObject().Name() + ":" + name, LogLevel::Warning, "SkeletonAnim on '",
                gameObject().Name(), "' has no skeleton data; animation '", name, "' does not play");
    ClearTrack(0);
    return false;
  }
  current_ = anim;
  loop_ = loop;
  time_ = trackTime_ = 0;
  cursor_ = 0;
  loops_ = 0;
  finished_ = false;
  // Restarting the same animation counts as a change too, so the old run's remaining notices are
  // dropped.
  ++generation_;
  return true;
}

void SkeletonAnim::ClearTrack(int /*track*/) {
  current_ = nullptr;
  loop_ = false;
  time_ = trackTime_ = 0;
  cursor_ = 0;
  loops_ = 0;
  finished_ = false;
  ++generation_;
}

const std::string& SkeletonAnim::AnimationName() const { return current_ ? current_->name : kEmpty; }

float SkeletonAnim::NormalizedTime() const {
  if (!current_ || current_->duration <= 0) return 0;
  return std::fmin(1.f, std::fmax(0.f, time_ / current_->duration));
}

void SkeletonAnim::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Warn("SkeletonAnim on '", gameObject().Name(), "': time scale must be 0 or more; kept ", timeScale_);
    return;
  }
  timeScale_ = scale;
}

void SkeletonAnim::SetTint(eng::Color c) {
  // Clamps to 0..1 and turns NaN or infinity into 1, so the stored tint can be compared and drawn
  // without further checks.
  auto unit = [](float v) { return std::isfinite(v) ? std::fmin(1.f, std::fmax(0.f, v)) : 1.f; };
  eng::Color next{unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
  // A change of alpha alone leaves the age as it is, so a fade does not pass for a fresh colour
  // tint.
  if (next.r != tint_.r || next.g != tint_.g || next.b != tint_.b) tintAge_ = 0;
  tint_ = next;
}

const FigureStyle& SkeletonAnim::Figure() const {
  // Built on first use and dropped by Initialize and SetSkin; a reference returned earlier does
  // not outlive those calls.
  if (!figureCache_)
    figureCache_ = std::make_unique<FigureStyle>(data_ ? data_->FigureForSkin(skin_) : FigureStyle{});
  return *figureCache_;
}

bool SkeletonAnim::Send(NoticeKind kind, const std::string& name, uint64_t generation) {
  // A weak handle to this player and a snapshot of the components let handlers add or destroy
  // components, this one included, while the loop runs.
  Ref<SkeletonAnim> self(this);
  GameObject& obj = gameObject();
  std::vector<Ref<Component>> comps;
  for (auto& c : obj.Components()) comps.emplace_back(c.get());
  for (auto& rc : comps) {
    Component* c = rc.Get();
    if (!c || c->IsDestroyed() || !c->Enabled()) continue;
    if (kind == NoticeKind::Event) c->OnAnimationEvent(*this, name);
    else c->OnAnimationComplete(*this, name);
    if (!self) return false;
  }
  if (kind == NoticeKind::Event) onEvent.Raise(*this, name);
  else onComplete.Raise(*this, name);
  // The notice itself still reached the remaining receivers after an animation change; the result
  // only tells Advance whether to go on. self is tested first so that no member is read once the
  // player is gone.
  return self && !IsDestroyed() && !obj.IsDestroyed() && IsActiveAndEnabled() && generation == generation_;
}

void SkeletonAnim::Advance(float dt) {
  // The tint ages by the dt passed in, before the early returns and without the time scale, so a
  // flash fades even on a stopped or finished figure.
  if (std::isfinite(dt) && dt > 0) tintAge_ += dt;
  if (!current_ || finished_) return;
  float step = dt * timeScale_;
  // Written as a negated test so that NaN is refused along with negative steps.
  if (!(step >= 0) || !std::isfinite(step)) return;
  // Copies: a handler may replace the data (and with it the animation this pointer is in).
  std::shared_ptr<const SkeletonData> keep = data_;
  const SkeletonAnimation* anim = current_;
  const uint64_t gen = generation_;
  const float duration = anim->duration;
  trackTime_ += step;
  time_ += step;
  // Each pass delivers the events up to the clock or the loop's end, then wraps. With a duration
  // of 0.6, an event at 0.3 and the clock at 0.5, a step of 0.8 gives 1.3: complete (0.7 left),
  // event, complete (0.1 left), then return.
  for (int wraps = 0;;) {
    const float reached = std::fmin(time_, duration);
    while (cursor_ < anim->events.size() && anim->events[cursor_].time <= reached) {
      const std::string name = anim->events[cursor_].name;
      // Moves on before sending, because a handler may restart the track and set cursor_ to 0; a
      // later increment would skip the new animation's first event.
      ++cursor_;
      if (!Send(NoticeKind::Event, name, gen)) return;
    }
    if (time_ < duration) return;
    ++loops_;
    if (!loop_) {
      time_ = duration;
      // Set before the notice so that handlers already see IsComplete, and a handler that starts
      // another animation is not overwritten afterwards.
      finished_ = true;
      Send(NoticeKind::Complete, anim->name, gen);
      return;
    }
    time_ -= duration;
    cursor_ = 0;
    if (!Send(NoticeKind::Complete, anim->name, gen)) return;
    if (++wraps >= kMaxWrapsPerAdvance) {
      Log::Once("anim-wraps:" + keep->Path() + ":" + anim->name, LogLevel::Warning, "skeleton '", keep->Path(),
                "': animation '", anim->name, "' looped more than ", kMaxWrapsPerAdvance,
                " times in one frame; the rest was skipped");
      // Keeps only the position within a loop. cursor_ is 0 here, so events before that position
      // are delivered by the next Advance.
      time_ = std::fmod(time_, duration);
      return;
    }
  }
}

void SkeletonAnim::OnCreate() {
  // Data set earlier has usually started its animation through Initialize; the current_ test keeps
  // this from restarting it.
  if (data_ && !current_ && !startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnim::OnEnable() { AnimationService::Get().Register(*this); }

void SkeletonAnim::OnDisable() {
  if (auto* s = Engine::Get().FindService<AnimationService>()) s->Unregister(*this);
}

void SkeletonAnim::OnDestroy() {
  if (auto* s = Engine::Get().FindService<AnimationService>()) s->Unregister(*this);
}

}  // namespace eng
