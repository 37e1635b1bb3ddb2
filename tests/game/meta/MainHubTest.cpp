// The home hub on entry: quest sync from the profile, the change of day, the automatic daily reward, the
// bundle offers, the arrival request, the red point, the gift button and the way out to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/meta/MainController.h"
#include "platform/UrlOpener.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Each test writes the static profile first and only then calls Enter("Main"), because the hub
// reads that state while the scene starts. The results are read back from the same statics, from
// the quest rows and from the overlays hung under the hub's pointMid. Enter loads the scene again
// on one running engine, so a table of cases shares its profile from row to row. A case must
// therefore set again every field that an earlier case or the hub itself may have changed.
class MainHubTest : public MetaFixture {
 protected:
  MainController& Hub() { return *Find<MainController>(); }
  // Counts by each button's own active flag and skips empty slots.
  int ShownPacks() {
    int n = 0;
    for (auto& b : Hub().btnAllPack) n += b && b->ActiveSelf() ? 1 : 0;
    return n;
  }
  // Null means that no overlay of that name is open, which is how the tests check that something
  // stayed closed.
  eng::GameObject* UnderMid(const std::string& name) { return Hub().pointMid->FindChild(name); }
};

TEST_F(MainHubTest, EnteringCopiesProfileProgressIntoTheQuests) {
  G::levelHero = {7, 3, 0, 12};
  G::key_stage = 33;
  G::key_star = std::vector<int>(105, 0);
  // 20 stages with 3 stars give 60, and the 2 stars on stage index 40 make the 62 expected of
  // quests 20 and 24.
  std::fill(G::key_star.begin(), G::key_star.begin() + 20, 3);  // 60 stars
  G::key_star[40] = 2;
  // A different saved day would count as a day change and clear the daily progress set below
  // before it could be checked.
  G::_saveDay = 40;  // today: the daily quests keep their counts
  const std::array<int, 5> dailyProgress = {10, 4, 250, 50, 0};  // three of five reached (0, 2, 3)
  for (int id = 0; id < 5; ++id) Daily(id).progress = dailyProgress[static_cast<size_t>(id)];
  System(11).progress = 77;  // counted by events, not by the hub

  Enter("Main");

  struct Row { int id; int progress; };
  // Quests 0, 1, 2 and 18 take the four hero levels in order, 3 and 7 both take key_stage, and 20
  // and 24 both take the star total. Quest 11 has to keep its own 77.
  for (Row r : {Row{0, 7}, {1, 3}, {2, 0}, {18, 12}, {3, 33}, {7, 33}, {20, 62}, {24, 62}, {11, 77}})
    EXPECT_EQ(System(r.id).progress, r.progress) << "system quest " << r.id;
  // Daily quest 5 counts the other daily quests that reached their target, here 0, 2 and 3, so its
  // stored 0 becomes 3.
  EXPECT_EQ(Daily(5).progress, 3);
}

