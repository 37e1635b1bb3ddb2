// The run's start-up wiring. game/core starts the quest tracker and the services, and the purchase service
// grants bundles, without including the folders above them that own those parts: each part is registered here,
// where every game folder may be seen. content/ is linked whole into every program, so this always runs.
#include "game/core/App.h"
#include "game/core/MenuController.h"
#include "game/meta/AllMissionManager.h"
#include "game/meta/SystemPack.h"
#include "game/services/AdsController.h"
#include "game/services/IapController.h"
#include "game/services/RateController.h"
#include "game/services/SocialController.h"

namespace boot_wiring {
namespace {

const bool kWired = [] {
  MenuController::RegisterQuestTracker([] { AllMissionManager::Instance(); });
  App::Register<AdsController>(App::Service::Ads);
  App::Register<IapController>(App::Service::Purchases);
  App::Register<RateController>(App::Service::Rating);
  App::Register<SocialController>(App::Service::Social);
  IapController::RegisterBundleGrant(&SystemPack::Grant);
  return true;
}();

}  // namespace
}  // namespace boot_wiring
