/*
 * Connects game screens to the ad network with one stored callback and a request number. Showing
 * an ad replaces the callback and raises the number; a rewarded result then travels through
 * Deliver, the end of the frame and the main-thread queue before the callback runs. The
 * interstitial handlers are static and share one failure count, so they work without an instance.
 */
#include "game/services/AdsController.h"

#include "engine/core/Engine.h"
#include "game/core/App.h"
#include "game/core/MainThreadDispatcher.h"
#include "platform/AdNetwork.h"
#include "platform/ServiceSettings.h"

void AdsController::Init(eng::GameObject* parent) {
  App::Ad = eng::Ref<AdsController>(this);
  if (parent) gameObject().SetParent(parent, false);
}

void AdsController::StartNetwork() {
  AdNetwork& net = AdNetwork::Get();
  net.ValidateIntegration();
  net.Init(ServiceSettings::Get().adAppKey);
  net.LoadInterstitial();
}

void AdsController::OnStart() { StartNetwork(); }

void AdsController::OnEnable() {
  AdNetwork& net = AdNetwork::Get();
  eng::Ref<AdsController> self(this);
  // The network keeps this handler beyond the call, hence the Ref; the two interstitial handlers
  // capture nothing because they call static methods.
  rewardedSlot_ = net.OnRewardedVideoRewarded.Add([self](const std::string&) {
    if (AdsController* ads = self.Get()) ads->Deliver(true);
  });
  failedSlot_ = net.OnInterstitialLoadFailed.Add([](const std::string&) { HandleInterstitialLoadFailed(); });
  closedSlot_ = net.OnInterstitialClosed.Add([] { HandleInterstitialClosed(); });
}

void AdsController::OnDisable() {
  // The service may already be gone by now, and then there is nothing left to unsubscribe from.
  AdNetwork* net = eng::Engine::Get().FindService<AdNetwork>();
  if (!net) return;
  net->OnRewardedVideoRewarded.Remove(rewardedSlot_);
  net->OnInterstitialLoadFailed.Remove(failedSlot_);
  net->OnInterstitialClosed.Remove(closedSlot_);
}

bool AdsController::IsRewardedAdReady() const { return AdNetwork::Get().IsRewardedVideoAvailable(); }

void AdsController::ShowRewardedAd(const std::string& placementId, std::function<void(bool)> callback) {
  m_OnCompleteShowAd = std::move(callback);
  // Raised before any result can be produced, so a result queued for request 4 no longer matches
  // once request 5 has begun.
  ++request_;
  AdNetwork& net = AdNetwork::Get();
  if (!net.IsRewardedVideoAvailable()) {
    // The failure takes the same delayed path as a reward, so the callback does not run inside
    // this call.
    Deliver(false);
    return;
  }
  net.ShowRewardedVideo(placementId);
}

void AdsController::ShowInterstitialAd(std::function<void(bool)> callback) {
  m_OnCompleteShowAd = std::move(callback);
  ++request_;
  AdNetwork& net = AdNetwork::Get();
  if (net.IsInterstitialReady()) net.ShowInterstitial();
  else net.LoadInterstitial();
}

void AdsController::Deliver(bool result) { StartRoutine(DeliverAtEndOfFrame(result, request_)); }

eng::Routine AdsController::DeliverAtEndOfFrame(bool result, unsigned request) {
  co_await eng::EndOfFrame();
  eng::Ref<AdsController> self(this);
  MainThreadDispatcher::Enqueue([self, result, request] {
    AdsController* ads = self.Get();
    if (!ads || ads->request_ != request) return;  // replaced by a newer request
    // Moved out and cleared before the call, so a callback that requests another ad does not have
    // its new callback wiped afterwards.
    auto callback = std::move(ads->m_OnCompleteShowAd);
    ads->m_OnCompleteShowAd = nullptr;
    if (callback) callback(result);
  });
}

void AdsController::HandleInterstitialLoadFailed() {
  // Three quick retries after a first failure; then wait for the next request or closure.
  if (m_LoadInterstitialCount++ <= 2) {
    AdNetwork::Get().LoadInterstitial();
  } else {
    m_LoadInterstitialCount = 0;
  }
}

void AdsController::HandleInterstitialClosed() {
  m_LoadInterstitialCount = 0;
  AdNetwork::Get().LoadInterstitial();
}
