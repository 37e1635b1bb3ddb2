#pragma once
// Camera shake by preset: each preset is a short, decaying wobble of the view. The wobble is a fixed pattern
// of sines (no random draw), so a headless run shakes the same way every time. Shakes that overlap add up.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct ShakePreset {
  std::string name;
  float duration = 0.4f;   // seconds of game time
  float amplitude = 0.2f;  // world units at the start
  float frequency = 25;    // wobbles per second
  Vec2 axes{1, 1};         // how much of the wobble goes to x and to y
  bool decay = true;       // fades linearly to nothing over the duration
};

class CameraShake {
 public:
  CameraShake();

  // The preset list (the scene's shake list), strongest first.
  std::vector<ShakePreset>& Presets() { return presets_; }
  const std::vector<ShakePreset>& Presets() const { return presets_; }

  // Starts preset `index`; an index with no preset is logged and shakes nothing.
  bool Play(int index);
  void Play(const ShakePreset& preset);
  void Stop() { active_.clear(); }
  bool IsShaking() const { return !active_.empty(); }

  void Update(float dt);
  // The view's displacement now.
  Vec2 Offset() const;

 private:
  struct Active {
    ShakePreset preset;
    float elapsed = 0;
  };
  std::vector<ShakePreset> presets_;
  std::vector<Active> active_;
};

}  // namespace eng
