/*
 * Runs the simulated ad network on the engine's clock and checks what it offers, shows and
 * reports. The parser test stands alone. The other tests share a fixture that shortens the waits
 * and gathers callbacks into one list, so a test can check both which events came and in what
 * order. A test sets its script first, then calls Init, steps past the loading time, and only then
 * shows an ad.
 */
#include "platform/AdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ServiceSettings.h"
#include "tests/support/GameTestBase.h"

namespace {

TEST(AdScriptParse, WordsAndTimings) {
  std::string error;
  auto s = AdScript::Parse("not-ready,close-early,load-fail,ready-after=1.5,watch=2,load-after=0", error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->rewardedAvailable);
  EXPECT_FALSE(s->watchToEnd);
  EXPECT_FALSE(s->interstitialLoads);
  EXPECT_FLOAT_EQ(*s->readySeconds, 1.5f);
  EXPECT_FLOAT_EQ(*s->videoSeconds, 2);
  EXPECT_FLOAT_EQ(*s->loadSeconds, 0);

  // An empty script is valid and leaves the three switches on: a video is offered, it is watched
  // to the end, and interstitials load.
  auto plain = AdScript::Parse("", error);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->rewardedAvailable && plain->watchToEnd && plain->interstitialLoads);

  // Refused are unknown words and keys, an empty value, a negative one, one that is not a number,
  // and one with trailing text. 1e9 is a well-formed number, so its refusal shows that the range
  // has an upper bound too.
  for (const char* bad : {"sometimes", "watch=", "watch=-1", "watch=1e9", "ready-after=abc", "speed=2", "watch=2s"}) {
    // Cleared on each round, or the message left by the previous bad word would satisfy the check
    // below.
    error.clear();
    EXPECT_FALSE(AdScript::Parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

class AdNetworkTest : public EngineTestBase {
 protected:
  AdNetworkTest() : EngineTestBase(0.05f) {
    // A video is ready after 1 s and runs for 2 s, and an interstitial loads in 0.5 s. The steps
    // in the tests fall just before or just after these moments, so changing a number here means
    // changing those steps.
    UseAdTimings(1, 2, 0.5f);
    net_ = &AdNetwork::Get();
    net_->OnRewardedVideoRewarded.Add([this](const std::string& p) { events_.push_back("reward:" + p); });
    net_->OnRewardedVideoClosed.Add([this] { events_.push_back("closed"); });
    net_->OnInterstitialClosed.Add([this] { events_.push_back("interstitial closed"); });
    net_->OnInterstitialLoadFailed.Add([this](const std::string&) { events_.push_back("load failed"); });
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so after a bad word the
  // test runs on without the new script.
  void Script(const std::string& words) {
    std::string error;
    auto s = AdScript::Parse(words, error);
    ASSERT_TRUE(s) << error;
    net_->SetScript(*s);
  }

  AdNetwork* net_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(AdNetworkTest, AVideoBecomesAvailableAFewSecondsAfterStartEvenWhilePaused) {
  EXPECT_FALSE(net_->IsRewardedVideoAvailable()) << "nothing before Init";
  net_->Init("key");
  // With game time stopped the video must still become ready at 1 s, so the wait runs on real
  // time: not there at 0.9 s, there at 1.1 s.
  eng::Time::SetTimeScale(0);
  engine_.StepSeconds(0.9f);
  EXPECT_FALSE(net_->IsRewardedVideoAvailable());
  engine_.StepSeconds(0.2f);
  EXPECT_TRUE(net_->IsRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, WatchedToTheEndEarnsTheRewardThenCloses) {
  net_->Init("key");
  engine_.StepSeconds(1.1f);
  net_->ShowRewardedVideo("win_gold");
  EXPECT_FALSE(net_->IsRewardedVideoAvailable()) << "one video at a time";
  // The overlay's objects are looked up by name, after a frame in which they can appear.
  engine_.StepFrames(1);
  eng::GameObject* countdown = eng::GameObject::Find("AdCountdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<eng::Text>()->GetText(), "Reward in 2 s");
  engine_.StepSeconds(2);
  // The order matters: the reward comes before the close, and it carries the placement name given
  // to ShowRewardedVideo.
  EXPECT_EQ(events_, (std::vector<std::string>{"reward:win_gold", "closed"}));
  EXPECT_FALSE(net_->IsShowing());
  engine_.StepSeconds(1.1f);
  EXPECT_TRUE(net_->IsRewardedVideoAvailable()) << "the next video loads after a show";
}

TEST_F(AdNetworkTest, TheCloseButtonEndsTheVideoWithoutAReward) {
  net_->Init("key");
  engine_.StepSeconds(1.1f);
  net_->ShowRewardedVideo();
  engine_.StepFrames(2);
  eng::GameObject* close = eng::GameObject::Find("AdClose");
  ASSERT_NE(close, nullptr);
  close->GetComponent<eng::Button>()->Click();
  // Waits longer than the 2 s video, so a countdown still running after the close would show up as
  // a late reward.
  engine_.StepSeconds(3);
  EXPECT_EQ(events_, std::vector<std::string>{"closed"});
}

TEST_F(AdNetworkTest, AScriptedViewerClosesHalfWay) {
  Script("close-early");
  net_->Init("key");
  engine_.StepSeconds(1.1f);
  net_->ShowRewardedVideo("x");
  // Half of the 2 s video is 1 s: still showing at 0.9 s, closed at 1.1 s.
  engine_.StepSeconds(0.9f);
  EXPECT_TRUE(net_->IsShowing());
  engine_.StepSeconds(0.2f);
  EXPECT_FALSE(net_->IsShowing());
  EXPECT_EQ(events_, std::vector<std::string>{"closed"});
}

TEST_F(AdNetworkTest, NotReadyNeverOffersAVideo) {
  Script("not-ready");
  net_->Init("key");
  engine_.StepSeconds(5);
  EXPECT_FALSE(net_->IsRewardedVideoAvailable());
  // Showing without a ready video does nothing: no overlay opens and the count of shown videos
  // stays at 0.
  net_->ShowRewardedVideo("x");
  EXPECT_FALSE(net_->IsShowing());
  EXPECT_EQ(net_->RewardedShown(), 0);
}

TEST_F(AdNetworkTest, InterstitialsLoadShowAndClose) {
  net_->Init("key");
  net_->LoadInterstitial();
  net_->LoadInterstitial();  // already on its way
  engine_.StepSeconds(0.6f);
  ASSERT_TRUE(net_->IsInterstitialReady());
  net_->ShowInterstitial();
  // Showing uses up the loaded interstitial at once, so the next one needs its own load.
  EXPECT_FALSE(net_->IsInterstitialReady());
  engine_.StepSeconds(2.1f);
  EXPECT_EQ(events_, std::vector<std::string>{"interstitial closed"});
  EXPECT_EQ(net_->InterstitialsShown(), 1);
}

TEST_F(AdNetworkTest, AFailingLoadReportsIt) {
  Script("load-fail");
  net_->Init("key");
  net_->LoadInterstitial();
  // The failure is reported by the time a good load would have finished, 0.5 s, and the later show
  // call finds nothing to open.
  engine_.StepSeconds(0.6f);
  EXPECT_FALSE(net_->IsInterstitialReady());
  EXPECT_EQ(events_, std::vector<std::string>{"load failed"});
  net_->ShowInterstitial();
  EXPECT_FALSE(net_->IsShowing());
}

TEST_F(AdNetworkTest, TheOverlaySurvivesASceneChange) {
  eng::SceneManager::Register("AdNetworkTestScene", [](eng::Scene&) {});
  net_->Init("key");
  engine_.StepSeconds(1.1f);
  net_->ShowRewardedVideo("x");
  // The scene changes while the video is up. The overlay must outlive the old scene's objects, and
  // the countdown must run on to its reward.
  eng::SceneManager::LoadScene("AdNetworkTestScene");
  engine_.StepFrames(2);
  EXPECT_NE(eng::GameObject::Find("AdOverlay"), nullptr);
  engine_.StepSeconds(2);
  EXPECT_EQ(events_.front(), "reward:x");
}

}  // namespace
