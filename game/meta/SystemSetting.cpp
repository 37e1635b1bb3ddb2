#include "game/meta/SystemSetting.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/meta/MetaUi.h"

void SystemSetting::OnStart() {
  // On the real clock: the window opens even over a stopped game.
  if (eng::GameObject* panel = board.Get()) {
    panel->transform.SetLocalScale(kSmallScale);
    eng::Tweens::Scale(*panel, 1.f, kSeconds).SetEase(eng::Ease::OutBack).SetUnscaled();
  }
  ShowSwitch();
}

void SystemSetting::ShowSwitch() {
  eng::Image* image = btnSound.Get();
  int on = GameManager::key_sound;
  if (!image || on < 0 || on >= static_cast<int>(spriteBtnSound.size())) return;
  image->SetSprite(spriteBtnSound[static_cast<size_t>(on)]);
  image->SetNativeSize();
}

void SystemSetting::OnclickSound() {
  AudioController::ButtonClick();  // while the sound is still as it was
  GameManager::key_sound = GameManager::key_sound == 0 ? 1 : 0;
  ShowSwitch();
}

void SystemSetting::OnclickClose() {
  AudioController::ButtonClick();
  if (closing_) return;
  closing_ = true;
  // Also on the real clock, so the window that opened over a stopped game can close there too.
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return eng::Tweens::Scale(panel, kSmallScale, kSeconds).SetEase(eng::Ease::Linear).SetUnscaled();
  });
}
