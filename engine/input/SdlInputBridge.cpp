/*
 * Translates SDL events into finger and key calls on Input. Mouse positions arrive in window units
 * and touches as fractions of the window; both end up in FromPixels, which maps them to the canvas
 * with the current window size. The bridge remembers whether the mouse button is down and which
 * touches are active, so a move or release without a known press is dropped.
 */
#include "engine/input/SdlInputBridge.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/View.h"

namespace eng {

// Sizes below 1 become 1, here and in SetWindowSize, so the view is never fitted to an empty
// window.
SdlInputBridge::SdlInputBridge(int w, int h) : width_(std::max(1, w)), height_(std::max(1, h)) {}

void SdlInputBridge::SetWindowSize(int w, int h) {
  width_ = std::max(1, w);
  height_ = std::max(1, h);
}

Vec2 SdlInputBridge::FromPixels(float x, float y) const { return View::Fit(width_, height_).ToCanvas({x, y}); }

// In a window 1280 wide, a fraction of 0.5 becomes 640 before the canvas mapping.
Vec2 SdlInputBridge::FromFraction(float fx, float fy) const {
  return FromPixels(fx * static_cast<float>(width_), fy * static_cast<float>(height_));
}

// Numbers start at 1 because 0 is the mouse. With touches 1 and 2 down, lifting the first frees 1
// for the next touch. Returns -1 for an unknown touch when create is false.
int SdlInputBridge::TouchFinger(SDL_FingerID id, bool create) {
  for (auto& [sdl, ours] : touches_) if (sdl == id) return ours;
  if (!create) return -1;
  int ours = 1;  // the smallest free number, so finger ids stay small over a long session
  while (std::any_of(touches_.begin(), touches_.end(), [ours](const auto& t) { return t.second == ours; })) ++ours;
  touches_.emplace_back(id, ours);
  return ours;
}

void SdlInputBridge::ForgetTouch(SDL_FingerID id) {
  std::erase_if(touches_, [id](const auto& t) { return t.first == id; });
}

std::string SdlInputBridge::KeyName(SDL_Scancode code) {
  const char* n = SDL_GetScancodeName(code);
  return n ? n : "";
}

std::string SdlInputBridge::CanonicalKeyName(const std::string& name) {
  if (name.empty()) return "";
  SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  return code == SDL_SCANCODE_UNKNOWN ? "" : KeyName(code);
}

// Ignored input, such as a right click or a key repeat, still returns true: the result tells the
// kind of event, not whether anything was injected.
bool SdlInputBridge::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as a mouse; those come in as real fingers below.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (!mouseDown_) input.InjectFingerDown(kMouseFinger, FromPixels(e.button.x, e.button.y));
      mouseDown_ = true;
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      if (mouseDown_) input.InjectFingerMove(kMouseFinger, FromPixels(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (mouseDown_) input.InjectFingerUp(kMouseFinger, FromPixels(e.button.x, e.button.y));
      mouseDown_ = false;
      return true;
    case SDL_FINGERDOWN: {
      int f = TouchFinger(e.tfinger.fingerId, true);
      input.InjectFingerDown(f, FromFraction(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_FINGERMOTION: {
      int f = TouchFinger(e.tfinger.fingerId, false);
      if (f >= 0) input.InjectFingerMove(f, FromFraction(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      int f = TouchFinger(e.tfinger.fingerId, false);
      if (f >= 0) input.InjectFingerUp(f, FromFraction(e.tfinger.x, e.tfinger.y));
      // Must follow the lookup above, which needs the entry to find the finger's number.
      ForgetTouch(e.tfinger.fingerId);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;  // held keys are tracked by Input; auto-repeat would re-press them
      std::string name = KeyName(e.key.keysym.scancode);
      if (!name.empty()) input.InjectKey(name, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_WINDOWEVENT:
      // Still returns false, as a resize is not input and the caller may have its own use for it.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(e.window.data1, e.window.data2);
      return false;
    default:
      return false;
  }
}

}  // namespace eng
