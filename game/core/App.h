#pragma once
// The boot object of the services: App::Init (called once by the title screen) starts the ad, purchase,
// rating and social services under App's own object, which survives every scene change, and the main-thread
// dispatcher beside them. Each service's Init fills its static member here, so any screen can reach them:
//   if (App::Ad) App::Ad->ShowRewardedAd(Placement::SHOP_GEM, ...);
// A member reads null until its service has started (or after the run ends); callers check.
#include <array>
#include <cstddef>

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

  // The services live in game/services, above this folder: each is registered with how to start it (at
  // static initialisation, by the boot wiring), so this folder includes none of them. Init starts them in
  // this order; one without a registration is missing from the build (logged).
  enum class Service { Ads, Purchases, Rating, Social, Count };
  using ServiceStart = void (*)(eng::GameObject* parent);
  static void Register(Service service, ServiceStart start) { starts_[Index(service)] = start; }
  // A service that is a Singleton with Init(parent).
  template <class T> static void Register(Service service) {
    Register(service, [](eng::GameObject* parent) {
      if (T* s = T::Instance()) s->Init(parent);
    });
  }

  // Starts the platform stand-ins, the services in Service order and the dispatcher. Calling it again (the
  // title screen can open twice in a developer run) starts nothing twice.
  void Init();

 private:
  static constexpr size_t Index(Service s) { return static_cast<size_t>(s); }
  // Plain function pointers: constant-initialised, so a registration from any static initialiser is safe.
  static inline std::array<ServiceStart, static_cast<size_t>(Service::Count)> starts_{};
};
