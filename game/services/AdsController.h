#pragma once
// The game's side of the ad network, for the whole run (App::Ad). It starts the network, keeps one
// interstitial loaded, shows rewarded videos on request and tells the requesting screen the result through
// its callback: true once the video earned its reward, false when none was available. Results always reach
// the callback at the end of a frame, through the main-thread queue.
//
// One request is pending at a time: a new request (rewarded or interstitial) replaces the callback, and a
// result still on its way for the replaced request is dropped, so a caller only ever hears about its own
// video. A video closed early delivers nothing; callers must not lock themselves waiting for a result.
// Callbacks may outlive their screen: capture a Ref and check it.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace eng {
class GameObject;
}

class AdsController : public Singleton<AdsController> {
 public:
  int TimesLevelCompleteToShowInterstitialAd = 2;  // kept for the ad dashboard's configuration; unused
  int TimesLevelFailureToShowInterstitialAd = 3;
  std::function<void(bool)> m_OnCompleteShowAd;
  // Interstitial load failures in a row; shared by every ad component.
  static inline int m_LoadInterstitialCount = 0;

  // Called once at boot by App::Init: registers as App::Ad and, given a parent, moves under it.
  void Init(eng::GameObject* parent);

  bool IsRewardedAdReady() const;
  void ShowRewardedAd(const std::string& placementId, std::function<void(bool)> callback);
  // Shows an interstitial if one is ready, else starts loading one. The callback is stored (replacing a
  // pending rewarded one) but an interstitial never reports.
  void ShowInterstitialAd(std::function<void(bool)> callback);

  // Shared reactions to the network's interstitial notices (AdsVideoController uses them too).
  static void HandleInterstitialLoadFailed();
  static void HandleInterstitialClosed();
  // Validates, initialises with the configured key and loads the first interstitial.
  static void StartNetwork();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Deliver(bool result);
  eng::Routine DeliverAtEndOfFrame(bool result, unsigned request);

  unsigned request_ = 0;  // bumped by every request; a result carries the number it answers
  int rewardedSlot_ = 0, failedSlot_ = 0, closedSlot_ = 0;
};
