/*
 * Connects the battle HUD to the hero, looking parts up by object name. WireHeroHud is the entry:
 * it finds or makes a hero, links it with the battle UI and the spawner, then wires the skill bar,
 * ammo display, controls and overlays. A missing part leaves its reference empty and the rest is
 * still wired; only a missing hero stops the work. BuildHero makes the hero's components and
 * serves both as the hero template and as the way to complete a tagged scene object. Wire a HUD
 * once, as each pass adds joystick handlers.
 */
#include "content/templates/hero/HeroHud.h"

#include <string>

#include "content/templates/hero/HeroLook.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyBindings.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/SpawnEnemy.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/BarHpController.h"
#include "game/battle/hero/ButtonAttackGunController.h"
#include "game/battle/hero/ButtonMoveController.h"
#include "game/battle/hero/EffectPlayerController.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/hero/PointRed.h"
#include "game/battle/hero/SkillUIController.h"
#include "game/battle/hero/WarningRed.h"

namespace HeroHud {

namespace {

// This path and the next must match the names under which the hero effect templates are
// registered.
constexpr const char* kEffHit = "UIGamePlay/EffHitHero";
constexpr const char* kShadow = "UIGamePlay/ShadowHero";
constexpr int kAmmoIcons = 10;

// The desktop shortcuts press the same HUD buttons a finger would.
constexpr std::pair<const char*, const char*> kShortcuts[] = {
    {eng::KeyBindings::kJump, "btnJump"},     {eng::KeyBindings::kAttack, "btnAtk"},
    {eng::KeyBindings::kGun, "btnGun"},       {eng::KeyBindings::kSkill1, "btnSkill1"},
    {eng::KeyBindings::kSkill2, "btnSkill2"}, {eng::KeyBindings::kSpecial, "btnSpecial"},
    {eng::KeyBindings::kPause, "btnPause"},   {eng::KeyBindings::kPotionHp, "btnItemSupport0"},
    {eng::KeyBindings::kPotionMana, "btnItemSupport1"}, {eng::KeyBindings::kAllyCall, "btnItemSupport2"},
};

// Gives null both when no object has the name and when the object lacks the component, so callers
// test a single result.
template <class T>
T* Under(eng::GameObject& root, const std::string& name) {
  eng::GameObject* o = root.FindDeep(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// Keeps a component that is already there, with its settings, so building over a scene object does
// not add a second one.
template <class T>
T& Ensure(eng::GameObject& obj) {
  if (T* t = obj.GetComponent<T>()) return *t;
  return obj.AddComponent<T>();
}

// The log key contains the part's name, so each missing part is reported once however often it is
// looked for.
void Missing(const std::string& what) {
  eng::Log::Once("HeroHud." + what, eng::LogLevel::Warning, "HeroHud: the battle HUD has no '", what, "'");
}

// Tries the cheapest and most specific source first: the hero the UI already refers to, then a
// PlayerController in the scene, then an object tagged "Player" that is completed on the spot, and
// last a new instance of the template. Making one earlier would put two heroes in the battle. Null
// comes back only when the last step fails too.
PlayerController* FindOrMakeHero(UIGamePlay* ui) {
  if (ui)
    if (eng::GameObject* o = ui->_PlayerCon.Get())
      if (auto* pc = o->GetComponent<PlayerController>()) return pc;
  if (auto* pc = eng::FindObjectOfType<PlayerController>(true)) return pc;
  if (eng::GameObject* tagged = eng::GameObject::FindWithTag("Player")) {
    eng::ConstructionScope scope;
    BuildHero(*tagged);
    return tagged->GetComponent<PlayerController>();
  }
  eng::GameObject* made = eng::Assets::Instantiate(kHeroTemplate, kHeroStart);
  return made ? made->GetComponent<PlayerController>() : nullptr;
}

void WireSkillBar(eng::GameObject& hudRoot, PlayerController& hero) {
  SkillUIController& bar = Ensure<SkillUIController>(hudRoot);
  // Objects are numbered from 1 and the array from 0: IconSkill1 goes to IconSkill[0].
  for (int i = 0; i < 2; ++i)
    bar.IconSkill[size_t(i)] = eng::Ref<eng::Image>(Under<eng::Image>(hudRoot, "IconSkill" + std::to_string(i + 1)));
  bar.btnSkill1 = eng::Ref<eng::Button>(Under<eng::Button>(hudRoot, "btnSkill1"));
  bar.btnSkill2 = eng::Ref<eng::Button>(Under<eng::Button>(hudRoot, "btnSkill2"));
  bar.btnSummonMaster = eng::Ref<eng::Button>(Under<eng::Button>(hudRoot, "btnSpecial"));
  bar.LayerSkill1 = eng::Ref<eng::Image>(Under<eng::Image>(hudRoot, "LayerSkill1"));
  bar.LayerSkill2 = eng::Ref<eng::Image>(Under<eng::Image>(hudRoot, "LayerSkill2"));
  bar.LayerSummonMaster = eng::Ref<eng::Image>(Under<eng::Image>(hudRoot, "LayerSummonMaster"));
  for (auto* layer : {&bar.LayerSkill1, &bar.LayerSkill2, &bar.LayerSummonMaster})
    if (eng::Image* img = layer->Get()) img->gameObject().SetActive(false);  // shown only while counting
  // Only the three buttons are reported; an absent icon or layer is simply left as an empty
  // reference.
  if (!bar.btnSkill1 || !bar.btnSkill2 || !bar.btnSummonMaster) Missing("skill buttons");
  hero._skill = eng::Ref<SkillUIController>(bar);
}

void WireAmmo(eng::GameObject& hudRoot, PlayerController& hero, EffectPlayerController& eff) {
  eng::GameObject* ammo = hudRoot.FindDeep("systemBullet");
  if (!ammo) {
    Missing("systemBullet");
    return;
  }
  hero.systemBullet = eng::Ref<eng::GameObject>(ammo);
  // Emptied first so that wiring again does not list the icons twice.
  eff.bulletGunAll.clear();
  // Absent icons are skipped, not held as gaps: without bulletGun3, bulletGun4 moves to index 3.
  for (int i = 0; i < kAmmoIcons; ++i)
    if (eng::GameObject* icon = ammo->FindDeep("bulletGun" + std::to_string(i)))
      eff.bulletGunAll.emplace_back(icon);
  eff.textCountBullet = eng::Ref<eng::Text>(Under<eng::Text>(*ammo, "textCountBullet"));
}

void WireControls(eng::GameObject& hudRoot, PlayerController& hero) {
  // The joystick handlers copy this reference and ask it for the hero on each call, so input
  // arriving after the hero is gone does nothing.
  eng::Ref<PlayerController> ref(hero);
  if (eng::GameObject* stick = hudRoot.FindDeep("Joytick")) {
    if (auto* joy = stick->GetComponent<eng::Joystick>()) {
      joy->OnMove.Add([ref](eng::Vec2 axis) {
        if (PlayerController* p = ref.Get()) p->OnMoveJoy(axis);
      });
      joy->OnRelease.Add([ref] {
        if (PlayerController* p = ref.Get()) p->OnStopPlayer();
      });
    }
    // Added even when the stick has no Joystick component, so the two ways of moving are wired
    // independently.
    Ensure<ButtonMoveController>(*stick).Player = ref;
  } else {
    Missing("Joytick");
  }
  // The number goes into typeOFBtn and is what tells the two buttons apart, as both use the same
  // controller.
  const std::pair<const char*, int> held[] = {{"btnAtk", 0}, {"btnGun", 1}};
  for (auto [name, type] : held) {
    eng::GameObject* btn = hudRoot.FindDeep(name);
    if (!btn) {
      Missing(name);
      continue;
    }
    auto& c = Ensure<ButtonAttackGunController>(*btn);
    c.Player = ref;
    c.typeOFBtn = type;
  }
  auto& keys = eng::Engine::Get().Service<eng::KeyBindings>();
  // Shortcuts are bound by button name, and one whose button is not in this HUD is passed over
  // without a warning.
  for (auto [action, button] : kShortcuts)
    if (hudRoot.FindDeep(button)) keys.BindButton(action, button);
}

void WireOverlays(eng::GameObject& hudRoot, PlayerController& hero) {
  if (eng::GameObject* bar = hudRoot.FindDeep("BarHp")) {
    BarHpController& hp = Ensure<BarHpController>(*bar);
    // Searched for under BarHp only, so another object named clipHP elsewhere in the HUD cannot be
    // picked up.
    hp.clipHP = eng::Ref<eng::Image>(Under<eng::Image>(*bar, "clipHP"));
    hero._BarHp = eng::Ref<BarHpController>(hp);
  } else {
    Missing("BarHp");
  }
  // These two are optional: a HUD without them is accepted silently, unlike one without BarHp.
  if (eng::GameObject* warning = hudRoot.FindDeep("WarningRed")) Ensure<WarningRed>(*warning);
  if (eng::GameObject* dot = hudRoot.FindDeep("point_red")) Ensure<PointRed>(*dot);
}

}  // namespace

// Can run on an empty template root or on an object that already has some of the parts. Body and
// collider values are overwritten from HeroLook in either case, whereas existing components are
// kept.
void BuildHero(eng::GameObject& root) {
  root.SetTag("Player");
  root.SetLayer(eng::Layers::Allies);
  auto& body = Ensure<eng::Body>(root);
  body.SetMass(HeroLook::kBody.mass);
  body.SetLinearDrag(HeroLook::kBody.drag);
  body.SetGravityScale(HeroLook::kBody.gravityScale);
  auto& box = Ensure<eng::BoxCollider>(root);
  box.SetSize(HeroLook::kBody.colliderSize);
  box.SetOffset(HeroLook::kBody.colliderOffset);
  Ensure<HitTargetController>(root);
  auto& eff = Ensure<EffectPlayerController>(root);
  auto& hero = Ensure<PlayerController>(root);
  // The hero and its effect controller refer to each other, so both must exist before either link
  // is set.
  eff._playerCon = eng::Ref<PlayerController>(hero);
  hero._EffectPLayer = eng::Ref<EffectPlayerController>(eff);
  hero._HitTarget = eng::Ref<HitTargetController>(root.GetComponent<HitTargetController>());
  hero.EffHit = kEffHit;
  // An existing shadow is kept, so a second run does not leave two under the hero.
  if (!hero.Shadow)
    if (eng::GameObject* shadow = eng::Assets::Instantiate(kShadow, root.transform.Position()))
      hero.Shadow = eng::Ref<eng::GameObject>(shadow);
}

// Returns the wired hero, or null if none could be found or made, in which case no part of the HUD
// has been wired. A missing UIGamePlay is only reported, and the remaining wiring goes on without
// it.
PlayerController* WireHeroHud(eng::GameObject& hudRoot) {
  UIGamePlay* ui = hudRoot.GetComponent<UIGamePlay>();
  if (!ui) Missing("UIGamePlay");
  PlayerController* hero = FindOrMakeHero(ui);
  if (!hero) {
    eng::Log::Error("HeroHud: no hero could be made for the battle");
    return nullptr;
  }
  // Repeated here because a hero found in the scene may not have passed through BuildHero.
  EffectPlayerController& eff = Ensure<EffectPlayerController>(hero->gameObject());
  eff._playerCon = eng::Ref<PlayerController>(hero);
  hero->_EffectPLayer = eng::Ref<EffectPlayerController>(eff);

  if (ui) {
    hero->_UIGamePlay = eng::Ref<UIGamePlay>(ui);
    // A hero already assigned to the UI is left alone, and the spawner below is treated the same
    // way; only empty references are filled.
    if (!ui->_PlayerCon) ui->_PlayerCon = eng::Ref<eng::GameObject>(hero->gameObject());
  }
  if (SpawnEnemy* spawner = eng::FindObjectOfType<SpawnEnemy>(true))
    if (!spawner->_Player) spawner->_Player = eng::Ref<eng::GameObject>(hero->gameObject());

  WireSkillBar(hudRoot, *hero);
  WireAmmo(hudRoot, *hero, eff);
  WireControls(hudRoot, *hero);
  WireOverlays(hudRoot, *hero);
  return hero;
}

eng::TemplateRegistrar heroReg(kHeroTemplate, BuildHero);

}  // namespace HeroHud
