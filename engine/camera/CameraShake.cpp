#include "engine/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr float kTwoPi = 6.2831853f;
}

CameraShake::CameraShake()
    : presets_{
          // name      duration amplitude frequency axes    decay
          {"Hit", 0.5f, 0.35f, 22, {1, 1}, true},        // 0: a big blow
          {"Bump", 0.3f, 0.15f, 28, {1, 1}, true},       // 1: a heavy landing
          {"Rumble", 1.0f, 0.08f, 18, {1, 0.5f}, false}, // 2: a steady tremor
          {"Jolt", 0.2f, 0.07f, 30, {1, 0.6f}, true},    // 3: a heavy hit landing
      } {}

bool CameraShake::Play(int index) {
  if (index < 0 || index >= static_cast<int>(presets_.size())) {
    Log::Warn("CameraShake: no shake preset ", index, " (there are ", presets_.size(), ")");
    return false;
  }
  Play(presets_[static_cast<size_t>(index)]);
  return true;
}

void CameraShake::Play(const ShakePreset& preset) {
  if (!(preset.duration > 0) || !std::isfinite(preset.amplitude)) return;
  active_.push_back({preset, 0});
}

void CameraShake::Update(float dt) {
  if (!(dt > 0)) return;
  for (auto& a : active_) a.elapsed += dt;
  std::erase_if(active_, [](const Active& a) { return a.elapsed >= a.preset.duration; });
}

Vec2 CameraShake::Offset() const {
  Vec2 sum;
  for (const auto& a : active_) {
    const ShakePreset& p = a.preset;
    float t = a.elapsed;
    float envelope = p.decay ? 1 - t / p.duration : 1.f;
    float phase = kTwoPi * p.frequency * t;
    // Two incommensurate sines per axis make the wobble look irregular; both are 0 at t = 0, so a shake
    // starts from where the view is.
    float x = 0.7f * std::sin(phase) + 0.3f * std::sin(phase * 2.31f);
    float y = 0.6f * std::sin(phase * 1.37f) + 0.4f * std::sin(phase * 2.93f);
    sum += Vec2{x * p.axes.x, y * p.axes.y} * (p.amplitude * envelope);
  }
  return sum;
}

}  // namespace eng
