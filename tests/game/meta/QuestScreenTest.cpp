// The quest screen over the hub: the order and look of its rows, claiming plainly and doubled by a video,
// the red points, the tabs, scrolling and closing.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/Notification.h"
#include "game/meta/MainController.h"
#include "game/meta/QuestBook.h"
#include "game/meta/QuestController.h"
#include "game/meta/QuestRewardConfirm.h"
#include "game/meta/QuestRowList.h"
#include "game/meta/SystemQuest.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Drives the quest screen by button presses and reads back widgets, global totals and quest
// records. Most tests write the records first, then enter the hub with OpenHub and open the screen
// with OpenScreen, because row order and red points are checked as they stand on opening. Page 0
// holds system quests and page 1 daily ones, and rows are found by quest id since their position
// changes with their state. Claim goes through a row, its dialog and the dialog's answer, after
// which gold, diamonds, the record and the row must agree.
class QuestScreenTest : public MetaFixture {
 protected:
  // The hub of a player who is past the tutorial, today.
  void OpenHub(const AdScript& ads = {}) {
    // The globals are written before the scene loads, so whatever the hub reads on entry already
    // sees them.
    G::_saveDay = 40;
    G::Tutorial = 20;
    StartServices(ads);
    Enter("Main");
    engine_.StepSeconds(0.6f);  // a video becomes available
  }
  SystemQuest& OpenScreen() {
    // gtest's ASSERT macros need a void function, so a helper that returns a reference has to use
    // EXPECT.
    EXPECT_TRUE(Click("btnQuest"));
    engine_.StepSeconds(0.3f);  // the panel slides in
    SystemQuest* s = Find<SystemQuest>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Gives the ids in child order, which is the order of the list. Rows scrolled out of view are
  // included, so a full system page gives 31 ids although four rows show at a time.
  static std::vector<int> RowIds(SystemQuest& s, int type) {
    std::vector<int> ids;
    for (eng::GameObject* row : s.content[static_cast<size_t>(type)]->Children())
      ids.push_back(row->GetComponent<QuestController>()->idQuest);
    return ids;
  }
  static QuestController& Row(SystemQuest& s, int type, int id) {
    for (eng::GameObject* row : s.content[static_cast<size_t>(type)]->Children())
      if (auto* c = row->GetComponent<QuestController>(); c->idQuest == id) return *c;
    // A missing row fails the test, yet the function still has to return a reference, so it hands
    // back the first system row.
    ADD_FAILURE() << "no row for quest " << id;
    return *s.content[0]->Children().front()->GetComponent<QuestController>();
  }
  // Presses a row's claim button and answers the dialog with `button`.
  void Claim(QuestController& row, const std::string& button) {
    // The handler is called directly, so the row need not be in view to be claimed.
    row.OnclickReceive();
    eng::GameObject* dialog = Find<QuestRewardConfirm>() ? &Find<QuestRewardConfirm>()->gameObject() : nullptr;
    // An ASSERT that fails here leaves only this helper; the calling test runs on with its own
    // checks.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Parent(), Find<MainController>()->pointMid.Get()) << "placed through the hub";
    ASSERT_TRUE(Click(button, dialog));
    engine_.StepFrames(1);
  }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (Notification* n : eng::FindObjectsOfType<Notification>()) out.push_back(n->textNotifice->GetText());
    return out;
  }
};

TEST_F(QuestScreenTest, ClaimableQuestsComeFirstAndQuest30RightAfterThem) {
  // Quest 11 has a target of 500, so 600 makes it claimable. The daily quests set below are
  // claimable as well, which gives both pages something to move to the front.
  System(11).progress = 600;
  System(25).progress = 5;
  System(8) = QuestMain::Create(8, 1, 150, 0);  // reached long ago and claimed: stays in its place
  Daily(0).progress = 10;
  Daily(4).progress = 1;
  OpenHub();
  SystemQuest& s = OpenScreen();

  std::vector<int> system = RowIds(s, QuestBook::kSystem);
  ASSERT_EQ(system.size(), 31u);
  // Claimable quests stand with the higher id first, so 25 comes before 11. Unclaimed quest 30
  // follows them although it has no progress, and the others keep id order.
  EXPECT_EQ((std::vector<int>(system.begin(), system.begin() + 5)), (std::vector<int>{25, 11, 30, 0, 1}));
  // Places 0 to 2 hold 25, 11 and 30, and places 3 to 10 hold quests 0 to 7, so quest 8 lands on
  // 11. Had its claimed record counted as claimable, it would stand at the front.
  EXPECT_EQ(system[11], 8);  // after 0-7
  EXPECT_EQ(RowIds(s, QuestBook::kDaily), (std::vector<int>{4, 0, 1, 2, 3, 5}));
}

