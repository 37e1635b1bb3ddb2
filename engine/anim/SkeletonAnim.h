#pragma once
// The skeleton-animation player on a figure: one track (0) playing one animation of its SkeletonData, once or
// looping, with event and complete notices, a skin, a tint, horizontal mirroring and its own time scale.
// AnimationService advances every live player once per frame on the game clock (or the real one, when
// unscaledTime is set). The renderer draws the placeholder figure from what it can read here: the figure
// style, the current animation's name, its normalised time, the loop flag, tint and mirroring.
//
// Notices go, in time order, first to every enabled component on the same object (Component::OnAnimationEvent
// / OnAnimationComplete), then to the onEvent / onComplete listeners. A long frame delivers every event it
// passed; each loop end of a looping animation is one complete. A handler that starts another animation ends
// the old one's notices for that frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/FigureStyle.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace eng {

class SkeletonAnim : public Component {
 public:
  using Notice = Signal<SkeletonAnim&, const std::string&>;

  // ---- data ----
  // Loads the data at `path` (see SkeletonData.h) and re-initialises. A missing path is logged; the figure is
  // then left without data and plays nothing.
  bool SetSkeletonData(const std::string& path);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* Data() const { return data_.get(); }
  const std::string& DataPath() const;
  // Back to a fresh figure of the current data: empty track, the initial skin, then startingAnimation (if
  // set). Listeners stay subscribed; tint, mirroring and time scale are kept.
  void Initialize();
  // Rest pose: nothing plays (the drawer shows the figure standing); skin and look are kept.
  void SetToSetupPose() { ClearTrack(0); }

  // Started by Initialize and when the component wakes with data but nothing playing (templates set these).
  std::string startingAnimation;
  bool startingLoop = true;
  std::string initialSkin;  // empty: the data's default skin

  // ---- skin ----
  // An unknown skin is logged and the current one kept.
  bool SetSkin(const std::string& name);
  const std::string& Skin() const { return skin_; }

  // ---- track 0 ----
  // Starts `name` from its beginning (also when it is already playing). Only track 0 exists. An unknown name
  // is logged and leaves nothing playing.
  bool SetAnimation(int track, const std::string& name, bool loop);
  void ClearTrack(int track = 0);
  const std::string& AnimationName() const;  // "" when nothing plays
  bool IsPlaying() const { return current_ != nullptr; }
  bool Loop() const { return loop_; }
  float Duration() const { return current_ ? current_->duration : 0.f; }
  float TrackTime() const { return trackTime_; }  // seconds since it started, over all loops
  float AnimationTime() const { return time_; }   // seconds into the current loop; held at the end when done
  float NormalizedTime() const;                   // AnimationTime / Duration, 0..1
  int CompletedLoops() const { return loops_; }
  bool IsComplete() const { return finished_; }   // a one-shot animation reached its end

  // ---- playback ----
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  bool unscaledTime = false;  // advance on the real clock (previews that run while the game is paused)

  // ---- look ----
  eng::Color Tint() const { return tint_; }
  void SetTint(eng::Color c);
  void SetColor(float r, float g, float b) { SetTint({r, g, b, tint_.a}); }
  // The same tint under the names colour tweens look for (Tweens::Color / Tweens::Fade).
  eng::Color Color() const { return tint_; }
  void SetColor(eng::Color c) { SetTint(c); }
  float Alpha() const { return tint_.a; }
  void SetAlpha(float a) { SetTint({tint_.r, tint_.g, tint_.b, a}); }
  // Seconds since the tint's colour last changed (the drawer turns a fresh colour tint into a hit flash).
  float TintAge() const { return tintAge_; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool mirrored) { flipX_ = mirrored; }
  // The data's figure style as the current skin shows it; a default figure without data.
  const FigureStyle& Figure() const;

  // ---- notices for code that is not on this object ----
  Notice onEvent;     // (player, event name)
  Notice onComplete;  // (player, animation name)

  // Moves the track on by dt seconds (times the time scale) and delivers the notices passed on the way.
  void Advance(float dt);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class NoticeKind { Event, Complete };
  // Sends one notice; false when this player should stop delivering (destroyed, switched off, or its
  // animation was changed by a handler).
  bool Send(NoticeKind kind, const std::string& name, uint64_t generation);

  std::shared_ptr<const SkeletonData> data_;
  const SkeletonAnimation* current_ = nullptr;  // points into data_
  bool loop_ = false;
  float time_ = 0;
  float trackTime_ = 0;
  size_t cursor_ = 0;  // events of the current loop already delivered
  int loops_ = 0;
  bool finished_ = false;
  uint64_t generation_ = 0;  // changes whenever the track gets a new animation (or none)
  float timeScale_ = 1;
  eng::Color tint_ = eng::Color::White();
  float tintAge_ = 1e6f;
  bool flipX_ = false;
  std::string skin_;
  mutable std::unique_ptr<FigureStyle> figureCache_;
};

}  // namespace eng
