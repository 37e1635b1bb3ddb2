/*
 * Drives one battle from set-up to outcome screen, along with its buttons, counters, overlays and
 * guided first fight. Facts from BattleFacts go through OnFact to MissionRule, whose answer picks
 * Win, Lose or LoseHouse; these end the battle in FinishStage and schedule the outcome screen.
 * GameManager::isWin is the shared "battle over" flag that the other paths check. Hits and coins
 * arrive as named events between OnEnable and OnDisable, and the hero is reached only through
 * HeroControls, which may give nullptr. In the first battle, ShowTutorial and the AfterTutorial
 * methods pass the pointer from button to button.
 */
#include "game/battle/UIGamePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/HitStop.h"
#include "game/battle/MyHouse.h"
#include "game/battle/SpawnEnemy.h"
#include "game/battle/TutorialOverlay.h"
#include "game/battle/combat/CombatReceivers.h"
#include "game/battle/combat/EnemyHitReceiver.h"
#include "game/battle/ports/AllyUnitPort.h"
#include "game/battle/ports/BoosterOfferPort.h"
#include "game/battle/ports/DamageNumberPort.h"
#include "game/battle/ports/HeroPort.h"
#include "game/battle/ports/PetPort.h"
#include "game/battle/ports/PlanePort.h"
#include "game/battle/ports/SkillBarPort.h"
#include "game/battle/ports/WinScreenPort.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/services/AdsController.h"
#include "game/services/AdsVideoController.h"
#include "platform/Device.h"

namespace {
constexpr float kStartFade = 0.5f;        // seconds of the start panel's fade
constexpr float kCoinRoll = 0.25f;        // seconds of the gold counter's roll
constexpr float kSpecialHold = 3.4f;      // seconds the special attack holds the battle
constexpr int kSpecialDamage = 100000;    // the special attack's finishing blow on every enemy
constexpr int kHealthPotion = 30000;      // health given by the health potion and booster
// Anchored |x| the corner groups slide to at the end: a whole canvas width, so the pieces that stand out past
// a group's own box (the support items along the bottom) leave the screen with it.
constexpr float kCornerSlide = 1280;
constexpr float kCornerSlideTime = 0.5f;
// The closing zoom: a close-up at two thirds of the battle's camera size that widens back to it over 2 real s.
constexpr float kZoomCloseUp = 2.f / 3, kZoomTime = 2;
constexpr float kEndTimeScale = 0.5f;
constexpr float kOutcomeDelay = 2;        // game seconds from the end to the outcome screen
constexpr float kStopGameDelay = 0.5f;    // tutorial: from the first jump to the double-jump pointer
constexpr float kHeavyHold = 0.07f;        // real seconds of hit-stop on a heavy blow (about four frames)
constexpr float kSpecialHitHold = 0.12f;   // ... on the special attack's finishing blow
constexpr float kHeavyOnHero = 0.1f;       // a hit on the hero is heavy from this share of its health
constexpr float kBannerTime = 2.5f;       // game seconds an objective banner stays up
constexpr float kBaseFallingShare = 0.3f;  // the player's base "is falling" from this share of its health
eng::Vec2 kPetOffset{-1, 0.5f};
eng::Vec2 kPlaneStart{-10, -0.5f};
constexpr float kPlaneDelay = 5;

// Keeps an interface element where it shows on screen while it moves under another parent.
void ReparentOnScreen(eng::GameObject& element, eng::GameObject& parent) {
  // The rectangle has to be measured before SetParent, since the element's layout values mean
  // something else under the new parent. If either rectangle is unknown, the element still changes
  // parent but keeps its old layout values.
  auto before = eng::UiSystem::ScreenRect(element);
  element.SetParent(&parent, false);
  auto parentRect = eng::UiSystem::ScreenRect(parent);
  if (!before || !parentRect) return;
  eng::UiRect& r = element.rect;
  // With both anchors on the parent's centre, sizeDelta is the full size and anchoredPosition is
  // the distance from that centre to the pivot. An element at x 100, 200 wide with pivot 0.5, has
  // its pivot at 200; in a parent spanning 0 to 1280 (centre 640) it gets -440.
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.sizeDelta = {before->w, before->h};
  r.anchoredPosition = {before->x + before->w * r.pivot.x - (parentRect->x + parentRect->w * 0.5f),
                        before->y + before->h * r.pivot.y - (parentRect->y + parentRect->h * 0.5f)};
}
}  // namespace

// ---- tables ----

int UIGamePlay::BackgroundOf(int stageIndex) {
  int n = static_cast<int>(kBackgroundCycle.size());
  // The second modulo brings negative indices into range, as C++ keeps the sign of the remainder.
  // In a cycle of 5 entries, stage 7 gives 2, and stage -1 gives -1, then 4.
  return kBackgroundCycle[((stageIndex % n) + n) % n];
}

std::string UIGamePlay::BackgroundAsset(int stageIndex) {
  return std::string("UIGamePlay/") + kBackgroundNames[BackgroundOf(stageIndex)];
}

