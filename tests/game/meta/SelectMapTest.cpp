// The stage map: which page it opens on, the arrows and paging, the stage buttons' looks, the star total and
// the star-reward ladder, the stage window and the ways out.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/core/BonusToast.h"
#include "game/core/Notification.h"
#include "game/meta/SelectMapController.h"
#include "game/meta/StageController.h"
#include "game/meta/StarRewardConfirm.h"
#include "game/meta/WindowStage.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Enters the stage map with prepared progress and checks pages, buttons, rewards and the stage
// window. The map takes its state from the globals on entry, so a test writes key_stage, the stars
// and bonusStars first and calls Enter after that. Stage indices run from 0 to 104, with 15 to a
// page and five to a row, and key_stage is the furthest open one. Star rewards run through a
// dialog that may start a video, and bonusStars counts those taken and so picks the next.
class SelectMapTest : public MetaFixture {
 protected:
  void SetUp() override { G::Tutorial = 20; }
  SelectMapController& Map() { return *Find<SelectMapController>(); }
  StageController& Stage(int idStage) {
    // Button names count from 1 and indices from 0, so index 4 is "btnStage5".
    return *Any("btnStage" + std::to_string(idStage + 1))->GetComponent<StageController>();
  }
  eng::Button& ButtonOf(int idStage) { return *Stage(idStage).GetComponent<eng::Button>(); }
  const eng::Sprite* Picture(int idStage) { return Stage(idStage).GetComponent<eng::Image>()->GetSprite().get(); }
  float PageX(int p) { return Map().Map[static_cast<size_t>(p)]->rect.anchoredPosition.x; }
  // Hands out three stars per stage from the first one on: 23 gives seven stages of three and one
  // of two. The total may be at most 105 x 3 = 315, as a larger one would write past the end of
  // the list.
  static void SetStars(int total) {
    G::key_star = std::vector<int>(105, 0);
    for (int s = 0; total > 0; ++s, total -= 3) G::key_star[static_cast<size_t>(s)] = std::min(3, total);
  }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (Notification* n : eng::FindObjectsOfType<Notification>()) out.push_back(n->textNotifice->GetText());
    return out;
  }
  static std::vector<std::string> GoldToasts() {
    std::vector<std::string> out;
    for (BonusToast* t : eng::FindObjectsOfType<BonusToast>()) out.push_back(t->textCoin->GetText());
    return out;
  }
  // Opens the star-reward dialog and answers it with `button`.
  void AnswerStarReward(const std::string& button) {
    ASSERT_TRUE(Click("btnReceive"));
    // Takes whichever dialog is found first, so it suits tests that have one open at a time.
    StarRewardConfirm* dialog = Find<StarRewardConfirm>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Click(button, &dialog->gameObject()));
    engine_.StepFrames(1);
  }
};

