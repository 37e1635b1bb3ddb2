#include "game/core/LoadingController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"

namespace {
constexpr float kActivateAt = 0.9f;  // the engine holds a held load here until it may activate
constexpr float kBarLead = 0.1f;     // the bar runs a little ahead so it reads full as the scene comes in
}  // namespace

std::string LoadingController::TargetScene(int type, int indexLoading) {
  if (type != 0) return "Menu";
  if (indexLoading == 0) return "Main";
  if (indexLoading == 1) return "GamePlay";
  return "";
}

void LoadingController::OnCreate() { GameManager::isMSGamePlay = false; }

void LoadingController::OnStart() {
  // A battle left at half speed or from the pause screen must not carry its clock into the next scene.
  eng::Time::SetTimeScale(1);
  std::string target = TargetScene(type, GameManager::indexLoading);
  if (target.empty()) {
    eng::Log::Warn("LoadingController: indexLoading ", GameManager::indexLoading, " names no scene; waiting");
    return;
  }
  LoadScene(target);
}

void LoadingController::LoadScene(const std::string& name) {
  if (!eng::SceneManager::IsRegistered(name)) {
    eng::Log::Error("LoadingController: scene '", name, "' is not in this build; waiting");
    return;
  }
  StartRoutine(Load(name));
}

eng::Routine LoadingController::Load(std::string name) {
  auto op = eng::SceneManager::LoadSceneAsync(name);
  op->allowSceneActivation = false;
  for (;;) {
    if (op->isDone) co_return;
    if (eng::Image* bar = clipBar.Get()) bar->SetFillAmount(op->progress + kBarLead);
    if (op->progress >= kActivateAt) {
      op->allowSceneActivation = true;
      co_return;
    }
    co_await eng::NextFrame();
  }
}

void LoadingController::LoadingBackground() {
  eng::Image* picture = ImageLoading.Get();
  if (!picture) return;
  picture->SetSprite("Loading/" + std::to_string(eng::Random::Range(0, 3)));
  if (picture->GetSprite()) picture->SetNativeSize();
}
