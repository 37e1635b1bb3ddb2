/*
 * Drains SDL's queue, turning lifecycle events into pause and quit notices for the engine and
 * passing input on to the bridge. Application-level events end here, while window and key events
 * are acted on and then still reach the bridge, which needs the window's size changes.
 */
#include "engine/render/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace eng {
namespace {
SdlInputBridge MakeBridge(Renderer* renderer) {
  int w = static_cast<int>(View::kReferenceWidth), h = static_cast<int>(View::kReferenceHeight);
  // Without a window the reference size set above stays.
  if (renderer && renderer->Window()) SDL_GetWindowSize(renderer->Window(), &w, &h);
  return SdlInputBridge(w, h);
}
}  // namespace

WindowEvents::WindowEvents(Engine& engine, Input& input, Renderer* renderer)
    : engine_(engine), input_(input), renderer_(renderer), bridge_(MakeBridge(renderer)) {}

void WindowEvents::Pump() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void WindowEvents::SetPaused(bool paused) {
  // One minimise or switch to the background can bring several events; the repeats stop here.
  if (paused == paused_) return;
  // Stored before the notice, so Paused() already gives the new state to code the notice runs.
  paused_ = paused;
  engine_.NotifyPause(paused);
}

void WindowEvents::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      engine_.NotifyQuit();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetPaused(true);
      return;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          engine_.NotifyQuit();
          break;
        default:
          break;  // focus and exposure: nothing; sizes reach the bridge below
      }
      break;
    case SDL_KEYDOWN:
      // Key repeats are ignored, or holding F11 would keep flipping the mode.
      if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11 && renderer_) renderer_->ToggleFullscreen();
      break;
    default:
      break;
  }
  bridge_.Handle(e, input_);
}

}  // namespace eng
