// The login calendar over the hub: a week of visits, skipped days, several waiting boxes collected in order,
// the video doubling, the level gifts and their caps, each box paid once whatever comes first, and stored
// calendars that are too short, too long or hold unknown values.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/Notification.h"
#include "game/meta/DailyReward.h"
#include "game/meta/DailyRewardBook.h"
#include "game/meta/DailyRewardConfirm.h"
#include "game/meta/MainController.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

using Book = DailyRewardBook;

// Fixture for the calendar tests. G::BonusDailyRewards holds one value for each of the seven
// boxes: 0 locked, 1 waiting, 2 collected. Tests either earn these through Visit or write them
// directly and then call OpenFromEvents.
class DailyRewardTest : public MetaFixture {
 protected:
  DailyRewardTest() { G::Tutorial = 20; }

  // A first visit of the hub in this run on `day` of January 2027 (the calendar may open by itself).
  void Visit(int day) {
    // The clock and the run counter are set before the scene loads, because the hub decides while
    // it comes up whether to unlock a box and open the calendar.
    Device::Get().PinClock({2027, 1, day, 9, 0, 0});
    G::countDailyReward = 0;  // a new run
    Enter("Main");
  }
  // The hub today, with nothing opening by itself; then the events button.
  DailyReward& OpenFromEvents(const AdScript& ads = {}) {
    G::_saveDay = 40;
    // With the counter at 1 the calendar stays shut until the events button is clicked, so the one
    // returned is known to come from that click.
    G::countDailyReward = 1;
    // Several tests call this in a loop. The services are started once for a test; later calls
    // only exchange the ad script.
    if (started_) AdNetwork::Get().SetScript(ads);
    else StartServices(ads);
    started_ = true;
    Enter("Main");
    engine_.StepSeconds(0.6f);  // a video becomes available
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_TRUE(Click("btnEvent"));
    engine_.StepFrames(1);
    EXPECT_NE(Calendar(), nullptr);
    return *Calendar();
  }
  static DailyReward* Calendar() { return Find<DailyReward>(); }
  static DailyRewardConfirm* Dialog() { return Find<DailyRewardConfirm>(); }
  // The calendar's collect button, then the dialog's `button`.
  void Collect(const std::string& button) {
    // The calendar and its dialog both have a "btnCollect", so each click is limited to the object
    // it is meant for. A failed ASSERT leaves this helper only, not the calling test.
    ASSERT_TRUE(Click("btnCollect", &Calendar()->gameObject()));
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(Click(button, &Dialog()->gameObject()));
    engine_.StepFrames(1);
  }
  // Tells which box the frame marks by looking at the frame's parent. Gives -1 when the frame is
  // hidden and -2 when it is shown but hangs on none of the boxes, so that a misplaced frame is
  // not taken for a hidden one.
  static int FrameBox(const DailyReward& c) {
    if (!c.Selected->ActiveSelf()) return -1;
    for (size_t i = 0; i < c.boxBonus.size(); ++i)
      if (c.Selected->Parent() == c.boxBonus[i].Get()) return static_cast<int>(i);
    return -2;
  }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (Notification* n : eng::FindObjectsOfType<Notification>()) out.push_back(n->textNotifice->GetText());
    return out;
  }
  // The amounts and levels the seven boxes can change, compared as a whole: a payment of the wrong
  // kind fails a test just as a wrong amount does.
  struct Purse {
    int coin, gem, hero1, pet1, weapon2;
    bool operator==(const Purse&) const = default;
  };
  static Purse Now() { return {G::totalCoin, G::totalGem, G::levelHero[1], G::levelPet[1], G::levelWeapon[2]}; }
  bool started_ = false;
};

