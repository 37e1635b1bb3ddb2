/*
 * Drives the rewarded and interstitial paths of AdsController against a scripted AdNetwork,
 * stepping the engine by hand so the moment a result arrives can be checked. A typical test takes
 * the controller from Ads(), steps 0.6 s so a video is ready, requests an ad with a Recorder
 * callback and steps again until the answer lands in a vector. The controller keeps one pending
 * callback, so a newer request, rewarded or interstitial, displaces the older one. Counting the
 * entries in the vectors therefore shows both who was answered and how often.
 */
#include "game/services/AdsController.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/App.h"
#include "platform/AdNetwork.h"
#include "tests/game/flow/GameFixture.h"

namespace {

// Records when, in the frame, a result arrived: LateUpdate runs before the end of the frame, so a result seen
// there would have arrived mid-frame.
struct FrameProbe : eng::Component {
  bool resultSeenInLateUpdate = false;
  // Borrowed from the test body; null until the test sets it, which LateUpdate tolerates.
  const std::vector<bool>* results = nullptr;
  void LateUpdate() override {
    if (results && !results->empty()) resultSeenInLateUpdate = true;
  }
};

class AdsControllerTest : public GameFixture {
 protected:
  AdsController& Ads() {
    AdsController* ads = AdsController::Instance();
    EXPECT_NE(ads, nullptr);
    ads->Init(nullptr);
    // The count is a static member and so not tied to one controller's lifetime; zeroing it gives
    // the retry test a known start.
    AdsController::m_LoadInterstitialCount = 0;
    return *ads;
  }
  AdNetwork& Net() { return AdNetwork::Get(); }
  // Records each callback's results.
  std::function<void(bool)> Recorder(std::vector<bool>& into) {
    // Holds a reference to the vector, so the vector must outlive any request that may still call
    // back.
    return [&into](bool r) { into.push_back(r); };
  }
};

TEST_F(AdsControllerTest, NoVideoAnswersFalseAtTheEndOfTheFrameThroughTheQueue) {
  std::string error;
  Net().SetScript(*AdScript::Parse("not-ready", error));
  AdsController& ads = Ads();
  engine_.StepSeconds(1);  // started and past the ready time: still nothing to show

  std::vector<bool> results;
  auto& probe = eng::GameObject::Create("Probe").AddComponent<FrameProbe>();
  probe.results = &results;
  engine_.StepFrames(1);  // the probe starts
  ads.ShowRewardedAd("shop_gem", Recorder(results));
  EXPECT_TRUE(results.empty()) << "a result never comes back inside the request";
  engine_.StepFrames(1);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(probe.resultSeenInLateUpdate) << "the result came before the end of the frame";
  // The pending callback is cleared once it has been answered, so the extra frames below cannot
  // deliver a second result.
  EXPECT_EQ(ads.m_OnCompleteShowAd, nullptr);
  engine_.StepFrames(3);
  EXPECT_EQ(results.size(), 1u) << "one request, one result";
}

TEST_F(AdsControllerTest, AWatchedVideoAnswersTrueOnce) {
  AdsController& ads = Ads();
  engine_.StepSeconds(0.6f);
  ASSERT_TRUE(ads.IsRewardedAdReady());
  std::vector<bool> results;
  ads.ShowRewardedAd("win_gem", Recorder(results));
  EXPECT_TRUE(Net().IsShowing());
  EXPECT_EQ(CountActive("AdOverlay"), 1);
  // Half a second in, the video is still running; the further 0.6 s below brings the total to 1.1
  // s, past its end.
  engine_.StepSeconds(0.5f);
  EXPECT_TRUE(results.empty()) << "no result while the video plays";
  engine_.StepSeconds(0.6f);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(Net().IsShowing());
  // The overlay is checked a couple of frames after the result, not in the same step.
  engine_.StepFrames(2);
  EXPECT_EQ(CountActive("AdOverlay"), 0);
  EXPECT_FALSE(ads.IsRewardedAdReady()) << "the next video is still loading";
}

TEST_F(AdsControllerTest, TheVideoPlaysOnTheRealClockOverAPausedGame) {
  AdsController& ads = Ads();
  engine_.StepSeconds(0.6f);
  eng::Time::SetTimeScale(0);  // the booster offer holds the battle while its video plays
  std::vector<bool> results;
  ads.ShowRewardedAd("fly_reward", Recorder(results));
  // Game time stands still at scale 0, so a video timed on it would never end and the vector would
  // stay empty.
  engine_.StepSeconds(1.2f);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsControllerTest, ClosingEarlyDeliversNothingAndTheNextRequestStillWorks) {
  AdsController& ads = Ads();
  engine_.StepSeconds(0.6f);
  std::vector<bool> first, second;
  ads.ShowRewardedAd("shop_gold", Recorder(first));
  // Only 0.3 s in, well before the reward is due, so the close button cuts the video short.
  engine_.StepSeconds(0.3f);
  eng::GameObject* close = eng::GameObject::Find("AdClose");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetComponent<eng::Button>()->Click());
  // Longer than a whole video, so a result that was merely late would have shown up by now.
  engine_.StepSeconds(2);
  EXPECT_TRUE(first.empty());
  EXPECT_FALSE(Net().IsShowing());

