// The first battle's guided steps in the real battle scene, pressed with taps where the pointer shows: each
// press does the button's own job and moves the pointer on; the double-jump pointer holds the game until it
// is pressed; the gun step brings three enemies and the skill step hands the battle to the kill mission.
#include <set>

#include "game/battle/SpawnEnemy.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/hero/PlayerController.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

class FirstBattleTutorialTest : public TutorialFixture {
 protected:
  void SetUp() override {
    EnterBattle(0);
    ui_ = eng::FindObjectOfType<UIGamePlay>();
    hero_ = eng::FindObjectOfType<PlayerController>();
    spawner_ = eng::FindObjectOfType<SpawnEnemy>();
    ASSERT_TRUE(ui_ && hero_ && spawner_);
  }
  bool Landed() const { return !hero_->IsJumping() && !hero_->IsFalling(); }
  static std::set<eng::GameObject*> Enemies() {
    std::set<eng::GameObject*> out;
    for (auto& e : G::AllEnemies)
      if (e) out.insert(e.Get());
    return out;
  }
  // The button sits in the battle's button group again, with no tutorial listener left on it.
  void ExpectHome(const eng::Ref<eng::GameObject>& button) const {
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Parent(), ui_->pointAtkSkill.Get()) << button->Name();
    EXPECT_EQ(button->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u) << button->Name();
  }

  UIGamePlay* ui_ = nullptr;
  PlayerController* hero_ = nullptr;
  SpawnEnemy* spawner_ = nullptr;
};

TEST_F(FirstBattleTutorialTest, TapsOnThePointedButtonsWalkTheStepsAndHandOverToTheKillMission) {
  // The battle opens on the jump pointer, with nothing released and the pause button away.
  TutorialController* pointer = PointerOver("btnJump");
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->isStart);
  EXPECT_EQ(pointer->_UIGamePlay.Get(), ui_);
  EXPECT_EQ(Hint(pointer), "Tap to jump");
  EXPECT_EQ(G::TutorialNoSave, 3);
  EXPECT_FALSE(ui_->btnPause->ActiveSelf());
  engine_.StepSeconds(3);
  EXPECT_TRUE(G::AllEnemies.empty()) << "the spawner waits for the tutorial";
  ASSERT_TRUE(Landed());

  // The shade holds every other touch: the attack button under it does nothing.
  ASSERT_TRUE(Tap("btnAtk"));
  EXPECT_FALSE(hero_->IsAttackRequested() || hero_->IsAttacking());
  EXPECT_EQ(PointerOver("btnJump"), pointer);

  // Jump.
  ASSERT_TRUE(Tap("btnJump"));
  EXPECT_EQ(hero_->countJump(), 1) << "the press makes the hero jump";
  EXPECT_EQ(G::TutorialNoSave, 4);
  ExpectHome(ui_->btnJump);
  engine_.StepFrames(1);
  EXPECT_EQ(Overlays(), 0);

  // Half a second later the game stops on the double-jump pointer, and stays stopped.
  engine_.StepSeconds(0.5f);
  pointer = PointerOver("btnJump");
  ASSERT_NE(pointer, nullptr) << "the double-jump pointer";
  EXPECT_EQ(Hint(pointer), "Tap again in the air for a double jump");
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  const eng::Vec2 held = hero_->gameObject().transform.Position();
  engine_.StepSeconds(1);
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_EQ(hero_->gameObject().transform.Position().y, held.y) << "nothing moves while the game is stopped";

  // The double jump restarts the game and brings one enemy 3 to the right of the hero.
  ASSERT_TRUE(Tap("btnJump"));
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_EQ(hero_->countJump(), 2);
  EXPECT_EQ(G::TutorialNoSave, 5);
  ASSERT_EQ(G::AllEnemies.size(), 1u);
  EXPECT_NEAR(G::AllEnemies[0]->transform.Position().x - hero_->gameObject().transform.Position().x, 3, 0.3f);
  ASSERT_NE(PointerOver("btnAtk"), nullptr);
  EXPECT_EQ(Hint(PointerOver("btnAtk")), "Tap to strike with your sword");

  // Attack (on the ground: the hero does not strike in the air).
  ASSERT_TRUE(StepUntil([this] { return Landed(); }, 3));
  ASSERT_TRUE(Tap("btnAtk"));
  EXPECT_TRUE(hero_->IsAttackRequested() || hero_->IsAttacking());
  EXPECT_EQ(G::TutorialNoSave, 6);
  ExpectHome(ui_->btnAtk);
  ASSERT_NE(PointerOver("btnGun"), nullptr);

  // Gun: three more enemies, 0.2 s apart, 4 to 5 to the right of the hero.
  ASSERT_TRUE(StepUntil([this] { return Landed() && !hero_->IsAttacking(); }, 3));
  const std::set<eng::GameObject*> before = Enemies();
  ASSERT_TRUE(Tap("btnGun"));
  EXPECT_TRUE(hero_->IsGunForm()) << "the press takes the gun";
  EXPECT_EQ(G::TutorialNoSave, 7);
  ExpectHome(ui_->btnGun);
  ASSERT_NE(PointerOver("btnSkill1"), nullptr);
  engine_.StepSeconds(0.7f);
  int fresh = 0;
  const float heroX = hero_->gameObject().transform.Position().x;
  for (eng::GameObject* e : Enemies()) {
    if (before.count(e)) continue;
    ++fresh;
    EXPECT_GT(e->transform.Position().x - heroX, 3.f);
    EXPECT_LT(e->transform.Position().x - heroX, 5.5f);
  }
  EXPECT_EQ(fresh, 3);
  EXPECT_EQ(spawner_->countEnemyInstance, 0) << "the kill mission has not started yet";

  // Skill 1 hands the battle to the kill mission; the pause button stays away.
  ASSERT_TRUE(StepUntil([this] { return Landed() && !hero_->IsAttacking() && !hero_->IsGunning(); }, 3));
  ASSERT_TRUE(Tap("btnSkill1"));
  EXPECT_TRUE(hero_->IsInSkill()) << "the press uses the skill";
  ExpectHome(ui_->btnSkill1);
  engine_.StepFrames(1);
  EXPECT_EQ(Overlays(), 0);
  engine_.StepSeconds(5);
  EXPECT_GE(spawner_->countEnemyInstance, 2) << "the spawner releases the kill mission's enemies";
  EXPECT_FALSE(ui_->btnPause->ActiveSelf());
  EXPECT_EQ(G::Tutorial, 0) << "only the win moves the saved step on";
}

}  // namespace

// A first battle that did not come through the map and its window (a direct start, or a replay after losing
// it half-way) still begins at the jump.
class FirstBattleEntryTest : public TutorialFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FirstBattleEntryTest, BeginsAtTheJumpWhateverTheSubStep) {
  G::TutorialNoSave = GetParam();
  EnterBattle(0);
  ASSERT_NE(PointerOver("btnJump"), nullptr);
  EXPECT_EQ(G::TutorialNoSave, 3);
  engine_.StepSeconds(1);  // the start panel's fade
  ASSERT_TRUE(Tap("btnJump"));
  EXPECT_EQ(G::TutorialNoSave, 4);
  engine_.StepSeconds(0.6f);
  EXPECT_NE(PointerOver("btnJump"), nullptr) << "on to the double jump";
  EXPECT_EQ(eng::Time::TimeScale(), 0);
}

INSTANTIATE_TEST_SUITE_P(SubSteps, FirstBattleEntryTest, ::testing::Values(0, 2, 7));
