#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/App.h"
#include "game/services/RateController.h"
#include "game/services/SocialController.h"
#include "platform/ReviewPrompt.h"
#include "platform/SocialService.h"
#include "platform/UrlOpener.h"
#include "tests/game/flow/GameFixture.h"

namespace {

class RateControllerTest : public GameFixture {
 protected:
  RateController& Rate() {
    RateController* r = RateController::Instance();
    EXPECT_NE(r, nullptr);
    return *r;
  }
  // Copies the current settings, changes the fields the rating code needs and installs the copy as
  // a whole, so the other fields keep their values. The braces in the links are placeholders
  // filled in on opening: with the id 42 the review link ends in id42?action=write-review.
  void UsePlatform(RuntimePlatform p) {
    ServiceSettings s = ServiceSettings::Get();
    s.platform = p;
    s.supportEmail = "help@studio.example";
    s.appleAppId = "42";
    s.androidStoreLink = "https://play.google.com/store/apps/details?id={appId}";
    s.appleReviewLink = "https://apps.apple.com/app/id{appleAppId}?action=write-review";
    ServiceSettings::Override(s);
  }
};

TEST_F(RateControllerTest, EachChoiceOfThePrompt) {
  const std::string store = "https://play.google.com/store/apps/details?id=" + Device::Get().ApplicationId();
  struct Case {
    ReviewChoice choice;
    RuntimePlatform platform;
    int keyRate;
    bool refuse, postpone;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {ReviewChoice::Refuse, RuntimePlatform::Android, 0, true, false, {}},
      {ReviewChoice::Postpone, RuntimePlatform::Android, 0, false, true, {}},
      {ReviewChoice::Feedback, RuntimePlatform::Android, 0, false, false, {"mailto:help@studio.example"}},
      {ReviewChoice::Rate, RuntimePlatform::Android, 1, false, false, {store}},
      {ReviewChoice::Rate, RuntimePlatform::IPhone, 1, false, false,
       {"https://apps.apple.com/app/id42?action=write-review"}},
      {ReviewChoice::Rate, RuntimePlatform::Other, 1, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ReviewPrompt::Name(c.choice));
    // Choosing Rate leaves key_rate at 1, so it is cleared to let each case start as unrated.
    GameManager::key_rate = 0;
    UsePlatform(c.platform);
    RateController& rate = Rate();
    // The two flags live on the controller, which is shared by the cases, and would otherwise
    // carry over from the case before.
    rate.Refuse = rate.Postpone = false;
    // The list of opened links grows over the loop; remembering its length lets the check below
    // compare just the links this case added.
    size_t openedBefore = UrlOpener::Get().Opened().size();
    rate.ShowPrompt();
    ASSERT_TRUE(ReviewPrompt::Get().IsShowing());
    ReviewPrompt::Get().Choose(c.choice);
    EXPECT_FALSE(ReviewPrompt::Get().IsShowing());
    EXPECT_EQ(GameManager::key_rate, c.keyRate);
    EXPECT_EQ(rate.Refuse, c.refuse);
    EXPECT_EQ(rate.Postpone, c.postpone);
    const auto& all = UrlOpener::Get().Opened();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(openedBefore), all.end()), c.opened);
  }
}

TEST_F(RateControllerTest, TheButtonsOfThePromptAnswerIt) {
  Rate().ShowPrompt();
  // Gives the prompt a frame before its button is looked up by name.
  engine_.StepFrames(1);
  eng::GameObject* later = eng::GameObject::Find("ReviewPostpone");
  ASSERT_NE(later, nullptr);
  later->GetComponent<eng::Button>()->Click();
  // The click is followed by a frame before the prompt is expected to be gone from the scene.
  engine_.StepFrames(1);
  EXPECT_TRUE(Rate().Postpone);
  EXPECT_EQ(GameManager::key_rate, 0) << "postponing brings the prompt back at the next seventh screen";
  EXPECT_EQ(CountActive("ReviewPrompt"), 0);
}

TEST_F(RateControllerTest, OpenStoreUsesTheConfiguredLink) {
  ServiceSettings s = ServiceSettings::Get();
  // A link of another form than the web address shows that the text comes from the settings, with
  // only the placeholder replaced.
  s.androidStoreLink = "market://details?id={appId}";
  ServiceSettings::Override(s);
  Rate().OpenStore();
  ASSERT_EQ(UrlOpener::Get().Opened().size(), 1u);
  EXPECT_EQ(UrlOpener::Get().Opened()[0], "market://details?id=" + Device::Get().ApplicationId());
}

class SocialControllerTest : public GameFixture {};

TEST_F(SocialControllerTest, ReportsActivationOnceInitialised) {
  ASSERT_NE(SocialController::Instance(), nullptr);
  engine_.StepFrames(3);
  EXPECT_TRUE(SocialService::Get().IsInitialized());
  EXPECT_EQ(SocialService::Get().ActivationCount(), 1);
}

TEST_F(SocialControllerTest, AFailedStartIsOnlyLogged) {
  // Must be set before Instance() is called, since obtaining the controller is what sets the
  // initialisation going.
  SocialService::Get().SetScriptedInitFails(true);
  eng::LogCapture log;
  ASSERT_NE(SocialController::Instance(), nullptr);
  engine_.StepFrames(3);
  // Activation is reported only after a successful start, so a failed one must leave the count at
  // zero.
  EXPECT_EQ(SocialService::Get().ActivationCount(), 0);
  EXPECT_TRUE(log.Contains("social service failed to initialise"));
}

TEST_F(SocialControllerTest, TheClockStandsStillWhileTheServiceCoversTheGame) {
  ASSERT_NE(SocialController::Instance(), nullptr);
  // The service needs these frames to initialise before a cover is simulated.
  engine_.StepFrames(2);
  SocialService::Get().SimulateCover(true);
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  SocialService::Get().SimulateCover(false);
  EXPECT_EQ(eng::Time::TimeScale(), 1);

  // The controller has to restore the scale it found when the cover began, not a fixed 1: above it
  // went 1, 0, 1, and here it must stay 0 throughout.
  eng::Time::SetTimeScale(0);  // the pause screen is open underneath
  SocialService::Get().SimulateCover(true);
  SocialService::Get().SimulateCover(false);
  EXPECT_EQ(eng::Time::TimeScale(), 0) << "coming back must not unpause the pause screen";
}

}  // namespace
