// A minimal scene so that the executable has something to run before the game's own scenes exist.
#include "engine/core/Engine.h"

namespace {
eng::SceneRegistrar reg("Sandbox", [](eng::Scene& scene) { scene.CreateObject("Main Camera"); });
}
