#pragma once
// What one crowd run measured, and what it saw (so the two variants can be checked to match).
#include <cstddef>
#include <cstdint>

struct CrowdRun {
  int count = 0;
  int frames = 0;
  double wallSeconds = 0;       // the frame loop only, setup excluded
  int64_t physicsSteps = 0;
  // Where the engine variant's time goes (wall seconds; -1 where a variant does not measure it).
  double box2dSeconds = -1;     // inside b2World::Step
  double physicsSeconds = -1;   // whole fixed steps: sync, Box2D, write-back, contact notices
  double querySeconds = -1;     // the per-frame box queries
  size_t fewestFound = 0;       // smallest and largest catch of the per-frame box query
  size_t mostFound = 0;
  long hops = 0;
  long attacks = 0;

  double MicrosPerFrame() const { return frames > 0 ? wallSeconds * 1e6 / frames : 0; }
};
