/*
 * Checks what winning a stage pays and where the player can go next. The rewards are tested first
 * as a plain table, then through the real screen, which pays and records the win on its first
 * frame, so tests note the purses before opening it. It also moves the stored stage on to the next
 * one, and the buttons start from there. The offer tests add a scripted ad network in which a
 * watched video triples a reward and a missing or closed one pays nothing.
 */
#include "game/battle/SystemWinController.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/EventManager.h"
#include "platform/AdNetwork.h"
#include "platform/NativeAlert.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using G = GameManager;

class WinScreenTest : public GameFixture {
 protected:
  WinScreenTest() { G::Tutorial = 20; }  // past the tutorial unless a case says otherwise
  // Opens the win screen of stage index `stage` as the battle driver does.
  SystemWinController& Win(int stage, int stars) {
    // Set on each call, because the win before has already moved the stored stage forward.
    G::stage = stage;
    pointMid_ = eng::Ref<eng::GameObject>(&eng::GameObject::CreateUi("pointMid", nullptr));
    eng::GameObject* screen = eng::Assets::Instantiate("UIGamePlay/systemWin");
    EXPECT_NE(screen, nullptr);
    // Stars and parent are handed over before the first frame, because that frame pays and saves
    // the result.
    SystemWinController::HandOver(*screen, stars, pointMid_.Get());
    screen->SetParent(pointMid_.Get(), false);
    engine_.StepFrames(1);
    return *screen->GetComponent<SystemWinController>();
  }
  // Looks at the object's own switch, not at whether its parents are active.
  static bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->ActiveSelf(); }
  static void Press(const eng::Ref<eng::GameObject>& o) { ASSERT_TRUE(o->GetComponent<eng::Button>()->Click()); }
  eng::Ref<eng::GameObject> pointMid_;
};

TEST(WinReward, TableOfStages) {
  struct Case {
    int number;  // stage number (index + 1)
    bool first;
    int gold, gem, piece;
  };
  // In these rows a later win pays half the gold of the first, 7000 against 3500 on stage 29.
  // Stages 5, 30 and 105 give a piece each time and still some diamonds later; a piece of -1 means
  // none.
  const Case cases[] = {
      {1, true, 1000, 5, -1},  {1, false, 500, 0, -1},  {5, true, 1500, 6, 14},   {5, false, 750, 1, 14},
      {29, true, 7000, 10, -1}, {29, false, 3500, 0, -1}, {30, true, 3000, 11, 15}, {30, false, 1500, 3, 15},
      {105, true, 11000, 26, 18}, {105, false, 5500, 8, 18},
  };
  for (const Case& c : cases) {
    auto r = SystemWinController::RewardOf(c.number - 1, c.first);
    EXPECT_EQ(r.gold, c.gold) << "stage " << c.number << (c.first ? " first" : " later");
    EXPECT_EQ(r.gem, c.gem) << "stage " << c.number << (c.first ? " first" : " later");
    EXPECT_EQ(r.piece, c.piece) << "stage " << c.number;
  }
  // Index 105 would be stage 106, one past the last; it and a negative index must yield an empty
  // reward rather than read outside the table.
  EXPECT_EQ(SystemWinController::RewardOf(105, true).gold, 0) << "no stage 106";
  EXPECT_EQ(SystemWinController::RewardOf(-1, true).gold, 0);
  // Piece ids run through weapons, heroes and pets in one row: 0 to 9 are weapons, 10 to 13
  // heroes, and pets start at 14. So 13 is hero 13 - 10 = 3.
  EXPECT_EQ(SystemWinController::PieceIcon(13), "IconPiece/icon_hero_3");
  EXPECT_EQ(SystemWinController::PieceIcon(14), "IconPiece/icon_pet_0");
  EXPECT_EQ(SystemWinController::PieceIcon(9), "IconPiece/icon_weapon_9");
}

TEST_F(WinScreenTest, FirstAndSecondWinOfStageOne) {
  int coin = G::totalCoin, gem = G::totalGem;
  SystemWinController& first = Win(0, 3);
  EXPECT_EQ(G::totalCoin - coin, 1000);
  EXPECT_EQ(G::totalGem - gem, 5);
  EXPECT_EQ(G::key_star[0], 3);
  // The win of index 0 moves on to index 1, and key_stage records the same progress.
  EXPECT_EQ(G::stage, 1);
  EXPECT_EQ(G::key_stage, 1);
  EXPECT_EQ(G::BonusStage[0], 1);
  EXPECT_FALSE(Shown(first.BonusStage)) << "stage 1 pays no piece";
  EXPECT_EQ(first.textBonusCoin->GetText(), "+ 1000");
  EXPECT_EQ(first.textStage->GetText(), "Stage 1");

  coin = G::totalCoin;
  gem = G::totalGem;
  // The same stage again with fewer stars: it pays the later reward and must lower neither the
  // stars nor the progress.
  Win(0, 2);
  EXPECT_EQ(G::totalCoin - coin, 500);
  EXPECT_EQ(G::totalGem - gem, 0);
  EXPECT_EQ(G::key_star[0], 3) << "the best stars stay";
  EXPECT_EQ(G::key_stage, 1);
}