TEST_F(DailyRewardTest, SevenVisitsCollectTheSevenBoxesInOrder) {
  const Purse start = Now();
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("visit " + std::to_string(day));
    Visit(day);
    DailyReward* calendar = Calendar();
    ASSERT_NE(calendar, nullptr) << "a new day with a waiting box opens the calendar";
    EXPECT_EQ(calendar->gameObject().Parent(), Find<MainController>()->pointMid.Get());
    EXPECT_EQ(calendar->idCollect, day - 1);
    EXPECT_EQ(FrameBox(*calendar), day - 1);
    EXPECT_TRUE(calendar->btnCollect->ActiveSelf());
    EXPECT_EQ(TextOf(calendar->textDay[static_cast<size_t>(day - 1)]), "Day " + std::to_string(day));
    // On day 3, for example, boxes 0 and 1 are ticked, box 2 is neither ticked nor locked, and
    // boxes 3 to 6 are locked.
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(calendar->Ticked[static_cast<size_t>(i)]->ActiveSelf(), i < day - 1) << "box " << i;
      EXPECT_EQ(calendar->Locked[static_cast<size_t>(i)]->ActiveSelf(), i >= day) << "box " << i;
    }
    Collect("btnCollect");
    EXPECT_EQ(Dialog(), nullptr) << "the dialog closes";
    // The index moves on at once, even to a locked box. After the seventh collection it is 7, one
    // past the last box.
    EXPECT_EQ(calendar->idCollect, day);
    EXPECT_FALSE(calendar->btnCollect->ActiveSelf()) << "the next box is still locked";
    EXPECT_TRUE(Toasts().empty()) << "a plain collect shows no toast";
  }
  EXPECT_EQ(G::BonusDailyRewards, std::vector<int>(7, 2));
  // Coins come from boxes 0 and 3, gems from boxes 1 and 5; boxes 2, 4 and 6 hand over the hero,
  // the pet and the weapon at level 1.
  EXPECT_EQ(Now(), (Purse{start.coin + 4000 + 12000, start.gem + 50 + 150, 1, 1, 1}));
  EXPECT_EQ(G::levelTierHero[1], 1) << "a hero handed over starts at tier 1";
  EXPECT_EQ(G::levelTierPet[1], 1);

  // No restart: the eighth day unlocks nothing and the calendar stays closed.
  Visit(8);
  EXPECT_EQ(Calendar(), nullptr);
  ASSERT_TRUE(Click("btnEvent"));
  engine_.StepFrames(1);
  EXPECT_FALSE(Calendar()->Selected->ActiveSelf());
  EXPECT_FALSE(Calendar()->btnCollect->ActiveSelf());
}

TEST_F(DailyRewardTest, SkippedDaysUnlockNothingAndWaitingBoxesAreTakenInOrder) {
  // Boxes are unlocked by visits and not by dates: days 1, 5 and 20 open boxes 0, 1 and 2.
  for (int day : {1, 5, 20}) Visit(day);  // three visits over three weeks, nothing collected
  EXPECT_EQ(G::BonusDailyRewards, (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
  DailyReward& calendar = *Calendar();
  for (int box = 0; box < 3; ++box) {
    SCOPED_TRACE("box " + std::to_string(box));
    EXPECT_EQ(FrameBox(calendar), box);
    ASSERT_TRUE(calendar.btnCollect->ActiveSelf());
    Collect("btnCollect");
  }
  EXPECT_EQ(G::BonusDailyRewards, (std::vector<int>{2, 2, 2, 0, 0, 0, 0}));
  // The frame rests on the first box not yet collected, here a locked one, which is why the
  // collect button is hidden.
  EXPECT_EQ(FrameBox(calendar), 3);
  EXPECT_FALSE(calendar.btnCollect->ActiveSelf());
  EXPECT_EQ(G::levelHero[1], 1);
}

TEST_F(DailyRewardTest, TheDialogShowsWhatTheBoxShows) {
  G::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
  DailyReward& calendar = OpenFromEvents();
  eng::GameObject& box = *calendar.boxBonus[0];
  // Changed after the calendar opened, so the dialog can show this text only by reading the box
  // itself at the moment of the click.
  box.FindChild("TextBonus")->GetComponent<eng::Text>()->SetText("+777");
  ASSERT_TRUE(Click("btnCollect", &calendar.gameObject()));
  DailyRewardConfirm* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->gameObject().Parent(), Find<MainController>()->pointMid.Get()) << "placed through the hub";
  EXPECT_EQ(TextOf(dialog->m_RewardNum), "+777");
  EXPECT_EQ(dialog->m_RewardIcon->GetSprite(), box.FindChild("Image")->GetComponent<eng::Image>()->GetSprite());
  int coin = G::totalCoin;
  ASSERT_TRUE(Click("btnCollect", &dialog->gameObject()));
  EXPECT_EQ(G::totalCoin, coin + 4000) << "the pay comes from the calendar's table, not the caption";
}

TEST_F(DailyRewardTest, TheVideoDoublesTheAmountsButAddsOneLevel) {
  struct Case {
    int box;
    Purse gain;
  };
  // Gains with the doubling already in them: 4000 coins become 8000 and 150 gems become 300, while
  // a level box still adds 1.
  const Case cases[] = {
      {0, {8000, 0, 0, 0, 0}}, {1, {0, 100, 0, 0, 0}}, {2, {0, 0, 1, 0, 0}}, {3, {24000, 0, 0, 0, 0}},
      {4, {0, 0, 0, 1, 0}},    {5, {0, 300, 0, 0, 0}}, {6, {0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.box));
    G::BonusDailyRewards = std::vector<int>(7, 0);
    // Collects the boxes before the tested one, since only the first uncollected box can be taken:
    // box 3 gives {2, 2, 2, 1, 0, 0, 0}.
    std::fill_n(G::BonusDailyRewards.begin(), c.box, 2);
    G::BonusDailyRewards[static_cast<size_t>(c.box)] = 1;
    // Owned and well below their caps, so that a level added twice would show.
    G::levelHero[1] = 5;
    G::levelPet[1] = 3;
    G::levelWeapon[2] = 4;
    OpenFromEvents();
    const Purse before = Now();
    Collect("btnCollectX2");
    EXPECT_EQ(G::BonusDailyRewards[static_cast<size_t>(c.box)], 1) << "nothing until the video has played";
    engine_.StepSeconds(1.5f);
    EXPECT_EQ(G::BonusDailyRewards[static_cast<size_t>(c.box)], 2);
    EXPECT_EQ(Now(), (Purse{before.coin + c.gain.coin, before.gem + c.gain.gem, before.hero1 + c.gain.hero1,
                            before.pet1 + c.gain.pet1, before.weapon2 + c.gain.weapon2}));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"The Gift has been received successfully!"});
    // After box 6 there is no next box, and the frame is hidden (-1).
    EXPECT_EQ(FrameBox(*Calendar()), c.box + 1 < 7 ? c.box + 1 : -1) << "the calendar shows the collection";
  }
}

