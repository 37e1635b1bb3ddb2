#pragma once
// An older entry to the same ad network, with separate success and failure callbacks. It keeps one instance
// across scene loads (a later one destroys itself) and, while present, starts the network and keeps
// interstitials loaded exactly as AdsController does. The win screen and the battle driver register
// themselves here, though nothing requests a video through it today; no scene carries it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SystemWinController;
class UIGamePlay;

class AdsVideoController : public eng::Component {
 public:
  static inline eng::Ref<SystemWinController> SystemWin;
  static inline eng::Ref<UIGamePlay> _UIGamePlay;

  static AdsVideoController* Instance() { return s_instance.Get(); }

  // Rewarded video: onFailure at once when none is available; onSuccess at the end of the frame after the
  // reward notice. A video closed early calls neither. Nothing (logged) without an instance.
  static void ShowAds(std::function<void()> onSuccess, std::function<void()> onFailure);
  static void ShowAdsGamePlay(std::function<void()> onSuccess, std::function<void()> onFailure);
  // Interstitial if ready, else a load.
  static void ShowAdFull();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Request(std::function<void()> onSuccess, std::function<void()> onFailure);
  eng::Routine SucceedAtEndOfFrame(unsigned request);

  static inline eng::Ref<AdsVideoController> s_instance;
  std::function<void()> onSuccess_;
  unsigned request_ = 0;
  int rewardedSlot_ = 0, failedSlot_ = 0, closedSlot_ = 0;
};