TEST_F(WinScreenTest, StageFivePaysAPetPieceOnEveryWin) {
  SystemWinController& win = Win(4, 2);
  // Stage 5 pays piece 14, which is pet 14 - 14 = 0.
  EXPECT_EQ(G::piecePet[0], 1);
  ASSERT_TRUE(Shown(win.BonusStage));
  EXPECT_EQ(win.TextNumberBonus->GetText(), "");
  Win(4, 3);
  EXPECT_EQ(G::piecePet[0], 2);
}

TEST_F(WinScreenTest, StarsShowAndPop) {
  SystemWinController& win = Win(2, 2);
  EXPECT_TRUE(Shown(win.StarsAll[0]));
  EXPECT_TRUE(Shown(win.StarsAll[1]));
  EXPECT_FALSE(Shown(win.StarsAll[2]));
  engine_.StepSeconds(1.6f);
  EXPECT_NEAR(win.StarsAll[1]->transform.LocalScale().x, 1, 1e-3);
}

TEST_F(WinScreenTest, HiddenButtons) {
  SystemWinController& last = Win(104, 3);
  EXPECT_FALSE(Shown(last.btnNext));
  EXPECT_TRUE(Shown(last.btnReplay));
  // The stored stage still moves one past the last, to an index that pays nothing, which is why
  // the next button has to be hidden.
  EXPECT_EQ(G::stage, 105);
  EXPECT_EQ(G::key_stage, 105);

  SystemWinController& coinStage = Win(3, 3);
  EXPECT_FALSE(Shown(coinStage.btnReplay)) << "stage 4 is a coin stage";
  EXPECT_TRUE(Shown(coinStage.btnNext));

  SystemWinController& ordinary = Win(10, 3);
  EXPECT_TRUE(Shown(ordinary.btnReplay));
  EXPECT_TRUE(Shown(ordinary.btnNext));
}

TEST_F(WinScreenTest, RaisesTheQuestEvents) {
  std::vector<std::pair<std::string, int>> raised;
  struct Listener : eng::Component {
    // Points at a local of the test, so both listeners are removed before it ends; otherwise a
    // later event would write to a vector that is gone.
    std::vector<std::pair<std::string, int>>* out = nullptr;
    void Heard(const EventParam& p) { out->push_back({p.key, p.data.ToInt()}); }
  };
  auto& l = eng::GameObject::Create("Listener").AddComponent<Listener>();
  l.out = &raised;
  EventManager::RegisterListener("MissionSystem", l, &Listener::Heard);
  EventManager::RegisterListener("MissionDaily", l, &Listener::Heard);
  Win(7, 3);
  // Comparing whole vectors fixes the order and the number of events as well: three for the long
  // quests, then the daily one.
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{
                        {"MissionSystem", 8}, {"MissionSystem", 9}, {"MissionSystem", 10}, {"MissionDaily", 0}}));
  EventManager::RemoveListener("MissionSystem", l, &Listener::Heard);
  EventManager::RemoveListener("MissionDaily", l, &Listener::Heard);
}

TEST_F(WinScreenTest, TheFirstWinHandsTheTutorialToTheHomeButton) {
  G::Tutorial = 0;
  Win(0, 3);
  EXPECT_EQ(G::Tutorial, 1);
  EXPECT_EQ(G::TutorialNoSave, 10);

  // Step 10 waits for a win on the fifth stage or later, which is index 4 and up.
  G::Tutorial = 10;
  Win(4, 3);
  EXPECT_EQ(G::Tutorial, 11) << "the weapon tour: the third tab's weapon is not owned";
  EXPECT_EQ(G::TutorialNoSave, 10);
}

TEST_F(WinScreenTest, TheWeaponTourStartsFromTheFifthStageOn) {
  // The second battle's steps wait for the special to charge, so a quick player can be past the fifth stage
  // before the tour reaches step 10: the next win from the fifth stage on must still start the weapon tour.
  const struct {
    // Index 3 is the last that leaves the step alone and 4 the first that moves it.
    int stage;
    int tutorial;
  } cases[] = {{0, 10}, {3, 10}, {4, 11}, {6, 11}, {40, 11}};
  for (const auto& c : cases) {
    // Both values are put back for each case, since a win may have moved them.
    G::Tutorial = 10;
    G::TutorialNoSave = 0;
    Win(c.stage, 3);
    EXPECT_EQ(G::Tutorial, c.tutorial) << "stage index " << c.stage;
  }
}