eng::Vec2 UIGamePlay::WarningRedSize(int screenW, int screenH) {
  if (screenW <= 0 || screenH <= 0) return {1280, 720};
  // Rounding to a whole number of hundredths lets the switch match aspect ratios exactly: 1024x768
  // gives 133.3, so 133 and a height of 960, while 1920x1080 gives 178 and falls to the default.
  // The check above also keeps a zero height out of the division.
  int ratio = static_cast<int>(std::lround(100.0 * screenW / screenH));  // two decimals
  switch (ratio) {
    case 133: return {1280, 960};
    case 150: return {1280, 860};
    case 160: return {1280, 800};
    case 200: return {1450, 720};
    default: return {1280, 720};
  }
}

UIGamePlay::Mission UIGamePlay::MissionFor(int stageIndex) {
  // A stage outside the table is played by the rules of the nearest one, so a negative index uses
  // the first entry and one past the end uses the last.
  const int s = std::clamp(stageIndex, 0, static_cast<int>(GameManager::MaxEnemy.size()) - 1);
  return {SpawnEnemy::MissionOf(s), GameManager::MaxEnemy[s]};
}

BattleOutcome UIGamePlay::MissionRule(const Mission& mission, const BattleFact& fact) {
  using Kind = BattleFact::Kind;
  // Kill and coin stages are both won by counted kills; in the other modes the kill count decides
  // nothing. The rule reads only its two arguments, so the same mission and fact give the same
  // outcome whatever the battle's state.
  const bool killMission = mission.mode == SpawnEnemy::kModeKill || mission.mode == SpawnEnemy::kModeCoin;
  switch (fact.kind) {
    // Compared with >= so that a count that jumps past the target still wins.
    case Kind::KillCounted:
      return killMission && fact.kills >= mission.killTarget ? BattleOutcome::Win : BattleOutcome::None;
    case Kind::ClockRanOut:
      return mission.mode == SpawnEnemy::kModeDefend ? BattleOutcome::Win : BattleOutcome::None;
    case Kind::MonsterBaseFell:
      // On a boss stage the fall only brings the boss out early; the boss wins it.
      return mission.mode == SpawnEnemy::kModeBoss ? BattleOutcome::None : BattleOutcome::Win;
    case Kind::BossDied: return BattleOutcome::Win;  // whatever the mission
    case Kind::HeroDied: return BattleOutcome::HeroFell;
    case Kind::BaseFell: return BattleOutcome::BaseFell;
    case Kind::BossReleased: return BattleOutcome::None;
  }
  return BattleOutcome::None;
}

void UIGamePlay::OnFact(const BattleFact& fact) {
  if (fact.kind == BattleFact::Kind::BossReleased) ShowObjectiveBanner("UIText/GamePlay_Banner_Boss");
  // isWin means "the battle is over", not "the player won": FinishStage sets it for defeats too.
  // The first deciding fact therefore stands, and a hero who dies after the win no longer turns it
  // into a loss.
  if (GameManager::isWin) return;  // one outcome per battle
  switch (MissionRule(MissionFor(crrStage), fact)) {
    case BattleOutcome::Win: Win(); break;
    case BattleOutcome::HeroFell: Lose(); break;
    case BattleOutcome::BaseFell: LoseHouse(); break;
    case BattleOutcome::None: break;
  }
}

// ---- set-up ----

void UIGamePlay::OnCreate() {
  MainCamera = eng::Camera::Main();
  WireDamageNumbers();
  // Copied once and used for the rest of the battle, so the mission rule, the background and the
  // record agree on the stage even if GameManager::stage changes later.
  crrStage = GameManager::stage;
  // EndStop looks for the SkillBarPort on this object, so the skill bar component has to sit
  // beside this one.
  _skillUI = gameObject();
  if (eng::Text* t = textStage.Get())
    t->SetText(eng::Localization::Global().Get("UIText/SelectMap_Stage") + " " + std::to_string(crrStage + 1));
  AdsVideoController::_UIGamePlay = this;
  // The listener holds a Ref instead of this, so a fact arriving once the driver is gone finds
  // nothing and is dropped. OnDestroy removes it by the stored handle.
  eng::Ref<UIGamePlay> self(this);
  factListener_ = BattleFacts::Get().onFact.Add([self](const BattleFact& fact) {
    if (UIGamePlay* ui = self.Get()) ui->OnFact(fact);
  });

  // These lists and flags are static and outlast a battle. Without the reset, units of the
  // previous fight would stay listed, and an isWin left true would make OnFact ignore every
  // outcome.
  GameManager::AllEnemies.clear();
  GameManager::Allies.clear();
  GameManager::isStop = false;
  GameManager::isWin = false;
  GameManager::isMSGamePlay = true;
  BattleRecord::Get().Begin(crrStage);

  // The value the gold counter shows now; GetCoin starts its roll from here.
  numberCoin = GameManager::totalCoin;
  if (eng::AudioSource* music = AudioGamePlay.Get()) {
    music->SetMute(GameManager::key_sound == 0);
    music->Play();
  }

  if (eng::GameObject* warning = WarningRed.Get()) {
    const Device& device = Device::Get();
    warning->rect.sizeDelta = WarningRedSize(device.ScreenWidth(), device.ScreenHeight());
  }

  if (eng::Image* panel = StartPanel.Get()) {
    eng::Ref<eng::GameObject> panelObj(panel->gameObject());
    eng::Tweens::Color(*panel, eng::Color{1, 1, 1, 0}, kStartFade)
        .SetEase(eng::Ease::Linear)
        .OnComplete([panelObj] { eng::Destroy(panelObj.Get()); });
  }
}

