#pragma once
// The crowd scene's floor plan and tuning, shared by the engine scene and its Box2D-only twin so that both
// simulate the same walkers on the same boxes with the same random numbers.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// A static box of the floor plan (centre and full size, in metres).
struct CrowdBox {
  eng::Vec2 centre;
  eng::Vec2 size;
};

// Where one walker is dropped, where it wants to go, and when its hop clock first ticks.
struct WalkerDrop {
  eng::Vec2 position;
  float targetX = 0;
  float firstHop = 0;
};

class CrowdLayout {
 public:
  static constexpr float kFrameDt = 0.02f;          // 50 Hz: one physics step per frame
  static constexpr int kDefaultFrames = 3000;       // one minute of game time
  static constexpr int kMaxCount = 20000;           // beyond this a run is a typo, not a measurement

  static constexpr eng::Vec2 kWalkerSize{0.7f, 1.0f};
  static constexpr float kWalkerMass = 1;
  static constexpr float kGravityScale = 2;
  static constexpr float kFriction = 0.4f;          // the engine collider's default, so both worlds match
  static constexpr float kWalkSpeed = 3.5f;
  static constexpr float kStandRange = 2;           // closer than this to the target: stand and attack
  static constexpr float kAttackEvery = 1.5f;
  static constexpr float kHopEvery = 0.8f;
  static constexpr float kHopChance = 0.25f;
  static constexpr float kHopForce = 480;           // acts for one step: +9.6 m/s on a 1 kg walker

  static constexpr float kHalfSpan = 28;            // drops and targets stay within +-28 m of the centre

  // The long ground (first) and the ten 6 x 0.5 platforms above it.
  static const std::array<CrowdBox, 11>& Boxes();

  // One drop per walker, drawn from rng in a fixed order (position, target, hop phase).
  static std::vector<WalkerDrop> Drops(eng::Rng& rng, int count);

  // The box the per-frame hit query covers: everything a walker can reach, hops included.
  static constexpr eng::Vec2 kQueryCentre{0, 29};
  static constexpr eng::Vec2 kQuerySize{68, 62};
};
