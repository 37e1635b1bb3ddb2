#pragma once
// The window backend's half of input: turns SDL events into the engine's fingers and key names. The left
// mouse button is finger 0; real touches get fingers 1, 2, ... for as long as they are down; keys are named
// by their position on a US keyboard (SDL scancode names: "Left", "Space", "J", "Escape", ...), so the
// shortcuts stay under the same fingers on any layout. Window points map to canvas units through the same
// letterboxed view the renderer draws with.
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Input;

class SdlInputBridge {
 public:
  // The window size in the units of its mouse events (SDL_GetWindowSize).
  SdlInputBridge(int windowWidth, int windowHeight);
  void SetWindowSize(int width, int height);

  // Feeds one event into `input`; returns true if it was an input event. Window resizes update the size.
  bool Handle(const SDL_Event& e, Input& input);

  static std::string KeyName(SDL_Scancode code);
  // The name KeyName gives the key called `name` in any letter case ("space" -> "Space"); "" if none.
  static std::string CanonicalKeyName(const std::string& name);
  static constexpr int kMouseFinger = 0;

 private:
  Vec2 FromPixels(float x, float y) const;
  Vec2 FromFraction(float fx, float fy) const;
  int TouchFinger(SDL_FingerID id, bool create);
  void ForgetTouch(SDL_FingerID id);

  int width_, height_;
  bool mouseDown_ = false;
  std::vector<std::pair<SDL_FingerID, int>> touches_;
};

}  // namespace eng