void UIGamePlay::WireDamageNumbers() {
  // Gives nullptr when the template cannot be created. The number is placed at its battle position
  // first and only then moved under the text layer, if there is one.
  numbers_.make = [this](const std::string& templ, eng::Vec2 at) -> eng::GameObject* {
    eng::GameObject* number = eng::Assets::Instantiate(templ, at);
    if (number)
      if (eng::GameObject* layer = pointCanvasText.Get()) number->SetParent(layer, true);
    return number;
  };
  numbers_.show = [](eng::GameObject& number, int value) {
    if (auto* port = number.GetComponent<DamageNumberPort>()) port->SetValue(value);
  };
  numbers_.merge = [](eng::GameObject& number, int total) {
    if (auto* port = number.GetComponent<DamageNumberPort>()) port->Merge(total);
  };
}

void UIGamePlay::OnEnable() {
  // Each registration needs its twin in OnDisable with the same name and method; otherwise a
  // disabled driver would still receive hits.
  EventManager::RegisterListener("GetHit", *this, &UIGamePlay::GetHit);
  EventManager::RegisterListener("GetCoin", *this, &UIGamePlay::GetCoin);
  EventManager::RegisterListener("GetHitEnemy", *this, &UIGamePlay::GetHitEnemy);
}

void UIGamePlay::OnDisable() {
  EventManager::RemoveListener("GetHit", *this, &UIGamePlay::GetHit);
  EventManager::RemoveListener("GetCoin", *this, &UIGamePlay::GetCoin);
  EventManager::RemoveListener("GetHitEnemy", *this, &UIGamePlay::GetHitEnemy);
}

void UIGamePlay::OnDestroy() {
  // The service is looked up with a null check, because it may already be gone when the scene is
  // torn down.
  if (auto* facts = eng::Engine::Get().FindService<BattleFacts>()) facts->onFact.Remove(factListener_);
}

void UIGamePlay::OnStart() {
  if (eng::GameObject* bg = eng::Assets::Instantiate(BackgroundAsset(crrStage), pointBg.Get())) {
    bg->transform.SetLocalPosition({0, 0});
    bg->transform.SetLocalScale(1);
  }

  // An idPet of -1 means that no pet was chosen. Without a hero the pet is still created, at the
  // offset from the origin, but follows nobody.
  if (GameManager::idPet != -1) {
    eng::GameObject* hero = Hero();
    eng::Vec2 at = (hero ? hero->transform.Position() : eng::Vec2{}) + kPetOffset;
    eng::GameObject* pet = eng::Assets::Instantiate("UIGamePlay/Pet", at);
    if (pet && hero)
      if (auto* follow = pet->GetComponent<PetPort>()) follow->Follow(*hero);
  }

  if (eng::Image* icon = IconHero.Get()) {
    int id = GameManager::idHero;
    // An id outside the list or an empty sprite slot leaves the icon as the asset set it.
    if (id >= 0 && id < static_cast<int>(spriteIconHero.size()) && spriteIconHero[id]) {
      icon->SetSprite(spriteIconHero[id]);
      icon->SetNativeSize();
    }
  }
  ShowItemTexts();
  if (eng::Text* t = textCoin.Get()) t->SetText(std::to_string(GameManager::totalCoin));
  if (eng::Text* t = textGem.Get()) t->SetText(std::to_string(GameManager::totalGem));

  if (GameManager::Tutorial >= kTourDone) StartRoutine(AutoPlane());  // one plane a battle

  // The first battle holds the waves back and hides pause while the player is taught the buttons.
  // The pointer goes jump, jump again, attack, gun, skill 1, and AfterTutorialSkill1 lets the
  // waves run.
  if (GameManager::Tutorial == 0) {
    if (eng::GameObject* pause = btnPause.Get()) pause->SetActive(false);
    if (SpawnEnemy* spawner = _SpawnEnemy.Get()) spawner->StopInstance();
    if (eng::GameObject* jump = btnJump.Get()) ShowTutorial(*jump);
    // ShowTutorial sets tu only once the overlay exists, so this catches a missing jump button as
    // well as a missing overlay.
    if (!tu) {
      // Without the tutorial overlay nothing would ever start the waves: play the battle as an ordinary one.
      eng::Log::Warn("UIGamePlay: no tutorial overlay; the first battle starts without it");
      StartRoutine(StartWithoutTutorial());
    }
  }
}

