/*
 * Runs the frame loop and owns what it works on: the persistent and active scenes, the services,
 * the clock and the per-hook component lists. Step goes through a fixed order, from input and
 * starts through updates, timers, routines and rendering to the end-of-frame work. Components join
 * a hook list when they start or gain a timer or routine, and RunHook drops them once they stop
 * qualifying. Destroy only marks and queues; the last hooks and the freeing come near the end of
 * the frame, and a scene change comes after that.
 */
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
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", true);
  active_ = std::make_unique<Scene>("Untitled");
}

Engine::~Engine() {
  // Set first, so that IsQuitting reads true in the hooks sent below. The scenes go before the
  // services, so an OnDestroy hook can still reach a service.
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
  // A newer engine may have taken the place of this one, and must then stay current.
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
  // Rounds up to whole frames: with a frame of 0.02, 0.05 seconds is 2.5 frames and runs 3. The
  // small subtraction stops a division that lands a hair above 5 from adding a sixth frame.
  int frames = static_cast<int>(std::ceil(seconds / config_.fixedFrameDt - 1e-4f));
  StepFrames(frames);
}

template <class Fn> void Engine::ForEachComponent(Fn&& fn, bool activeOnly) {
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    size_t n = scene->objects_.size();  // objects created this pass wait for the next frame
    // Walks by index and tests the size again each time, because fn may add objects or components
    // and so move the vectors. Empty places are skipped.
    for (size_t i = 0; i < n && i < scene->objects_.size(); ++i) {
      GameObject* o = scene->objects_[i].get();
      if (!o || o->destroyed_ || (activeOnly && !o->ActiveInHierarchy())) continue;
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

// ---- per-hook lists ----

namespace {
bool KeyBefore(uint64_t order, uint64_t serial, uint64_t otherOrder, uint64_t otherSerial) {
  return order < otherOrder || (order == otherOrder && serial < otherSerial);
}
}  // namespace

// Decides whether a component stays on a hook's list. The frame hooks need it started, enabled and
// on an active object. Timers and routines need only entries (and, for timers, an awake
// component), so they stay listed while the object is inactive. A frame-hook bit is cleared when
// the base version of that hook runs, so a class without an override drops out after one call.
bool Engine::Belongs(const Component& c, HookKind kind) {
  if (c.destroyed_) return false;
  switch (kind) {
    case kFixedUpdateHook: return (c.hooks_ & Component::kFixedUpdate) && c.started_ && c.enabled_ && c.owner_->ActiveInHierarchy();
    case kUpdateHook: return (c.hooks_ & Component::kUpdate) && c.started_ && c.enabled_ && c.owner_->ActiveInHierarchy();
    case kLateUpdateHook: return (c.hooks_ & Component::kLateUpdate) && c.started_ && c.enabled_ && c.owner_->ActiveInHierarchy();
    case kTimersHook: return c.awake_ && !c.timers_.empty();
    case kRoutinesHook: return !c.routines_.empty();
    case kHookKinds: break;
  }
  return false;
}

void Engine::Enlist(Component& c, HookKind kind) {
  const uint8_t bit = static_cast<uint8_t>(1u << kind);
  if ((c.inHookLists_ & bit) || !c.owner_ || c.destroyed_) return;
  c.inHookLists_ |= bit;
  HookList& list = hookLists_[kind];
  const uint64_t order = c.owner_->order_;
  // The list stays sorted by object order, then by attach serial; both the visiting order and the
  // search in Delist depend on this.
  auto at = std::upper_bound(list.items.begin(), list.items.end(), std::pair{order, c.serial_},
                             [](const std::pair<uint64_t, uint64_t>& k, const HookEntry& e) {
                               return KeyBefore(k.first, k.second, e.order, e.serial);
                             });
  const size_t pos = static_cast<size_t>(at - list.items.begin());
  list.items.insert(at, {order, c.serial_, &c});
  // With the cursor at 5, an insert at 3 moves the current entry to 6. Unless the cursor moves
  // too, the loop's next step would visit that component twice.
  if (list.running && pos <= list.cursor) ++list.cursor;  // behind the pass: its turn comes next frame
}

void Engine::Delist(Component& c, HookKind kind) {
  const uint8_t bit = static_cast<uint8_t>(1u << kind);
  if (!(c.inHookLists_ & bit)) return;
  c.inHookLists_ &= static_cast<uint8_t>(~bit);
  HookList& list = hookLists_[kind];
  // The search uses the owner's present order, so a component must be taken off before that key
  // changes, or its entry will not be found.
  const uint64_t order = c.owner_->order_;
  auto it = std::lower_bound(list.items.begin(), list.items.end(), std::pair{order, c.serial_},
                             [](const HookEntry& e, const std::pair<uint64_t, uint64_t>& k) {
                               return KeyBefore(e.order, e.serial, k.first, k.second);
                             });
  // Entries keep their key when emptied, so one component may have left an empty entry before its live one.
  for (; it != list.items.end() && it->order == order && it->serial == c.serial_; ++it)
    if (it->c == &c) {
      // Emptied in place, because erasing would shift the entries under a running pass. RunHook
      // removes the gaps when its pass is over.
      it->c = nullptr;
      ++list.gaps;
      return;
    }
}

void Engine::DelistAll(Component& c) {
  for (uint8_t k = 0; k < kHookKinds; ++k) Delist(c, static_cast<HookKind>(k));
}

void Engine::Relist(Component& c, uint8_t kinds) {
  // Bit k of the mask stands for hook kind k, as in inHookLists_; a mask of 5 enlists kinds 0 and
  // 2.
  for (uint8_t k = 0; k < kHookKinds; ++k)
    if (kinds & (1u << k)) Enlist(c, static_cast<HookKind>(k));
}

void Engine::EnlistFrameHooks(Component& c) {
  for (HookKind k : {kFixedUpdateHook, kUpdateHook, kLateUpdateHook})
    if (Belongs(c, k)) Enlist(c, k);
}

void Engine::ListByType(Component& c) {
  const int32_t slot = c.TypeSlot();
  if (slot < 0 || c.listedType_ >= 0) return;
  if (byType_.size() <= static_cast<size_t>(slot)) byType_.resize(static_cast<size_t>(slot) + 1);
  auto& list = byType_[static_cast<size_t>(slot)];
  c.listedType_ = slot;
  // The component remembers its index, so UnlistByType can remove it without a search.
  c.listedAt_ = list.size();
  list.push_back(&c);
}

void Engine::UnlistByType(Component& c) {
  if (c.listedType_ < 0 || static_cast<size_t>(c.listedType_) >= byType_.size()) return;
  auto& list = byType_[static_cast<size_t>(c.listedType_)];
  if (c.listedAt_ < list.size() && list[c.listedAt_] == &c) {
    // The last entry fills the hole: removing A from [A, B, C] gives [C, B], and C's stored index
    // becomes 0. When the component is itself last, it is written over itself and popped.
    list[c.listedAt_] = list.back();  // order within a type does not matter: look-ups sort by frame keys
    list[c.listedAt_]->listedAt_ = c.listedAt_;
    list.pop_back();
  }
  c.listedType_ = -1;
}

// Visits the components listed for one hook, as the full walk over every object would in its place: objects
// that arrive during the pass wait for the next frame (the active scene's count is taken when the pass reaches
// it), as do components attached to an object once its turn has begun; a component whose object is destroyed,
// or inactive for `activeOnly`, is passed over.
template <class Fn> void Engine::RunHook(HookKind kind, bool activeOnly, Fn&& fn) {
  HookList& list = hookLists_[kind];
  if (list.items.empty()) return;
  list.running = true;
  uint64_t arrivals = GameObject::ArrivalsSoFar();
  bool inActiveScene = false;
  const GameObject* current = nullptr;
  uint64_t attachedBefore = 0;
  for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
    // A copy, because fn may enlist components and make the vector reallocate.
    const HookEntry e = list.items[list.cursor];
    // A flag in the order marks objects of the active scene. The first flagged entry is where the
    // pass crosses over, so the arrival count is taken afresh there; objects made by persistent
    // components earlier in this pass still get their turn.
    if (!inActiveScene && (e.order & GameObject::kActiveSceneOrder)) {
      inActiveScene = true;
      arrivals = GameObject::ArrivalsSoFar();
    }
    Component* c = e.c;
    // The flag is masked off to leave the bare arrival number; one above the count means the
    // object came during the pass.
    if (!c || (e.order & ~GameObject::kActiveSceneOrder) > arrivals) continue;
    GameObject* o = c->owner_;
    if (o != current) {
      current = o;
      // If 40 serials were given out when the object's turn began, a component its sibling
      // attaches now gets a higher one and is passed over until the next frame.
      attachedBefore = GameObject::componentSerials_;
    } else if (e.serial > attachedBefore) {
      continue;
    }
    if (!c->destroyed_ && !o->destroyed_ && (!activeOnly || o->ActiveInHierarchy())) fn(*c);
    // Destroying only marks, so the component is still in memory to be tested after fn.
    if (!Belongs(*c, kind)) Delist(*c, kind);
  }
  list.running = false;
  if (list.gaps > 0) {
    std::erase_if(list.items, [](const HookEntry& e) { return !e.c; });
    list.gaps = 0;
  }
}

void Engine::Step(float unscaledDt) {
  // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
  // negative values.
  if (!(unscaledDt >= 0)) unscaledDt = 0;
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDt;
  ++time_.frameCount;
  const float dt = time_.deltaTime, udt = unscaledDt;

  // The service loops go by index, so they hold even if a hook adds a service and the vector
  // moves.
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnInput();
  RunStart();
  RunFixedSteps();
  // The flags are tested again just before the call, since a component visited earlier in the same
  // pass may have disabled this one.
  RunHook(kUpdateHook, true, [](Component& c) { if ((c.hooks_ & Component::kUpdate) && c.started_ && c.enabled_) c.Update(); });
  // Timers run on awake components whether or not their object is active; routines only on live ones.
  RunHook(kTimersHook, false, [dt](Component& c) { if (c.awake_ && !c.timers_.empty()) c.TickTimers(dt); });
  RunHook(kRoutinesHook, true, [dt, udt](Component& c) { if (!c.routines_.empty()) c.TickRoutines(dt, udt, false); });
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnAnimate(dt, udt);
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnTweens(dt, udt);
  RunHook(kLateUpdateHook, true, [](Component& c) { if ((c.hooks_ & Component::kLateUpdate) && c.started_ && c.enabled_) c.LateUpdate(); });
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnRender();

  inEndOfFrame_ = true;
  RunHook(kRoutinesHook, true, [dt, udt](Component& c) { if (!c.routines_.empty()) c.TickRoutines(dt, udt, true); });
  mainThread_.Drain();
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnEndOfFrame();
  // Timed destroys that have come due only join the queue here, so this must run before
  // ProcessDestroys for them to go in the same frame.
  ProcessTimedDestroys();
  ProcessDestroys();
  ActivatePendingScene();
  inEndOfFrame_ = false;
}

void Engine::RunStart() {
  // Components that wake during a Start call start in the same phase (bounded, in case of a runaway chain).
  for (int pass = 0; pass < 8 && !pendingStart_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    // Swapped out because OnStart may wake components, which adds to pendingStart_ during the
    // loop.
    batch.swap(pendingStart_);
    for (auto& r : batch) {
      Component* c = r.Get();
      if (!c || c->destroyed_ || c->started_) continue;
      if (!c->enabled_ || c->owner_->destroyed_ || !c->owner_->ActiveInHierarchy()) {
        pendingStart_.push_back(r);  // starts on the first frame it is live
        continue;
      }
      c->started_ = true;
      // Must follow started_, which Belongs requires. RunStart precedes the fixed steps and
      // updates, so a component can get its first Update in the frame it starts.
      EnlistFrameHooks(*c);
      c->OnStart();
    }
    bool anyLive = std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Ref<Component>& r) {
      Component* c = r.Get();
      return c && !c->started_ && c->enabled_ && c->owner_->ActiveInHierarchy();
    });
    // What remains may be only disabled or inactive components, and another pass would just queue
    // them again.
    if (!anyLive) break;
  }
}

