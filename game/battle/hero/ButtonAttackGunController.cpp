/*
 * Subscribes to held touches while enabled and turns those resting on this button into attack or
 * gun requests; the hero itself decides whether to act on them.
 */
#include "game/battle/hero/ButtonAttackGunController.h"

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "game/battle/hero/PlayerController.h"

void ButtonAttackGunController::OnEnable() {
  // Zero marks no subscription; a second enable would otherwise overwrite the slot and lose track
  // of the first handler.
  if (slot_ != 0) return;
  slot_ = eng::Engine::Get().Service<eng::Gestures>().OnTouchHeld.Add(
      [this](const eng::TouchInfo& t) { OnTouchHeld(t); });
}

void ButtonAttackGunController::OnDisable() {
  if (slot_ == 0) return;
  if (auto* g = eng::Engine::Get().FindService<eng::Gestures>()) g->OnTouchHeld.Remove(slot_);
  slot_ = 0;
}

void ButtonAttackGunController::OnTouchHeld(const eng::TouchInfo& touch) {
  if (!touch.IsOverUi() || !touch.IsOver(gameObject())) return;
  PlayerController* player = Player.Get();
  if (!player) return;
  if (typeOFBtn == 0)
    player->OnclickAttack();
  else if (typeOFBtn == 1)
    player->OnclickGun();
}