eng::Routine UIGamePlay::StartWithoutTutorial() {
  co_await eng::NextFrame();  // after every object of the scene has set itself up
  if (SpawnEnemy* spawner = _SpawnEnemy.Get()) spawner->ContinueInstance();
}

void UIGamePlay::Update() {
  if (eng::AudioSource* music = AudioGamePlay.Get()) music->SetMute(GameManager::key_sound == 0);
  WatchTheBase();
  // Written only while the hero exists, so the record keeps the last known health after the hero
  // is gone.
  if (eng::GameObject* hero = Hero())
    if (auto* port = hero->GetComponent<HeroPort>())
      BattleRecord::Get().heroHealth = std::max(0.f, port->Health());  // a killing blow overshoots below 0
}

// ---- damage numbers and the gold counter ----

void UIGamePlay::GetHit(const EventParam& param) {
  // In these hit events data is the unit struck, data2 the critical flag and data3 the amount.
  ShowDamage(param.data2.ToBool() ? textBloodEnemiesCrit : textBloodEnemies, param);
  if (HeroInSkill()) HeavyHit(kHeavyHold);  // a skill's strikes land with weight
}

void UIGamePlay::GetHitEnemy(const EventParam& param) {
  ShowDamage(textBlood, param);
  // A blow that takes a tenth of the hero's health (a boss's) lands with weight.
  HeroPort* hero = HeroControls();
  float full = hero ? hero->HealthMax() : 0.f;
  // The full > 0 test matters: with no hero the threshold would be 0 and every blow would count as
  // heavy. With a maximum of 5000, a hit of 600 holds the battle and one of 400 does not.
  if (full > 0 && static_cast<float>(param.data3.ToInt()) >= kHeavyOnHero * full) HeavyHit(kHeavyHold);
}

bool UIGamePlay::HeroInSkill() const {
  HeroPort* hero = HeroControls();
  return hero && hero->InSkill();
}

void UIGamePlay::HeavyHit(float holdSeconds) {
  HitStop* stop = GetComponent<HitStop>();
  // The hit-stop component is added on the first heavy blow and reused afterwards. The camera
  // shakes only when Trigger accepts the hold, so a refused one brings no jolt either.
  if (!stop) stop = &gameObject().AddComponent<HitStop>();
  if (stop->Trigger(holdSeconds)) ShakeCamera(kJoltShake);
}

void UIGamePlay::ShowDamage(const std::string& templ, const EventParam& param) {
  eng::GameObject* unit = param.data.AsObject();
  if (!unit || templ.empty()) return;
  // A little scatter, kept small next to the stacking steps so that it does not undo them.
  float dx = eng::Random::Range(-0.2f, 0.2f), dy = eng::Random::Range(1.4f, 1.8f);
  // Both offsets are halved around their middle: dx ends within 0.1 either way, and the height
  // between 1.5 and 1.7 above the unit. A dy of 1.8, for example, gives 1.6 + 0.2 * 0.5 = 1.7.
  eng::Vec2 at = unit->transform.Position() + eng::Vec2{dx * 0.5f, 1.6f + (dy - 1.6f) * 0.5f};
  numbers_.Hit(*unit, templ, at, param.data3.ToInt(), eng::Time::Now());
}

void UIGamePlay::GetCoin(const EventParam&) {
  // A roll still running is finished first, so that two tweens do not write the same text at once.
  if (_tween.IsActive()) _tween.Complete();
  eng::Ref<eng::Text> text = textCoin;
  _tween = eng::Tweens::Float(*this, static_cast<float>(numberCoin), static_cast<float>(GameManager::totalCoin),
                              kCoinRoll,
                              [text](float v) {
                                if (eng::Text* t = text.Get()) t->SetText(std::to_string(static_cast<int>(v)));
                              })
               .SetEase(eng::Ease::Linear)
               .OnComplete([this] { numberCoin = GameManager::totalCoin; });
}

// ---- support items, special attack, booster, pause ----

void UIGamePlay::OnclickItemSupport(int idSupport) {
  ButtonSound();
  auto& items = GameManager::itemSupport;
  // 0 is the health potion, 1 the mana potion and 2 the ally. Any other id, or an item the player
  // has run out of, returns before anything is spent.
  if (idSupport < 0 || idSupport >= static_cast<int>(items.size()) || idSupport > 2) return;
  if (items[idSupport] <= 0) return;
  if (idSupport == 2) {
    if (CallAlly()) --items[idSupport];  // nothing is spent when no ally could be placed
    ShowItemTexts();
    return;
  }
  --items[idSupport];
  if (idSupport == 1) {
    BuffMana();
    EventManager::TriggerEvent("MissionSystem", 17, 1);
  } else {
    BuffHp();
    EventManager::TriggerEvent("MissionSystem", 16, 1);
  }
  ShowItemTexts();
}

