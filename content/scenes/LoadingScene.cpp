// "Loading", the loading screen between the hub and the battles; it goes where indexLoading says.
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingController.h"

namespace loading_scene {
namespace {

void Build(eng::Scene&) {
  eng::GameObject* screen = eng::Assets::Instantiate("UILoading/LoadingScreen");
  if (!screen) return;
  auto* loading = screen->GetComponent<LoadingController>();
  if (!loading) return;
  loading->type = 0;
  // The picture tells where the player is going: the hub or a battle.
  if (eng::Image* picture = loading->ImageLoading.Get())
    picture->SetSprite(GameManager::indexLoading == 1 ? "Loading/2" : "Loading/1");
}

eng::SceneRegistrar reg("Loading", Build);

}  // namespace
}  // namespace loading_scene
