/*
 * A stand-alone ad network for desktop runs that plays ads as a modal panel with a countdown. An
 * optional script from the environment sets availability, timing and whether the viewer watches to
 * the end; times it leaves out come from ServiceSettings. Init starts the wait for the first
 * rewarded video, while an interstitial waits for LoadInterstitial. OnAnimate runs the countdowns,
 * Present opens the panel, and Finish closes it and raises the notices.
 */
#include "platform/AdNetwork.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "platform/ModalPanel.h"
#include "platform/ServiceSettings.h"

namespace {

// Accepts the text only if it is a single number: "5s" fails because a character is left after the
// 5. The negated comparison refuses NaN as well as negatives. out is written only on success.
bool ParseSeconds(const std::string& text, float& out) {
  std::istringstream in(text);
  float v = 0;
  char extra = 0;
  if (!(in >> v) || (in >> extra) || !(v >= 0) || v > 600) return false;
  out = v;
  return true;
}

}  // namespace

// Words are split at commas without trimming, so a space beside a comma makes a word unknown.
// Empty words are skipped and a later word overrides an earlier one. The first bad word rejects
// the whole script, so none of it takes effect.
std::optional<AdScript> AdScript::Parse(const std::string& words, std::string& error) {
  AdScript s;
  std::istringstream in(words);
  std::string word;
  while (std::getline(in, word, ',')) {
    if (word.empty()) continue;
    auto eq = word.find('=');
    // Without an equals sign eq is npos, and key is then the whole word.
    std::string key = word.substr(0, eq);
    if (eq != std::string::npos) {
      float seconds = 0;
      if (!ParseSeconds(word.substr(eq + 1), seconds)) {
        error = "ad script: '" + word + "' needs a number of seconds in 0..600";
        return std::nullopt;
      }
      if (key == "ready-after") s.readySeconds = seconds;
      else if (key == "watch") s.videoSeconds = seconds;
      else if (key == "load-after") s.loadSeconds = seconds;
      else {
        error = "ad script: unknown setting '" + key + "'";
        return std::nullopt;
      }
      continue;
    }
    if (word == "ready") s.rewardedAvailable = true;
    else if (word == "not-ready") s.rewardedAvailable = false;
    else if (word == "reward") s.watchToEnd = true;
    else if (word == "close-early") s.watchToEnd = false;
    else if (word == "load-ok") s.interstitialLoads = true;
    else if (word == "load-fail") s.interstitialLoads = false;
    else {
      error = "ad script: unknown word '" + word +
              "' (ready, not-ready, reward, close-early, load-ok, load-fail, ready-after=S, watch=S, load-after=S)";
      return std::nullopt;
    }
  }
  return s;
}

AdNetwork::AdNetwork(eng::Engine&) {
  if (const char* words = std::getenv(kScriptVariable)) {
    std::string error;
    if (auto script = AdScript::Parse(words, error)) script_ = *script;
    else eng::Log::Error("AdNetwork: ", kScriptVariable, ": ", error, "; using the default script");
  }
}

AdNetwork& AdNetwork::Get() { return eng::Engine::Get().Service<AdNetwork>(); }

float AdNetwork::ReadySeconds() const {
  return script_.readySeconds.value_or(ServiceSettings::Get().rewardedReadySeconds);
}
float AdNetwork::VideoSeconds() const { return script_.videoSeconds.value_or(ServiceSettings::Get().videoSeconds); }
float AdNetwork::LoadSeconds() const {
  return script_.loadSeconds.value_or(ServiceSettings::Get().interstitialLoadSeconds);
}

void AdNetwork::ValidateIntegration() const {
  eng::Log::Info("AdNetwork: desktop test network; rewarded videos ",
                 script_.rewardedAvailable ? "available" : "never available", ", viewer ",
                 script_.watchToEnd ? "watches to the end" : "closes early", ", interstitials ",
                 script_.interstitialLoads ? "load" : "fail to load");
}

void AdNetwork::Init(const std::string& appKey) {
  // A repeated Init must not restart the countdown to the rewarded video.
  if (initialized_) return;
  if (appKey.empty()) eng::Log::Warn("AdNetwork: started without an app key");
  initialized_ = true;
  rewardedReadyIn_ = ReadySeconds();
  eng::Log::Info("AdNetwork: initialised");
}

void AdNetwork::LoadInterstitial() {
  // Counted before the checks, so calls that start no load are included.
  ++loadRequests_;
  if (!initialized_) {
    eng::Log::Warn("AdNetwork: interstitial load before Init; ignored");
    return;
  }
  if (interstitialReady_ || interstitialLoadIn_) return;  // one is there or on its way
  interstitialLoadIn_ = LoadSeconds();
}

void AdNetwork::ShowInterstitial() {
  if (!interstitialReady_ || IsShowing()) {
    eng::Log::Warn("AdNetwork: no interstitial ready to show");
    return;
  }
  // Each load serves one showing; another needs a new LoadInterstitial call.
  interstitialReady_ = false;
  ++interstitialsShown_;
  Present(false, "");
}

