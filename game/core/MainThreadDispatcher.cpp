/*
 * Forwards actions to the engine's main-thread queue and keeps one dispatcher registered in
 * s_instance, which Enqueue does not consult.
 */
#include "game/core/MainThreadDispatcher.h"

#include "engine/core/Engine.h"

void MainThreadDispatcher::Enqueue(std::function<void()> fn) {
  if (!fn) return;
  if (!eng::Engine::Exists() || eng::Engine::IsQuitting()) {
    eng::Log::Warn("MainThreadDispatcher: no running game; an action was dropped");
    return;
  }
  eng::Engine::Get().MainThread().Post(std::move(fn));
}

void MainThreadDispatcher::OnCreate() {
  if (s_instance && s_instance.Get() != this) {
    eng::Destroy(gameObject());  // one dispatcher per run
    return;
  }
  s_instance = eng::Ref<MainThreadDispatcher>(this);
}

void MainThreadDispatcher::OnDestroy() {
  // A duplicate destroyed by OnCreate must leave the first dispatcher's registration in place.
  if (s_instance.Get() == this) s_instance.Reset();
}