void UIGamePlay::ShowItemTexts() {
  // Labels beyond the end of the item list show x0 instead of reading past it.
  for (size_t i = 0; i < textItemSupport.size(); ++i)
    if (eng::Text* t = textItemSupport[i].Get())
      t->SetText("x" + std::to_string(i < GameManager::itemSupport.size() ? GameManager::itemSupport[i] : 0));
}

bool UIGamePlay::CallAlly() {
  eng::GameObject* hero = Hero();
  if (!hero) return false;
  eng::GameObject* unit = eng::Assets::Instantiate("UIGamePlay/AllyUnit", hero->transform.Position() + kAllyOffset);
  // The result tells OnclickItemSupport whether to take the item away, so every path that places
  // no unit must return false.
  if (!unit) return false;
  if (auto* ally = unit->GetComponent<AllyUnitPort>()) ally->JoinBattle(*this, *hero);
  return true;
}

void UIGamePlay::BuffHp() {
  if (HeroPort* hero = HeroControls()) hero->Buff(kHealthPotion);
}

void UIGamePlay::BuffMana() {
  if (HeroPort* hero = HeroControls()) hero->BuffMana();
}

void UIGamePlay::OnclickSpecial() {
  // The hold begins before the effect is created and lasts until EndStop clears the flag, 3.4
  // seconds after it starts.
  GameManager::isStop = true;
  EventManager::TriggerEvent("MissionDaily", 4, 1);
  EventManager::TriggerEvent("MissionSystem", 19, 1);
  if (eng::GameObject* ultimate = eng::Assets::Instantiate("UIGamePlay/Ultimate")) SetChild(*ultimate);
  StartRoutine(EndStop());
}

eng::Routine UIGamePlay::EndStop() {
  co_await eng::Wait(kSpecialHold);
  ShakeCamera(0);
  if (eng::GameObject* bar = _skillUI.Get())
    if (auto* skills = bar->GetComponent<SkillBarPort>()) skills->CooldownSummonMaster();
  // The hold is lifted before the finishing blow, so the hits below land in a running battle.
  GameManager::isStop = false;
  HeavyHit(kSpecialHitHold);
  // Every enemy listed now, including those released during the hold; the list may change under the hits.
  std::vector<eng::Ref<eng::GameObject>> targets = GameManager::AllEnemies;
  // The loop walks a copy, and an earlier blow may have destroyed a later entry, so each one is
  // checked again just before its hit.
  for (auto& e : targets)
    if (e && !e->IsDestroyed())
      if (EnemyHitReceiver* r = CombatReceivers::Enemy(*e)) r->get_hitPlayer(kSpecialDamage, true);
}

void UIGamePlay::OnclickBooster() {
  ButtonSound();
  if (eng::GameObject* booster = btnBooster.Get())
    if (eng::GameObject* dot = booster->FindChild("point_red")) dot->SetActive(false);
  // Set when the offer is asked for, not when a bonus is granted; from then on PlaneWanted is
  // false and AutoPlane stops waiting.
  boosterUsed = true;
  ShowUIAdsVideo();
}

void UIGamePlay::ShowUIAdsVideo() {
  eng::GameObject* offer = eng::Assets::Instantiate("UIGamePlay/systemWatchAdsGamePlay");
  if (!offer) return;  // no offer screen: do not hold the game with nothing to resume it
  eng::Time::SetTimeScale(0);
  if (auto* booster = offer->GetComponent<BoosterOfferPort>()) booster->OfferFor(*this);
  SetChild(*offer);
}

void UIGamePlay::WatchVideoSuccess(int idBonus) {
  // Undoes the freeze of ShowUIAdsVideo before looking at the bonus, so an unknown id also lets
  // the game run on. It then returns early and leaves the booster button visible.
  eng::Time::SetTimeScale(1);
  HeroPort* hero = HeroControls();
  // Ids 0 to 3 are swords 1 to 4, and 4 to 7 are guns 1 to 4: id 2 gives sword 3 and id 5 gives
  // gun 2. 8 is health and 9 is mana.
  if (idBonus >= 0 && idBonus <= 3) {
    if (hero) hero->changePlayerSDASword(idBonus + 1);
  } else if (idBonus >= 4 && idBonus <= 7) {
    if (hero) hero->changePlayerSDAGun(idBonus - 3);
  } else if (idBonus == 8) {
    BuffHp();
  } else if (idBonus == 9) {
    BuffMana();
  } else {
    eng::Log::Warn("UIGamePlay: booster ", idBonus, " does not exist; nothing granted");
    return;
  }
  if (eng::GameObject* booster = btnBooster.Get()) booster->SetActive(false);
}

void UIGamePlay::OnclickPause() {
  ButtonSound();
  eng::GameObject* pause = eng::Assets::Instantiate("UIGamePlay/systemPause");
  if (!pause) return;  // no pause screen: stay running rather than freeze
  eng::Time::SetTimeScale(0);
  SetChild(*pause);
}

// The way back from the booster offer without a bonus: it only restarts the clock that
// ShowUIAdsVideo stopped.
void UIGamePlay::ContinueFailAds() { eng::Time::SetTimeScale(1); }

