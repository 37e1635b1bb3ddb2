// What Escape presses, in order of preference: a store sheet's cancel or an alert's OK, a dialog's cancel, a
// window's close or back, the pause screen's continue, and last an outcome screen's way home. Only a button a
// finger could reach counts, so the topmost layer answers; with none in reach the scene's own Escape binding runs.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyBindings.h"

namespace back_buttons {
namespace {

struct BackButtons {
  BackButtons() {
    eng::SceneManager::OnSceneLoaded().Add([](const std::string&) {
      eng::Engine::Get().Service<eng::KeyBindings>().SetBackButtons(
          {"StoreCancel", "AlertOk", "btnCancel", "btnNoThanks", "btnClose", "btnBack", "btnContinue", "btnHome"});
    });
  }
};
const BackButtons install;

}  // namespace
}  // namespace back_buttons