TEST_F(SelectMapTest, OpensOnTheChapterOfTheFurthestStageWithArrowsUpToIt) {
  struct Case {
    int keyStage;
    int page;
    bool back, next;
  };
  // The page is key_stage / 15: 14 gives 0, 15 gives 1 and 89 gives 5. A value of 105 means every
  // stage is open and would give page 7, so it is held at the last page, 6. The next arrow is
  // hidden in each case because the map opens on the furthest page.
  const Case cases[] = {{0, 0, false, false},  {14, 0, false, false}, {15, 1, true, false}, {44, 2, true, false},
                        {89, 5, true, false},  {90, 6, true, false},  {104, 6, true, false}, {105, 6, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key_stage " << c.keyStage);
    G::key_stage = c.keyStage;
    Enter("SelectMap");
    EXPECT_EQ(Map().idMap, c.page);
    EXPECT_EQ(Shown("btnBackMap"), c.back);
    EXPECT_EQ(Shown("btnNextMap"), c.next);
    // Pages before the open one wait 1500 to the left and later ones 1500 to the right, ready to
    // slide in.
    for (int p = 0; p < SelectMapController::kPages; ++p)
      EXPECT_EQ(PageX(p), p < c.page ? -1500.f : p == c.page ? 0.f : 1500.f) << "page " << p;
    EXPECT_EQ(Map().bgMap->GetSprite()->name, "BackGround/bg_chap_" + std::to_string(c.page));
  }
}

TEST_F(SelectMapTest, PagingSlidesThePagesAndStopsAtTheFurthestChapter) {
  G::key_stage = 40;  // chapter 3
  Enter("SelectMap");
  ASSERT_TRUE(Click("btnBackMap"));
  // The page index changes with the press, while the pages themselves need the time stepped below
  // to arrive.
  EXPECT_EQ(Map().idMap, 1);
  EXPECT_TRUE(Shown("btnBackMap"));
  EXPECT_TRUE(Shown("btnNextMap"));
  engine_.StepSeconds(0.55f);
  EXPECT_EQ(PageX(1), 0);
  EXPECT_EQ(PageX(2), 1500);
  ASSERT_TRUE(Click("btnBackMap"));
  engine_.StepSeconds(0.55f);
  EXPECT_EQ(Map().idMap, 0);
  EXPECT_FALSE(Shown("btnBackMap"));
  EXPECT_TRUE(Shown("btnNextMap")) << "key_stage is past the first chapter";
  EXPECT_EQ(Map().bgMap->GetSprite()->name, "BackGround/bg_chap_0");
  // The second press comes while the first slide is still running, so a slide cut short must also
  // leave its page in the right place.
  for (int expected : {1, 2}) {
    ASSERT_TRUE(Click("btnNextMap"));
    EXPECT_EQ(Map().idMap, expected);
  }
  EXPECT_FALSE(Shown("btnNextMap"));
  engine_.StepSeconds(0.55f);
  EXPECT_EQ(PageX(0), -1500);
  EXPECT_EQ(PageX(1), -1500);
  EXPECT_EQ(PageX(2), 0);
}

TEST_F(SelectMapTest, StageButtonsShowLockedOpenBossAndBonusLooks) {
  // Index 19 is the last open stage. It lies on page 19 / 15 = 1 at place 19 % 15 = 4, hence the
  // label "2-5".
  G::key_stage = 19;
  G::BonusStage[3] = 1;  // the gold stage 1-4 has been won
  G::key_star[0] = 2;
  G::key_star[4] = 3;
  Enter("SelectMap");
  SelectMapController& map = Map();
  struct Case {
    int idStage;
    // Names a sprite field of the map, so a case can say which look it expects and the sprite is
    // read from the map that is open.
    eng::SpriteRef SelectMapController::*look;
    bool touchable;
  };
  // Within each five stages, index % 5 == 3 is a gold stage and 4 a boss stage. Gold stage 3 is
  // won and turns gray and untouchable, while gold stage 8 can still be played. From index 20 on
  // the lock replaces the special looks, as on gold stage 23 and boss stage 104.
  const Case cases[] = {
      {0, &SelectMapController::spriteLight, true},     {3, &SelectMapController::spriteBonusGray, false},
      {4, &SelectMapController::spriteBoss, true},      {8, &SelectMapController::spriteBonus, true},
      {19, &SelectMapController::spriteBoss, true},     {20, &SelectMapController::spriteLock, false},
      {23, &SelectMapController::spriteLock, false},    {104, &SelectMapController::spriteLock, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage index " << c.idStage);
    EXPECT_EQ(Picture(c.idStage), (map.*c.look).get());
    EXPECT_EQ(ButtonOf(c.idStage).Interactable(), c.touchable);
    bool open = c.idStage <= 19;
    EXPECT_EQ(Stage(c.idStage).Stars->ActiveSelf(), open);
    EXPECT_EQ(Stage(c.idStage).TextStage()->gameObject().ActiveSelf(), open);
    // Boss and gold stages carry their number on a plate, shown and hidden with it.
    const bool plated = c.idStage % 5 >= 3;
    ASSERT_EQ(Stage(c.idStage).labelBack.Get() != nullptr, plated);
    if (plated) {
      EXPECT_EQ(Stage(c.idStage).labelBack->ActiveSelf(), open);
    }
  }
  EXPECT_EQ(Stage(19).TextStage()->GetText(), "2-5");
  std::vector<const eng::Sprite*> stars;
  for (auto& s : Stage(0).starStages) stars.push_back(s->GetSprite().get());
  // Two stars in key_star[0] light the first two pictures and leave the third gray.
  EXPECT_EQ(stars, (std::vector<const eng::Sprite*>{map.starLight.get(), map.starLight.get(), map.starGray.get()}));

  int marked = 0;
  // Counting over all 105 stages shows that no other button is marked besides stage 19.
  for (int s = 0; s < 105; ++s) marked += Stage(s).IsMarked() ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(Stage(19).IsMarked());
}

TEST_F(SelectMapTest, TheMarkerSitsOnItsOwnStageClearOfItsNeighbours) {
  // The comparisons are strict, so rectangles that merely touch along an edge do not overlap.
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  // Less the 15 stages of the first page these are places 7, 12 and 2, so the marker is tried with
  // neighbours above, below and on both sides.
  for (int keyStage : {22, 27, 17}) {  // rows two, three and one of the second page
    SCOPED_TRACE(testing::Message() << "key_stage " << keyStage);
    G::key_stage = keyStage;
    Enter("SelectMap");
    engine_.StepSeconds(0.6f);
    StageController& marked = Stage(keyStage);
    ASSERT_TRUE(marked.IsMarked());
    eng::GameObject* marker = nullptr;
    // The marker is recognised by its "Arrow" child, as the stage button has other children too.
    for (eng::GameObject* child : marked.gameObject().Children())
      if (child->FindChild("Arrow")) marker = child;
    ASSERT_NE(marker, nullptr);
    auto own = eng::UiSystem::ScreenRect(marked.gameObject());
    ASSERT_TRUE(own);
    for (const char* part : {"Arrow", "Frame"}) {
      eng::GameObject* piece = marker->FindChild(part);
      EXPECT_NE(piece, nullptr) << part;
      // A missing part fails the test but lets the loop go on to the other part.
      if (!piece) continue;
      auto r = eng::UiSystem::ScreenRect(*piece);
      ASSERT_TRUE(r) << part;
      // Only the second page matters: the other pages stand 1500 to the side. The marker's own
      // stage is skipped, since it may cover that one.
      for (int s = 15; s < 30; ++s) {
        if (s == keyStage) continue;
        for (eng::GameObject* other : {&Stage(s).gameObject(), Stage(s).Stars.Get()}) {
          auto o = eng::UiSystem::ScreenRect(*other);
          ASSERT_TRUE(o);
          EXPECT_FALSE(overlap(*r, *o)) << part << " reaches over stage " << s + 1 << " (" << other->Name() << ")";
        }
      }
    }
    eng::GameObject* frame = marker->FindChild("Frame");
    // Keeping clear of the neighbours would also hold for a marker in an empty spot, so the frame
    // must enclose the centre of its own button.
    EXPECT_TRUE(frame && eng::UiSystem::ScreenRect(*frame)->Contains(own->Center()));
  }
}

TEST_F(SelectMapTest, WithEveryStageOpenNoneIsMarked) {
  // 105 is one past the last index, so no stage is left to be the next one to win.
  G::key_stage = 105;
  Enter("SelectMap");
  for (int s = 0; s < 105; ++s) {
    EXPECT_FALSE(Stage(s).IsMarked()) << s;
    EXPECT_NE(Picture(s), Map().spriteLock.get()) << s;
  }
}

TEST_F(SelectMapTest, TheStarTotalAndTheNextRewardShow) {
  struct Case {
    int stars, bonusStars;
    bool chest;
    const char* text;
  };
  // The text names the reward after those already taken, and the chest button shows once its stars
  // are reached: 24 is enough for the first, 299 is one short of the ninth. With all nine taken
  // the text is empty and the button stays hidden.
  const Case cases[] = {
      {23, 0, false, "Collect 24 stars to win 5000 gold"}, {24, 0, true, "Collect 24 stars to win 5000 gold"},
      {100, 3, true, "Collect 75 stars to win 12000 gold"}, {299, 8, false, "Collect 300 stars to win 40000 gold"},
      {315, 9, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.bonusStars << " rewards taken");
    SetStars(c.stars);
    G::bonusStars = c.bonusStars;
    Enter("SelectMap");
    EXPECT_EQ(Map().countStars, c.stars);
    EXPECT_EQ(TextOf(Map().textStars), std::to_string(c.stars) + " / 315");
    EXPECT_EQ(Shown("btnReceive"), c.chest);
    EXPECT_EQ(TextOf(Map().textReward), c.text);
  }
}

TEST_F(SelectMapTest, APlainStarRewardPaysOnceAndMovesUpTheLadder) {
  SetStars(40);
  Enter("SelectMap");
  int coin = G::totalCoin;
  AnswerStarReward("btnCollect");
  EXPECT_EQ(G::totalCoin, coin + 5000);
  EXPECT_EQ(G::bonusStars, 1);
  EXPECT_EQ(GoldToasts(), std::vector<std::string>{"+5000"});
  EXPECT_TRUE(Shown("btnReceive")) << "40 stars also reach the second reward";
  EXPECT_EQ(TextOf(Map().textReward), "Collect 36 stars to win 7500 gold");
  AnswerStarReward("btnCollect");
  // 5000 + 7500 = 12500. The third reward needs more than 40 stars, so the button goes away.
  EXPECT_EQ(G::totalCoin, coin + 12500);
  EXPECT_EQ(G::bonusStars, 2);
  EXPECT_FALSE(Shown("btnReceive"));
}

TEST_F(SelectMapTest, TwoDialogsForOneRewardPayOnce) {
  StartServices();
  // The answer on the first dialog; the second is a plain collect.
  for (const char* first : {"btnCollect", "btnCollectX2"}) {
    SCOPED_TRACE(first);
    // Stars and rewards taken are set back each round, so that both rounds compete for the same
    // first reward.
    SetStars(40);
    G::bonusStars = 0;
    Enter("SelectMap");
    engine_.StepSeconds(0.6f);
    int coin = G::totalCoin;
    ASSERT_TRUE(Click("btnReceive"));
    ASSERT_TRUE(Click("btnReceive"));
    std::vector<eng::Ref<eng::GameObject>> dialogs;
    for (StarRewardConfirm* d : eng::FindObjectsOfType<StarRewardConfirm>()) dialogs.emplace_back(&d->gameObject());
    ASSERT_EQ(dialogs.size(), 2u);
    // With "btnCollectX2" first, the video is still running when the second dialog collects 5000
    // and moves bonusStars to 1. The end of the video then finds its reward taken and pays
    // nothing. With "btnCollect" first, it is the second dialog that comes too late.
    ASSERT_TRUE(Click(first, dialogs[0].Get()));
    ASSERT_TRUE(Click("btnCollect", dialogs[1].Get()));
    engine_.StepSeconds(1.5f);  // a video started on the first dialog ends after the plain collect
    EXPECT_EQ(G::totalCoin, coin + 5000) << "the second answer was for the reward already taken";
    EXPECT_EQ(G::bonusStars, 1);
  }
}

TEST_F(SelectMapTest, AWatchedVideoDoublesTheRewardAlsoTheNinth) {
  struct Case {
    int stars, bonusStars, coin;
  };
  // The first reward of 5000 becomes 10000 and the ninth of 40000 becomes 80000. The ninth is the
  // last step, so taking it also has to leave the map without a next reward.
  for (Case c : {Case{24, 0, 10000}, Case{315, 8, 80000}}) {
    SCOPED_TRACE(testing::Message() << "reward " << c.bonusStars + 1);
    SetStars(c.stars);
    G::bonusStars = c.bonusStars;
    StartServices();
    Enter("SelectMap");
    engine_.StepSeconds(0.6f);
    int coin = G::totalCoin;
    AnswerStarReward("btnCollectX2");
    EXPECT_EQ(G::totalCoin, coin) << "nothing before the video ends";
    engine_.StepSeconds(1.5f);
    EXPECT_EQ(G::totalCoin, coin + c.coin);
    EXPECT_EQ(G::bonusStars, c.bonusStars + 1);
    EXPECT_EQ(GoldToasts(), std::vector<std::string>{"+" + std::to_string(c.coin)});
  }
  EXPECT_FALSE(Shown("btnReceive"));
  EXPECT_EQ(TextOf(Map().textReward), "");
}

TEST_F(SelectMapTest, WithoutAVideoTheRewardStaysCollectable) {
  AdScript none;
  none.rewardedAvailable = false;
  StartServices(none);
  SetStars(30);
  Enter("SelectMap");
  int coin = G::totalCoin;
  AnswerStarReward("btnCollectX2");
  engine_.StepFrames(2);
  EXPECT_EQ(G::totalCoin, coin);
  // The step on the ladder is taken only with a payment, so the same reward can be tried again.
  EXPECT_EQ(G::bonusStars, 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Failed! Please try again later!"});
  EXPECT_TRUE(Shown("btnReceive"));
}

TEST_F(SelectMapTest, TheStageWindowShowsTheRewardAndTheHeroesToChoose) {
  G::key_stage = 10;
  // A level of 0 means the hero is not unlocked, so heroes 0 and 2 can be chosen here.
  G::levelHero = {1, 0, 3, 0};
  G::idHero = 2;
  G::idSword = 1;
  Enter("SelectMap");
  ASSERT_TRUE(Click("btnStage5"));
  engine_.StepSeconds(0.3f);
  WindowStage* w = Find<WindowStage>();
  ASSERT_NE(w, nullptr);
  // Pressing the button stores the stage index, one less than the number shown in the window.
  EXPECT_EQ(G::stage, 4);
  EXPECT_EQ(w->board->rect.anchoredPosition.x, 0);
  EXPECT_EQ(TextOf(w->textStage), "Stage 5");
  EXPECT_EQ(TextOf(w->TextNumberCoin), "x750");
  EXPECT_TRUE(w->BonusStage->ActiveSelf());
  EXPECT_EQ(w->ImageBonus->GetSprite()->name, "IconPiece/icon_pet_0");  // stage 5 pays a piece of pet 0
  EXPECT_EQ(w->listHeroUnlock, (std::vector<int>{0, 2}));
  // This is a place in listHeroUnlock and not a hero id: place 1 holds hero 2. It is the last
  // place, so only the back arrow shows.
  EXPECT_EQ(w->countHeroUnlock, 1);
  EXPECT_TRUE(w->btnBackHero->ActiveSelf());
  EXPECT_FALSE(w->btnNextHero->ActiveSelf());
  EXPECT_EQ(w->skeletonHero->DataPath(), "SkeletonHero/Sword2");
  EXPECT_EQ(w->skeletonHero->Skin(), "set 2");
  EXPECT_EQ(w->skeletonHero->AnimationName(), "idle");

  // Going back skips locked hero 1 and lands on hero 0, the first place, so the arrows swap and
  // the other skeleton is loaded.
  ASSERT_TRUE(Click("btnBackHero", &w->gameObject()));
  EXPECT_EQ(G::idHero, 0) << "the hero shown goes into battle";
  EXPECT_FALSE(w->btnBackHero->ActiveSelf());
  EXPECT_TRUE(w->btnNextHero->ActiveSelf());
  EXPECT_EQ(w->skeletonHero->DataPath(), "SkeletonHero/Sword0");

  ASSERT_TRUE(Click("btnBack", &w->gameObject()));
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(Find<WindowStage>(), nullptr);
}

TEST_F(SelectMapTest, AStageWithoutAPieceAndASingleHero) {
  Enter("SelectMap");
  ASSERT_TRUE(Click("btnStage1"));
  engine_.StepFrames(2);
  WindowStage* w = Find<WindowStage>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextOf(w->TextNumberCoin), "x500");
  EXPECT_FALSE(w->BonusStage->ActiveSelf());
  // With a single hero to choose from there is nowhere to step, so both arrows are hidden.
  EXPECT_FALSE(w->btnBackHero->ActiveSelf());
  EXPECT_FALSE(w->btnNextHero->ActiveSelf());
}

TEST_F(SelectMapTest, LockedAndSpentStagesCannotBeChosen) {
  G::key_stage = 5;
  G::BonusStage[3] = 1;
  Enter("SelectMap");
  // "btnStage7" is index 6, just past key_stage, and "btnStage4" is index 3, the gold stage
  // already won. Click must report false for both, and no window may open.
  EXPECT_FALSE(Click("btnStage7"));
  EXPECT_FALSE(Click("btnStage4"));
  EXPECT_EQ(Find<WindowStage>(), nullptr);
  EXPECT_TRUE(Click("btnStage6"));
  EXPECT_EQ(G::stage, 5);
}

TEST_F(SelectMapTest, TheBattleButtonGoesThroughTheLoadingScene) {
  G::key_stage = 2;
  eng::Time::SetTimeScale(0.5f);  // as a battle left it
  Enter("SelectMap");
  // Entering the map puts the time scale back to 1; otherwise the slowdown would carry over into
  // its animations.
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  ASSERT_TRUE(Click("btnStage3"));
  engine_.StepFrames(2);
  ASSERT_TRUE(Click("btnBattle"));
  engine_.StepFrames(1);
  EXPECT_EQ(G::indexLoading, 1);
  EXPECT_EQ(G::stage, 2);
  // The battle is not entered directly: the chosen stage and indexLoading stay in the globals for
  // the scene that follows.
  EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Loading");
}

TEST_F(SelectMapTest, TheBackButtonGoesStraightHome) {
  Enter("SelectMap");
  ASSERT_TRUE(Click("btnBack"));
  engine_.StepFrames(1);
  // One frame after the press the hub is already active, with no loading scene in between.
  EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Main");
}

}  // namespace