// ---- hero buttons ----

void UIGamePlay::OnclickJump() { PressHero(HeroPort::Button::Jump); }
void UIGamePlay::OnclickAttack() { PressHero(HeroPort::Button::Attack); }
void UIGamePlay::OnclickGun() { PressHero(HeroPort::Button::Gun); }
void UIGamePlay::OnclickSkill1() { PressHero(HeroPort::Button::Skill1); }
void UIGamePlay::OnclickSkill2() { PressHero(HeroPort::Button::Skill2); }

void UIGamePlay::PressHero(HeroPort::Button button) {
  // A press without a living hero is dropped, which is why the five button handlers above need no
  // check of their own.
  if (HeroPort* hero = HeroControls()) hero->Press(button);
}

// ---- the end of the battle ----

void UIGamePlay::Win() {
  if (GameManager::isWin) return;
  HeroPort* hero = HeroControls();
  // Two stars for any win and a third if checkHp agrees. This is settled at the moment of victory,
  // because the hero's health could still change before the win screen opens.
  star = 2 + ((hero && hero->checkHp()) ? 1 : 0);
  outcome_ = BattleOutcome::Win;
  ShowBanner(0);
  BattleRecord& record = BattleRecord::Get();
  record.outcome = "win";
  record.stars = star;
  FinishStage();
  // FinishStage has just halved the time scale, so these 2 game seconds last about 4 real ones,
  // and the 2-second zoom is over before the screen appears.
  Schedule("ShowUIWIn", kOutcomeDelay, [this] { ShowUIWIn(); });
}

void UIGamePlay::Lose() {
  if (GameManager::isWin) return;
  outcome_ = BattleOutcome::HeroFell;
  ShowBanner(1);
  BattleRecord::Get().outcome = "lose";
  FinishStage();
  Schedule("ShowUILose", kOutcomeDelay, [this] { ShowUILose(); });
}

void UIGamePlay::LoseHouse() {
  if (GameManager::isWin) return;
  // A fallen base shows no win or lose picture, and the corner groups stay where they are, since
  // ShowBanner is what slides them out.
  outcome_ = BattleOutcome::BaseFell;
  BattleRecord::Get().outcome = "lose";
  FinishStage();
  Schedule("ShowUILose", kOutcomeDelay, [this] { ShowUILose(); });
}

void UIGamePlay::ShowBanner(int sprite) {
  if (eng::Image* banner = ImageWinLose.Get()) {
    banner->gameObject().SetActive(true);
    // Slot 0 is the victory picture and 1 the defeat. The index is not checked here, so callers
    // must pass one that SpriteWinLose has.
    if (SpriteWinLose[sprite]) {
      banner->SetSprite(SpriteWinLose[sprite]);
      banner->SetNativeSize();
    }
  }
  for (auto* corner : {UpperRight.Get(), LowerRight.Get()})
    if (corner) eng::Tweens::AnchorPosX(*corner, kCornerSlide, kCornerSlideTime).SetEase(eng::Ease::Linear);
  for (auto* corner : {UpperLeft.Get(), LowerLeft.Get()})
    if (corner) eng::Tweens::AnchorPosX(*corner, -kCornerSlide, kCornerSlideTime).SetEase(eng::Ease::Linear);
}

void UIGamePlay::FinishStage() {
  if (eng::GameObject* stick = Joytick.Get()) stick->SetActive(false);
  // From here on OnFact, the three endings, the objective banners, the base watch and the support
  // plane all stand down. The callers' own isWin checks rely on this being set before they return.
  GameManager::isWin = true;
  BattleRecord::Get().endedAt = eng::Time::Now();
  eng::Camera* cam = MainCamera.Get();
  // The battle's size has to be read before runSize changes it, as it is the value the zoom
  // returns to. A camera of size 6 jumps to 4 and widens back to 6.
  float to = cam ? cam->OrthographicSize() : 0;
  float from = to * kZoomCloseUp;
  runSize(from);
  // Runs on unscaled time, because the slower clock set below would stretch the zoom to twice its
  // length.
  eng::Tweens::Float(*this, from, to, kZoomTime, [this](float s) { runSize(s); })
      .SetEase(eng::Ease::Linear)
      .SetUnscaled();
  eng::Time::SetTimeScale(kEndTimeScale);
}

void UIGamePlay::runSize(float size) {
  _size = size;
  if (eng::Camera* cam = MainCamera.Get()) cam->SetOrthographicSize(size);
}

void UIGamePlay::ShowUIWIn() {
  eng::Time::SetTimeScale(1);
  BattleRecord::Get().outcomeShownAt = eng::Time::Now();
  ++BattleRecord::Get().outcomeScreens;
  eng::GameObject* screen = eng::Assets::Instantiate("UIGamePlay/systemWin");
  if (!screen) return;
  if (auto* win = screen->GetComponent<WinScreenPort>()) win->TakeResult(star, pointMid.Get());
  SetChild(*screen);
}

