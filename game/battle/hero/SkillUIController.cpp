/*
 * Runs each cooldown as two parallel timers: a repeating tick that drains the overlay and a
 * routine that locks the button. Both start in StartCooldown and read their length from the slot,
 * whose references point at the public fields. The level reduction therefore has to come before
 * the first skill cooldown.
 */
#include "game/battle/hero/SkillUIController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"

namespace {
constexpr int kMaxSkillLevel = 10;
}  // namespace

void SkillUIController::OnStart() {
  SetMaxCooldown();
  SetImageSkill();
  CooldownSummonMaster();  // the summon is first usable timeMaster seconds into the battle
}

void SkillUIController::SetMaxCooldown() {
  const int h = GameManager::idHero;
  const auto& levels = GameManager::levelSkillHero;
  // Levels run 1-10: a stored level beyond them shortens no further, so a cooldown never goes below its floor.
  const auto level = [&](size_t i) { return std::clamp(i < levels.size() ? levels[i] : 1, 1, kMaxSkillLevel); };
  if (h < 0) return;
  // Levels are stored in pairs per hero, so hero 1 reads entries 2 and 3. Level 4 turns 20 seconds
  // into 17; a missing entry counts as level 1 and takes nothing off.
  maxTimeSkill1 -= static_cast<float>(level(size_t(2 * h)) - 1);
  maxTimeSkill2 -= static_cast<float>(level(size_t(2 * h + 1)) - 1);
}

void SkillUIController::SetImageSkill() {
  const int h = GameManager::idHero;
  for (int i = 0; i < 2; ++i) {
    eng::Image* icon = IconSkill[size_t(i)].Get();
    if (!icon) continue;
    icon->SetSprite("IconSkill/" + std::to_string(2 * h + i));
    if (icon->GetSprite()) icon->SetNativeSize();
  }
}

void SkillUIController::CooldownSkill1() { StartCooldown(skill1_); }
void SkillUIController::CooldownSKill2() { StartCooldown(skill2_); }
void SkillUIController::CooldownSummonMaster() { StartCooldown(summon_); }

void SkillUIController::StartCooldown(Slot& slot) {
  // A restart replaces the running countdown instead of running a second one beside it.
  Cancel(slot.tick);
  // Left running, the old routine would unlock the button in the middle of the new cooldown.
  if (slot.routine != 0) StopRoutine(slot.routine);

  if (eng::Image* layer = slot.layer.Get()) layer->gameObject().SetActive(true);
  slot.count = slot.max;
  LayerMaskRun(slot);
  slot.routine = StartRoutine(CoolDownButton(slot.button, slot.max));
}

void SkillUIController::LayerMaskRun(Slot& slot) {
  // The first step runs at once, so a 20-second overlay starts at 19.9 / 20 = 0.995.
  slot.count -= kTick;
  eng::Image* layer = slot.layer.Get();
  if (slot.count >= 0) {
    if (layer) layer->SetFillAmount(slot.max > 0 ? slot.count / slot.max : 0.f);
    Schedule(slot.tick, kTick, [this, &slot] { LayerMaskRun(slot); });
  } else {
    if (layer) layer->gameObject().SetActive(false);
    Cancel(slot.tick);
  }
}

eng::Routine SkillUIController::CoolDownButton(eng::Ref<eng::Button> button, float seconds) {
  if (eng::Button* b = button.Get()) b->SetInteractable(false);
  co_await eng::Wait(seconds);
  // The reference is resolved again because it may have become empty during the wait.
  if (eng::Button* b = button.Get()) b->SetInteractable(true);
}
