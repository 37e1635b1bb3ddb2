// The hero in the real battle scene, played from the keyboard and the on-screen buttons: run, double-jump onto a
// platform, the sword combo, the gun, both skills, the fight against the enemies that come, and the special
// attack once it unlocks 50 s in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/hero/Special.h"
#include "game/battle/units/EnemyController.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

class HeroBattleScenario : public HeroTestBase {
 protected:
  void SetUp() override {
    GameManager::Tutorial = 10;
    GameManager::stage = 2;  // stage 3 defends the base for 90 s, so the battle is still on at 50 s
    GameManager::levelHero[0] = 10;
    eng::SceneManager::LoadScene("GamePlay");
    engine.StepSeconds(1);
    hero = eng::FindObjectOfType<PlayerController>();
    ASSERT_NE(hero, nullptr);
  }

  eng::Input& In() { return engine.Service<eng::Input>(); }
  // A key press puts a finger on its button in the next frame and lifts it a frame later: the click lands
  // in the third frame.
  void Tap(const std::string& key) {
    In().InjectKey(key, true);
    engine.StepFrames(1);
    In().InjectKey(key, false);
    engine.StepFrames(2);
  }
  std::vector<std::string> Hold(const std::string& key, float seconds) {
    In().InjectKey(key, true);
    std::vector<std::string> seen;
    for (float t = 0; t < seconds; t += 0.02f) {
      engine.StepFrames(1);
      if (seen.empty() || seen.back() != hero->CurrentAnimation()) seen.push_back(hero->CurrentAnimation());
    }
    In().InjectKey(key, false);
    engine.StepFrames(1);
    return seen;
  }
  eng::Vec2 Pos() const { return hero->gameObject().transform.Position(); }
  eng::Vec2 CentreOf(const std::string& name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    EXPECT_NE(o, nullptr) << name;
    auto r = o ? eng::UiSystem::ScreenRect(*o) : std::nullopt;
    return r ? r->Center() : eng::Vec2{};
  }
  static bool Has(const std::vector<std::string>& seen, const std::string& a) {
    return std::find(seen.begin(), seen.end(), a) != seen.end();
  }
  eng::Button* ButtonNamed(const std::string& name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    return o ? o->GetComponent<eng::Button>() : nullptr;
  }
  // Walks to the nearest enemy and keeps the attack key down while one is in reach.
  void Fight(float seconds) {
    for (float t = 0; t < seconds && !hero->IsDead(); t += 0.02f) {
      eng::GameObject* nearest = nullptr;
      float best = 1e9f;
      for (auto& e : GameManager::AllEnemies)
        if (eng::GameObject* o = e.Get())
          if (float d = std::fabs(o->transform.Position().x - Pos().x); d < best) {
            best = d;
            nearest = o;
          }
      const bool right = !nearest || nearest->transform.Position().x > Pos().x;
      const bool walk = nearest && (best > 2.5f || right != hero->isright());
      In().InjectKey("Right", walk && right);
      In().InjectKey("Left", walk && !right);
      In().InjectKey("J", nearest && !walk);
      engine.StepFrames(1);
    }
    for (const char* k : {"Right", "Left", "J"}) In().InjectKey(k, false);
    engine.StepFrames(2);
  }

  PlayerController* hero = nullptr;
};

TEST_F(HeroBattleScenario, AHeroCanPlayAWholeBattleWithTheKeysAndTheButtons) {
  ASSERT_TRUE(hero->_UIGamePlay);
  ASSERT_TRUE(hero->_skill);
  ASSERT_TRUE(hero->_BarHp);
  ASSERT_TRUE(hero->systemBullet);
  EXPECT_FALSE(hero->systemBullet->ActiveSelf());
  EXPECT_FLOAT_EQ(hero->healthMax, 420 + 80 * 9);

  // Run right with the arrow key (the joystick's keyboard drive).
  const float x0 = Pos().x;
  const auto run = Hold("Right", 0.4f);
  EXPECT_TRUE(Has(run, "run"));
  EXPECT_GT(Pos().x, x0 + 1);

  // Double-jump onto the low platform above the player's side (top 0.6, centre x -3.5).
  engine.StepSeconds(0.3f);
  ASSERT_NEAR(Pos().x, -3.5f, 1.3f);
  Tap("Space");
  engine.StepSeconds(0.25f);
  Tap("Space");
  engine.StepSeconds(1.2f);
  EXPECT_NEAR(Pos().y, 0.6f, 0.05f);
  EXPECT_EQ(hero->countJump(), 0);

  // The sword combo with J held.
  const auto combo = Hold("J", 1.2f);
  EXPECT_TRUE(Has(combo, "attack1") && Has(combo, "attack2") && Has(combo, "attack3"))
      << ::testing::PrintToString(combo);
  engine.StepSeconds(1.5f);  // a lunge may carry the hero off the platform: let it land

  // The gun by a finger held on the on-screen gun button.
  const int bullets = hero->_EffectPLayer->countBullet;
  const eng::Vec2 gun = CentreOf("btnGun");
  In().InjectFingerDown(0, gun);
  engine.StepSeconds(1);
  In().InjectFingerUp(0, gun);
  engine.StepSeconds(0.5f);
  EXPECT_TRUE(hero->IsGunForm());
  EXPECT_TRUE(hero->systemBullet->ActiveSelf());
  EXPECT_LE(hero->_EffectPLayer->countBullet, bullets - 2);

  // Both skills, each starting its cooldown.
  Tap("U");
  EXPECT_EQ(hero->CurrentAnimation(), "skill1");
  EXPECT_FALSE(hero->IsGunForm());
  EXPECT_FALSE(ButtonNamed("btnSkill1")->Interactable());
  engine.StepSeconds(1.2f);
  Tap("I");
  EXPECT_EQ(hero->CurrentAnimation(), "skill2");
  EXPECT_FALSE(ButtonNamed("btnSkill2")->Interactable());
  engine.StepSeconds(1.3f);
  EXPECT_FALSE(ButtonNamed("btnSpecial")->Interactable());  // the special is still locked

  // Fight what comes until the special unlocks.
  Fight(52 - eng::Time::TimeSinceLevelLoad());
  ASSERT_FALSE(hero->IsDead());
  EXPECT_GT(BattleRecord::Get().kills, 0);
  ASSERT_TRUE(ButtonNamed("btnSpecial")->Interactable());

  // The special attack: the battle holds, the swipes fire, and every enemy falls when it ends.
  Tap("L");
  EXPECT_TRUE(GameManager::isStop);
  Special* layer = eng::FindObjectOfType<Special>();
  ASSERT_NE(layer, nullptr);
  eng::Vec2 p{300, 300};
  In().InjectFingerDown(0, p);
  for (int i = 0; i < 40; ++i) {
    p += eng::Vec2{14, 3};
    In().InjectFingerMove(0, p);
    engine.StepFrames(1);
  }
  EXPECT_GT(layer->count, 3);
  In().InjectFingerUp(0, p);
  engine.StepSeconds(2.4f);
  const std::vector<eng::Ref<eng::GameObject>> present = GameManager::AllEnemies;
  ASSERT_FALSE(present.empty());
  engine.StepSeconds(0.3f);
  EXPECT_FALSE(GameManager::isStop);
  for (auto& e : present) {
    EnemyController* enemy = e ? e->GetComponent<EnemyController>() : nullptr;
    EXPECT_TRUE(!enemy || enemy->isDeath);
  }
  EXPECT_FALSE(ButtonNamed("btnSpecial")->Interactable());  // cooling down again
  EXPECT_FALSE(hero->IsDead());
}

}  // namespace
