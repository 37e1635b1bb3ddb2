#pragma once
// What a crowd walker decides each frame, kept apart from how it is moved so that the engine scene and the
// Box2D-only scene run exactly the same rule: walk toward the target x, stand within range of it and attack
// on a clock there.
class WalkerBrain {
 public:
  float targetX = 0;

  // The horizontal velocity to walk with this frame, given where the walker is.
  float Think(float x, float dt);

  int Attacks() const { return attacks_; }

 private:
  float attackClock_ = 0;
  int attacks_ = 0;
};
