#pragma once
// The game clock. Game code reads time here, never from the wall clock, so tests and headless runs step it.
#include <cstdint>

namespace eng {

struct TimeState {
  float deltaTime = 0;           // scaled frame time
  float unscaledDeltaTime = 0;   // real frame time
  float timeScale = 1;
  double time = 0;               // scaled time since start
  double unscaledTime = 0;
  double sceneStartTime = 0;     // `time` when the active scene was loaded
  float fixedDeltaTime = 0.02f;  // one physics step of game time
  int64_t frameCount = 0;
  double physicsAccumulator = 0;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float s);
  static double Now();
  static double UnscaledNow();
  static float TimeSinceLevelLoad();
  static float FixedDeltaTime();
  static int64_t FrameCount();
};

}  // namespace eng
