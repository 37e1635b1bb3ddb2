#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unistd.h>

#include "engine/store/SettingsStore.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), rng_(config_.seed) {
  if (g_engine) Log::Error("a second Engine was created while one exists; the newest one is current");
  g_engine = this;
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  active_ = std::make_unique<Scene>("Untitled");
}

Engine::~Engine() {
  quitting_ = true;
  for (auto& [t, s] : services_) s->OnSceneUnload();
  TearDownScene(*active_);
  TearDownScene(*persistent_);
  active_.reset();
  persistent_.reset();
  while (!services_.empty()) {  // newest first: later services may lean on earlier ones
    auto svc = std::move(services_.back());
    services_.pop_back();
    bySlot_[svc.first] = nullptr;  // no longer found while it and the older ones go
    svc.second.reset();
  }
  prefs_.reset();
  if (g_engine == this) g_engine = nullptr;
}

size_t Engine::NextServiceSlot() {
  static size_t next = 0;
  return next++;
}

Engine& Engine::Get() {
  assert(g_engine && "no Engine exists");
  return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }
bool Engine::IsQuitting() { return !g_engine || g_engine->quitting_; }

SettingsStore& Engine::Prefs() {
  if (!prefs_) {
    std::filesystem::path dir = config_.dataDir;
    if (dir.empty()) {
      // Never the player's real profile unless the application asked for it by passing a directory.
      dir = std::filesystem::temp_directory_path() / ("defence-hero-" + std::to_string(::getpid()));
    }
    prefs_ = std::make_unique<SettingsStore>(dir);
  }
  return *prefs_;
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(config_.fixedFrameDt);
}

void Engine::StepSeconds(float seconds) {
  int frames = static_cast<int>(std::ceil(seconds / config_.fixedFrameDt - 1e-4f));
  StepFrames(frames);
}

template <class Fn> void Engine::ForEachComponent(Fn&& fn, bool activeOnly) {
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    size_t n = scene->objects_.size();  // objects created this pass wait for the next frame
    for (size_t i = 0; i < n && i < scene->objects_.size(); ++i) {
      GameObject* o = scene->objects_[i].get();
      if (o->destroyed_ || (activeOnly && !o->ActiveInHierarchy())) continue;
      size_t m = o->components_.size();
      for (size_t j = 0; j < m && j < o->components_.size(); ++j) {
        Component& c = *o->components_[j];
        if (c.destroyed_) continue;
        fn(c);
        if (o->destroyed_ || (activeOnly && !o->ActiveInHierarchy())) break;
      }
    }
  }
}

void Engine::Step(float unscaledDt) {
  if (!(unscaledDt >= 0)) unscaledDt = 0;
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDt;
  ++time_.frameCount;
  const float dt = time_.deltaTime, udt = unscaledDt;

  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnInput();
  RunStart();
  RunFixedSteps();
  ForEachComponent([](Component& c) { if ((c.hooks_ & Component::kUpdate) && c.started_ && c.enabled_) c.Update(); }, true);
  // Timers run on awake components whether or not their object is active; routines only on live ones.
  ForEachComponent([dt](Component& c) { if (c.awake_ && !c.timers_.empty()) c.TickTimers(dt); }, false);
  ForEachComponent([dt, udt](Component& c) { if (!c.routines_.empty()) c.TickRoutines(dt, udt, false); }, true);
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnAnimate(dt, udt);
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnTweens(dt, udt);
  ForEachComponent([](Component& c) { if ((c.hooks_ & Component::kLateUpdate) && c.started_ && c.enabled_) c.LateUpdate(); }, true);
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnRender();

  inEndOfFrame_ = true;
  ForEachComponent([dt, udt](Component& c) { if (!c.routines_.empty()) c.TickRoutines(dt, udt, true); }, true);
  mainThread_.Drain();
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnEndOfFrame();
  ProcessTimedDestroys();
  ProcessDestroys();
  ActivatePendingScene();
  inEndOfFrame_ = false;
}

void Engine::RunStart() {
  // Components that wake during a Start call start in the same phase (bounded, in case of a runaway chain).
  for (int pass = 0; pass < 8 && !pendingStart_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& r : batch) {
      Component* c = r.Get();
      if (!c || c->destroyed_ || c->started_) continue;
      if (!c->enabled_ || c->owner_->destroyed_ || !c->owner_->ActiveInHierarchy()) {
        pendingStart_.push_back(r);  // starts on the first frame it is live
        continue;
      }
      c->started_ = true;
      c->OnStart();
    }
    bool anyLive = std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Ref<Component>& r) {
      Component* c = r.Get();
      return c && !c->started_ && c->enabled_ && c->owner_->ActiveInHierarchy();
    });
    if (!anyLive) break;
  }
}

void Engine::RunFixedSteps() {
  time_.physicsAccumulator += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  int steps = 0;
  while (time_.physicsAccumulator >= step - 1e-7) {
    if (steps >= config_.maxPhysicsStepsPerFrame) {
      time_.physicsAccumulator = 0;  // drop the backlog rather than spiral
      break;
    }
    time_.physicsAccumulator -= step;
    ++steps;
    ForEachComponent([](Component& c) { if ((c.hooks_ & Component::kFixedUpdate) && c.started_ && c.enabled_) c.FixedUpdate(); }, true);
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFixedStep(static_cast<float>(step));
  }
}

void Engine::NotifyPause(bool paused) {
  ForEachComponent([paused](Component& c) { if (c.awake_) c.OnApplicationPause(paused); }, false);
}

