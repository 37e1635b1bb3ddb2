#pragma once
// Keeps the floating damage numbers readable in a flurry of hits. Hits of one kind on the same unit within a
// short window add into the number that window began with (it shows the total and pops again), and a new
// number where others are still up (over the same unit or a crowd standing together) starts higher and to
// the side of them, so numbers never sit on top of each other.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class DamageNumbers {
 public:
  static constexpr double kMergeWindow = 0.5;  // seconds after a number appears in which hits add into it
  static constexpr double kLife = 0.9;         // how long a number stays up (its rise and fade)

  // Creates a number of `kind` (a template path) at a world point; nullptr when it could not.
  std::function<eng::GameObject*(const std::string& kind, eng::Vec2 at)> make;
  // Starts a new number with its first value / shows a merged total on a number already up.
  std::function<void(eng::GameObject& number, int value)> show;
  std::function<void(eng::GameObject& number, int total)> merge;

  // World units: numbers whose places are this close stack. Wider than tall, since a number is: two fighters
  // a body apart would otherwise print "-20-98".
  static constexpr float kNearX = 1.6f;
  static constexpr float kNearY = 0.9f;

  // A hit of `damage` on `unit`, whose number would stand at `at`, at game time `now`.
  void Hit(const eng::GameObject& unit, const std::string& kind, eng::Vec2 at, int damage, double now);

  // Where the slot-th number over one unit stands from the first: up a step each, alternately left and right.
  static eng::Vec2 StackOffset(int slot);

 private:
  struct Entry {
    eng::Ref<const eng::GameObject> unit;
    eng::Ref<eng::GameObject> number;
    std::string kind;
    double at = 0;
    int total = 0;
    int slot = 0;
    eng::Vec2 place;  // where it would have stood unstacked
  };
  std::vector<Entry> entries_;
};
