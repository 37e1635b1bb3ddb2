/*
 * Fills the table of replaceable calls through which the battle reaches the parts around it. Most
 * defaults look up a component or receiver on the object they are given and forward the call,
 * doing nothing when it is absent. The queries answer false or zero instead. The constructor
 * installs the defaults through Reset, so a link replaced later lasts until the next Reset.
 */
#include "game/battle/BattleLinks.h"

#include "engine/core/Engine.h"
#include "game/battle/SystemWatchAdsGamePlay.h"
#include "game/battle/SystemWinController.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/combat/TextBlood.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/hero/SkillUIController.h"
#include "game/battle/units/EnemyController.h"
#include "game/battle/units/PetController.h"
#include "game/battle/units/PlaneSupport.h"
#include "game/battle/units/UnitController.h"
#include "game/core/App.h"
#include "game/services/AdsController.h"
#include "game/core/AudioController.h"
#include "game/services/AdsVideoController.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/CombatReceivers.h"
#include "game/battle/combat/EnemyHitReceiver.h"

BattleLinks::BattleLinks(eng::Engine&) { Reset(); }

BattleLinks& BattleLinks::Get() { return eng::Engine::Get().Service<BattleLinks>(); }

namespace {
// Runs fn on the hero's controller when the object has one.
template <class Fn>
auto OnHero(Fn fn) {
  // Any further arguments of the link are taken by value and passed on after the controller, so
  // one wrapper serves links with and without an amount, id or button.
  return [fn](eng::GameObject& hero, auto... args) {
    if (PlayerController* pc = hero.GetComponent<PlayerController>()) fn(*pc, args...);
  };
}
}  // namespace

// Every link of the class is assigned here. One left out would stay an empty std::function after
// construction, and calling it throws std::bad_function_call.
void BattleLinks::Reset() {
  // Goes through the ally receiver, not PlayerController, so the object needs a receiver to be
  // buffed.
  heroBuff = [](eng::GameObject& hero, int amount) {
    if (AllyHitReceiver* r = CombatReceivers::Ally(hero)) r->Buff(amount);
  };
  heroBuffMana = OnHero([](PlayerController& pc) { pc.BuffMana(); });
  // An object without a PlayerController gives false, the same answer as a hero whose health check
  // fails.
  heroCheckHp = [](eng::GameObject& hero) {
    PlayerController* pc = hero.GetComponent<PlayerController>();
    return pc && pc->checkHp();
  };
  heroHealth = [](eng::GameObject& hero) {
    PlayerController* pc = hero.GetComponent<PlayerController>();
    return pc ? pc->currentHealth : 0.f;
  };
  heroTrialSword = OnHero([](PlayerController& pc, int id) { pc.changePlayerSDASword(id); });
  heroTrialGun = OnHero([](PlayerController& pc, int id) { pc.changePlayerSDAGun(id); });
  heroSetMaxClamp = OnHero([](PlayerController& pc, float x) { pc.maxClamp = x; });
  heroButton = OnHero([](PlayerController& pc, HeroButton b) {
    switch (b) {
      case HeroButton::Jump: pc.OnclickJump(); break;
      case HeroButton::Attack: pc.OnclickAttack(); break;
      case HeroButton::Gun: pc.OnclickGun(); break;
      case HeroButton::Skill1: pc.OnclickSkill1(); break;
      case HeroButton::Skill2: pc.OnclickSkill2(); break;
    }
  });
  enemyInit = [](eng::GameObject& enemy, eng::GameObject* hero, eng::GameObject* house, UIGamePlay* driver) {
    if (EnemyController* e = enemy.GetComponent<EnemyController>()) e->InitParam(hero, house, driver);
  };
  enemySetMaxClamp = [](eng::GameObject& enemy, float maxClamp) {
    if (EnemyController* e = enemy.GetComponent<EnemyController>()) e->maxClamp = maxClamp;
  };
  enemyHit = [](eng::GameObject& enemy, int damage, bool isBullet) {
    if (EnemyHitReceiver* r = CombatReceivers::Enemy(enemy)) r->get_hitPlayer(damage, isBullet);
  };
  petFollow = [](eng::GameObject& pet, eng::GameObject& hero) {
    if (PetController* p = pet.GetComponent<PetController>()) p->_Player = hero;
  };
  planeDriver = [](eng::GameObject& plane, UIGamePlay& driver) {
    if (PlaneSupport* p = plane.GetComponent<PlaneSupport>()) p->_UIGamePlay = &driver;
  };
  // The unit gets the driver even when the hero has no PlayerController. The hero's maxClamp is
  // read only at this moment, so a later heroSetMaxClamp does not update the unit through this
  // link.
  allyInit = [](eng::GameObject& unit, eng::GameObject& hero, UIGamePlay& driver) {
    UnitController* u = unit.GetComponent<UnitController>();
    if (!u) return;
    u->_UIGamePlay = &driver;
    if (PlayerController* pc = hero.GetComponent<PlayerController>()) u->maxClamp = pc->maxClamp;
  };
  // With no ads controller the answer is false, so callers need no check of their own.
  rewardedVideoReady = [] {
    AdsController* ads = App::Ad.Get();
    return ads && ads->IsRewardedAdReady();
  };
  damageNumber = [](eng::GameObject& number, int damage) {
    if (TextBlood* t = number.GetComponent<TextBlood>()) t->SetValue(damage);
  };
  damageNumberMerge = [](eng::GameObject& number, int total) {
    if (TextBlood* t = number.GetComponent<TextBlood>()) t->Merge(total);
  };
  winScreen = [](eng::GameObject& screen, int stars, eng::GameObject* pointMid) {
    SystemWinController::HandOver(screen, stars, pointMid);
  };
  boosterOffer = [](eng::GameObject& offer, UIGamePlay& driver) { SystemWatchAdsGamePlay::HandOver(offer, driver); };
  cooldownSummon = [](eng::GameObject& bar) {
    if (SkillUIController* skills = bar.GetComponent<SkillUIController>()) skills->CooldownSummonMaster();
  };
  // The driver is kept in a static member, so the latest one registered replaces the one before.
  registerRewardedVideo = [](UIGamePlay& driver) { AdsVideoController::_UIGamePlay = &driver; };
  buttonSound = [] {
    if (AudioController* audio = AudioController::Instance()) audio->SoundBtnAll();
  };
}
