/*
 * Holds a do-nothing subscription to held touches between OnEnable and OnDisable, with slot_ at 0
 * meaning that none is held.
 */
#include "game/battle/hero/ButtonMoveController.h"

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"

void ButtonMoveController::OnEnable() {
  if (slot_ != 0) return;
  slot_ = eng::Engine::Get().Service<eng::Gestures>().OnTouchHeld.Add([](const eng::TouchInfo&) {});
}

void ButtonMoveController::OnDisable() {
  if (slot_ == 0) return;
  if (auto* g = eng::Engine::Get().FindService<eng::Gestures>()) g->OnTouchHeld.Remove(slot_);
  slot_ = 0;
}