  ads.ShowRewardedAd("shop_gold", Recorder(second));
  engine_.StepSeconds(1.2f);
  EXPECT_TRUE(first.empty()) << "the dropped caller is never told";
  EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AdsControllerTest, ASecondRequestReplacesTheFirst) {
  AdsController& ads = Ads();
  std::vector<bool> first, second;
  // Nothing ready yet: the first request's false is on its way when the second comes in the same frame.
  ads.ShowRewardedAd("quest_x2", Recorder(first));
  // Overwrites the pending callback before the frame ends, so the queued answer finds the second
  // caller instead of the first.
  ads.ShowRewardedAd("daily_reward", Recorder(second));
  engine_.StepFrames(2);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{false}) << "the second caller hears its own answer exactly once";

  // A request made while a video plays takes over its result.
  engine_.StepSeconds(0.6f);
  std::vector<bool> watching, later;
  ads.ShowRewardedAd("main_gift", Recorder(watching));
  ads.ShowRewardedAd("main_gift_x2", Recorder(later));  // no second video can start meanwhile
  engine_.StepFrames(2);
  EXPECT_EQ(later, std::vector<bool>{false});
  // Lets the running video finish. Its result has no taker: the second request displaced the first
  // callback and was itself already answered false, so `later` must still hold one entry.
  engine_.StepSeconds(1.2f);
  EXPECT_TRUE(watching.empty());
  EXPECT_EQ(later, std::vector<bool>{false});
}

TEST_F(AdsControllerTest, ACallbackMayAskForTheNextVideo) {
  AdsController& ads = Ads();
  std::vector<bool> results;
  ads.ShowRewardedAd("shop_gem", [&](bool r) {
    results.push_back(r);
    // The size check limits this to one nested request; without it each false answer would trigger
    // another. The controller has to let go of the old callback before calling it, or clearing it
    // afterwards would wipe out the request made here.
    if (results.size() == 1) ads.ShowRewardedAd("shop_gem", Recorder(results));
  });
  engine_.StepFrames(2);
  EXPECT_EQ(results, (std::vector<bool>{false, false})) << "the new request made inside a callback survives it";
}

TEST_F(AdsControllerTest, InterstitialLoadFailuresRetryThreeTimesThenWait) {
  std::string error;
  Net().SetScript(*AdScript::Parse("load-fail,load-after=0.1", error));
  Ads();
  // Leaves ample time for the whole chain of failing loads, so the count below is final and not a
  // snapshot midway.
  engine_.StepSeconds(2);
  EXPECT_EQ(Net().InterstitialLoadRequests(), 4) << "the first load and three retries";
  // The count returns to zero when the controller gives up, which is what allows the later request
  // its full three retries.
  EXPECT_EQ(AdsController::m_LoadInterstitialCount, 0);

  // A later request tries again with a fresh count.
  AdsController::Instance()->ShowInterstitialAd(nullptr);
  engine_.StepSeconds(2);
  EXPECT_EQ(Net().InterstitialLoadRequests(), 8) << "four more: one load and three retries";
}

TEST_F(AdsControllerTest, AClosedInterstitialLoadsTheNext) {
  AdsController& ads = Ads();
  engine_.StepSeconds(0.6f);
  ASSERT_TRUE(Net().IsInterstitialReady());
  ASSERT_TRUE(ads.IsRewardedAdReady());
  std::vector<bool> rewarded;
  ads.ShowRewardedAd("shop_gem", Recorder(rewarded));  // pending when the interstitial request replaces it
  // The null callback displaces the pending rewarded one even though no interstitial can be shown
  // at this moment.
  ads.ShowInterstitialAd(nullptr);
  EXPECT_EQ(ads.m_OnCompleteShowAd, nullptr);
  EXPECT_EQ(Net().InterstitialsShown(), 0) << "the rewarded video is on screen";
  engine_.StepSeconds(1.2f);
  EXPECT_TRUE(rewarded.empty()) << "the interstitial request replaced the rewarded callback";

  ads.ShowInterstitialAd(nullptr);
  EXPECT_EQ(Net().InterstitialsShown(), 1);
  // Read after the interstitial opened, so the difference below counts just the load caused by its
  // closing.
  int loadsBefore = Net().InterstitialLoadRequests();
  engine_.StepSeconds(1.1f);
  EXPECT_FALSE(Net().IsShowing());
  EXPECT_EQ(Net().InterstitialLoadRequests(), loadsBefore + 1);
  engine_.StepSeconds(0.3f);
  EXPECT_TRUE(Net().IsInterstitialReady());
}

}  // namespace
