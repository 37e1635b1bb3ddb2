#pragma once
// Find-or-create base of the persistent service objects (App, AdsController, IapController, ...):
//   class AdsController : public Singleton<AdsController> { ... };
//   if (AdsController* ads = AdsController::Instance()) ads->...;
// Instance() takes a T already in the game, or makes one on an object of its own; either way the object
// survives scene changes. Once the remembered instance is destroyed or the application is quitting,
// Instance() returns nullptr (logged), so callers in teardown code must check.
//
// The state is kept per running engine (one per run of the game), so every run, and every test, starts
// with no instance.
#include <string>

#include "engine/core/Engine.h"
#include "game/core/TypeName.h"

template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() {
    State* state = CurrentState();
    if (!state || state->applicationIsQuitting) {
      eng::Log::Error(TypeName<T>(),
                      " [Singleton] is already destroyed. Returning null. Please check HasInstance first before "
                      "accessing instance in destructor.");
      return nullptr;
    }
    if (!state->s_instance) {
      if (T* found = eng::FindObjectOfType<T>()) {
        Adopt(*state, *found);
      } else {
        Instantiate();
      }
    }
    return state->s_instance.Get();
  }

  // Makes a new object named after T holding a fresh T, and remembers it.
  static T* Instantiate() {
    State* state = CurrentState();
    if (!state || state->applicationIsQuitting) return nullptr;
    T& created = eng::GameObject::Create(TypeName<T>()).template AddComponent<T>();
    Adopt(*state, created);
    return &created;
  }

  static bool HasInstance() { return !IsDestroyed(); }
  static bool IsDestroyed() {
    State* state = CurrentState();
    return !state || state->applicationIsQuitting || !state->s_instance;
  }

 protected:
  // A subclass that overrides OnCreate must call Singleton<T>::OnCreate() first.
  void OnCreate() override { MarkPersistent(gameObject()); }

 private:
  struct State : eng::EngineService {
    explicit State(eng::Engine&) {}
    eng::Ref<T> s_instance;
    bool remembered = false;              // s_instance was set at least once
    bool applicationIsQuitting = false;   // latched: the instance went away or the application is quitting
  };

  // This run's state; nullptr once the engine is quitting (or absent), when no new state may be made.
  static State* CurrentState() {
    if (!eng::Engine::Exists()) return nullptr;
    eng::Engine& engine = eng::Engine::Get();
    State* state = engine.FindService<State>();
    if (eng::Engine::IsQuitting()) {
      if (state) state->applicationIsQuitting = true;
      return state;
    }
    if (!state) state = &engine.Service<State>();
    // The remembered instance reads null once destroyed: from then on there is none to hand out.
    if (state->remembered && !state->s_instance) state->applicationIsQuitting = true;
    return state;
  }

  static void Adopt(State& state, T& instance) {
    state.s_instance = eng::Ref<T>(&instance);
    state.remembered = true;
    MarkPersistent(instance.gameObject());
  }

  // Objects already in the persistent scene (a service attached under App, say) stay where they are.
  static void MarkPersistent(eng::GameObject& obj) {
    if (&obj.GetScene() != &eng::Engine::Get().PersistentScene()) eng::DontDestroyOnLoad(obj);
  }
};
