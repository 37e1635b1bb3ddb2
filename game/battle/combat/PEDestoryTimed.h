#pragma once
// Marker on effect templates whose removal is timed by whoever spawns them; it has no behaviour of its own.
#include "engine/core/Component.h"

class PEDestoryTimed : public eng::Component {};
