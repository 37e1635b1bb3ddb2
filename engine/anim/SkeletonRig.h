#pragma once
// A cut-out rig: bones in a tree, slots (the drawing order, back to front) that hold an art part on a bone,
// and motions that key bone rotation, translation and scale over an animation. Lengths are in figure heights
// (the drawer scales by the figure's height, so one rig fits a grunt and a boss); angles in degrees,
// counter-clockwise, with the figure facing +x. Key times are fractions of the animation's duration, so a
// motion fits every skeleton that plays an animation of that name, whatever its duration and events.
//
// In a skeleton file (SkeletonData.h) next to "animations":
//   "rig": "rig_humanoid",                      take bones, slots and motions from that skeleton file
//   "bones": [{"name": "hip", "parent": "root", "x": 0, "y": 0.45, "rotation": 0, "scaleX": 1, "scaleY": 1}],
//   "slots": [{"name": "leg_back", "bone": "thigh_back", "part": "leg"}],   part defaults to the slot's name
//   "motions": {"attack": {"arm_front": {"rotate": [[0, 0], [0.3, 60, "in"], [1, 0, "out"]],
//                                         "x": [...], "y": [...], "scaleX": [...], "scaleY": [...]}}}
// A key is [time, value] or [time, value, curve]; the curve ("linear", "stepped", "in", "out", "inout") shapes
// the way from this key to the next. "bones" replaces the rig's bones and slots; "motions" adds or replaces
// motions by name. Unknown bones are logged with the file's name and left out.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

enum class KeyCurve { Linear, Stepped, In, Out, InOut };

struct RigKey {
  float t = 0;
  float v = 0;
  KeyCurve curve = KeyCurve::Linear;
};

struct RigBone {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct RigSlot {
  std::string name;
  int bone = 0;
  std::string part;
};

// A bone's local transform at one moment: setup values with the motion's offsets (scales multiply).
struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct RigMotion {
  struct Track {
    int bone = 0;
    std::vector<RigKey> rotate, x, y, scaleX, scaleY;
  };
  std::vector<Track> tracks;
};

class SkeletonRig {
 public:
  // Reads "bones", "slots" and "motions" of j over `base` (may be null); `where` names the file in log lines.
  static std::shared_ptr<const SkeletonRig> Parse(const std::string& where, const nlohmann::json& j,
                                                  const SkeletonRig* base);

  const std::vector<RigBone>& Bones() const { return bones_; }
  const std::vector<RigSlot>& Slots() const { return slots_; }
  int FindBone(const std::string& name) const;
  const RigMotion* FindMotion(const std::string& name) const;
  std::vector<std::string> MotionNames() const;

  // Local poses of every bone at `t` (0..1) of the motion (nullptr: the setup pose).
  std::vector<BonePose> Pose(const RigMotion* motion, float t) const;
  // The value of keys at t (between keys: the earlier key's curve; outside them: the nearest key's value).
  static float Sample(const std::vector<RigKey>& keys, float t, float fallback);
  // Keys as written ([[time, value(, curve)], ...]), sorted by time; bad ones are logged under where / label.
  static std::vector<RigKey> ParseKeys(const std::string& where, const std::string& label, const nlohmann::json& j);

 private:
  std::vector<RigBone> bones_;
  std::vector<RigSlot> slots_;
  std::map<std::string, RigMotion> motions_;
};

}  // namespace eng