void UIGamePlay::ShowUILose() {
  BattleRecord::Get().outcomeShownAt = eng::Time::Now();
  ++BattleRecord::Get().outcomeScreens;
  if (eng::GameObject* screen = eng::Assets::Instantiate("UIGamePlay/systemLose")) SetChild(*screen);
}

// ---- the objective banner ----

void UIGamePlay::ShowObjectiveBanner(const std::string& term) {
  if (GameManager::isWin) return;
  eng::GameObject* banner = Banner.Get();
  if (!banner) return;
  if (eng::Text* t = textBanner.Get()) t->SetText(eng::Localization::Global().Get(term));
  banner->SetActive(true);
  Schedule("HideObjectiveBanner", kBannerTime, [this] {
    if (eng::GameObject* b = Banner.Get()) b->SetActive(false);
  });
}

void UIGamePlay::WatchTheBase() {
  // baseWarned_ is never cleared here, so the warning comes once a battle even if the base
  // recovers and falls again.
  if (baseWarned_ || GameManager::isWin) return;
  SpawnEnemy* spawner = _SpawnEnemy.Get();
  eng::GameObject* baseObj = spawner ? spawner->_MyHouse.Get() : nullptr;
  MyHouse* base = baseObj && !baseObj->IsDestroyed() ? baseObj->GetComponent<MyHouse>() : nullptr;
  // A base whose maximum is not above zero is skipped, as it has no meaningful share. With a
  // maximum of 1000, health of 400 stays quiet and 250 brings the banner.
  if (!base || !(base->healthMaxHouse > 0) || base->currentHealthHouse > kBaseFallingShare * base->healthMaxHouse)
    return;
  baseWarned_ = true;
  ShowObjectiveBanner("UIText/GamePlay_Banner_BaseFalling");
}

// ---- overlays, warning, camera ----

void UIGamePlay::SetChild(eng::GameObject& child) {
  // The parent comes first, since the local position, scale and anchored position set next are
  // relative to it. The child is switched on last, once it is in place.
  child.SetParent(pointMid.Get(), false);
  child.transform.SetLocalPosition({0, 0});
  child.transform.SetLocalScale(1);
  child.rect.anchoredPosition = {0, 0};
  child.SetActive(true);
}

void UIGamePlay::SetChildEffSummon(eng::GameObject& child) {
  child.SetParent(pointMid.Get(), false);
  child.transform.SetLocalPosition({0, 0});
  // Differs from SetChild in its scale of 100 and in leaving the anchored position alone.
  child.transform.SetLocalScale(100);
  child.SetActive(true);
}

void UIGamePlay::ShowHideWarningRed(bool isShow) {
  if (eng::GameObject* warning = WarningRed.Get()) warning->SetActive(isShow);
}

void UIGamePlay::ShakeCamera(int idPreset) {
  eng::Camera* cam = MainCamera.Get();
  if (eng::CameraRig* rig = cam ? cam->GetComponent<eng::CameraRig>() : nullptr) rig->Shake(idPreset);
}

// ---- support plane ----

void UIGamePlay::SpawnPlaneSupport() { StartRoutine(PlaneRoutine()); }

eng::Routine UIGamePlay::PlaneRoutine() {
  // This route sends the plane after the delay without asking PlaneWanted; only AutoPlane applies
  // those conditions.
  co_await eng::Wait(kPlaneDelay);
  CreatePlane();
}

bool UIGamePlay::PlaneWanted() const {
  if (GameManager::Tutorial < kTourDone || boosterUsed || GameManager::isWin) return false;
  AdsController* ads = App::Ad.Get();
  // Without an ads controller the answer stays false, so AutoPlane asks again each second until
  // the booster is used or the battle ends.
  return ads && ads->IsRewardedAdReady();
}

eng::Routine UIGamePlay::AutoPlane() {
  co_await eng::Wait(kPlaneDelay);
  // A video may still be loading when the battle opens: the plane waits for one, and is not sent once the
  // booster has been used or the battle is over.
  while (!PlaneWanted()) {
    if (boosterUsed || GameManager::isWin) co_return;
    co_await eng::Wait(1);
  }
  CreatePlane();
}

void UIGamePlay::CreatePlane() {
  if (planeSupport.empty()) return;
  if (eng::GameObject* plane = eng::Assets::Instantiate(planeSupport, kPlaneStart))
    if (auto* fly = plane->GetComponent<PlanePort>()) fly->FlyFor(*this);
}

// ---- the guided first battle ----

