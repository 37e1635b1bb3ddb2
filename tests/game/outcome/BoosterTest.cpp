/*
 * Checks the offer of a stronger weapon or a potion during a battle: which boosters it may hold,
 * and how it ends when the player pays, watches a video or cancels. The fixture builds a small
 * battle driver with a point for notices, opens the offer under it with the clock stopped, and
 * presses its buttons by name. A test then looks at the diamonds, the clock and the last notice.
 * An offer that ends must let the battle run again, while an unpaid one keeps it held.
 */
#include "game/battle/SystemWatchAdsGamePlay.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/App.h"
#include "game/core/Notification.h"
#include "platform/AdNetwork.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using G = GameManager;

// Booster ids 0 to 3 stand for swords 1 to 4 and ids 4 to 7 for guns 1 to 4. With sword 3 and gun
// 2 worn, that leaves sword 4 (id 3) and guns 3 and 4 (ids 6 and 7). With both at 4 nothing is
// stronger.
TEST(BoosterChoice, StrongerThanWhatIsEquipped) {
  EXPECT_EQ(SystemWatchAdsGamePlay::StrongerBoosters(0, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(SystemWatchAdsGamePlay::StrongerBoosters(3, 2), (std::vector<int>{3, 6, 7}));
  EXPECT_EQ(SystemWatchAdsGamePlay::StrongerBoosters(4, 0), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(SystemWatchAdsGamePlay::StrongerBoosters(4, 4), std::vector<int>{});
}

class BoosterTest : public GameFixture {
 protected:
  BoosterTest() {
    battle_ = eng::Ref<eng::GameObject>(&eng::GameObject::Create("BattleHud"));
    pointMid_ = eng::Ref<eng::GameObject>(&eng::GameObject::CreateUi("pointMid", battle_.Get()));
    driver_ = eng::Ref<UIGamePlay>(&battle_->AddComponent<UIGamePlay>());
    driver_->pointMid = pointMid_;
  }
  SystemWatchAdsGamePlay& Open() {
    eng::Time::SetTimeScale(0);  // the driver holds the battle while the offer is up
    eng::GameObject* offer = eng::Assets::Instantiate("UIGamePlay/systemWatchAdsGamePlay");
    EXPECT_NE(offer, nullptr);
    // The driver is handed over before the offer gets its first frame.
    SystemWatchAdsGamePlay::HandOver(*offer, *driver_);
    driver_->SetChild(*offer);
    engine_.StepFrames(1);
    return *offer->GetComponent<SystemWatchAdsGamePlay>();
  }
  static void Press(SystemWatchAdsGamePlay& offer, const char* button) {
    offer.gameObject().FindDeep(button)->GetComponent<eng::Button>()->Click();
  }
  std::string LastNotice() {
    std::string text;
    // Later children overwrite earlier ones, so the last live notice in child order wins; with
    // none the text stays empty.
    for (eng::GameObject* c : pointMid_->Children())
      if (auto* n = c->GetComponent<Notification>(); n && !c->IsDestroyed()) text = n->textNotifice->GetText();
    return text;
  }
  eng::Ref<eng::GameObject> battle_, pointMid_;
  eng::Ref<UIGamePlay> driver_;
};

TEST_F(BoosterTest, BestWeaponsGetAPotion) {
  G::idSword = 4;
  G::idGun = 4;
  std::set<int> offered;
  // The pick varies between openings. If both potions were equally likely each time, twelve offers
  // would miss one of them about once in 2000 runs.
  for (int i = 0; i < 12; ++i) {
    SystemWatchAdsGamePlay& offer = Open();
    EXPECT_TRUE(offer.listBonus.empty());
    offered.insert(offer.idBonus);
    Press(offer, "btnCancel");
    engine_.StepFrames(1);
  }
  // The potions follow the weapon ids, which end at 7.
  EXPECT_EQ(offered, (std::set<int>{8, 9}));
}

TEST_F(BoosterTest, TwentyNineDiamondsKeepTheOfferOpenAndTheBattleHeld) {
  G::totalGem = 29;
  SystemWatchAdsGamePlay& offer = Open();
  // The Ref turns false once its object is destroyed, so the test can still ask about the offer
  // when the plain reference may no longer be used.
  eng::Ref<eng::GameObject> ref(&offer.gameObject());
  Press(offer, "btnGem");
  engine_.StepFrames(2);
  EXPECT_TRUE(ref);
  EXPECT_EQ(G::totalGem, 29);
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_EQ(LastNotice(), "Not enough diamonds!");
}

TEST_F(BoosterTest, ThirtyDiamondsBuyTheBooster) {
  G::totalGem = 45;
  SystemWatchAdsGamePlay& offer = Open();
  eng::Ref<eng::GameObject> ref(&offer.gameObject());
  Press(offer, "btnGem");
  engine_.StepSeconds(0.3f);  // its slide out
  EXPECT_FALSE(ref);
  // 45 less the price of 30.
  EXPECT_EQ(G::totalGem, 15);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

TEST_F(BoosterTest, CancelResumesTheBattle) {
  SystemWatchAdsGamePlay& offer = Open();
  eng::Ref<eng::GameObject> ref(&offer.gameObject());
  Press(offer, "btnCancel");
  engine_.StepSeconds(0.3f);  // its slide out
  EXPECT_FALSE(ref);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

TEST_F(BoosterTest, AWatchedVideoGrantsAndThanks) {
  App::Instance()->Init();
  // Gives the ad network time to have a video ready before the offer is opened.
  engine_.StepSeconds(0.6f);
  SystemWatchAdsGamePlay& offer = Open();
  eng::Ref<eng::GameObject> ref(&offer.gameObject());
  Press(offer, "btnWatch");
  engine_.StepSeconds(0.5f);
  EXPECT_TRUE(ref) << "the offer waits while the video plays";
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  // By now 1.5 seconds have passed since the press, enough for the video to end and the offer to
  // leave.
  engine_.StepSeconds(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_EQ(LastNotice(), "The Gift has been received successfully!");
}

TEST_F(BoosterTest, NoVideoSaysSoAndResumes) {
  std::string error;
  // The script is set before Init, so the network starts up without a video.
  AdNetwork::Get().SetScript(*AdScript::Parse("not-ready", error));
  App::Instance()->Init();
  engine_.StepSeconds(0.6f);
  SystemWatchAdsGamePlay& offer = Open();
  Press(offer, "btnWatch");
  engine_.StepFrames(2);
  // The battle goes on even though nothing was granted; a missing video must not leave it frozen.
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_EQ(LastNotice(), "Failed, please try again later!");
}

}  // namespace