void AdNetwork::ShowRewardedVideo(const std::string& placement) {
  if (!rewardedReady_ || IsShowing()) {
    eng::Log::Warn("AdNetwork: no rewarded video available to show");
    return;
  }
  rewardedReady_ = false;
  ++rewardedShown_;
  Present(true, placement);
}

void AdNetwork::Present(bool rewarded, const std::string& placement) {
  float length = VideoSeconds();
  // Filled in before the panel is built, because RefreshCountdown at the end reads the time left
  // from it.
  showing_ = Showing{rewarded, placement, length, length};
  eng::Log::Info("AdNetwork: showing ", rewarded ? "rewarded video" : "interstitial",
                 placement.empty() ? std::string() : " for placement " + placement);

  eng::GameObject& root = ModalPanel::OpenRoot("AdOverlay", eng::Color::Hex(0x0e1217, 0.97f));
  ModalPanel::AddText(root, "AdTitle", rewarded ? "TEST VIDEO" : "TEST ADVERTISEMENT", 64, {0, 120}, {1000, 90},
                      eng::Color::Hex(0xf2c14e)).layout.bold = true;
  ModalPanel::AddText(root, "AdPlacement",
                      rewarded ? (placement.empty() ? "rewarded video" : "placement: " + placement)
                               : "interstitial",
                      28, {0, 40}, {1000, 44}, eng::Color::Hex(0xb8c4d0));
  countdown_ = eng::Ref<eng::Text>(&ModalPanel::AddText(root, "AdCountdown", "", 40, {0, -60}, {1000, 60},
                                                        eng::Color::White()));
  ModalPanel::AddButton(root, "AdClose", "Close", {540, 300}, {160, 64}, eng::Color::Hex(0x8a5a5a),
                        [this] { CloseAd(); });
  overlay_ = eng::Ref<eng::GameObject>(&root);
  RefreshCountdown();
}

void AdNetwork::RefreshCountdown() {
  if (!showing_ || !countdown_) return;
  // Rounded up, so 4.2 seconds left reads 5 and the text does not show 0 while time remains.
  int secs = static_cast<int>(std::ceil(showing_->left));
  countdown_->SetText(showing_->rewarded ? "Reward in " + std::to_string(secs) + " s"
                                         : "Closes in " + std::to_string(secs) + " s");
}

void AdNetwork::CloseAd() {
  // The button counts as closing early, so a rewarded video ended this way pays nothing.
  if (IsShowing()) Finish(false);
}

void AdNetwork::Finish(bool watchedToEnd) {
  // The state is copied and cleared before any notice is raised, so a handler finds the ad already
  // over; the placement is still needed below.
  Showing ended = *showing_;
  showing_.reset();
  if (overlay_) eng::Destroy(*overlay_);
  overlay_.Reset();
  countdown_.Reset();
  if (ended.rewarded) {
    eng::Log::Info("AdNetwork: rewarded video ", watchedToEnd ? "watched to the end" : "closed early");
    rewardedReadyIn_ = ReadySeconds();  // the next video starts loading
    // The reward notice comes before the closed notice, and an early close raises only the latter.
    if (watchedToEnd) OnRewardedVideoRewarded.Raise(ended.placement);
    OnRewardedVideoClosed.Raise();
  } else {
    eng::Log::Info("AdNetwork: interstitial closed");
    OnInterstitialClosed.Raise();
  }
}

// Runs on unscaled time, so waits and ads go on while the game clock is stopped. An empty optional
// means that no countdown is running.
void AdNetwork::OnAnimate(float, float unscaledDt) {
  if (rewardedReadyIn_) {
    *rewardedReadyIn_ -= unscaledDt;
    if (*rewardedReadyIn_ <= 0) {
      rewardedReadyIn_.reset();
      // With a not-ready script the wait ends with no video available, and no new wait begins.
      rewardedReady_ = script_.rewardedAvailable;
    }
  }
  if (interstitialLoadIn_) {
    *interstitialLoadIn_ -= unscaledDt;
    if (*interstitialLoadIn_ <= 0) {
      // Cleared before the failure notice, since a handler that asks for another load at once
      // would otherwise be ignored as already loading.
      interstitialLoadIn_.reset();
      if (script_.interstitialLoads) {
        interstitialReady_ = true;
      } else {
        eng::Log::Info("AdNetwork: interstitial failed to load");
        OnInterstitialLoadFailed.Raise("no fill");
      }
    }
  }
  if (showing_) {
    showing_->left -= unscaledDt;
    // A viewer who closes early leaves at half time: a 6 second ad ends once 3 seconds or less
    // remain, before the reward is due.
    bool closeNow = !script_.watchToEnd && showing_->left <= showing_->length / 2;
    if (closeNow) Finish(false);
    else if (showing_->left <= 0) Finish(true);
    else RefreshCountdown();
  }
}
