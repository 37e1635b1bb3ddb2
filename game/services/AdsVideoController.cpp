/*
 * Offers rewarded videos through static calls that forward to a single surviving instance. That
 * instance subscribes to the network and passes a reward on at the end of the frame through the
 * main-thread queue, guarded by a request number. Interstitial notices go to AdsController's
 * static handlers, so both components share one retry count.
 */
#include "game/services/AdsVideoController.h"

#include "engine/core/Engine.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/services/AdsController.h"
#include "platform/AdNetwork.h"

void AdsVideoController::OnCreate() {
  // The first instance keeps the role. A later one destroys its object, and the instance checks in
  // OnStart and OnEnable keep it from starting the network or subscribing in the meantime.
  if (s_instance && s_instance.Get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  s_instance = eng::Ref<AdsVideoController>(this);
  if (!gameObject().Parent()) eng::DontDestroyOnLoad(gameObject());
}

void AdsVideoController::OnDestroy() {
  // Only the registered instance clears the reference; a duplicate being destroyed must not
  // unregister the surviving one.
  if (s_instance.Get() == this) s_instance.Reset();
}

void AdsVideoController::OnStart() {
  if (s_instance.Get() == this) AdsController::StartNetwork();
}

void AdsVideoController::OnEnable() {
  if (s_instance.Get() != this) return;
  AdNetwork& net = AdNetwork::Get();
  eng::Ref<AdsVideoController> self(this);
  rewardedSlot_ = net.OnRewardedVideoRewarded.Add([self](const std::string&) {
    // The request number is taken when the reward notice arrives, so a request made before the
    // queue runs makes this result stale.
    if (AdsVideoController* ads = self.Get()) ads->StartRoutine(ads->SucceedAtEndOfFrame(ads->request_));
  });
  failedSlot_ = net.OnInterstitialLoadFailed.Add([](const std::string&) {
    AdsController::HandleInterstitialLoadFailed();
  });
  closedSlot_ = net.OnInterstitialClosed.Add([] { AdsController::HandleInterstitialClosed(); });
}

void AdsVideoController::OnDisable() {
  AdNetwork* net = eng::Engine::Get().FindService<AdNetwork>();
  if (!net) return;
  net->OnRewardedVideoRewarded.Remove(rewardedSlot_);
  net->OnInterstitialLoadFailed.Remove(failedSlot_);
  net->OnInterstitialClosed.Remove(closedSlot_);
  rewardedSlot_ = failedSlot_ = closedSlot_ = 0;
}

void AdsVideoController::ShowAds(std::function<void()> onSuccess, std::function<void()> onFailure) {
  if (AdsVideoController* ads = Instance()) ads->Request(std::move(onSuccess), std::move(onFailure));
  else eng::Log::Warn("AdsVideoController: no instance; video request ignored");
}

void AdsVideoController::ShowAdsGamePlay(std::function<void()> onSuccess, std::function<void()> onFailure) {
  ShowAds(std::move(onSuccess), std::move(onFailure));
}

void AdsVideoController::ShowAdFull() {
  AdNetwork& net = AdNetwork::Get();
  if (net.IsInterstitialReady()) net.ShowInterstitial();
  else net.LoadInterstitial();
}

void AdsVideoController::Request(std::function<void()> onSuccess, std::function<void()> onFailure) {
  ++request_;
  // The old success callback is dropped even if no video is available, so a failed request still
  // ends the previous one.
  onSuccess_ = nullptr;
  AdNetwork& net = AdNetwork::Get();
  if (!net.IsRewardedVideoAvailable()) {
    // Runs inside the caller's own call, unlike success, which arrives later through the queue.
    if (onFailure) onFailure();
    return;
  }
  // Stored before the video is shown, so a reward notice finds it in place.
  onSuccess_ = std::move(onSuccess);
  net.ShowRewardedVideo();
}

eng::Routine AdsVideoController::SucceedAtEndOfFrame(unsigned request) {
  co_await eng::EndOfFrame();
  eng::Ref<AdsVideoController> self(this);
  MainThreadDispatcher::Enqueue([self, request] {
    AdsVideoController* ads = self.Get();
    if (!ads || ads->request_ != request) return;
    // Emptying the member first lets the callback request another video without losing the new
    // callback.
    auto fn = std::move(ads->onSuccess_);
    ads->onSuccess_ = nullptr;
    if (fn) fn();
  });
}