void UIGamePlay::ShowTutorial(eng::GameObject& btn) {
  eng::GameObject* overlay = eng::Assets::Instantiate("Tutorial");
  if (!overlay) return;
  tu = overlay;
  // The overlay must know its screen before the button is lifted below, while the button is still
  // in its old place.
  if (TutorialOverlay* t = TutorialOverlay::On(*overlay)) t->UIGamePlayTut(*this);
  if (eng::GameObject* mid = pointMid.Get()) {
    // The button is measured while still at home, and the overlay's centre is then moved onto the
    // button's centre.
    auto target = eng::UiSystem::ScreenRect(btn);
    overlay->SetParent(mid, false);
    overlay->transform.SetLocalScale(1);
    auto midRect = eng::UiSystem::ScreenRect(*mid);
    if (target && midRect)
      overlay->rect.anchoredPosition = target->Center() - midRect->Center();
  }
  // Must follow the overlay's move: the button's new position is worked out from where the overlay
  // is now, so moving the overlay afterwards would drag the button along.
  ReparentOnScreen(btn, *overlay);
  btn.SetSiblingIndex(1);
  btn.transform.SetLocalScale(1);
  if (auto* button = btn.GetComponent<eng::Button>()) {
    eng::Ref<eng::GameObject> overlayRef(overlay);
    // Added each time a button is pointed at. ReturnButton has to clear it, or the jump button,
    // pointed at twice, would run two steps on its second press.
    button->onClick.AddListener([overlayRef] {
      if (TutorialOverlay* t = TutorialOverlay::On(overlayRef)) t->OnclickHandTutorial();
    });
  }
}

void UIGamePlay::ReturnButton(eng::GameObject* btn) {
  if (!btn) return;
  // Each taught button goes back under pointAtkSkill, at the spot where it shows on screen at that
  // moment. A null button is ignored, so callers pass theirs unchecked.
  if (eng::GameObject* home = pointAtkSkill.Get()) ReparentOnScreen(*btn, *home);
  if (auto* button = btn->GetComponent<eng::Button>()) button->onClick.RemoveAllListeners();
}

void UIGamePlay::StopGame() {
  // Freezes the battle half a second after the first jump, so the player can read the double-jump
  // pointer without the moment passing.
  eng::Time::SetTimeScale(0);
  if (eng::GameObject* jump = btnJump.Get()) ShowTutorial(*jump);
}

void UIGamePlay::AfterTutorialJump() {
  // The button is given back at once and pointed at again only by StopGame; a jump pressed in
  // between does not count as a tutorial step.
  ReturnButton(btnJump.Get());
  Schedule("StopGame", kStopGameDelay, [this] { StopGame(); });
}

void UIGamePlay::AfterTutorialDoubleJump() {
  ReturnButton(btnJump.Get());
  if (eng::GameObject* atk = btnAtk.Get()) ShowTutorial(*atk);
  eng::GameObject* hero = Hero();
  // The spawner is given a point 3 units to the hero's right, within view of the attack lesson;
  // without a hero it is counted from the origin.
  if (SpawnEnemy* spawner = _SpawnEnemy.Get())
    spawner->SinhPlus(0, (hero ? hero->transform.Position() : eng::Vec2{}) + eng::Vec2{3, 0});
}

void UIGamePlay::AfterTutorialAttack() {
  ReturnButton(btnAtk.Get());
  if (eng::GameObject* gun = btnGun.Get()) ShowTutorial(*gun);
}

void UIGamePlay::AfterTutorialGun() {
  ReturnButton(btnGun.Get());
  if (eng::GameObject* skill = btnSkill1.Get()) ShowTutorial(*skill);
  InstanceEnemies();
}

void UIGamePlay::AfterTutorialSkill1() {
  ReturnButton(btnSkill1.Get());
  // Ends the hold that OnStart put on the spawner, so the ordinary waves begin only after the last
  // lesson of this chain.
  if (SpawnEnemy* spawner = _SpawnEnemy.Get()) spawner->ContinueInstance();
}

void UIGamePlay::AfterTutorialSpecial() { ReturnButton(btnSpecial.Get()); }

void UIGamePlay::InstanceEnemies() { StartRoutine(InstanceEnemiesRoutine()); }

eng::Routine UIGamePlay::InstanceEnemiesRoutine() {
  for (int i = 0; i < 3; ++i) {
    co_await eng::Wait(0.2f);
    // Looked up anew after each wait, because the hero may have moved or died. The three points
    // therefore follow the hero, each 4 to 5 units to its right and 0.2 seconds apart.
    eng::GameObject* hero = Hero();
    if (SpawnEnemy* spawner = _SpawnEnemy.Get())
      spawner->SinhPlus(0, (hero ? hero->transform.Position() : eng::Vec2{}) +
                               eng::Vec2{eng::Random::Range(4.f, 5.f), 0});
  }
}

// ---- helpers ----

void UIGamePlay::ButtonSound() { AudioController::ButtonClick(); }

eng::GameObject* UIGamePlay::Hero() const {
  eng::GameObject* hero = _PlayerCon.Get();
  // A Ref can still yield an object already marked as destroyed, so both tests are needed before
  // anyone uses the hero.
  return hero && !hero->IsDestroyed() ? hero : nullptr;
}

HeroPort* UIGamePlay::HeroControls() const {
  // Also nullptr when the hero carries no HeroPort, so callers must test the result before using
  // it.
  eng::GameObject* hero = Hero();
  return hero ? hero->GetComponent<HeroPort>() : nullptr;
}
