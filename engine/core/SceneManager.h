#pragma once
// Scenes are registered by name with a builder that fills a fresh Scene. Loading is deferred to the end of the
// frame; the async form gives a loading screen its progress value and held activation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace eng {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// What a loading screen watches: progress climbs to 0.9 while loading, stays there until activation is
// allowed, then the scene activates at the end of a frame, progress reads 1 and isDone turns true.
struct AsyncLoad {
  std::string sceneName;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredScenes();  // in registration order
  // The scene a fresh run starts with: the one marked first, else the first registered.
  static void MarkFirst(const std::string& name);
  static std::string FirstScene();

  // Loads at the end of this frame. Unknown names are logged and ignored.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  static Scene& ActiveScene();
  static const std::string& ActiveSceneName();

  // Raised when a scene change is requested (before anything is torn down), with the target name.
  static Signal<const std::string&>& OnSceneChangeBegin();
  // Raised after a scene has been built and its objects woken.
  static Signal<const std::string&>& OnSceneLoaded();

  static const SceneBuilder* Builder(const std::string& name);
};

struct SceneRegistrar {
  SceneRegistrar(const std::string& name, SceneBuilder b) { SceneManager::Register(name, std::move(b)); }
};

}  // namespace eng
