/*
 * Counts each outcome screen as it is created and, when it starts, acts on what Decide returns for
 * the updated counters. Decide itself changes nothing, so its result depends on its three
 * arguments alone.
 */
#include "game/services/AdsFullController.h"

#include "engine/core/Log.h"
#include "game/core/App.h"
#include "game/core/GameManager.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"

namespace {
constexpr int kFirstAdStage = 4;  // no ads until four stages are cleared
constexpr int kRateEvery = 7;
}  // namespace

// From stage four on with key_rate at 0, counts 1 to 8 give nothing, interstitial, nothing,
// interstitial, nothing, interstitial, rating, interstitial. The rating test must come before the
// odd test, or count 7 would be discarded as odd. With key_rate set, 7 gives nothing and 14 an
// interstitial.
AdsFullController::Decision AdsFullController::Decide(int countAds, int keyStage, int keyRate) {
  if (countAds < 0) return Decision::Nothing;
  if (countAds % kRateEvery == 0 && keyStage >= kFirstAdStage && keyRate == 0) return Decision::RatePrompt;
  if (keyStage < kFirstAdStage) return Decision::Nothing;
  if (countAds % 2 == 1) return Decision::Nothing;
  return Decision::Interstitial;
}

void AdsFullController::OnCreate() {
  keyStageAtOpen_ = GameManager::key_stage;
  if (GameManager::key_stage >= kFirstAdStage) GameManager::countAds += 1;
  GameManager::countLevelComplete += 1;
}

void AdsFullController::OnStart() {
  switch (Decide(GameManager::countAds, keyStageAtOpen_, GameManager::key_rate)) {
    case Decision::Nothing:
      break;
    case Decision::RatePrompt:
      eng::Log::Info("Rate");
      if (RateController* rate = App::Rate.Get()) rate->ShowPrompt();
      break;
    case Decision::Interstitial:
      eng::Log::Info("Ads Full");
      if (AdsController* ads = App::Ad.Get()) ads->ShowInterstitialAd(nullptr);
      break;
  }
}