void Engine::NotifyQuit() {
  if (quitting_) return;
  ForEachComponent([](Component& c) { if (c.awake_) c.OnApplicationQuit(); }, false);
  quitting_ = true;
  quitRequested_ = true;
}

// ---- lifetime ----

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
  if (constructionDepth_ <= 0) return;
  if (--constructionDepth_ > 0) return;
  std::vector<Ref<Component>> batch;
  batch.swap(pendingAwake_);
  for (auto& r : batch) {
    Component* c = r.Get();
    if (!c || c->destroyed_ || c->awake_) continue;
    if (c->owner_->ActiveInHierarchy()) c->owner_->Awaken(*c);
    // Components of inactive objects wake on their first activation.
  }
}

void Engine::QueueAwake(Component& c) { pendingAwake_.emplace_back(&c); }
void Engine::QueueStart(Component& c) { pendingStart_.emplace_back(&c); }

void Engine::Destroy(GameObject& obj, float delay) {
  if (obj.destroyed_) return;
  if (delay > 0) {
    timedDestroys_.push_back({Ref<GameObject>(&obj), time_.time + delay});
    return;
  }
  obj.MarkDestroyed();
  destroyQueue_.emplace_back(&obj);
}

void Engine::Destroy(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  GameObject::HierarchyChanged();
  componentDestroyQueue_.emplace_back(&c);
}

void Engine::DontDestroyOnLoad(GameObject& obj) {
  if (obj.parent_) {
    Log::Warn("DontDestroyOnLoad: '", obj.Name(), "' is not a root object; moving it to the root");
    obj.SetParent(nullptr);
  }
  if (&obj.GetScene() == persistent_.get()) return;
  std::vector<GameObject*> subtree{&obj};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  obj.scene_->RemoveRoot(obj);
  for (auto* o : subtree) { persistent_->Adopt(o->scene_->Take(*o)); o->scene_ = persistent_.get(); }
  persistent_->AddRoot(obj);
}

void Engine::ProcessTimedDestroys() {
  for (auto& td : timedDestroys_)
    if (GameObject* o = td.obj.Get(); o && td.at <= time_.time + 1e-9) Destroy(*o);
  std::erase_if(timedDestroys_, [this](const TimedDestroy& td) {
    return !td.obj || td.obj->destroyed_ || td.at <= time_.time + 1e-9;
  });
}

namespace {
void SendDisableAndDestroy(Component& c, bool live) {
  if (live && c.Enabled()) c.OnDisable();
  c.OnDestroy();
}
}  // namespace

void Engine::ProcessDestroys() {
  // OnDestroy may destroy more; keep going until the queues are empty.
  for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    std::vector<Ref<Component>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      GameObject* owner = c->owner_;
      if (c->awake_) {
        bool live = c->enableNotified_;
        c->enableNotified_ = false;
        c->StopAllRoutines();
        c->CancelAllTimers();
        SendDisableAndDestroy(*c, live);
      }
      c->SetTypeSlotKnown(false);
      GameObject::HierarchyChanged();
      std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyQueue_);
    for (auto& r : objs)
      if (GameObject* o = r.Get()) DestroyNow(*o);
  }
}

void Engine::DestroyNow(GameObject& obj) {
  std::vector<GameObject*> subtree{&obj};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  for (GameObject* o : subtree) {
    for (size_t j = 0; j < o->components_.size(); ++j) {
      Component& c = *o->components_[j];
      if (!c.awake_) continue;
      bool live = c.enableNotified_;
      c.enableNotified_ = false;
      c.destroyed_ = true;
      c.StopAllRoutines();
      c.CancelAllTimers();
      SendDisableAndDestroy(c, live);
    }
  }
  GameObject::HierarchyChanged();
  if (obj.parent_) std::erase(obj.parent_->children_, &obj);
  else obj.scene_->RemoveRoot(obj);
  obj.parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (GameObject* o : subtree) doomed.push_back(o->scene_->Take(*o));
  doomed.clear();  // every Ref to these objects and their components reads null from here on
}

void Engine::TearDownScene(Scene& scene) {
  std::vector<GameObject*> roots = scene.roots_;
  for (GameObject* r : roots) {
    r->MarkDestroyed();
    DestroyNow(*r);
  }
}

// ---- scenes ----

void Engine::RequestScene(const std::string& name, std::shared_ptr<AsyncLoad> async) {
  if (!SceneManager::Builder(name)) {
    Log::Error("LoadScene: no scene named '", name, "' is registered");
    if (async) async->isDone = false;
    return;
  }
  SceneManager::OnSceneChangeBegin().Raise(name);
  if (async) loads_.push_back(std::move(async));
  else pendingScene_ = name;
}

void Engine::ActivatePendingScene() {
  if (pendingScene_.empty() && !loads_.empty()) {
    auto& load = loads_.front();
    if (load->progress < 0.9f) {
      load->progress = std::min(0.9f, load->progress + 0.3f);
    } else if (load->allowSceneActivation) {
      pendingScene_ = load->sceneName;
      load->progress = 1;
      load->isDone = true;
      loads_.erase(loads_.begin());
    }
  }
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  const SceneBuilder* builder = SceneManager::Builder(name);
  if (!builder) return;
  for (auto& [t, s] : services_) s->OnSceneUnload();
  TearDownScene(*active_);
  active_ = std::make_unique<Scene>(name);
  GameObject::HierarchyChanged();
  time_.sceneStartTime = time_.time;
  {
    ConstructionScope scope;
    (*builder)(*active_);
  }
  SceneManager::OnSceneLoaded().Raise(name);
}

}  // namespace eng
