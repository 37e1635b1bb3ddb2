/*
 * Flips the test switch, shows it by moving one tick mark between two boxes, and loads the boot
 * scene on request.
 */
#include "game/core/QuestionTest.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

void QuestionTest::OnStart() { PlaceTick(); }

void QuestionTest::OnclickCheckBox() {
  GameManager::isTestGame = !GameManager::isTestGame;
  PlaceTick();
}

void QuestionTest::OnclickStart() { eng::SceneManager::LoadScene("LoadingFirst"); }

void QuestionTest::PlaceTick() {
  eng::GameObject* mark = tick.Get();
  eng::GameObject* box = posBox[GameManager::isTestGame ? 1 : 0].Get();
  if (!mark || !box) return;
  // Reparented first, so the scale and position below are relative to the new box.
  mark->SetParent(box, false);
  mark->transform.SetLocalScale(1);
  mark->rect.anchoredPosition = {0, 0};
}
