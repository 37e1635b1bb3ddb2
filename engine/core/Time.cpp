/*
 * Gives static access to the engine's clock; values are read afresh on each call, and only
 * SetTimeScale writes one.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

float Time::DeltaTime() { return Engine::Get().Clock().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Get().Clock().unscaledDeltaTime; }
float Time::TimeScale() { return Engine::Get().Clock().timeScale; }
void Time::SetTimeScale(float s) {
  // The negated comparison also refuses NaN, which a plain s < 0 would let through.
  if (!(s >= 0)) { Log::Warn("Time::SetTimeScale: refusing ", s); return; }
  Engine::Get().Clock().timeScale = s;
}
double Time::Now() { return Engine::Get().Clock().time; }
double Time::UnscaledNow() { return Engine::Get().Clock().unscaledTime; }
float Time::TimeSinceLevelLoad() {
  auto& c = Engine::Get().Clock();
  // Subtracting in double and narrowing last keeps short intervals precise when both times are
  // large.
  return static_cast<float>(c.time - c.sceneStartTime);
}
float Time::FixedDeltaTime() { return Engine::Get().Clock().fixedDeltaTime; }
int64_t Time::FrameCount() { return Engine::Get().Clock().frameCount; }

}  // namespace eng