TEST_F(DailyRewardTest, ALevelGiftForAUnitAtItsCapIsCollectedAndGivesNothing) {
  struct Case {
    int box;
    // Points at the game's own list, so one loop can set and read heroes, pets and weapons alike.
    std::vector<int>* levels;
    int id, level, after;
  };
  // The caps are 20 for the hero and 10 for the pet and the weapon. Each is tried one below and
  // exactly at the cap: 19 becomes 20, and 20 stays 20.
  const Case cases[] = {
      {2, &G::levelHero, 1, 19, 20}, {2, &G::levelHero, 1, 20, 20}, {4, &G::levelPet, 1, 9, 10},
      {4, &G::levelPet, 1, 10, 10},  {6, &G::levelWeapon, 2, 9, 10}, {6, &G::levelWeapon, 2, 10, 10},
      {6, &G::levelWeapon, 2, 0, 1},  // not owned yet: handed over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "box " << c.box << " at level " << c.level);
    G::BonusDailyRewards = {2, 2, 2, 2, 2, 2, 2};
    G::BonusDailyRewards[static_cast<size_t>(c.box)] = 1;
    (*c.levels)[static_cast<size_t>(c.id)] = c.level;
    int coin = G::totalCoin, gem = G::totalGem;
    // Asks the book directly, without a scene. The call succeeds at the cap too: the box is used
    // up, with no coins or gems in exchange.
    EXPECT_TRUE(Book::Collect(c.box, 2));
    EXPECT_EQ((*c.levels)[static_cast<size_t>(c.id)], c.after);
    EXPECT_EQ(G::BonusDailyRewards[static_cast<size_t>(c.box)], 2);
    EXPECT_EQ(G::totalCoin, coin);
    EXPECT_EQ(G::totalGem, gem);
  }
}

