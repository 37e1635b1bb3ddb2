#pragma once
// The desktop window's event pump. Pointer and key events go to the input bridge (mouse = finger 0, touches
// = fingers 1, 2, ..., keys by name); F11 toggles fullscreen. Lifecycle: going to the background or minimising
// the window pauses (one notice per change), coming back resumes, and closing is a quit notice. Focus changes
// do nothing.
#include "engine/input/SdlInputBridge.h"

namespace eng {

class Engine;
class Input;
class Renderer;

class WindowEvents {
 public:
  // renderer may be null (events then map as if the window had the reference size).
  WindowEvents(Engine& engine, Input& input, Renderer* renderer);

  // Handles every queued SDL event.
  void Pump();
  void Handle(const SDL_Event& e);

  bool Paused() const { return paused_; }

 private:
  void SetPaused(bool paused);

  Engine& engine_;
  Input& input_;
  Renderer* renderer_;
  SdlInputBridge bridge_;
  bool paused_ = false;
};

}  // namespace eng