TEST_F(QuestScreenTest, AClaimedQuest30TakesItsOrdinaryPlace) {
  // The second argument marks the record as claimed and the third is its progress. Once claimed,
  // quest 30 loses its early place and sorts by id, behind 0 to 29.
  System(30) = QuestMain::Create(30, 1, 1, 0);
  OpenHub();
  SystemQuest& s = OpenScreen();
  EXPECT_EQ(RowIds(s, QuestBook::kSystem).front(), 0);
  EXPECT_EQ(RowIds(s, QuestBook::kSystem).back(), 30);
}

TEST_F(QuestScreenTest, RowsShowProgressRewardAndState) {
  OpenHub();
  SystemQuest& s = OpenScreen();
  struct Case {
    const char* name;
    int type, id;
    QuestMain record;
    const char* progress;  // "" when hidden
    float fill;
    bool claimButton, collected;
  };
  // The text shows the raw progress while the bar stops at full: 250 of 500 fills 0.5, and 612 of
  // 500 still reads "612/500" with a fill of 1. A claimed row hides its text and reward and keeps
  // a full bar, but only the system quest shows the collected mark.
  const Case cases[] = {
      {"counting", 0, 11, QuestMain::Create(11, 0, 250, 0), "250/500", 0.5f, false, false},
      {"far past the target", 0, 11, QuestMain::Create(11, 0, 612, 0), "612/500", 1, true, false},
      {"claimed system quest", 0, 11, QuestMain::Create(11, 1, 612, 0), "", 1, false, true},
      {"claimed daily quest", 1, 2, QuestMain::Create(2, 1, 100, 0), "", 1, false, false},
      {"daily, just reached", 1, 4, QuestMain::Create(4, 0, 1, 0), "1/1", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is replaced while the screen is open, so Display has to read it again for the row
    // to change. The row's place in the list plays no part here, as Row searches by id.
    QuestBook::List(c.type)[static_cast<size_t>(c.id)] = c.record;
    QuestController& row = Row(s, c.type, c.id);
    row.Display();
    bool shown = std::string(c.progress) != "";
    EXPECT_EQ(row.btnReceive->ActiveSelf(), c.claimButton);
    EXPECT_EQ(row.Collected->ActiveSelf(), c.collected);
    EXPECT_EQ(row.textProgress->gameObject().ActiveSelf(), shown);
    EXPECT_EQ(row.textBonus->gameObject().ActiveSelf(), shown);
    // A hidden text may still hold an old string, so its content counts only while it shows.
    if (shown) {
      EXPECT_EQ(row.textProgress->GetText(), c.progress);
    }
    EXPECT_FLOAT_EQ(row.clipProgress->FillAmount(), c.fill);
  }
  QuestController& gems = Row(s, 0, 1);
  gems.Display();
  EXPECT_EQ(gems.textBonus->GetText(), "+50");
  EXPECT_EQ(gems.ImageBonus->GetSprite(), gems.SpriteBonus[1]) << "diamond icon";
  EXPECT_EQ(gems.textNameMission->DisplayedText(), "Raise hero 2 to level 10");
  EXPECT_EQ(Row(s, 1, 4).textNameMission->LocalizedTerm(), "Quest/Quest_DailyA_4B");
}

TEST_F(QuestScreenTest, APlainClaimPaysOnceEvenFromTwoDialogs) {
  System(11).progress = 500;
  OpenHub();
  SystemQuest& s = OpenScreen();
  EXPECT_TRUE(s.pointRedQuestSystem->ActiveSelf());
  QuestController& row = Row(s, 0, 11);
  int coin = G::totalCoin;

  row.OnclickReceive();  // two dialogs, both opened before either is answered
  row.OnclickReceive();
  // A Ref turns empty when its object is destroyed, so a closed dialog can be tested where a raw
  // pointer would dangle.
  std::vector<eng::Ref<eng::GameObject>> dialogs;
  for (QuestRewardConfirm* d : eng::FindObjectsOfType<QuestRewardConfirm>()) dialogs.emplace_back(&d->gameObject());
  ASSERT_EQ(dialogs.size(), 2u);

  ASSERT_TRUE(Click("btnCollect", dialogs[0].Get()));
  engine_.StepFrames(1);
  EXPECT_FALSE(dialogs[0]) << "the dialog closes";
  EXPECT_EQ(G::totalCoin, coin + 2000);
  EXPECT_EQ(System(11).starQuest, 1);
  // The same row and screen are read without reopening, so the claim itself has to refresh the
  // button, the mark and the tab's red point.
  EXPECT_FALSE(row.btnReceive->ActiveSelf());
  EXPECT_TRUE(row.Collected->ActiveSelf());
  EXPECT_FALSE(s.pointRedQuestSystem->ActiveSelf());
  EXPECT_TRUE(Toasts().empty()) << "a plain claim shows no toast";

  // The second dialog still takes a click, but its quest is already claimed, so the total stays at
  // coin + 2000 and does not reach coin + 4000.
  ASSERT_TRUE(Click("btnCollect", dialogs[1].Get()));
  engine_.StepFrames(1);
  EXPECT_EQ(G::totalCoin, coin + 2000);
  EXPECT_EQ(System(11).starQuest, 1);
}

TEST_F(QuestScreenTest, TheCloseButtonOfTheDialogTakesNothing) {
  System(11).progress = 500;
  OpenHub();
  SystemQuest& s = OpenScreen();
  int coin = G::totalCoin;
  Claim(Row(s, 0, 11), "btnClose");
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_EQ(Find<QuestRewardConfirm>(), nullptr);
  // Closing the dialog leaves the record as it was, so the player can claim later.
  EXPECT_TRUE(QuestBook::IsClaimable(0, System(11)));
}

TEST_F(QuestScreenTest, AWatchedVideoDoublesTheClaim) {
  struct Case {
    int type, id;
    int coin, gem;
    const char* toast;
  };
  const Case cases[] = {
      {1, 1, 4800, 0, "Gold +4800"},   // daily: 2400 gold
      {1, 5, 0, 20, "Diamonds +20"},   // daily: all five others reached
      {0, 30, 0, 400, "Diamonds +400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    // Each case starts from a fresh profile, so that claims and totals of the case before do not
    // count. The records are loaded before progress is written into them.
    G::ResetProfile();
    DataController::LoadDataMission();
    // Filling daily quests 0 to 4 to their targets is also what makes daily quest 5 claimable.
    for (int id = 0; id < 5; ++id) Daily(id).progress = G::maxProgressDailyission[static_cast<size_t>(id)];
    System(30).progress = 1;
    OpenHub();
    SystemQuest& s = OpenScreen();
    int coin = G::totalCoin, gem = G::totalGem;
    QuestController& row = Row(s, c.type, c.id);
    Claim(row, "btnCollectX2");
    EXPECT_EQ(G::totalCoin, coin) << "nothing before the video ends";
    // Long enough for the video to end; only then is twice the reward paid, such as 2 x 2400 =
    // 4800 gold.
    engine_.StepSeconds(1.5f);
    EXPECT_EQ(G::totalCoin, coin + c.coin);
    EXPECT_EQ(G::totalGem, gem + c.gem);
    EXPECT_EQ(QuestBook::List(c.type)[static_cast<size_t>(c.id)].starQuest, 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
    EXPECT_FALSE(row.btnReceive->ActiveSelf());
  }
}

TEST_F(QuestScreenTest, WithoutAVideoTheQuestStaysClaimable) {
  AdScript none;
  none.rewardedAvailable = false;
  System(11).progress = 500;
  OpenHub(none);
  SystemQuest& s = OpenScreen();
  int coin = G::totalCoin;
  Claim(Row(s, 0, 11), "btnCollectX2");
  engine_.StepFrames(2);
  EXPECT_EQ(G::totalCoin, coin);
  // A video that cannot be shown must not mark the quest as claimed, or the player would lose the
  // reward.
  EXPECT_EQ(System(11).starQuest, 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Failed! Please try again later!"});
  EXPECT_TRUE(Row(s, 0, 11).btnReceive->ActiveSelf());
}

TEST_F(QuestScreenTest, TheTabsShowOnePageEach) {
  Daily(4).progress = 1;
  OpenHub();
  SystemQuest& s = OpenScreen();
  EXPECT_FALSE(s.pointRedQuestSystem->ActiveSelf());
  EXPECT_TRUE(s.pointRedQuestDaily->ActiveSelf());
  // Page 1 is chosen twice, so the test covers leaving a page and coming back to it.
  for (int tab : {1, 0, 1}) {
    s.OnclickBtnAll(tab);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(s.systemAll[static_cast<size_t>(i)]->ActiveSelf(), i == tab);
      EXPECT_EQ(s.btnOn[static_cast<size_t>(i)]->ActiveSelf(), i == tab);
      EXPECT_EQ(s.btnOFF[static_cast<size_t>(i)]->ActiveSelf(), i != tab);
    }
  }
}

TEST_F(QuestScreenTest, TheListScrollsByWholeRows) {
  OpenHub();
  SystemQuest& s = OpenScreen();
  eng::GameObject& list = *s.content[0];
  auto shown = [&list] {
    std::vector<int> ids;
    for (eng::GameObject* row : list.Children())
      if (row->ActiveSelf()) ids.push_back(row->GetComponent<QuestController>()->idQuest);
    return ids;
  };
  // Nothing is claimable here, so quest 30 leads and quest id n stands at place n + 1.
  EXPECT_EQ(shown(), (std::vector<int>{30, 0, 1, 2}));
  auto page = eng::UiSystem::ScreenRect(*s.systemAll[0]);
  ASSERT_TRUE(page);
  Swipe(page->Center() - eng::Vec2{0, 60}, page->Center() + eng::Vec2{0, 150});  // push the list up two rows
  engine_.StepFrames(1);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
  ASSERT_TRUE(Click("btnScrollUp", s.systemAll[0].Get()));
  EXPECT_EQ(shown(), (std::vector<int>{30, 0, 1, 2}));
  // A step far too large stops at the last full view: with 31 rows and four in view the first
  // place is 27, which holds quest 26.
  list.GetComponent<QuestRowList>()->ScrollBy(100);
  EXPECT_EQ(shown(), (std::vector<int>{26, 27, 28, 29}));
}

TEST_F(QuestScreenTest, ClosingSlidesOutAndUpdatesTheHubsRedPoint) {
  System(11).progress = 500;
  OpenHub();
  EXPECT_TRUE(Shown("pointRed"));
  SystemQuest& s = OpenScreen();
  // Lets the test see that the screen object is gone after the slide, when s may no longer be
  // used.
  eng::Ref<SystemQuest> screen(&s);
  Claim(Row(s, 0, 11), "btnCollect");
  EXPECT_TRUE(Shown("pointRed")) << "the hub looks again when the screen closes";
  ASSERT_TRUE(Click("btnClose", &s.gameObject()));
  // The hub's point goes out with the press on close, before the panel has finished sliding.
  EXPECT_FALSE(Shown("pointRed"));
  engine_.StepSeconds(0.4f);
  EXPECT_FALSE(screen);
}

TEST_F(QuestScreenTest, TheShopButtonsGoThroughTheHub) {
  OpenHub();
  SystemQuest& s = OpenScreen();
  EXPECT_EQ(s._main.Get(), Find<MainController>());
  // Windows opened from this screen hang under the hub's pointMid2, where the shop is looked for
  // below.
  EXPECT_EQ(s.pointParent.Get(), Find<MainController>()->pointMid2.Get());
  StandIn(MainController::kShop);
  ASSERT_TRUE(Click("btnAddShopGem", &s.gameObject()));
  EXPECT_NE(Find<MainController>()->pointMid2->FindChild("systemShop"), nullptr);
}

}  // namespace
