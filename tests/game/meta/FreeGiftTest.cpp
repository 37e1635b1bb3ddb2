// The hub's free gift for videos: the gift the hub chose, the second offer after the first video, the dismiss
// button after its delay on the real clock, failed and early-closed videos, and results that come late.
#include <gtest/gtest.h>

#include "game/core/Notification.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemWatchAds.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Opens the hub's gift window, clicks its buttons and checks the purse, the buttons and the toasts
// after each step. A test calls OpenHub first, because it sets the profile and starts the ad
// services before the hub is entered, and then OpenGift, which returns a reference to the live
// window. That reference must not be used once the window has closed, so later checks go through
// Window(), which searches afresh and gives null when none is open.
class FreeGiftTest : public MetaFixture {
 protected:
  // The hub today with a video ready and its gift button showing.
  void OpenHub(const AdScript& ads = {}) {
    G::_saveDay = 40;
    G::Tutorial = 20;
    StartServices(ads);
    Enter("Main");
    // A scripted video needs this time to become available; without one there is nothing to wait
    // for.
    engine_.StepSeconds(ads.rewardedAvailable ? 0.6f : 0.f);
  }
  SystemWatchAds& OpenGift(int bonusGift) {
    // Set just before the click, so the window shows the requested gift whatever the hub had
    // chosen.
    G::BonusGift = bonusGift;
    Find<MainController>()->OnclickGift();
    engine_.StepFrames(1);
    SystemWatchAds* w = Window();
    EXPECT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().Parent(), Find<MainController>()->pointMid.Get());
    return *w;
  }
  static SystemWatchAds* Window() { return Find<SystemWatchAds>(); }
  // The order is first offer, second offer, dismiss: {true, false, false} means only the first
  // video is offered and dismissing is still withheld.
  static std::vector<bool> Buttons(const SystemWatchAds& w) {
    return {w.btnOk->ActiveSelf(), w.btnOk_X2->ActiveSelf(), w.btnNoThanks->ActiveSelf()};
  }
  // Lists the toasts alive right now, so comparing the whole list also proves that no other toast
  // is showing.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (Notification* n : eng::FindObjectsOfType<Notification>()) out.push_back(n->textNotifice->GetText());
    return out;
  }
  // Real seconds from now until the dismiss button shows (steps frames; -1 if it never does within 3 s).
  float SecondsUntilDismiss(const SystemWatchAds& w) {
    // The unscaled clock keeps running at time scale 0, which the stopped-time test depends on.
    double from = eng::Time::UnscaledNow();
    for (int frame = 0; frame < 180; ++frame) {
      // Checked before stepping, so a button that is already showing gives 0 and fails the
      // kDismissMin bound, as does the -1 of a timeout.
      if (w.btnNoThanks->ActiveSelf()) return static_cast<float>(eng::Time::UnscaledNow() - from);
      engine_.StepFrames(1);
    }
    return -1;
  }
};

