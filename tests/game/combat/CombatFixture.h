#pragma once
// A minimal headless battle world for combat scenarios: the ground (tag "Ground", top at y 0), a stand-in
// hero tagged "Player" and listed in GameManager::Allies that records what reaches it, an optional player's
// base, and a journal of the battle events. Enemies come from the real "Enemies/" templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "game/battle/units/EnemyController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "tests/game/combat/CombatStandIns.h"
#include "tests/support/GameTestBase.h"

// Hears the battle's events in order: "GetHit", "EnemyKiller", "MissionSystem:<id>", "MissionDaily:<id>",
// "GetCoin:<amount>".
class BattleEar : public eng::Component {
 public:
  struct Hit {
    eng::GameObject* unit;
    bool critical;
    int damage;
  };
  std::vector<std::string> journal;
  std::vector<Hit> hits;
  // Checked at every event: lets a test see what was already true when an event came.
  std::function<void(const std::string&)> onEvent;

  void OnEnable() override {
    for (const char* key : {"GetHit", "EnemyKiller", "MissionSystem", "MissionDaily", "GetCoin"})
      EventManager::RegisterListener(key, *this, &BattleEar::Heard);
  }
  void OnDisable() override {
    for (const char* key : {"GetHit", "EnemyKiller", "MissionSystem", "MissionDaily", "GetCoin"})
      EventManager::RemoveListener(key, *this, &BattleEar::Heard);
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (auto& j : journal) n += j == entry ? 1 : 0;
    return n;
  }

 private:
  void Heard(const EventParam& p) {
    std::string entry = p.key;
    if (p.key == "GetHit") hits.push_back({p.data.AsObject(), p.data2.ToBool(), p.data3.ToInt()});
    if (p.key == "MissionSystem" || p.key == "MissionDaily" || p.key == "GetCoin")
      entry += ":" + p.data.ToString();
    journal.push_back(entry);
    if (onEvent) onEvent(entry);
  }
};

class CombatFixture : public EngineTestBase {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  CombatFixture() : EngineTestBase(kDt, 11) {}

  void SetUp() override {
    HitJournal().clear();
    ground = &Floor("Ground", "Ground", {0, 0}, 60);
    ear = &eng::GameObject::Create("Ear").AddComponent<BattleEar>();
  }

  // A static slab whose top is at `top.y`, centred on `top.x`.
  eng::GameObject& Floor(const std::string& name, const std::string& tag, eng::Vec2 top, float width,
                         bool oneWay = false) {
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetTag(tag);
    o.SetLayer(eng::Layers::Platform);
    o.transform.SetPosition(top);
    eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
    box.SetSize({width, 0.4f});
    box.SetOffset({0, -0.2f});
    box.SetOneWay(oneWay);
    return o;
  }

  // The stand-in hero: placed by the test (kinematic), standing on its feet at `pos`.
  RecordingAlly& Hero(eng::Vec2 pos) {
    eng::GameObject& o = eng::GameObject::Create("Player");
    o.SetTag("Player");
    o.SetLayer(eng::Layers::Allies);
    o.transform.SetPosition(pos);
    o.AddComponent<eng::Body>().SetType(eng::BodyType::Kinematic);
    eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
    box.SetSize({0.6f, 1.3f});
    box.SetOffset({0, 0.65f});
    GameManager::Allies.emplace_back(&o);
    hero = &o.AddComponent<RecordingAlly>();
    return *hero;
  }

  RecordingAlly& House(eng::Vec2 pos) {
    eng::GameObject& o = eng::GameObject::Create("MyHouse");
    o.SetTag("MyHouse");
    o.SetLayer(eng::Layers::Allies);
    o.transform.SetPosition(pos);
    eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
    box.SetSize({1.8f, 2.2f});
    box.SetOffset({0, 1.1f});
    house = &o.AddComponent<RecordingAlly>();
    return *house;
  }

  // An enemy from its real template, set up as the spawner does.
  EnemyController& Enemy(int kind, eng::Vec2 pos) {
    eng::GameObject* o = eng::Assets::Instantiate("Enemies/" + std::to_string(kind), pos);
    EXPECT_NE(o, nullptr) << "no template for kind " << kind;
    EnemyController& e = *o->GetComponent<EnemyController>();
    e.InitParam(hero ? &hero->gameObject() : nullptr, house ? &house->gameObject() : nullptr);
    GameManager::AllEnemies.emplace_back(o);
    return e;
  }

  static eng::SkeletonAnim& Skeleton(EnemyController& e) { return *e.skeletonEnemy; }
  static eng::Vec2 Pos(const eng::Component& c) { return c.gameObject().transform.Position(); }
  static bool Alive(const eng::Ref<eng::GameObject>& r) { return r && !r->IsDestroyed(); }

  // Steps until pred holds (true) or `seconds` pass (false).
  template <class Pred> bool RunUntil(float seconds, Pred pred) {
    int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < frames; ++i) {
      engine.StepFrames(1);
      if (pred()) return true;
    }
    return false;
  }

  eng::Engine& engine = engine_;
  eng::GameObject* ground = nullptr;
  BattleEar* ear = nullptr;
  RecordingAlly* hero = nullptr;
  RecordingAlly* house = nullptr;
};
