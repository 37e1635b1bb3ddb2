// The second battle's pointers (Tutorial 5 and 6): the special attack once it is ready, then the second skill
// once the special attack's hold is over; each press does the button's job and gives the button back.
#include "game/battle/UIGamePlay.h"
#include "game/battle/hero/PlayerController.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

class SecondBattleTutorialTest : public TutorialFixture {
 protected:
  void SetUp() override {
    G::Tutorial = 5;
    G::key_stage = 1;
    EnterBattle(1);
    ui_ = eng::FindObjectOfType<UIGamePlay>();
    hero_ = eng::FindObjectOfType<PlayerController>();
    ASSERT_TRUE(ui_ && hero_);
    hero_->healthMax = hero_->currentHealth = 1e9f;  // it stands still for the whole wait
  }
  bool Ready(const std::string& button) const {
    eng::GameObject* b = eng::GameObject::Find(button);
    return b && b->GetComponent<eng::Button>()->Interactable();
  }
  void ExpectHome(const std::string& name) const {
    eng::GameObject* b = eng::GameObject::FindAny(name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Parent(), ui_->pointAtkSkill.Get()) << name;
    EXPECT_EQ(b->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u) << name;
  }
  UIGamePlay* ui_ = nullptr;
  PlayerController* hero_ = nullptr;
};

TEST_F(SecondBattleTutorialTest, PointsAtTheSpecialWhenReadyThenAtTheSecondSkill) {
  engine_.StepSeconds(5);
  EXPECT_EQ(Overlays(), 0) << "the special attack starts locked: nothing to press yet";
  EXPECT_TRUE(ui_->btnPause->ActiveSelf());

  ASSERT_TRUE(StepUntil([this] { return Ready("btnSpecial"); }, 60));
  engine_.StepFrames(1);
  TutorialController* pointer = PointerOver("btnSpecial");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(Hint(pointer), "Special attack! It strikes every enemy");

  ASSERT_TRUE(Tap("btnSpecial"));
  EXPECT_EQ(G::Tutorial, 6);
  EXPECT_TRUE(G::isStop) << "the button's own job: the special attack holds the battle";
  ExpectHome("btnSpecial");
  engine_.StepSeconds(1);
  EXPECT_EQ(Overlays(), 0) << "nothing points during the hold";

  ASSERT_TRUE(StepUntil([] { return !G::isStop; }, 5));
  ASSERT_TRUE(StepUntil([] { return PointerOver("btnSkill2") != nullptr; }, 2));
  EXPECT_EQ(Hint(PointerOver("btnSkill2")), "Try your second skill");
  ASSERT_TRUE(StepUntil([this] { return !hero_->IsJumping() && !hero_->IsFalling() && !hero_->IsAttacking(); }, 3));

  ASSERT_TRUE(Tap("btnSkill2"));
  EXPECT_EQ(G::Tutorial, 10);
  EXPECT_TRUE(hero_->IsInSkill()) << "the button's own job: the second skill";
  ExpectHome("btnSkill2");
  engine_.StepSeconds(2);
  EXPECT_EQ(Overlays(), 0);
}

TEST_F(SecondBattleTutorialTest, NoPointerOverAStoppedGameOrADecidedBattle) {
  engine_.StepSeconds(1);  // the special attack is still locked: nothing points
  ASSERT_EQ(Overlays(), 0);
  G::Tutorial = 6;             // the second skill is ready at once...
  eng::Time::SetTimeScale(0);  // ...but a pause screen or an offer holds the game
  engine_.StepFrames(30);
  EXPECT_EQ(Overlays(), 0);
  eng::Time::SetTimeScale(1);
  engine_.StepFrames(2);
  EXPECT_NE(PointerOver("btnSkill2"), nullptr);
}

TEST_F(SecondBattleTutorialTest, NoPointerOnceTheBattleIsDecided) {
  engine_.StepSeconds(1);
  ui_->Win();
  G::Tutorial = 6;
  engine_.StepSeconds(1);
  EXPECT_EQ(Overlays(), 0);
  EXPECT_EQ(G::Tutorial, 6) << "the step waits for the next battle";
}

}  // namespace