TEST_F(WinScreenTest, NavigationGoesThroughTheLoadingScreen) {
  struct Case {
    void (SystemWinController::*press)();
    int indexLoading;
    int stage;
  };
  // The win of index 7 leaves 8 stored. Home and next keep it, while replay has to step back to 7.
  const Case cases[] = {
      {&SystemWinController::OnclickHome, 0, 8},  // stage as the win left it: the next one
      {&SystemWinController::OnclickReplay, 1, 7},
      {&SystemWinController::OnclickNext, 1, 8},
  };
  for (const Case& c : cases) {
    SystemWinController& win = Win(7, 3);
    std::string requested;
    int requests = 0;
    // The requests are counted as well as named, because two requests for the same scene would
    // look like one by name alone.
    int id = eng::SceneManager::OnSceneChangeBegin().Add([&](const std::string& n) {
      requested = n;
      ++requests;
    });
    (win.*c.press)();
    (win.*c.press)();  // a double press leaves once
    engine_.StepSeconds(0.05f);
    EXPECT_EQ(requested, "") << "waits for the click sound";
    // Gives the delayed change up to twelve more frames and stops at the first request.
    for (int f = 0; f < 12 && requested.empty(); ++f) engine_.StepFrames(1);
    eng::SceneManager::OnSceneChangeBegin().Remove(id);
    EXPECT_EQ(requested, "Loading");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(G::indexLoading, c.indexLoading);
    EXPECT_EQ(G::stage, c.stage);
    G::indexLoading = 2;  // the loading screen that comes in waits
  }
}

class WinOfferTest : public WinScreenTest {
 protected:
  virtual const char* AdWords() const { return ""; }
  // The script is chosen here and not in a constructor, because a virtual call from the base
  // constructor would not reach the version in a derived class. It also has to be in place before
  // Init.
  void SetUp() override {
    std::string error;
    AdNetwork::Get().SetScript(*AdScript::Parse(AdWords(), error));
    App::Instance()->Init();
    engine_.StepSeconds(0.6f);  // a video is ready
  }
};

TEST_F(WinOfferTest, WatchingTriplesTheGold) {
  SystemWinController& win = Win(0, 3);
  int coin = G::totalCoin;
  Press(win.btnWatchGoldX3);
  engine_.StepSeconds(1.2f);
  EXPECT_EQ(G::totalCoin - coin, 2000) << "twice the 1000 more, three times in all";
  EXPECT_FALSE(Shown(win.btnWatchGoldX3));
  // Each reward has an offer of its own, so using the gold one leaves the diamond one open.
  EXPECT_TRUE(Shown(win.btnWatchGemX3));
  // The label shows the new total of 1000 + 2000, not the extra alone.
  EXPECT_EQ(win.textBonusCoin->GetText(), "+ 3000");
  ASSERT_FALSE(NativeAlert::Get().History().empty());
  EXPECT_EQ(NativeAlert::Get().History().back().message, "The Gift has been received successfully!");
  EXPECT_EQ(NativeAlert::Get().History().back().title, Device::Get().DisplayName());
}

TEST_F(WinOfferTest, WatchingTriplesTheDiamonds) {
  SystemWinController& win = Win(4, 3);  // 6 diamonds
  int gem = G::totalGem;
  Press(win.btnWatchGemX3);
  engine_.StepSeconds(1.2f);
  // The first win of stage 5 has already paid 6; two more times 6 makes the 18 shown.
  EXPECT_EQ(G::totalGem - gem, 12);
  EXPECT_EQ(win.textBonusGem->GetText(), "+ 18");
}

class NoVideoTest : public WinOfferTest {
  const char* AdWords() const override { return "not-ready"; }
};

TEST_F(NoVideoTest, NoVideoTellsThePlayerAndPaysNothing) {
  SystemWinController& win = Win(0, 3);
  // Makes sure the script took effect, since with a video ready the rest would test something
  // else.
  ASSERT_FALSE(AdNetwork::Get().IsRewardedVideoAvailable());
  int coin = G::totalCoin;
  Press(win.btnWatchGoldX3);
  engine_.StepFrames(2);
  EXPECT_EQ(G::totalCoin, coin);
  // The offer stays, so the player may try again later.
  EXPECT_TRUE(Shown(win.btnWatchGoldX3));
  ASSERT_FALSE(NativeAlert::Get().History().empty());
  EXPECT_EQ(NativeAlert::Get().History().back().message, "Failed, please try again later!");
}

TEST_F(WinOfferTest, ClosingTheVideoEarlyLeavesTheOfferAsItWas) {
  SystemWinController& win = Win(0, 3);
  int coin = G::totalCoin;
  Press(win.btnWatchGoldX3);
  // A few frames let the video start, so that there is something to close.
  engine_.StepFrames(3);
  AdNetwork::Get().CloseAd();
  // Longer than the 1.2 seconds in which a watched video pays, so a reward granted late would be
  // noticed.
  engine_.StepSeconds(2);
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_TRUE(Shown(win.btnWatchGoldX3)) << "the player can try again";
  // The player closed it on purpose, so neither the thanks nor the failure message appears.
  EXPECT_TRUE(NativeAlert::Get().History().empty());
}

}  // namespace
