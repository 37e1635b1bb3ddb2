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
#include <algorithm>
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

  // The live components of type T (or derived from it), as a walk over the loaded scenes would find them:
  // active scene first, objects in creation order, each object's components in attach order; objects that are
  // destroyed, or inactive unless asked for, left out. Answered from the components kept by dynamic type, so
  // the cost follows the kinds of component that exist, not the objects.
  template <class T> T* FirstOfType(bool includeInactive);
  template <class T> std::vector<T*> AllOfType(bool includeInactive);

 private:
  friend class Component;
  friend class GameObject;

  // The per-frame passes visit only the components listed for their hook, in frame order (persistent scene
  // first, objects by arrival, components by attach). A component joins a list when it may need the hook
  // (started and live for the update hooks, a timer or routine pending) and leaves it when a pass finds that
  // it no longer does, so the cost of a frame follows what runs, not what exists.
  enum HookKind : uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kTimersHook, kRoutinesHook, kHookKinds };
  struct HookEntry {
    uint64_t order;   // the owner's Order() when listed
    uint64_t serial;  // the component's attach serial
    Component* c;     // nullptr once delisted, until the list is compacted
  };
  struct HookList {
    std::vector<HookEntry> items;
    size_t gaps = 0;
    bool running = false;
    size_t cursor = 0;
  };
  void Enlist(Component& c, HookKind kind);
  void Delist(Component& c, HookKind kind);
  void DelistAll(Component& c);
  void Relist(Component& c, uint8_t kinds);
  void EnlistFrameHooks(Component& c);
  void EnlistTimers(Component& c) { Enlist(c, kTimersHook); }
  void EnlistRoutines(Component& c) { Enlist(c, kRoutinesHook); }
  static bool Belongs(const Component& c, HookKind kind);
  template <class Fn> void RunHook(HookKind kind, bool activeOnly, Fn&& fn);

  void ListByType(Component& c);
  void UnlistByType(Component& c);
  // Where a live component comes in the walk FirstOfType stands for; 0 when it is left out.
  static bool FoundKey(const Component& c, bool includeInactive, uint64_t& order);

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
  HookList hookLists_[kHookKinds];
  std::vector<std::vector<Component*>> byType_;  // attached components by dynamic type slot

  std::string pendingScene_;
  std::vector<std::shared_ptr<AsyncLoad>> loads_;
  bool quitRequested_ = false;
  bool quitting_ = false;
  bool inEndOfFrame_ = false;
};

inline bool Engine::FoundKey(const Component& c, bool includeInactive, uint64_t& order) {
  if (c.destroyed_) return false;
  const GameObject& o = *c.owner_;
  if (o.destroyed_ || (!includeInactive && !o.ActiveInHierarchy())) return false;
  order = o.order_ ^ GameObject::kActiveSceneOrder;  // the active scene's objects come first here
  return true;
}

template <class T> T* Engine::FirstOfType(bool includeInactive) {
  T* best = nullptr;
  uint64_t bestOrder = 0, bestSerial = 0;
  for (const auto& list : byType_) {
    if (list.empty() || !TypeCast<T>(list.front())) continue;  // one answer for the whole dynamic type
    for (Component* c : list) {
      uint64_t order = 0;
      if (!FoundKey(*c, includeInactive, order)) continue;
      if (!best || order < bestOrder || (order == bestOrder && c->serial_ < bestSerial)) {
        best = TypeCast<T>(c);
        bestOrder = order;
        bestSerial = c->serial_;
      }
    }
  }
  return best;
}

template <class T> std::vector<T*> Engine::AllOfType(bool includeInactive) {
  struct Found {
    uint64_t order, serial;
    T* t;
  };
  std::vector<Found> found;
  for (const auto& list : byType_) {
    if (list.empty() || !TypeCast<T>(list.front())) continue;
    for (Component* c : list) {
      uint64_t order = 0;
      if (FoundKey(*c, includeInactive, order)) found.push_back({order, c->serial_, TypeCast<T>(c)});
    }
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.order < b.order || (a.order == b.order && a.serial < b.serial);
  });
  std::vector<T*> out;
  out.reserve(found.size());
  for (const Found& f : found) out.push_back(f.t);
  return out;
}

// Shorthands used throughout game code.
inline void Destroy(GameObject& obj, float delay = 0) { Engine::Get().Destroy(obj, delay); }
inline void Destroy(GameObject* obj, float delay = 0) { if (obj) Engine::Get().Destroy(*obj, delay); }
inline void Destroy(Component& c) { Engine::Get().Destroy(c); }
inline void DontDestroyOnLoad(GameObject& obj) { Engine::Get().DontDestroyOnLoad(obj); }

template <class T> T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().FirstOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().AllOfType<T>(includeInactive);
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
