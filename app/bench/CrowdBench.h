#pragma once
// The crowd scene built from the engine's own objects: platforms with colliders, walkers with a Body, a
// BoxCollider and a CrowdWalker, and one hit-scan object; stepped by eng::Engine at one physics step per frame.
#include <cstdint>

#include "app/bench/CrowdRun.h"

CrowdRun RunCrowdBench(int count, int frames, uint64_t seed);
