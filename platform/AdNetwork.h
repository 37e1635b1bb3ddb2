#pragma once
// The ad mediation service. The desktop stand-in plays a test video: a full-screen countdown ("AdOverlay",
// close button "AdClose") that the player watches to the end or closes early. A rewarded video becomes
// available a few seconds after Init and again a few seconds after each video; an interstitial is ready a
// moment after it is asked to load. Everything runs on the real clock, so a video plays over a paused game.
//
// Headless runs and tests script it (AdScript): no rewarded video at all, a viewer who closes every ad
// half-way, interstitials that fail to load, shorter timings. Notices are raised on the main thread in the
// frame's animation phase.
#include <optional>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {
class Engine;
class Text;
}  // namespace eng

struct AdScript {
  bool rewardedAvailable = true;  // false: no rewarded video ever becomes available
  bool watchToEnd = true;         // false: the viewer closes every ad half-way through its countdown
  bool interstitialLoads = true;  // false: every interstitial load fails
  std::optional<float> readySeconds;  // overrides the settings' timings
  std::optional<float> videoSeconds;
  std::optional<float> loadSeconds;

  // Comma-separated words: ready | not-ready, reward | close-early, load-ok | load-fail, ready-after=S,
  // watch=S, load-after=S (seconds 0..600). "" is the default script. On a fault: nullopt and `error`.
  static std::optional<AdScript> Parse(const std::string& words, std::string& error);
};

class AdNetwork : public eng::EngineService {
 public:
  // A run can script the network without code through the environment: GAME_ADS holds an AdScript.
  static constexpr const char* kScriptVariable = "GAME_ADS";
  explicit AdNetwork(eng::Engine& engine);

  static AdNetwork& Get();

  void SetScript(const AdScript& script) { script_ = script; }
  const AdScript& Script() const { return script_; }

  // ---- what the game calls ----
  void ValidateIntegration() const;  // a diagnostic line
  void Init(const std::string& appKey);
  bool IsInitialized() const { return initialized_; }
  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitialReady_; }
  void ShowInterstitial();
  bool IsRewardedVideoAvailable() const { return rewardedReady_; }
  // An empty placement shows the video without one.
  void ShowRewardedVideo(const std::string& placement = "");

  // ---- notices ----
  eng::Signal<const std::string&> OnRewardedVideoRewarded;   // placement name ("" without one)
  eng::Signal<const std::string&> OnInterstitialLoadFailed;  // reason
  eng::Signal<> OnInterstitialClosed;
  eng::Signal<> OnRewardedVideoClosed;  // after a rewarded video, watched or not

  // ---- the viewer ----
  bool IsShowing() const { return showing_.has_value(); }
  // Seconds left on the countdown of the ad on screen (0 when none).
  float CountdownLeft() const { return showing_ ? showing_->left : 0.f; }
  // The close button: ends the ad on screen now, before it earns its reward.
  void CloseAd();

  int InterstitialLoadRequests() const { return loadRequests_; }
  int InterstitialsShown() const { return interstitialsShown_; }
  int RewardedShown() const { return rewardedShown_; }

  void OnAnimate(float dt, float unscaledDt) override;

 private:
  struct Showing {
    bool rewarded;
    std::string placement;
    float length;
    float left;
  };
  float ReadySeconds() const;
  float VideoSeconds() const;
  float LoadSeconds() const;
  void Present(bool rewarded, const std::string& placement);
  void Finish(bool watchedToEnd);
  void RefreshCountdown();

  AdScript script_;
  bool initialized_ = false;
  bool rewardedReady_ = false;
  std::optional<float> rewardedReadyIn_;
  bool interstitialReady_ = false;
  std::optional<float> interstitialLoadIn_;
  std::optional<Showing> showing_;
  eng::Ref<eng::GameObject> overlay_;
  eng::Ref<eng::Text> countdown_;
  int loadRequests_ = 0;
  int interstitialsShown_ = 0;
  int rewardedShown_ = 0;
};
