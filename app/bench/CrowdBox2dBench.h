#pragma once
// The crowd scene with Box2D alone: the same floor plan, drops, steering rule and hop clock, run on a bare
// b2World and plain structs. No engine objects, so it is the floor under the engine scene's figure.
#include <cstdint>

#include "app/bench/CrowdRun.h"

CrowdRun RunCrowdBox2dBench(int count, int frames, uint64_t seed);
