/*
 * Lets tests run the real HUD driver, spawner and bases against fakes that record what was asked
 * of them. Build creates and wires the objects, the tests step the engine, and enemies made from
 * the registered templates write to the journal through g_journal. Dying enemies remove themselves
 * from GameManager::AllEnemies, which Alive and KillAll read. Since GameManager holds static
 * state, ClearScene must come between two Build calls in one case.
 */
#pragma once
// A small battle world built by hand: a HUD with the driver and its texts, a spawner, both bases and a
// stand-in hero; enemies are stand-ins created from "TestEnemies/<type>" that die when their health runs out.
// Each case gets its own headless engine, a fresh profile and the tutorial already done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"
#include "game/battle/SpawnEnemy.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/EnemyHitReceiver.h"
#include "game/battle/ports/EnemyPort.h"
#include "game/battle/ports/HeroPort.h"
#include "game/battle/ports/SkillBarPort.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace battle_test {

// What the stand-in enemies and hero did, in order.
struct Journal {
  // The three released lists grow together: the same index in each describes the same enemy.
  std::vector<double> releasedAt;  // game time of each enemy creation
  std::vector<int> releasedType;
  std::vector<eng::Vec2> releasedPos;
  std::vector<std::string> calls;  // calls on the hero and the skill bar
};
// Points at the running case's journal, for components that have no link to the fixture. It is
// null outside a case, and recording is then skipped.
inline Journal* g_journal = nullptr;

inline void Note(const std::string& call) {
  if (g_journal) g_journal->calls.push_back(call);
}

// Takes damage and dies once, but never attacks; Buff and InitParam do nothing.
class FakeEnemy : public eng::Component, public EnemyHitReceiver, public EnemyPort {
 public:
  int type = 0;
  int health = 1000;
  int hits = 0;
  float maxClamp = 16.5f;
  bool dead = false;
  void OnCreate() override {
    if (!g_journal) return;
    g_journal->releasedAt.push_back(eng::Time::Now());
    g_journal->releasedType.push_back(type);
    g_journal->releasedPos.push_back(gameObject().transform.Position());
  }
  void get_hitPlayer(int damage, bool) override {
    // Hits are counted even after death, while the dead flag keeps Die from running twice: the
    // object stays until the end of the frame and can be hit again.
    ++hits;
    health -= damage;
    if (health <= 0 && !dead) Die();
  }
  void Buff(int) override {}
  void InitParam(eng::GameObject*, eng::GameObject*) override {}
  void SetMaxClamp(float x) override { maxClamp = x; }
  void Die() {
    // Set before the event, so a listener that hits this enemy again cannot start a second death.
    // Listeners still find the enemy in AllEnemies, as it is removed only afterwards.
    dead = true;
    EventManager::TriggerEvent("EnemyKiller");
    std::erase_if(GameManager::AllEnemies, [this](auto& r) { return r.Get() == &gameObject(); });
    eng::Destroy(gameObject());
  }
};

// Keeps health as plain numbers and has no death: damage can take currentHealth below zero.
class FakeHero : public eng::Component, public AllyHitReceiver, public HeroPort {
 public:
  float healthMax = 1000;
  float currentHealth = 1000;
  void get_hitEnemy(int damage) override { currentHealth -= static_cast<float>(damage); }
  void Buff(int amount) override {
    // Healing stops at healthMax, but the note holds the amount asked for: 900 plus 200 gives 1000
    // and "Buff 200".
    currentHealth = std::min(healthMax, currentHealth + static_cast<float>(amount));
    Note("Buff " + std::to_string(amount));
  }
  void BuffMana() override { Note("BuffMana"); }
  // True from a fifth of full health upwards: 200 of 1000 passes, 199 does not.
  bool checkHp() const override { return currentHealth / healthMax >= 0.2f; }
  float Health() const override { return currentHealth; }
  float HealthMax() const override { return healthMax; }
  bool InSkill() const override { return inSkill; }
  bool inSkill = false;
  void changePlayerSDASword(int id) override { Note("Sword " + std::to_string(id)); }
  void changePlayerSDAGun(int id) override { Note("Gun " + std::to_string(id)); }
  float MaxClamp() const override { return 16.5f; }
  // The note drops the fraction, so 16.5 is recorded as "HeroClamp 16".
  void SetMaxClamp(float x) override { Note("HeroClamp " + std::to_string(static_cast<int>(x))); }
  void Press(Button) override {}
};

class FakeSkillBar : public eng::Component, public SkillBarPort {
 public:
  void CooldownSummonMaster() override { Note("CooldownSummon"); }
};

inline void RegisterFakeEnemies() {
  // Types run from 0 to 18, which includes the bosses 12 and 18 that the base tests expect.
  for (int type = 0; type < 19; ++type)
    eng::Assets::RegisterTemplate("TestEnemies/" + std::to_string(type), [type](eng::GameObject& root) {
      root.SetTag("Enemy");
      // type is set after AddComponent returns, yet OnCreate records it, so the component must
      // wake only once this template function is done.
      root.AddComponent<FakeEnemy>().type = type;
    });
}

class BattleTest : public EngineTestBase {
 protected:
  BattleTest() : EngineTestBase(0.01f, 11) {
    GameManager::Tutorial = 20;
    RegisterFakeEnemies();
    g_journal = &journal;
  }
  // Cleared before the journal member goes, because the base class's engine outlives it and its
  // components could still call Note.
  ~BattleTest() override { g_journal = nullptr; }

