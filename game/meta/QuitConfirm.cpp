/*
 * Grows the board in on start and answers two buttons. Both share closing_, so the first press
 * decides and later ones only make the click sound.
 */
#include "game/meta/QuitConfirm.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioController.h"
#include "game/meta/MetaUi.h"

void QuitConfirm::OnStart() {
  if (eng::GameObject* panel = board.Get()) {
    panel->transform.SetLocalScale(kSmallScale);
    // Unscaled, so the window still opens if game time is stopped.
    eng::Tweens::Scale(*panel, 1.f, kSeconds).SetEase(eng::Ease::OutBack).SetUnscaled();
  }
}

void QuitConfirm::OnclickQuit() {
  AudioController::ButtonClick();
  if (closing_) return;
  closing_ = true;
  eng::Engine::Get().NotifyQuit();  // the save on quit, then the frame loop ends
}

void QuitConfirm::OnclickStay() {
  AudioController::ButtonClick();
  if (closing_) return;
  closing_ = true;
  // The window lives until the board has shrunk; without a board it goes at once.
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return eng::Tweens::Scale(panel, kSmallScale, kSeconds).SetEase(eng::Ease::Linear).SetUnscaled();
  });
}