TEST_F(FreeGiftTest, TwoVideosGiveTheChosenGiftTwice) {
  struct Case {
    int bonusGift;
    int* purse;
    int amount;
    std::string toast;
  };
  const Case cases[] = {{0, &G::totalCoin, 2000, "Gold +2000"}, {1, &G::totalGem, 10, "Diamonds +10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("BonusGift " + std::to_string(c.bonusGift));
    OpenHub();
    engine_.StepSeconds(5);  // the hub's next look for a ready video
    ASSERT_TRUE(Shown("btnGift"));
    SystemWatchAds& w = OpenGift(c.bonusGift);
    EXPECT_EQ(w.bonus[0]->ActiveSelf(), c.bonusGift == 0);
    EXPECT_EQ(w.bonus[1]->ActiveSelf(), c.bonusGift == 1);
    EXPECT_EQ(Buttons(w), (std::vector<bool>{true, false, false}));
    // Read afresh for each gift, so the checks see only the gain: 2000 gold after the first video,
    // 4000 after the second.
    const int start = *c.purse;

    ASSERT_TRUE(Click("btnOk", &w.gameObject()));
    engine_.StepSeconds(1.2f);
    EXPECT_EQ(*c.purse, start + c.amount);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
    EXPECT_FALSE(Shown("btnGift")) << "the hub's gift button is used up";
    EXPECT_EQ(TextOf(w.txtDesc), "The Gift has been received successfully!");
    // The dismiss button is left out here because its delay varies and may or may not have run out
    // by now.
    EXPECT_EQ(Buttons(w)[0], false);
    EXPECT_EQ(Buttons(w)[1], true);

    engine_.StepSeconds(0.6f);  // the next video becomes available
    ASSERT_TRUE(Click("btnOk_X2", &w.gameObject()));
    engine_.StepSeconds(1.2f);
    EXPECT_EQ(*c.purse, start + 2 * c.amount);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << "the second toast (the first has gone by)";
    EXPECT_EQ(Window(), nullptr) << "the second gift closes the window";
  }
}

TEST_F(FreeGiftTest, TheDismissButtonWaitsHalfASecondToASecondOfRealTimeEvenWhileTimeIsStopped) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    OpenHub();
    // Seeded before the window opens, so that each seed can give its own delay.
    engine_.Rng().Seed(seed);
    eng::Time::SetTimeScale(0);
    SystemWatchAds& w = OpenGift(0);
    float opened = SecondsUntilDismiss(w);
    EXPECT_GE(opened, SystemWatchAds::kDismissMin);
    // The button is looked at once a frame, so it can be seen up to one frame late.
    EXPECT_LE(opened, SystemWatchAds::kDismissMax + kFrame);

    ASSERT_TRUE(Click("btnOk", &w.gameObject()));
    // Stops on the very frame the second offer appears; stepping further would use up part of the
    // delay measured next and could break its lower bound.
    for (int frame = 0; frame < 120 && !w.btnOk_X2->ActiveSelf(); ++frame) engine_.StepFrames(1);
    ASSERT_TRUE(w.btnOk_X2->ActiveSelf()) << "the video plays and pays over a stopped game";
    EXPECT_FALSE(w.btnNoThanks->ActiveSelf()) << "hidden again for the second offer";
    float again = SecondsUntilDismiss(w);
    EXPECT_GE(again, SystemWatchAds::kDismissMin);
    EXPECT_LE(again, SystemWatchAds::kDismissMax + kFrame);

    ASSERT_TRUE(Click("btnNoThanks", &w.gameObject()));
    engine_.StepFrames(1);
    EXPECT_EQ(Window(), nullptr);
    // Restored because the next seed's OpenHub steps scaled time again.
    eng::Time::SetTimeScale(1);
  }
}

TEST_F(FreeGiftTest, WithoutAVideoNothingIsGivenAndTheWindowWaits) {
  AdScript none;
  none.rewardedAvailable = false;
  OpenHub(none);
  SystemWatchAds& w = OpenGift(0);
  int coin = G::totalCoin;
  ASSERT_TRUE(Click("btnOk", &w.gameObject()));
  engine_.StepFrames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Failed! Please try again later!"});
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_TRUE(w.btnOk->ActiveSelf());
  EXPECT_FALSE(w.btnOk_X2->ActiveSelf());
}

TEST_F(FreeGiftTest, AVideoClosedEarlyLeavesTheButtonsAsTheyWere) {
  AdScript early;
  early.watchToEnd = false;
  OpenHub(early);
  SystemWatchAds& w = OpenGift(0);
  // Longer than the longest dismiss delay, so the dismiss button is already up before the video
  // and must still be up after it.
  engine_.StepSeconds(1.1f);
  int coin = G::totalCoin;
  ASSERT_TRUE(Click("btnOk", &w.gameObject()));
  engine_.StepSeconds(1.2f);
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(Buttons(w), (std::vector<bool>{true, false, true}));
}

TEST_F(FreeGiftTest, EachGiftIsPaidOnceEvenWhenTheWindowClosesFirst) {
  OpenHub();
  SystemWatchAds& w = OpenGift(0);
  int coin = G::totalCoin;
  ASSERT_TRUE(Click("btnOk", &w.gameObject()));
  w.OnclickCancel();  // the window goes before the result
  engine_.StepSeconds(1.5f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(G::totalCoin, coin + 2000) << "the watched video pays what it earned, once";
  EXPECT_FALSE(Shown("btnGift"));
  // Leaves time for a repeated payment to show itself.
  engine_.StepSeconds(3);
  EXPECT_EQ(G::totalCoin, coin + 2000);
}

}  // namespace
