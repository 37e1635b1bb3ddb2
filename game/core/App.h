#pragma once
// The boot object of the services: App::Init (called once by the title screen) starts the ad, purchase,
// rating and social services under App's own object, which survives every scene change, and the main-thread
// dispatcher beside them. Each service's Init fills its static member here, so any screen can reach them:
//   if (App::Ad) App::Ad->ShowRewardedAd(Placement::SHOP_GEM, ...);
// A member reads null until its service has started (or after the run ends); callers check.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class AdsController;
class IapController;
class RateController;
class SocialController;

class App : public Singleton<App> {
 public:
  static inline eng::Ref<AdsController> Ad;
  static inline eng::Ref<IapController> Iap;
  static inline eng::Ref<RateController> Rate;
  static inline eng::Ref<SocialController> Social;

  // The purchase service lives in game/services; it registers how to start it (at static initialisation), so
  // this folder needs no include of it. Without a registration the build has no purchases (logged).
  using ServiceStart = void (*)(eng::GameObject* parent);
  static void RegisterPurchases(ServiceStart start) { startPurchases_ = start; }

  // Starts the platform stand-ins, the four services (in the order ads, purchases, rating, social) and the
  // dispatcher. Calling it again (the title screen can open twice in a developer run) starts nothing twice.
  void Init();

 private:
  static inline ServiceStart startPurchases_ = nullptr;
};