TEST_F(MainHubTest, ADayChangeMakesOneMoreRewardReadyAndResetsTheDailyQuests) {
  struct Case {
    const char* name;
    int savedDay;
    LocalDateTime today;
    bool newDay;
  };
  const Case cases[] = {
      {"same day", 40, {2026, 2, 9}, false},
      {"next day", 40, {2026, 2, 10}, true},
      {"same day of the next year", 40, {2027, 2, 9}, false},  // only the day of the year is compared
      {"first launch", 0, {2026, 2, 9}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::_saveDay = c.savedDay;
    G::BonusDailyRewards = {2, 2, 1, 0, 0, 0, 0};
    // The claim mark (1) and the progress (9) both start non-zero, so a reset of either one shows
    // up in the comparison below.
    for (int id = 0; id < 6; ++id) Daily(id) = QuestMain::Create(id, 1, 9, 0);
    Device::Get().PinClock(c.today);
    Enter("Main");

    // In this list 2 is taken, 1 is ready and 0 is still to come. A new day turns only the first 0
    // into 1, so {2, 2, 1, 0, ...} becomes {2, 2, 1, 1, ...}, even though an earlier reward is
    // still waiting.
    std::vector<int> expected = c.newDay ? std::vector<int>{2, 2, 1, 1, 0, 0, 0} : std::vector<int>{2, 2, 1, 0, 0, 0, 0};
    EXPECT_EQ(G::BonusDailyRewards, expected);
    EXPECT_EQ(G::_saveDay, c.today.DayOfYear());
    EXPECT_EQ(Daily(2), QuestMain::Create(2, c.newDay ? 0 : 1, c.newDay ? 0 : 9, 0));
    // The reset has to reuse the six rows; adding fresh ones would make the list grow with each
    // new day.
    EXPECT_EQ(DataController::ListQuestDaily.size(), 6u);
  }
}

// With no 0 left in the list there is nothing to make ready, but the new day must still be stored.
TEST_F(MainHubTest, ADayChangeWithEveryRewardTakenChangesNoReward) {
  G::_saveDay = 12;
  G::BonusDailyRewards = std::vector<int>(7, 2);
  Enter("Main");
  EXPECT_EQ(G::BonusDailyRewards, std::vector<int>(7, 2));
  EXPECT_EQ(G::_saveDay, 40);
}

TEST_F(MainHubTest, TheDailyRewardOpensByItselfOnlyOnceAndOnlyAfterTheTutorialSteps) {
  struct Case {
    int tutorial;
    int countDailyReward;
    std::vector<int> rewards;
    bool opens;
  };
  const Case cases[] = {
      {20, 0, {2, 1, 0, 0, 0, 0, 0}, true},
      {5, 0, {1, 0, 0, 0, 0, 0, 0}, true},
      {4, 0, {1, 0, 0, 0, 0, 0, 0}, false},   // still in the first tutorial steps
      {11, 0, {1, 0, 0, 0, 0, 0, 0}, false},  // the weapon tour comes first
      {20, 1, {1, 0, 0, 0, 0, 0, 0}, false},  // already opened by itself this run
      {20, 0, {2, 2, 0, 0, 0, 0, 0}, false},  // nothing to collect (same day: no new one)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Tutorial " << c.tutorial << ", countDailyReward " << c.countDailyReward);
    // Keeps the day unchanged. On a new day the hub would turn a 0 into 1, and the last case would
    // then have something to collect.
    G::_saveDay = 40;
    G::Tutorial = c.tutorial;
    G::countDailyReward = c.countDailyReward;
    G::BonusDailyRewards = c.rewards;
    Enter("Main");
    EXPECT_EQ(UnderMid("dailyReward") != nullptr, c.opens);
    // Opening by itself sets the counter to 1, which blocks a second automatic opening in the same
    // run. When nothing opens, the counter keeps its value.
    EXPECT_EQ(G::countDailyReward, c.opens ? 1 : c.countDailyReward);
  }
  // The events button opens it at any time.
  G::Tutorial = 4;
  // The rewards are still those of the last case, with nothing to collect, so the button is shown
  // to ignore both the tutorial step and the state of the rewards.
  Enter("Main");
  ASSERT_EQ(UnderMid("dailyReward"), nullptr);
  EXPECT_TRUE(Click("btnEvent"));
  EXPECT_NE(UnderMid("dailyReward"), nullptr);
}

// The number shown is the smaller of two and the number of bundles allowed. _promoPack has six
// entries but there are five buttons, so entry 5 never adds an offer.
TEST_F(MainHubTest, BundleOffersShowAtMostTwoOfTheUnboughtOnes) {
  struct Case {
    const char* name;
    std::vector<int> promo;
    std::vector<int> levelHero;
    std::set<int> allowed;
    int shown;
  };
  const Case cases[] = {
      {"all bought", {1, 1, 1, 1, 1, 1}, {1, 0, 0, 0}, {}, 0},
      {"one left", {1, 1, 0, 1, 1, 1}, {1, 0, 0, 0}, {2}, 1},
      {"fresh profile", {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 2, 3, 4}, 2},
      {"only the hero bundle left, hero 3 unlocked", {1, 1, 1, 1, 0, 0}, {1, 1, 1, 0}, {}, 0},
      {"hero 3 unlocked", {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 2, 3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 6; ++seed) {  // the draw is random: look at several
      // The draw happens while the hub starts, so the seed must be set before Enter. Fixed seeds
      // keep a failure repeatable.
      engine_.Rng().Seed(seed);
      G::_promoPack = c.promo;
      G::levelHero = c.levelHero;
      Enter("Main");
      EXPECT_EQ(ShownPacks(), c.shown);
      for (size_t i = 0; i < Hub().btnAllPack.size(); ++i)
        if (Hub().btnAllPack[i]->ActiveSelf()) {
          // Which two bundles come up depends on the seed, so the test checks that each shown one
          // is allowed and does not expect a certain pair.
          EXPECT_TRUE(c.allowed.count(static_cast<int>(i))) << "bundle " << i;
        }
    }
  }
}

TEST_F(MainHubTest, TheBundleScreenOpensByItselfAfterSevenOutcomesWhileOneIsOffered) {
  // Without a registered template the opener would create nothing, and the test could not tell a
  // screen that failed to open from one that was rightly held back.
  StandIn(MainController::kPack);
  struct Case {
    std::vector<int> promo;
    int countLevelComplete;
    bool opens;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, 7, true},
      {{0, 0, 0, 0, 0, 0}, 6, false},
      {{1, 1, 1, 1, 1, 1}, 9, false},  // everything bought: never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "countLevelComplete " << c.countLevelComplete);
    G::_promoPack = c.promo;
    G::countLevelComplete = c.countLevelComplete;
    Enter("Main");
    // 0.9 s stays short of the one-second wait, and the 0.2 s step below brings the total to 1.1
    // s, just past it.
    engine_.StepSeconds(0.9f);
    EXPECT_EQ(UnderMid("systemPack"), nullptr) << "waits a second first";
    engine_.StepSeconds(0.2f);
    EXPECT_EQ(UnderMid("systemPack") != nullptr, c.opens);
    // Opening starts the count again from 0. When everything is bought the count is left as it is,
    // so 9 stays 9.
    EXPECT_EQ(G::countLevelComplete, c.opens ? 0 : c.countLevelComplete);
  }
}

TEST_F(MainHubTest, SetBtnPackHidesTheBoughtOffers) {
  G::_promoPack = {0, 0, 0, 0, 0, 0};
  Enter("Main");
  // Entry shows at most two offers, so all the buttons are switched on first. After that, a hidden
  // button can only be the work of SetBtnPack.
  for (auto& b : Hub().btnAllPack) b->SetActive(true);
  G::_promoPack = {0, 1, 0, 1, 0, 0};
  Hub().SetBtnPack();
  std::vector<bool> shown;
  for (auto& b : Hub().btnAllPack) shown.push_back(b->ActiveSelf());
  // Buttons 1 and 3 follow their bought marks and the other three stay on: this call hides bought
  // offers but does not cut the rest down to two.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(MainHubTest, AnArrivalRequestOpensItsScreenUnlessTheHubTourIsPointing) {
  struct Case {
    int tutorial;
    int indexMain;
    const char* opens;  // "" for nothing
    int after;
  };
  // Request 0 asks for the hero screen and 1 for the weapon screen, while -1 means no request.
  // Every row ends at -1, so a request that opened nothing cannot fire on a later visit.
  const Case cases[] = {
      {6, 1, "systemWeapon", -1},
      {20, 0, "systemHero", -1},
      {20, 5, "", -1},             // no such screen, but the request is used up
      {5, 1, "systemWeapon", -1},  // lost the second battle: the hub points at nothing any more
      {0, 1, "", -1},              // lost the first battle: the pointer on PLAY stays clear, the request goes
      {3, 0, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Tutorial " << c.tutorial << ", indexMain " << c.indexMain);
    G::Tutorial = c.tutorial;
    G::indexMain = c.indexMain;
    Enter("Main");
    EXPECT_EQ(G::indexMain, c.after);
    // Both screens are checked in every case, so opening the wrong one fails as well. The
    // std::string is needed because == on two const char* values would compare addresses.
    EXPECT_EQ(UnderMid("systemWeapon") != nullptr, std::string(c.opens) == "systemWeapon");
    EXPECT_EQ(UnderMid("systemHero") != nullptr, std::string(c.opens) == "systemHero");
  }
}

TEST_F(MainHubTest, TheRedPointShowsWhileAQuestCanBeClaimed) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool on;
  };
  // In the last row the test sets only the hero level. The quest reaches its target through the
  // copy made on entry, so the red point has to take that copy into account.
  const Case cases[] = {
      {"nothing reached", [] {}, false},
      {"a kill quest reached", [] { System(11).progress = 500; }, true},
      {"reached but claimed", [] { System(11) = QuestMain::Create(11, 1, 600, 0); }, false},
      {"a daily quest reached", [] { Daily(4).progress = 1; }, true},
      {"hero level synced to the target", [] { G::levelHero = {10, 0, 0, 0}; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters here: the profile and quest lists are rebuilt to drop the previous case's
    // marks, then the day is set so that entry keeps the daily progress, and setUp comes last so
    // that nothing overwrites it.
    G::ResetProfile();
    DataController::LoadDataMission();
    G::_saveDay = 40;
    c.setUp();
    Enter("Main");
    EXPECT_EQ(Shown("pointRed"), c.on);
  }
}

TEST_F(MainHubTest, TheGiftButtonWaitsForAVideo) {
  StartServices();
  Enter("Main");
  EXPECT_FALSE(Shown("btnGift"));
  // 4 s falls before the hub's second look for a video, and the 1.2 s below brings the total to
  // 5.2 s, just after it.
  engine_.StepSeconds(4);
  EXPECT_FALSE(Shown("btnGift")) << "the hub asks again only every 5 s";
  engine_.StepSeconds(1.2f);
  EXPECT_TRUE(Shown("btnGift"));
  Hub().HideGift();
  EXPECT_FALSE(Shown("btnGift"));
}

TEST_F(MainHubTest, NoVideoNoGiftButton) {
  AdScript none;
  none.rewardedAvailable = false;
  StartServices(none);
  Enter("Main");
  // 12 s covers the repeated looks at 5 s and 10 s, so the button stays hidden through more than
  // one of them.
  engine_.StepSeconds(12);
  EXPECT_FALSE(Shown("btnGift"));
}

TEST_F(MainHubTest, AButtonWhoseScreenIsNotInTheBuildOpensNothing) {
  Enter("Main");
  // Click refuses an inactive button, and the random draw may have left btnAllPack0 off.
  for (auto& b : Hub().btnAllPack) b->SetActive(true);
  struct Row {
    const char* button;
    const char* path;
  };
  const Row rows[] = {{"btnHero", MainController::kHero},         {"btnWp", MainController::kWeapon},
                      {"btnUnit", MainController::kSkill},        {"btnPet", MainController::kPet},
                      {"btnShopPiece", MainController::kShopPiece}, {"btnShop", MainController::kShop},
                      {"btnAllPack0", MainController::kPack}};
  for (const Row& r : rows) {
    // The row applies only while its screen has no template; once one is registered, the press
    // would rightly open something.
    if (eng::Assets::HasTemplate(r.path)) continue;  // that screen has arrived
    SCOPED_TRACE(r.button);
    // Overlays can hang under either of the two points, so the children of both are counted before
    // and after the press.
    size_t mid = Hub().pointMid->Children().size(), mid2 = Hub().pointMid2->Children().size();
    EXPECT_TRUE(Click(r.button));
    EXPECT_EQ(Hub().pointMid->Children().size(), mid);
    EXPECT_EQ(Hub().pointMid2->Children().size(), mid2);
  }
  // A scene change takes effect while frames run, so two frames are stepped before checking that
  // the hub is still the active scene.
  engine_.StepFrames(2);
  EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Main");
}

TEST_F(MainHubTest, TheStartButtonGoesStraightToTheMap) {
  G::Tutorial = 20;
  Enter("Main");
  ASSERT_TRUE(Click("btnStart"));
  engine_.StepFrames(2);
  EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "SelectMap");
}

TEST_F(MainHubTest, TheRateButtonRemembersAndOpensTheStorePage) {
  StartServices();
  Enter("Main");
  ASSERT_TRUE(Click("btnRate"));
  // The press itself sets the mark; nothing has to come back from the store page.
  EXPECT_EQ(G::key_rate, 1);
  ASSERT_FALSE(UrlOpener::Get().Opened().empty());
}

TEST_F(MainHubTest, TheGiftCodeButtonOpensTheSocialPage) {
  Enter("Main");
  ASSERT_TRUE(Click("btnGiftCode"));
  const auto& opened = UrlOpener::Get().Opened();
  ASSERT_EQ(opened.size(), 2u) << "the app link returned at once, so the web page opens too";
  // The order matters: the app link is tried first, and the web page is the fallback.
  EXPECT_EQ(opened[0], ServiceSettings::Get().socialAppLink);
  EXPECT_EQ(opened[1], ServiceSettings::Get().socialWebLink);
}

}  // namespace
