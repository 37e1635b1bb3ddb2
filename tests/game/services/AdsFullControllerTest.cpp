/*
 * Checks how often an outcome screen brings up an interstitial or the rating prompt. The cadence
 * is tested twice: as a plain table over the static Decide, and through AdsFullController
 * components that raise the shared GameManager counters and reach the ad network and review
 * prompt. The fixture starts the services and waits for an interstitial to load, because a screen
 * opened earlier would have nothing to show.
 */
#include "game/services/AdsFullController.h"

#include <gtest/gtest.h>

#include "game/core/App.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"
#include "platform/AdNetwork.h"
#include "platform/ReviewPrompt.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using Show = AdsFullController::Decision;

// One row of inputs for Decide with the decision expected; the inputs are passed as arguments, so
// no engine or profile is needed.
struct CadenceCase {
  int countAds, keyStage, keyRate;
  Show expected;
};

TEST(AdsFullCadence, InterstitialEverySecondScreenRatingEverySeventh) {
  // Count 14 is a multiple of both 2 and 7 and so shows the precedence: unrated it gives the
  // rating prompt, rated it falls back to the interstitial. Count 7 is odd, so once rated it gives
  // nothing.
  const CadenceCase cases[] = {
      {1, 5, 0, Show::Nothing},      {2, 5, 0, Show::Interstitial}, {3, 5, 0, Show::Nothing},
      {4, 5, 0, Show::Interstitial}, {6, 5, 0, Show::Interstitial}, {7, 5, 0, Show::RatePrompt},
      {14, 5, 0, Show::RatePrompt},  {21, 5, 0, Show::RatePrompt},  {8, 5, 0, Show::Interstitial},
      {7, 5, 1, Show::Nothing},      {14, 5, 1, Show::Interstitial},  // rated: the seventh screens are ordinary
      {2, 3, 0, Show::Nothing},      {7, 3, 0, Show::Nothing},         // nothing until four stages are cleared
      {-1, 9, 0, Show::Nothing},
  };
  for (const CadenceCase& c : cases)
    EXPECT_EQ(AdsFullController::Decide(c.countAds, c.keyStage, c.keyRate), c.expected)
        << "countAds " << c.countAds << ", key_stage " << c.keyStage << ", key_rate " << c.keyRate;
}

class AdsFullControllerTest : public GameFixture {
 protected:
  void SetUp() override {
    App::Instance()->Init();
    engine_.StepSeconds(0.6f);  // services started, an interstitial loaded
  }
  void OpenScreen() {
    eng::GameObject::Create("Outcome").AddComponent<AdsFullController>();
    // The component does its work in its first frame, so without this step opening a screen would
    // change no counter.
    engine_.StepFrames(1);
  }
};

TEST_F(AdsFullControllerTest, CountsOnlyOnceFourStagesAreCleared) {
  GameManager::key_stage = 3;
  // Eight screens would pass both the second and the seventh if they were counted, so zero ads and
  // zero prompts prove that the stage gate holds. countLevelComplete rises regardless of the gate.
  for (int i = 0; i < 8; ++i) OpenScreen();
  EXPECT_EQ(GameManager::countAds, 0);
  EXPECT_EQ(GameManager::countLevelComplete, 8);
  EXPECT_EQ(AdNetwork::Get().InterstitialsShown(), 0);
  EXPECT_EQ(ReviewPrompt::Get().ShownCount(), 0);
}

TEST_F(AdsFullControllerTest, TheSecondScreenShowsAnInterstitialTheSeventhTheRatingPrompt) {
  GameManager::key_stage = 6;
  eng::LogCapture log;
  OpenScreen();
  EXPECT_EQ(AdNetwork::Get().InterstitialsShown(), 0);
  OpenScreen();
  EXPECT_EQ(AdNetwork::Get().InterstitialsShown(), 1);
  EXPECT_TRUE(log.Contains("Ads Full"));
  engine_.StepSeconds(1.5f);  // the interstitial plays and the next one loads

  // Jumps to just before the seventh screen; the next one raises the count to 7 and meets the
  // rating rule.
  GameManager::countAds = 6;
  OpenScreen();
  EXPECT_EQ(GameManager::countAds, 7);
  EXPECT_TRUE(ReviewPrompt::Get().IsShowing());
  EXPECT_TRUE(log.Contains("Rate"));
  EXPECT_EQ(AdNetwork::Get().InterstitialsShown(), 1) << "the rating prompt replaces the interstitial";
}

TEST_F(AdsFullControllerTest, TheStageClearedOnThisScreenDoesNotCountYet) {
  // The win screen raises key_stage in its own first frame; the ad rule looks at it as the screen opened.
  GameManager::key_stage = 3;
  auto& obj = eng::GameObject::Create("Outcome");
  obj.AddComponent<AdsFullController>();
  // Raised after the component was added but before its first frame. A controller that read
  // key_stage during that frame would see 4 and start counting.
  GameManager::key_stage = 4;
  engine_.StepFrames(1);
  EXPECT_EQ(GameManager::countAds, 0);
  EXPECT_FALSE(ReviewPrompt::Get().IsShowing());
}

}  // namespace