  // Builds the battle of a stage index; the components wake together, as with a scene.
  void Build(int stageIndex, bool withMonsterHouse = true) {
    // Set before any component exists, so each one wakes with the right stage.
    GameManager::stage = stageIndex;
    // Lives until Build returns, so the links assigned below are in place before the components
    // wake. Without it they could wake half wired.
    eng::ConstructionScope scope;
    eng::GameObject& camObj = eng::GameObject::Create("Main Camera");
    camera = &camObj.AddComponent<eng::Camera>();
    rig = &camObj.AddComponent<eng::CameraRig>();
    rig->SetRooms({eng::Rect{-9.5f, -1.6f, 28, 6}});

    hero = &eng::GameObject::Create("Player");
    hero->SetTag("Player");
    fakeHero = &hero->AddComponent<FakeHero>();

    eng::GameObject& canvasObj = eng::GameObject::CreateUi("Canvas", nullptr);
    canvasObj.AddComponent<eng::Canvas>();
    eng::GameObject& hudObj = eng::GameObject::CreateUi("UIGamePlay", &canvasObj);
    hudObj.rect.Stretch();
    ui = &hudObj.AddComponent<UIGamePlay>();
    hudObj.AddComponent<FakeSkillBar>();
    auto text = [&](const char* name) { return &eng::GameObject::CreateUi(name, &hudObj).AddComponent<eng::Text>(); };
    auto child = [&](const char* name) { return &eng::GameObject::CreateUi(name, &hudObj); };
    ui->textStage = text("textStage");
    ui->textCoin = text("textCoin");
    ui->textGem = text("textGem");
    ui->textItemSupport = {text("textItem0"), text("textItem1")};
    ui->UpperRight = child("UpperRight");
    ui->LowerRight = child("LowerRight");
    ui->UpperLeft = child("UpperLeft");
    ui->WarningRed = child("WarningRed");
    ui->Joytick = child("Joytick");
    ui->btnBooster = child("btnBooster");
    eng::GameObject::CreateUi("point_red", ui->btnBooster.Get());
    ui->btnPause = child("btnPause");
    ui->pointMid = child("pointMid");
    ui->pointBg = &eng::GameObject::Create("pointBg");
    ui->pointCanvasText = &eng::GameObject::Create("pointCanvasText");
    eng::GameObject& banner = *child("ImageWinLose");
    ui->ImageWinLose = &banner.AddComponent<eng::Image>();
    banner.SetActive(false);
    ui->_PlayerCon = hero;

    eng::GameObject& spawnerObj = eng::GameObject::Create("SpawnEnemy");
    spawner = &spawnerObj.AddComponent<SpawnEnemy>();
    spawner->enemyAssetPrefix = "TestEnemies/";
    spawner->_Player = hero;
    spawner->_CamRoom = rig;
    spawner->textCount = text("textCount");
    ui->_SpawnEnemy = spawner;

    eng::GameObject& myHouseObj = eng::GameObject::Create("MyHouse");
    myHouseObj.SetTag("MyHouse");
    myHouse = &myHouseObj.AddComponent<MyHouse>();
    spawner->_MyHouse = myHouseObj;

    // Without a monster base the monsterHouse pointer is left as it was, which is null in a case's
    // first Build.
    if (withMonsterHouse) {
      eng::GameObject& monsterObj = eng::GameObject::Create("MonsterHouse");
      monsterObj.SetTag("MonsterHouse");
      monsterHouse = &monsterObj.AddComponent<MonsterHouse>();
      monsterHouse->_SpawnEnemy = spawner;
    }
  }

  // Ends the battle built so far (its objects go at the end of the next frame).
  void ClearScene() {
    // Holds its own list of the roots, so destroying objects does not disturb the loop.
    auto roots = eng::SceneManager::ActiveScene().Roots();
    for (auto* r : roots) eng::Destroy(*r);
    engine.StepFrames(1);
    // Reset only after the frame that removes the old objects, so nothing they do in it carries
    // over into the next battle.
    GameManager::ResetRun();
    eng::Time::SetTimeScale(1);
  }

  void Step(float seconds) { engine.StepSeconds(seconds); }
  // Steps frame by frame until pred holds or `limit` seconds of game time have passed; true if it held.
  template <class Pred>
  bool StepUntil(Pred pred, float limit) {
    // pred is tested before the first step, so a condition that already holds costs no frame. The
    // time check comes after it, so the wait can run slightly past the limit.
    double end = eng::Time::Now() + limit;
    while (!pred()) {
      if (eng::Time::Now() > end) return false;
      engine.Step(engine.Config().fixedFrameDt);
    }
    return true;
  }

  static int Alive() {
    int n = 0;
    // Skips empty references and enemies already marked destroyed but not yet gone.
    for (auto& e : GameManager::AllEnemies) n += (e && !e->IsDestroyed()) ? 1 : 0;
    return n;
  }
  // Kills every listed enemy now.
  static void KillAll() {
    // A copy, because each death erases an entry from AllEnemies during the loop.
    auto list = GameManager::AllEnemies;
    for (auto& e : list)
      if (e)
        if (auto* f = e->GetComponent<FakeEnemy>()) f->get_hitPlayer(1 << 30, false);
  }
  static std::string Term(const char* key) { return eng::Localization::Global().Get(key); }

  eng::Engine& engine = engine_;
  Journal journal;
  // Filled by Build and owned by the scene; after ClearScene they must not be used until the next
  // Build.
  eng::Camera* camera = nullptr;
  eng::CameraRig* rig = nullptr;
  eng::GameObject* hero = nullptr;
  FakeHero* fakeHero = nullptr;
  UIGamePlay* ui = nullptr;
  SpawnEnemy* spawner = nullptr;
  MyHouse* myHouse = nullptr;
  MonsterHouse* monsterHouse = nullptr;
};

}  // namespace battle_test
