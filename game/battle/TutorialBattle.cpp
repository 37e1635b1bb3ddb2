/*
 * Checks on every update whether a guided button can be pressed and, if so, has the driver show
 * the pointer on it. The step itself is read from GameManager::Tutorial and is moved on by
 * TutorialController when the button is pressed, 5 to 6 and then 10, after which Update does
 * nothing.
 */
#include "game/battle/TutorialBattle.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/hero/SkillUIController.h"
#include "game/core/GameManager.h"

namespace {
using G = GameManager;

// A button a press would reach: shown and not on cooldown.
eng::GameObject* Pressable(eng::GameObject* obj) {
  if (!obj || obj->IsDestroyed() || !obj->ActiveInHierarchy()) return nullptr;
  auto* b = obj->GetComponent<eng::Button>();
  return b && b->Interactable() ? obj : nullptr;
}
}  // namespace

// Reusing the component keeps firstStepsBegun; a fresh one would start at false and send the first
// battle back to the jump step.
TutorialBattle& TutorialBattle::Of(UIGamePlay& driver) {
  if (auto* c = driver.GetComponent<TutorialBattle>()) return *c;
  return driver.gameObject().AddComponent<TutorialBattle>();
}

void TutorialBattle::Update() {
  if (G::Tutorial != 5 && G::Tutorial != 6) return;
  if (G::isWin || G::isStop || eng::Time::TimeScale() == 0) return;
  UIGamePlay* driver = GetComponent<UIGamePlay>();
  if (!driver) return;
  // A live overlay blocks a second one, since this runs again on the next update.
  if (eng::GameObject* shown = driver->tu.Get(); shown && !shown->IsDestroyed()) return;
  if (eng::GameObject* button = ButtonToPoint(*driver)) driver->ShowTutorial(*button);
}

eng::GameObject* TutorialBattle::ButtonToPoint(UIGamePlay& driver) const {
  if (G::Tutorial == 5) return Pressable(driver.btnSpecial.Get());
  // Tutorial 6: the skill bar's second skill.
  eng::GameObject* bar = driver._skillUI.Get();
  // Any missing link in this chain ends as nullptr, and Update simply tries again.
  auto* skills = bar ? bar->GetComponent<SkillUIController>() : nullptr;
  eng::Button* skill2 = skills ? skills->btnSkill2.Get() : nullptr;
  return Pressable(skill2 ? &skill2->gameObject() : nullptr);
}
