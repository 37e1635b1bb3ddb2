/*
 * Ends a pause either by closing the overlay and resuming the battle, or by loading another scene.
 */
#include "game/battle/SystemPauseController.h"

#include "engine/core/Engine.h"
#include "game/battle/OverlaySlide.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"

void SystemPauseController::OnclickContinue() {
  eng::Time::SetTimeScale(1);
  OverlaySlide::CloseOverlay(gameObject());
}

void SystemPauseController::OnclickHome() {
  AudioController::ButtonClick();
  Leave(0);
}

void SystemPauseController::OnclickReplay() {
  AudioController::ButtonClick();
  Leave(1);
}

void SystemPauseController::Leave(int indexLoading) {
  // SetTimeScale is static, not tied to this screen: without this call the stopped clock would
  // outlast it.
  eng::Time::SetTimeScale(1);
  GameManager::indexLoading = indexLoading;
  eng::SceneManager::LoadScene("Loading");
}