void Engine::RunFixedSteps() {
  // Uses scaled time, so a time scale of 0 adds nothing. With a step of 0.02, a frame of 0.05 from
  // an empty accumulator runs two steps and carries 0.01 over; the small tolerance lets a step
  // through when rounding leaves the sum just short.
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
    RunHook(kFixedUpdateHook, true, [](Component& c) { if ((c.hooks_ & Component::kFixedUpdate) && c.started_ && c.enabled_) c.FixedUpdate(); });
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFixedStep(static_cast<float>(step));
  }
}

void Engine::NotifyPause(bool paused) {
  ForEachComponent([paused](Component& c) { if (c.awake_) c.OnApplicationPause(paused); }, false);
}

void Engine::NotifyQuit() {
  if (quitting_) return;
  // Sent before quitting_ is set, so IsQuitting still reads false in these hooks. Awake components
  // on inactive objects are told too.
  ForEachComponent([](Component& c) { if (c.awake_) c.OnApplicationQuit(); }, false);
  quitting_ = true;
  quitRequested_ = true;
}

// ---- lifetime ----

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
  if (constructionDepth_ <= 0) return;
  // Scopes nest, and only the outermost one wakes components. The batch is swapped out first, so
  // that anything constructed while waking gathers in a fresh queue.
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
    // The due time is on the scaled game clock, so a time scale of 0 holds the destroy back.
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
  // The list grows while it is walked, which gathers all descendants, parents before children.
  // Each one changes scene, but only obj becomes a root there.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  obj.scene_->RemoveRoot(obj);
  for (auto* o : subtree) o->MoveToScene(*persistent_);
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
// `live` says whether OnEnable was sent without an OnDisable since, so OnDisable goes only to a
// component that is owed one.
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
      // Read now, because the erase below frees the component. One that never woke gets no hooks
      // on the way.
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
    // Objects follow components in each round, so a component destroyed on its own is already out
    // of its object and gets its hooks once.
    objs.swap(destroyQueue_);
    for (auto& r : objs)
      if (GameObject* o = r.Get()) DestroyNow(*o);
  }
  active_->CloseGaps();
  persistent_->CloseGaps();
}