TEST_F(DailyRewardTest, ABoxIsPaidOnceWhateverComesFirst) {
  {
    SCOPED_TRACE("a plain collect while the video plays");
    // Box 1 waits as well, so a video that paid whichever box is next, instead of the one it was
    // started for, would be noticed in the gems.
    G::BonusDailyRewards = {1, 1, 0, 0, 0, 0, 0};
    OpenFromEvents();
    int coin = G::totalCoin, gem = G::totalGem;
    Collect("btnCollectX2");  // box 0, for a video
    // Possible because box 0 keeps its value 1 until the video ends, so the calendar offers it
    // again. This plain collect comes first and is the one that pays.
    Collect("btnCollect");    // box 0 again, plainly, from a second dialog
    EXPECT_EQ(G::totalCoin, coin + 4000);
    engine_.StepSeconds(1.5f);  // the video for box 0 ends
    EXPECT_EQ(G::totalCoin, coin + 4000) << "box 0 is not paid again";
    EXPECT_EQ(G::totalGem, gem) << "nor does its video pay box 1, now the next one";
    EXPECT_EQ(G::BonusDailyRewards, (std::vector<int>{2, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Toasts().empty()) << "nothing was received by that video";
  }
  {
    SCOPED_TRACE("the calendar closed before the video ended");
    G::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
    DailyReward& calendar = OpenFromEvents();
    int coin = G::totalCoin;
    Collect("btnCollectX2");
    // The payment must not depend on the calendar still being open when the video ends; `calendar`
    // is not used after this call.
    calendar.OnclickClose();
    engine_.StepSeconds(1.5f);
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_EQ(G::totalCoin, coin + 8000) << "the watched video pays what it earned";
    EXPECT_EQ(Toasts(), std::vector<std::string>{"The Gift has been received successfully!"});
    // More time passes to show that the reward is not paid a second time later.
    engine_.StepSeconds(3);
    EXPECT_EQ(G::totalCoin, coin + 8000);
  }
  {
    SCOPED_TRACE("the dialog's close button");
    G::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
    OpenFromEvents();
    int coin = G::totalCoin;
    Collect("btnClose");
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(G::totalCoin, coin);
    EXPECT_TRUE(Calendar()->btnCollect->ActiveSelf());
  }
}

TEST_F(DailyRewardTest, WithoutAVideoTheBoxStaysCollectable) {
  AdScript none;
  none.rewardedAvailable = false;
  G::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
  OpenFromEvents(none);
  int coin = G::totalCoin;
  Collect("btnCollectX2");
  // The refusal is there right after the click, with no video to wait for, and the box keeps its
  // value 1 for another try.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Failed! Please try again later!"});
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_EQ(G::BonusDailyRewards[0], 1);
  EXPECT_TRUE(Calendar()->btnCollect->ActiveSelf());
}

TEST_F(DailyRewardTest, AVideoClosedEarlyChangesNothing) {
  AdScript early;
  early.watchToEnd = false;
  G::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
  OpenFromEvents(early);
  int coin = G::totalCoin;
  Collect("btnCollectX2");
  engine_.StepSeconds(1.2f);  // the video is closed half-way: no result at all
  // Unlike a missing video, one closed early reports neither success nor failure.
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_EQ(G::BonusDailyRewards[0], 1);
  EXPECT_TRUE(Calendar()->btnCollect->ActiveSelf());
}

TEST_F(DailyRewardTest, AStoredCalendarOfTheWrongShapeShowsSaneAndPaysNothingItShouldNot) {
  struct Case {
    const char* name;
    std::vector<int> stored;
    std::vector<int> shown;
    int frame;  // box under the frame, -1 hidden
    bool collect;
  };
  // A short list is filled up with 0, a long one is cut to seven, and a value other than 0, 1 or 2
  // becomes 2, so it can't be paid. In the "too long" case the two waiting entries at the end are
  // dropped with the rest.
  const Case cases[] = {
      {"too short", {2, 2}, {2, 2, 0, 0, 0, 0, 0}, 2, false},
      {"empty", {}, {0, 0, 0, 0, 0, 0, 0}, 0, false},
      {"too long", {2, 2, 2, 2, 2, 2, 2, 1, 1}, {2, 2, 2, 2, 2, 2, 2}, -1, false},
      {"unknown values read as collected", {2, 7, -1, 1, 0, 0, 0}, {2, 2, 2, 1, 0, 0, 0}, 3, true},
      {"the next box locked, a later one waiting", {2, 0, 1, 0, 0, 0, 0}, {2, 0, 1, 0, 0, 0, 0}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::BonusDailyRewards = c.stored;
    DailyReward& calendar = OpenFromEvents();
    // The stored list itself is put right, not only what the calendar draws.
    EXPECT_EQ(G::BonusDailyRewards, c.shown);
    EXPECT_EQ(FrameBox(calendar), c.frame);
    EXPECT_EQ(calendar.btnCollect->ActiveSelf(), c.collect);
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(calendar.Locked[i]->ActiveSelf(), c.shown[i] == 0) << "box " << i;
      EXPECT_EQ(calendar.Ticked[i]->ActiveSelf(), c.shown[i] == 2) << "box " << i;
    }
    // Only a waiting next box opens the dialog and pays.
    Purse before = Now();
    // Called directly, because the button is hidden in most cases and a click would not reach the
    // handler's own check of the box.
    calendar.OnclickCollect();
    ASSERT_EQ(Dialog() != nullptr, c.collect);
    if (DailyRewardConfirm* d = Dialog()) d->OnClickCollect();
    engine_.StepFrames(1);
    // The one case that collects has box 3 under the frame, worth 12000 coins. In the last case
    // box 2 is waiting but box 1 before it is locked, so nothing is paid.
    EXPECT_EQ(Now(), (Purse{before.coin + (c.collect ? 12000 : 0), before.gem, before.hero1, before.pet1, before.weapon2}));
  }
}

TEST_F(DailyRewardTest, AShortStoredCalendarStillUnlocksTheNextDay) {
  G::BonusDailyRewards = {2, 2, 2};
  // The last saved day differs from the pinned one, so the visit counts as a new day. The list is
  // filled up to seven first, and then its first locked box, number 3, is unlocked.
  G::_saveDay = 1;
  Visit(2);
  EXPECT_EQ(G::BonusDailyRewards, (std::vector<int>{2, 2, 2, 1, 0, 0, 0}));
  ASSERT_NE(Calendar(), nullptr);
  EXPECT_EQ(FrameBox(*Calendar()), 3);
}

}  // namespace
