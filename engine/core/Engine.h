#pragma once
// The engine: one per process (tests make one per case). It owns the scenes, the clock, the random source,
// the settings store and the engine services, and runs the frame:
//
//   1. input                 (services' OnInput)
//   2. start                 OnStart of components that have not started yet
//   3. fixed physics steps   0.02 s of game time each: FixedUpdate, then services' OnFixedStep (contacts are
//                            dispatched by the physics service after each step); zero, one or several per frame
//   4. Update
//   5. named timers, then stepwise routines
//   6. skeleton animations   (services' OnAnimate: events and completes)
//   7. tweens                (services' OnTweens)
//   8. LateUpdate
//   9. render                (services' OnRender)
//  10. end of frame          end-of-frame routine waits, main-thread queue, pending destroys, scene activation
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace eng {

class SettingsStore;

struct EngineConfig {
  bool headless = true;
  float fixedFrameDt = 1.f / 60.f;  // frame step of headless runs
  uint64_t seed = 1;
  std::filesystem::path dataDir;    // empty: the store's default data directory
  int maxPhysicsStepsPerFrame = 8;  // a long frame catches up at most this many steps
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();
  static bool IsQuitting();

  const EngineConfig& Config() const { return config_; }
  TimeState& Clock() { return time_; }
  eng::Rng& Rng() { return rng_; }
  MainThreadQueue& MainThread() { return mainThread_; }
  SettingsStore& Prefs();

  // One frame of the given real duration.
  void Step(float unscaledDt);
  void StepFrames(int frames);       // at the fixed frame step
  void StepSeconds(float seconds);   // at the fixed frame step, rounded up to whole frames

  // Application lifecycle notices (from the window backend or a test).
  void NotifyPause(bool paused);
  void NotifyQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // The engine service of type T, created on first use. T needs a constructor taking Engine&.
  // Found by a number per service type, not by comparing types.
  template <class T> T& Service() {
    const size_t slot = ServiceSlot<T>();
    if (slot < bySlot_.size() && bySlot_[slot]) return static_cast<T&>(*bySlot_[slot]);
    auto svc = std::make_unique<T>(*this);  // its constructor may ask for the services it leans on first
    T& ref = *svc;
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = svc.get();
    services_.emplace_back(slot, std::move(svc));
    return ref;
  }
  template <class T> T* FindService() {
    const size_t slot = ServiceSlot<T>();
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
  }

  // ---- scenes (used through SceneManager) ----
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }
  void RequestScene(const std::string& name, std::shared_ptr<AsyncLoad> async);
  bool SceneChangePending() const { return !pendingScene_.empty() || !loads_.empty(); }
  std::vector<Scene*> LoadedScenes() { return {active_.get(), persistent_.get()}; }

  // ---- object lifetime ----
  void Destroy(GameObject& obj, float delay = 0);
  void Destroy(Component& c);
  void DontDestroyOnLoad(GameObject& obj);

  // While a construction scope is open, new components do not wake; they wake together when the outermost
  // scope closes, so builders can set fields first (as a template's saved values would be).
  void BeginConstruction();
  void EndConstruction();
  bool Constructing() const { return constructionDepth_ > 0; }
  void QueueAwake(Component& c);
  void QueueStart(Component& c);

 private:
  void RunStart();
  void RunFixedSteps();
  template <class Fn> void ForEachComponent(Fn&& fn, bool activeOnly);
  void ProcessTimedDestroys();
  void ProcessDestroys();
  void DestroyNow(GameObject& obj);
  void ActivatePendingScene();
  void TearDownScene(Scene& scene);

  EngineConfig config_;
  TimeState time_;
  eng::Rng rng_;
  MainThreadQueue mainThread_;
  std::unique_ptr<SettingsStore> prefs_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  static size_t NextServiceSlot();
  template <class T> static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  std::vector<std::pair<size_t, std::unique_ptr<EngineService>>> services_;  // in creation order
  std::vector<EngineService*> bySlot_;

  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct TimedDestroy { Ref<GameObject> obj; double at; };
  std::vector<TimedDestroy> timedDestroys_;
  int constructionDepth_ = 0;

  std::string pendingScene_;
  std::vector<std::shared_ptr<AsyncLoad>> loads_;
  bool quitRequested_ = false;
  bool quitting_ = false;
  bool inEndOfFrame_ = false;
};

// Shorthands used throughout game code.
inline void Destroy(GameObject& obj, float delay = 0) { Engine::Get().Destroy(obj, delay); }
inline void Destroy(GameObject* obj, float delay = 0) { if (obj) Engine::Get().Destroy(*obj, delay); }
inline void Destroy(Component& c) { Engine::Get().Destroy(c); }
inline void DontDestroyOnLoad(GameObject& obj) { Engine::Get().DontDestroyOnLoad(obj); }

template <class T> T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* s : Engine::Get().LoadedScenes())
    for (size_t i = 0; i < s->ObjectCount(); ++i) {
      GameObject* o = s->ObjectAt(i);
      if (!o || o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
  return nullptr;
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* s : Engine::Get().LoadedScenes())
    for (size_t i = 0; i < s->ObjectCount(); ++i) {
      GameObject* o = s->ObjectAt(i);
      if (!o || o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
  return out;
}

// Opens a construction scope for its lifetime.
class ConstructionScope {
 public:
  ConstructionScope() { Engine::Get().BeginConstruction(); }
  ~ConstructionScope() { Engine::Get().EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace eng