void Engine::DestroyNow(GameObject& obj) {
  std::vector<GameObject*> subtree{&obj};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  // Hooks go to the whole subtree before anything is detached or freed, so an OnDestroy can still
  // reach its parent, children and sibling components. Going by index allows for hooks that attach
  // components.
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
  for (GameObject* o : subtree) {
    // Delisting needs the owner's order key, so it comes before the object is taken out of its
    // scene.
    for (auto& c : o->components_) DelistAll(*c);
    doomed.push_back(o->scene_->Take(*o));
  }
  Scene& scene = *obj.scene_;
  // While a scene is torn down, the hooks of later roots may still hold plain pointers to these
  // objects, so the memory is kept until the last root is done.
  if (scene.tearingDown_) {
    // Every Ref to these objects and their components reads null from here on, as if they were freed; the
    // memory goes when the whole scene is down.
    for (auto& d : doomed) {
      if (!d) continue;
      for (auto& c : d->components_) c->KillRefs();
      d->ReleaseRefs();
      scene.graveyard_.push_back(std::move(d));
    }
    return;
  }
  doomed.clear();  // every Ref to these objects and their components reads null from here on
}

void Engine::TearDownScene(Scene& scene) {
  // A copy, because DestroyNow removes each root from roots_ during the loop.
  std::vector<GameObject*> roots = scene.roots_;
  scene.tearingDown_ = true;
  for (GameObject* r : roots) {
    r->MarkDestroyed();
    DestroyNow(*r);
  }
  // Roots added by the hooks above stay listed; the dead ones go.
  std::erase_if(scene.roots_, [](GameObject* r) { return r->destroyed_; });
  scene.tearingDown_ = false;
  scene.graveyard_.clear();
  scene.CloseGaps();
}

// ---- scenes ----

void Engine::RequestScene(const std::string& name, std::shared_ptr<AsyncLoad> async) {
  if (!SceneManager::Builder(name)) {
    Log::Error("LoadScene: no scene named '", name, "' is registered");
    if (async) async->isDone = false;
    return;
  }
  SceneManager::OnSceneChangeBegin().Raise(name);
  // Async loads line up and finish in order. A plain request has a single place, so a second one
  // in the same frame replaces the first.
  if (async) loads_.push_back(std::move(async));
  else pendingScene_ = name;
}

void Engine::ActivatePendingScene() {
  if (pendingScene_.empty() && !loads_.empty()) {
    auto& load = loads_.front();
    if (load->progress < 0.9f) {
      // From 0, progress goes 0.3, 0.6, 0.9 over three frames, and the fourth activates the scene
      // if allowed; otherwise it holds at 0.9. Only the front load moves, and none does in a frame
      // with a plain request waiting.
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
  // Cleared before the teardown, so a scene requested by an unload or destroy hook is kept for the
  // next frame.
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
  // Raised after the construction scope closes, so listeners find the new scene's active
  // components awake; their OnStart comes in the next frame.
  SceneManager::OnSceneLoaded().Raise(name);
}

}  // namespace eng
