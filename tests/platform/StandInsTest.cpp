/*
 * Checks the desktop replacements for phone services: opening links, native alerts, the review
 * prompt, the social start-up and the settings they draw on. The services are shared objects
 * reached through Get, and the fixture supplies the engine whose frames build their windows and
 * deliver delayed answers. Where a window is involved, a test calls the service, steps a frame,
 * finds the button or title by object name and then checks what was reported. The link rules and
 * settings need no engine and run as plain tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/NativeAlert.h"
#include "platform/ReviewPrompt.h"
#include "platform/ServiceSettings.h"
#include "platform/SocialService.h"
#include "platform/UrlOpener.h"
#include "tests/support/GameTestBase.h"

namespace {

// Adds nothing to its base; it only gives these tests a running engine and their own group name.
class StandInsTest : public EngineTestBase {};

TEST(UrlOpenerRules, OnlyTheLinkKindsTheGameUses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // A known scheme is not enough: a link with nothing after the slashes, or with a space or line
  // break inside, is refused as well. A leading dash could be read as an option by the program
  // that opens links.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=x", true},
      {"http://example.com", true},
      {"mailto:help@example.com", true},
      {"market://details?id=x", true},
      {"itms-apps://itunes.apple.com/app/id1", true},
      {"fb://page/123", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(StandInsTest, HeadlessUrlsAreRecordedNotLaunched) {
  UrlOpener& urls = UrlOpener::Get();
  EXPECT_FALSE(urls.Launches());
  eng::LogCapture log;
  // Open answers true although no browser starts, so the game behaves as it would on a phone. A
  // refused link answers false and is left out of the record.
  EXPECT_TRUE(urls.Open("https://example.com/a"));
  EXPECT_FALSE(urls.Open("file:///tmp/x"));
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://example.com/a"});
  EXPECT_TRUE(log.Contains("open https://example.com/a"));
  EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(StandInsTest, ALinkWithNoOpenerToStartIsNotReportedOpened) {
  // A desktop without xdg-open: the game must hear that no page came up.
  const char* path = std::getenv("PATH");
  // Copied before setenv below, which may invalidate the pointer from getenv.
  const std::string saved = path ? path : "";
  const std::string empty = ::testing::TempDir() + "no-opener";
  std::filesystem::create_directories(empty);
  // The search path now names only an empty directory, so the opener cannot be found. This has to
  // be in place before Open tries to start it.
  setenv("PATH", empty.c_str(), 1);
  UrlOpener& urls = UrlOpener::Get();
  urls.SetLaunch(true);
  eng::LogCapture log;
  const bool opened = urls.Open("https://example.com/rate");
  // Launching and the search path are put back before the checks, so later tests do not inherit
  // them.
  urls.SetLaunch(false);
  setenv("PATH", saved.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(urls.Opened().empty());
  EXPECT_TRUE(log.Contains("could not start xdg-open"));
}

TEST_F(StandInsTest, AlertsStackAndCloseOnTheirOwnOk) {
  NativeAlert& alert = NativeAlert::Get();
  alert.Show("Defence Hero", "first");
  alert.Show("Defence Hero", "second");
  engine_.StepFrames(1);
  EXPECT_EQ(alert.OpenCount(), 2);
  // History keeps the alerts in the order shown, so index 1 is the second one.
  ASSERT_EQ(alert.History().size(), 2u);
  EXPECT_EQ(alert.History()[1].message, "second");
  eng::GameObject* title = eng::GameObject::Find("AlertTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<eng::Text>()->GetText(), "Defence Hero");

  // Both alerts are open and the lookup is by name alone, so the test does not say which one it
  // gets. What counts is that one click closes one alert: 2 open, then 1, then 0 after
  // DismissOldest.
  eng::GameObject* ok = eng::GameObject::Find("AlertOk");
  ASSERT_NE(ok, nullptr);
  ok->GetComponent<eng::Button>()->Click();
  engine_.StepFrames(1);
  EXPECT_EQ(alert.OpenCount(), 1);
  alert.DismissOldest();
  engine_.StepFrames(1);
  EXPECT_EQ(alert.OpenCount(), 0);
}

TEST_F(StandInsTest, ThePromptReportsOneChoiceOnce) {
  ReviewPrompt& prompt = ReviewPrompt::Get();
  std::vector<ReviewChoice> heard;
  prompt.Show([&](ReviewChoice c) { heard.push_back(c); });
  // The first prompt is still open, so this call is dropped: its callback must not run, and the
  // shown count below stays at 1.
  prompt.Show([&](ReviewChoice) { FAIL() << "a second prompt over the first"; });
  engine_.StepFrames(1);
  eng::GameObject* title = eng::GameObject::Find("ReviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<eng::Text>()->GetText(), Device::Get().DisplayName());
  eng::GameObject::Find("ReviewFeedback")->GetComponent<eng::Button>()->Click();
  prompt.Choose(ReviewChoice::Rate);  // already answered
  // No frame is stepped after the click, so the choice is reported from within the click itself.
  EXPECT_EQ(heard, std::vector<ReviewChoice>{ReviewChoice::Feedback});
  EXPECT_EQ(prompt.ShownCount(), 1);
}

TEST_F(StandInsTest, AScriptedPromptAnswersTheFrameAfterItShows) {
  ReviewPrompt& prompt = ReviewPrompt::Get();
  prompt.SetScriptedChoice(ReviewPrompt::ParseChoice("refuse"));
  std::vector<ReviewChoice> heard;
  prompt.Show([&](ReviewChoice c) { heard.push_back(c); });
  // Even with the answer scripted, the callback must not run inside Show; the caller gets to
  // finish its own work first.
  EXPECT_TRUE(heard.empty());
  engine_.StepFrames(1);  // the frame it shows in
  engine_.StepFrames(1);
  EXPECT_EQ(heard, std::vector<ReviewChoice>{ReviewChoice::Refuse});
  // An unknown word gives no choice rather than a default one.
  EXPECT_FALSE(ReviewPrompt::ParseChoice("maybe"));
}

TEST_F(StandInsTest, SocialServiceCompletesItsStartTheNextFrame) {
  SocialService& social = SocialService::Get();
  int completions = 0;
  social.Init([&] { ++completions; }, nullptr);
  // The start is still unfinished when Init returns, so code that needs the service has to wait
  // for the callback, which runs once in the next frame.
  EXPECT_FALSE(social.IsInitialized());
  engine_.StepFrames(1);
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(completions, 1);
  social.ActivateApp();
  EXPECT_EQ(social.ActivationCount(), 1);
}

TEST(ServiceSettingsFile, ReadsWhatIsThereAndKeepsTheRest) {
  eng::LogCapture log;
  // Mixes good values with a wrong type, a negative time and missing keys. Each setting is judged
  // by itself: a bad or absent one keeps its default while the good ones beside it are taken.
  nlohmann::json item = {{"adAppKey", "abc"},
                         {"supportEmail", 7},
                         {"appleAppId", "99"},
                         {"platform", "IPhone"},
                         {"desktopAds", {{"videoSeconds", 4}, {"rewardedReadySeconds", -2}}}};
  ServiceSettings s = ServiceSettings::FromJson(item, "test");
  EXPECT_EQ(s.adAppKey, "abc");
  EXPECT_EQ(s.supportEmail, ServiceSettings{}.supportEmail) << "a number is not an address";
  EXPECT_EQ(s.platform, RuntimePlatform::IPhone);
  EXPECT_FLOAT_EQ(s.videoSeconds, 4);
  // The -2 is refused, so the default stays, while videoSeconds from the same group is still read
  // as 4.
  EXPECT_FLOAT_EQ(s.rewardedReadySeconds, ServiceSettings{}.rewardedReadySeconds);
  EXPECT_EQ(s.AppleReviewUrl(), "https://apps.apple.com/app/id99?action=write-review");
  EXPECT_EQ(s.SupportMailUrl(), "mailto:" + ServiceSettings{}.supportEmail);
  EXPECT_TRUE(log.Contains("\"supportEmail\" is not a string"));
  EXPECT_TRUE(log.Contains("no \"socialWebLink\""));

  // A document that is not an object at all yields the defaults instead of failing.
  EXPECT_EQ(ServiceSettings::FromJson(nlohmann::json::array(), "test").adAppKey, ServiceSettings{}.adAppKey);
}

TEST(ServiceSettingsFile, TheShippedFileHasEverySetting) {
  ServiceSettings::Reload();
  eng::LogCapture log;
  const ServiceSettings& s = ServiceSettings::Get();
  EXPECT_FALSE(log.Contains("ServiceSettings")) << log.Text();
  // A key that differs from the default shows that the file was really read, as defaults alone
  // would also give usable settings.
  EXPECT_NE(s.adAppKey, ServiceSettings{}.adAppKey);
  EXPECT_NE(s.AndroidStoreUrl().find(Device::Get().ApplicationId()), std::string::npos);
  // These links must pass the same rule that the opener applies, or their buttons in the game
  // would do nothing.
  EXPECT_TRUE(UrlOpener::IsAllowed(s.AndroidStoreUrl()));
  EXPECT_TRUE(UrlOpener::IsAllowed(s.AppleReviewUrl()));
  EXPECT_TRUE(UrlOpener::IsAllowed(s.SupportMailUrl()));
  EXPECT_TRUE(UrlOpener::IsAllowed(s.socialAppLink));
  EXPECT_TRUE(UrlOpener::IsAllowed(s.socialWebLink));
}

}  // namespace
