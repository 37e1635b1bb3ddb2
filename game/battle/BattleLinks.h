#pragma once
// The battle driver's, the spawner's and the bases' calls into the parts around them: the hero, the enemies,
// the pet, the support plane, the skill bar, the damage numbers, the outcome screens and
// the rewarded-video controller. Each call is one replaceable function kept per running engine, so the battle
// runs (and is tested) with whatever of those parts exists; a call whose part is absent does nothing.
// The defaults (BattleLinks.cpp) talk to the real components.
#include <functional>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"

namespace eng {
class Engine;
}
class UIGamePlay;

class BattleLinks : public eng::EngineService {
 public:
  explicit BattleLinks(eng::Engine&);
  // The running engine's links (made with the defaults on first use).
  static BattleLinks& Get();

  enum class HeroButton { Jump, Attack, Gun, Skill1, Skill2 };

  // ---- the hero (PlayerController) ----
  std::function<void(eng::GameObject& hero, int amount)> heroBuff;
  std::function<void(eng::GameObject& hero)> heroBuffMana;
  std::function<bool(eng::GameObject& hero)> heroCheckHp;          // at least 20 % health left
  std::function<float(eng::GameObject& hero)> heroHealth;          // current health, for reports
  std::function<void(eng::GameObject& hero, int id)> heroTrialSword;
  std::function<void(eng::GameObject& hero, int id)> heroTrialGun;
  std::function<void(eng::GameObject& hero, float maxClamp)> heroSetMaxClamp;
  std::function<void(eng::GameObject& hero, HeroButton button)> heroButton;

  // ---- enemies (EnemyController) ----
  std::function<void(eng::GameObject& enemy, eng::GameObject* hero, eng::GameObject* house, UIGamePlay* driver)>
      enemyInit;
  std::function<void(eng::GameObject& enemy, float maxClamp)> enemySetMaxClamp;
  std::function<void(eng::GameObject& enemy, int damage, bool isBullet)> enemyHit;

  // ---- companions and overlays ----
  std::function<void(eng::GameObject& pet, eng::GameObject& hero)> petFollow;
  std::function<void(eng::GameObject& plane, UIGamePlay& driver)> planeDriver;
  std::function<void(eng::GameObject& unit, eng::GameObject& hero, UIGamePlay& driver)> allyInit;  // UnitController
  std::function<bool()> rewardedVideoReady;
  std::function<void(eng::GameObject& number, int damage)> damageNumber;      // TextBlood.SetValue
  std::function<void(eng::GameObject& number, int total)> damageNumberMerge;  // TextBlood.Merge
  std::function<void(eng::GameObject& winScreen, int stars, eng::GameObject* pointMid)> winScreen;
  std::function<void(eng::GameObject& offer, UIGamePlay& driver)> boosterOffer;
  std::function<void(eng::GameObject& skillBar)> cooldownSummon;             // SkillUIController
  std::function<void(UIGamePlay& driver)> registerRewardedVideo;
  std::function<void()> buttonSound;  // the common button click

  // Puts every link back to its default.
  void Reset();
};
