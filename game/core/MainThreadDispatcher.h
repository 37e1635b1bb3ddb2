#pragma once
// Hands work reported from outside the frame loop (ad and store callbacks) to the main thread: queued actions
// run at the end of the current frame, in the order they were queued. The object is started by App at boot;
// the queue itself belongs to the engine, so Enqueue is safe from any thread and before the object exists.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MainThreadDispatcher : public eng::Component {
 public:
  static constexpr const char* kObjectName = "MainThreadDispatcher";

  // The started dispatcher, or nullptr before App::Init.
  static MainThreadDispatcher* Instance() { return s_instance.Get(); }
  // Queues fn for the end of the frame; nothing (logged) without a running engine.
  static void Enqueue(std::function<void()> fn);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline eng::Ref<MainThreadDispatcher> s_instance;
};
