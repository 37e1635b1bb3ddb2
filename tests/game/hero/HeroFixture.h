#pragma once
// A small battle field for the hero: a solid ground whose top is y = -1, one one-way platform, a battle driver,
// the hero built from its template with a health bar and a skill bar, and stand-in enemies that record the hits
// the hero's attacks hand them.
#include <string>
#include <vector>

#include "content/templates/hero/HeroHud.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/combat/EnemyHitReceiver.h"
#include "game/battle/hero/ButtonAttackGunController.h"
#include "game/battle/hero/BarHpController.h"
#include "game/battle/hero/EffectAttackPlayer.h"
#include "game/battle/hero/EffectPlayerController.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/hero/SkillUIController.h"
#include "game/core/EventManager.h"
#include "tests/game/hero/HeroTestBase.h"

// Records every hit; never dies.
class StandInEnemy : public eng::Component, public EnemyHitReceiver {
 public:
  void get_hitPlayer(int damage, bool isBullet) override { hits.push_back({damage, isBullet}); }
  void Buff(int) override {}
  struct Hit {
    int damage;
    bool isBullet;
  };
  std::vector<Hit> hits;
};

// Keeps the "GetHitEnemy" reports.
class HitEventRecorder : public eng::Component {
 public:
  void On(const EventParam& p) { events.push_back(p); }
  std::vector<EventParam> events;
};

class HeroFixture : public HeroTestBase {
 protected:
  static constexpr float kGroundTop = -1;
  static constexpr float kPlatformTop = 1.5f;  // 2.5 above the ground, as high as the battle's highest

  void SetUp() override {
    GameManager::Tutorial = 10;  // past the guided first battle
    eng::GameObject& ground = eng::GameObject::Create("Ground");
    ground.SetTag("Platform");
    ground.SetLayer(eng::Layers::Platform);
    ground.transform.SetPosition({4, kGroundTop});
    auto& g = ground.AddComponent<eng::BoxCollider>();
    g.SetSize({40, 1});
    g.SetOffset({0, -0.5f});

    eng::GameObject& plat = eng::GameObject::Create("Platform1");
    plat.SetTag("Platform");
    plat.SetLayer(eng::Layers::Platform);
    plat.transform.SetPosition({platformX, kPlatformTop});
    auto& p = plat.AddComponent<eng::BoxCollider>();
    p.SetSize({3, 0.3f});
    p.SetOffset({0, -0.15f});
    p.SetOneWay(true);

    eng::GameObject& hud = eng::GameObject::Create("UIGamePlay");
    ui = &hud.AddComponent<UIGamePlay>();
    skills = &hud.AddComponent<SkillUIController>();
    skills->btnSkill1 = eng::Ref<eng::Button>(MakeButton("btnSkill1"));
    skills->btnSkill2 = eng::Ref<eng::Button>(MakeButton("btnSkill2"));
    skills->btnSummonMaster = eng::Ref<eng::Button>(MakeButton("btnSpecial"));

    eng::GameObject* made = eng::Assets::Instantiate(HeroHud::kHeroTemplate, HeroHud::kHeroStart);
    hero = made ? made->GetComponent<PlayerController>() : nullptr;
    ASSERT_NE(hero, nullptr);
    eff = hero->_EffectPLayer.Get();
    hero->_UIGamePlay = eng::Ref<UIGamePlay>(ui);
    hero->_skill = eng::Ref<SkillUIController>(skills);
    eng::GameObject& barObj = Ui("BarHp");
    bar = &barObj.AddComponent<BarHpController>();
    bar->clipHP = eng::Ref<eng::Image>(Ui("clipHP", {}, {100, 10}, &barObj).AddComponent<eng::Image>());
    hero->_BarHp = eng::Ref<BarHpController>(bar);
    ui->_PlayerCon = eng::Ref<eng::GameObject>(hero->gameObject());

    hitEvents = &eng::GameObject::Create("Recorder").AddComponent<HitEventRecorder>();
    EventManager::RegisterListener("GetHitEnemy", *hitEvents, &HitEventRecorder::On);
    engine.StepSeconds(0.3f);  // wake, drop onto the ground and land
  }

  StandInEnemy& Enemy(eng::Vec2 at) {
    eng::GameObject& o = eng::GameObject::Create("Enemy");
    o.SetTag("Enemy");
    o.transform.SetPosition(at);
    GameManager::AllEnemies.emplace_back(&o);
    return o.AddComponent<StandInEnemy>();
  }

  // A held on-screen button that drives the hero like the battle HUD's (0 attack, 1 gun).
  eng::GameObject& HeldButton(const std::string& name, int type, eng::Vec2 at) {
    eng::Button& b = MakeButton(name, at, {120, 120});
    auto& held = b.gameObject().AddComponent<ButtonAttackGunController>();
    held.Player = eng::Ref<PlayerController>(hero);
    held.typeOFBtn = type;
    return b.gameObject();
  }
  // Screen point of a canvas position (the canvas is the 1280 x 720 reference, centred anchors).
  static eng::Vec2 Screen(eng::Vec2 canvasPos) { return canvasPos + eng::Vec2{640, 360}; }
  eng::Input& In() { return engine.Service<eng::Input>(); }

  eng::Vec2 HeroPos() const { return hero->gameObject().transform.Position(); }
  std::string Anim() const { return hero->CurrentAnimation(); }

  // Steps frame by frame, noting every animation the hero's active form starts.
  std::vector<std::string> Watch(float seconds, const std::function<void()>& everyFrame = {}) {
    std::vector<std::string> seen;
    for (float t = 0; t < seconds; t += 0.02f) {
      if (everyFrame) everyFrame();
      engine.StepFrames(1);
      if (seen.empty() || seen.back() != Anim()) seen.push_back(Anim());
    }
    return seen;
  }

  float platformX = 3;
  UIGamePlay* ui = nullptr;
  SkillUIController* skills = nullptr;
  PlayerController* hero = nullptr;
  EffectPlayerController* eff = nullptr;
  BarHpController* bar = nullptr;
  HitEventRecorder* hitEvents = nullptr;
};
