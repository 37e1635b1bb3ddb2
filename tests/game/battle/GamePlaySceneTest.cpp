/*
 * Loads the real GamePlay scene and checks that its parts are wired to each other: HUD buttons to
 * the driver, the driver to the hero and bases, the camera to the narrowed field. Most tests set
 * the static GameManager values first, call Enter, and then look objects up by name, tag or type.
 * The last one goes in through StartStageDirect instead and waits for the scene to arrive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleLaunch.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"
#include "game/battle/SpawnEnemy.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/units/UnitController.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

class GamePlaySceneTest : public EngineTestBase {
 protected:
  GamePlaySceneTest() : EngineTestBase(1.f / 60.f, 5) { GameManager::Tutorial = 20; }
  // Takes the stage number as players count it, from 1, and stores the index one lower. The stage
  // has to be set before the scene loads, and so do stocks and coins that a test wants on the HUD,
  // because the tests read the labels straight after this call.
  void Enter(int stageNumber) {
    GameManager::stage = stageNumber - 1;
    eng::SceneManager::LoadScene("GamePlay");
    engine.StepFrames(2);  // activation, then the first frame
  }
  // Finds inactive objects too: the HUD test gets WarningRed and ImageWinLose through it and then
  // requires both to be switched off.
  static eng::GameObject* Find(const std::string& name) { return eng::GameObject::FindAny(name); }

  eng::Engine& engine = engine_;
};

TEST_F(GamePlaySceneTest, HudCarriesEveryNamedElement) {
  Enter(1);
  ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
  for (const char* name :
       {"UIGamePlay", "textStage", "textCount", "textCoin", "textGem", "IconHero", "btnItemSupport0", "btnItemSupport1",
        "btnItemSupport2", "textItemSupport0", "textItemSupport1", "textItemSupport2", "btnPause", "btnBooster", "point_red", "btnJump", "btnAtk", "btnGun",
        "btnSkill1", "btnSkill2", "btnSpecial", "Joytick", "WarningRed", "ImageWinLose", "UpperLeft", "UpperRight",
        "LowerRight", "pointAtkSkill", "pointMid", "systemBullet", "pointBg", "pointCanvasText", "SpawnEnemy",
        "MonsterHouse", "Player", "Main Camera", "AudioGamePlay", "LayerSkill1", "LayerSkill2", "LayerSummonMaster"})
    EXPECT_NE(Find(name), nullptr) << name;
  EXPECT_EQ(Find("point_red")->Parent(), Find("btnBooster"));
  EXPECT_EQ(Find("btnJump")->Parent(), Find("pointAtkSkill"));
  EXPECT_FALSE(Find("WarningRed")->ActiveSelf());
  EXPECT_FALSE(Find("ImageWinLose")->ActiveSelf());
}

TEST_F(GamePlaySceneTest, AnAllyCallFromTheStockFightsBesideTheHeroForThirtySeconds) {
  // The position in the stock matches the number in the button and label names, so the single item
  // here belongs to btnItemSupport2 and textItemSupport2.
  GameManager::itemSupport = {0, 0, 1};
  Enter(1);
  auto* count = Find("textItemSupport2")->GetComponent<eng::Text>();
  EXPECT_EQ(count->GetText(), "x1");
  eng::Button* call = Find("btnItemSupport2")->GetComponent<eng::Button>();
  ASSERT_TRUE(call->Click());
  EXPECT_EQ(GameManager::itemSupport[2], 0);
  EXPECT_EQ(count->GetText(), "x0");
  std::vector<UnitController*> allies = eng::FindObjectsOfType<UnitController>();
  ASSERT_EQ(allies.size(), 1u);
  const eng::GameObject* hero = Find("Player");
  EXPECT_NEAR(allies[0]->transform().Position().x, hero->transform.Position().x, 2);
  EXPECT_EQ(allies[0]->_UIGamePlay.Get(), eng::FindObjectOfType<UIGamePlay>());
  // Held through a Ref because the ally is expected to be destroyed further down, where a plain
  // pointer would dangle.
  eng::Ref<eng::GameObject> ally(allies[0]->gameObject());
  call->Click();  // the stock is empty
  EXPECT_EQ(eng::FindObjectsOfType<UnitController>().size(), 1u);
  // The two steps bracket the ally's 30 seconds: at 29.5 s it must still be there, at 31 s it must
  // be gone.
  engine.StepSeconds(29.5f);
  EXPECT_TRUE(ally && !ally->IsDestroyed());
  engine.StepSeconds(1.5f);
  EXPECT_FALSE(ally && !ally->IsDestroyed()) << "its 30 s are over";
}

TEST_F(GamePlaySceneTest, HudButtonsReachTheDriver) {
  GameManager::itemSupport = {2, 1};
  Enter(1);
  // A missing object, an object without a button and a click that is not taken all come back as
  // false, so one assertion covers the three.
  auto click = [](const char* name) {
    eng::GameObject* o = eng::GameObject::FindAny(name);
    eng::Button* b = o ? o->GetComponent<eng::Button>() : nullptr;
    return b && b->Click();
  };
  ASSERT_TRUE(click("btnItemSupport0"));
  EXPECT_EQ(GameManager::itemSupport[0], 1);
  EXPECT_EQ(Find("textItemSupport0")->GetComponent<eng::Text>()->GetText(), "x1");
  engine.StepSeconds(1);  // the hero has landed
  ASSERT_TRUE(click("btnJump"));
  EXPECT_EQ(eng::FindObjectOfType<PlayerController>()->countJump(), 1);
  ASSERT_TRUE(click("btnPause"));
  // The panel and the frozen clock are checked only when the pause template is registered. Without
  // it the test asks only that the click is taken.
  if (eng::Assets::HasTemplate("UIGamePlay/systemPause")) {
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_FALSE(Find("pointMid")->Children().empty());
  }
}

TEST_F(GamePlaySceneTest, SetsUpTheStage) {
  // Set before entering, so that the coin label proves it was filled from the run's total and not
  // from a default.
  GameManager::totalCoin = 777;
  Enter(1);
  UIGamePlay* ui = eng::FindObjectOfType<UIGamePlay>();
  ASSERT_NE(ui, nullptr);
  // The driver cleared the lists before the hero listed itself.
  ASSERT_EQ(GameManager::Allies.size(), 1u);
  EXPECT_EQ(GameManager::Allies[0].Get(), Find("Player"));
  EXPECT_TRUE(GameManager::isMSGamePlay);
  EXPECT_EQ(ui->textCoin->GetText(), "777");
  // Stage 1: forest background under pointBg, the kill line, no player's base.
  ASSERT_EQ(Find("pointBg")->Children().size(), 1u);
  EXPECT_EQ(Find("pointBg")->Children()[0]->Name(), "bgForest");
  EXPECT_EQ(BattleRecord::Get().missionLine, eng::FindObjectOfType<SpawnEnemy>()->MissionLine());
  engine.StepFrames(1);
  EXPECT_EQ(eng::GameObject::FindWithTag("MyHouse"), nullptr);
  EXPECT_FLOAT_EQ(eng::Camera::Main()->OrthographicSize(), 5.4f);
  EXPECT_FLOAT_EQ(eng::FindObjectOfType<MonsterHouse>()->healthMaxHouse, 5000);
}

TEST_F(GamePlaySceneTest, DefenceStageKeepsTheBaseAndNarrowsTheView) {
  Enter(3);
  engine.StepFrames(1);
  MyHouse* house = eng::FindObjectOfType<MyHouse>();
  ASSERT_NE(house, nullptr);
  EXPECT_FLOAT_EQ(house->healthMaxHouse, 2500);
  EXPECT_EQ(Find("pointBg")->Children()[0]->Name(), "bgForestDefense");
  eng::CameraRig* rig = eng::CameraRig::Main();
  ASSERT_NE(rig, nullptr);
  // The narrowed room is one view wide: the view stands still with the player's base at its left edge.
  EXPECT_NEAR(rig->Room(0).w, 2 * rig->ViewHalfSize().x, 1e-3f);
  engine.StepFrames(1);
  eng::Rect seen = eng::Camera::Main()->VisibleWorldRect();
  // The view must reach at least one unit left of the base's position, and on the right past 8,
  // the furthest the hero may walk.
  EXPECT_LE(seen.x, house->transform().Position().x - 1);
  EXPECT_GE(seen.x + seen.w, 8.5f);
  EXPECT_FLOAT_EQ(eng::FindObjectOfType<PlayerController>()->maxClamp, 8);
}

TEST_F(GamePlaySceneTest, FieldIsSolidWhereTheFightersWalk) {
  Enter(1);
  int platforms = 0;
  // Layer and collider are both required of each platform, and the name is printed so that a
  // failure points at the one that is wrong.
  for (eng::GameObject* p : eng::GameObject::FindAllWithTag("Platform")) {
    EXPECT_EQ(p->Layer(), eng::Layers::Platform) << p->Name();
    EXPECT_NE(p->GetComponent<eng::BoxCollider>(), nullptr) << p->Name();
    ++platforms;
  }
  EXPECT_GE(platforms, 4);  // the ground and platforms at several heights
  ASSERT_NE(eng::GameObject::FindWithTag("Ground"), nullptr);
  EXPECT_EQ(eng::GameObject::FindWithTag("Ground")->Layer(), eng::Layers::Platform);
  // The hero drops onto the ground and stays on it.
  engine.StepSeconds(1.5f);
  eng::GameObject* hero = Find("Player");
  // The hero must rest within 0.1 of height -1. The health check then rules out a hero that lies
  // there dead.
  EXPECT_NEAR(hero->transform.Position().y, -1, 0.1f);
  EXPECT_GT(eng::FindObjectOfType<PlayerController>()->currentHealth, 0);
}

TEST_F(GamePlaySceneTest, BattleRunsWithWhateverPartsExist) {
  // Whether or not enemies, pet and outcome screens are in this build, a battle runs and can be ended.
  GameManager::idPet = 0;
  // Stage 5 is a boss stage, and eight seconds take it past the boss's release at five.
  Enter(5);
  engine.StepSeconds(8);
  UIGamePlay* ui = eng::FindObjectOfType<UIGamePlay>();
  ui->Win();
  // Elsewhere 4.1 s is enough for the outcome screen to come up, so 4.5 s leaves it at least the
  // 0.4 s asked for below.
  engine.StepSeconds(4.5f);
  EXPECT_EQ(BattleRecord::Get().outcome, "win");
  EXPECT_TRUE(BattleLaunch::BattleOutcomeShownFor(0.4f));
  nlohmann::json r = BattleLaunch::BattleReport(0);
  EXPECT_EQ(r["mission"], "boss");
  EXPECT_EQ(r["stage"], 5);
}

TEST_F(GamePlaySceneTest, DirectStartEntersTheBattle) {
  ASSERT_TRUE(BattleLaunch::StartStageDirect(4));
  engine.StepSeconds(3);
  // Loading has no fixed length here, so the scene name is polled frame by frame. The limit of 600
  // frames turns a load that never finishes into a failed check instead of an endless loop.
  for (int i = 0; i < 600 && eng::SceneManager::ActiveSceneName() != "GamePlay"; ++i) engine.StepFrames(1);
  EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
  EXPECT_EQ(GameManager::stage, 3);
  EXPECT_EQ(BattleLaunch::BattleReport(0)["mission"], "coin");
}

}  // namespace
