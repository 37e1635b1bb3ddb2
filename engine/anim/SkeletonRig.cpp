/*
 * Parses a cut-out rig and works out its pose at a given moment. Bones are stored in a list with
 * parents ahead of children, and slots and motion tracks refer to them by index, so Parse reads
 * bones first, then slots, then motions. ParseKeys prepares each channel as sorted keys with times
 * from 0 to 1, the form that Sample expects. Pose then starts from the resting bones and applies
 * the sampled channels of one motion; its results are still relative to each bone's parent.
 */
#include "engine/anim/SkeletonRig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Falls back without a log line when the value is missing, not a number or not finite.
float Number(const nlohmann::json& j, const char* key, float fallback) {
  if (!j.contains(key)) return fallback;
  const auto& v = j[key];
  return v.is_number() && std::isfinite(v.get<float>()) ? v.get<float>() : fallback;
}

// Leaves out untouched for an unknown name, so the key keeps the curve it was created with.
bool ParseCurve(const std::string& s, KeyCurve& out) {
  static const std::map<std::string, KeyCurve> kCurves = {{"linear", KeyCurve::Linear}, {"stepped", KeyCurve::Stepped},
                                                          {"in", KeyCurve::In},         {"out", KeyCurve::Out},
                                                          {"inout", KeyCurve::InOut}};
  auto it = kCurves.find(s);
  if (it == kCurves.end()) return false;
  out = it->second;
  return true;
}

// Maps the share of time passed between two keys, 0..1, to the share of the value change. At 0.5,
// In gives 0.125 (slow start) and Out 0.875 (slow end); InOut gives 0.0625 at 0.25 and 0.9375 at
// 0.75. Stepped stays at 0, which holds the earlier key's value.
float Shape(KeyCurve c, float u) {
  switch (c) {
    case KeyCurve::Linear: return u;
    case KeyCurve::Stepped: return 0;
    case KeyCurve::In: return u * u * u;
    case KeyCurve::Out: return 1 - (1 - u) * (1 - u) * (1 - u);
    case KeyCurve::InOut: return u < 0.5f ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3.f) / 2;
  }
  return u;
}
}  // namespace

std::shared_ptr<const SkeletonRig> SkeletonRig::Parse(const std::string& where, const nlohmann::json& j,
                                                      const SkeletonRig* base) {
  auto rig = std::make_shared<SkeletonRig>();
  // Works on a copy, since the base rig may be shared by other skeletons. Sections absent from j
  // keep what the base had.
  if (base) *rig = *base;
  if (j.contains("bones")) {
    rig->bones_.clear();
    // Slots hold indices into the bone list, so they cannot outlive the bones they were resolved
    // against. A file that writes new bones has to write its slots too.
    rig->slots_.clear();
    if (!j["bones"].is_array()) Log::Warn(where, ": bones must be a list; the rig has none");
    else
      for (const auto& b : j["bones"]) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
          Log::Warn(where, ": a bone needs a name; skipped");
          continue;
        }
        RigBone bone;
        bone.name = b["name"].get<std::string>();
        // Names have to be unique because parents, slots and motions all find their bone by name.
        if (rig->FindBone(bone.name) >= 0) {
          Log::Warn(where, ": bone '", bone.name, "' is named twice; the second is skipped");
          continue;
        }
        if (b.contains("parent")) {
          std::string parent = b["parent"].is_string() ? b["parent"].get<std::string>() : "";
          // Only bones already in the list can be found, so a parent's index is smaller than its
          // child's. This also rules out loops and a bone that names itself, which is not in the
          // list yet.
          bone.parent = rig->FindBone(parent);
          // Parents come first, so a pose is one pass down the list.
          if (bone.parent < 0) Log::Warn(where, ": bone '", bone.name, "' names an unknown parent '", parent,
                                         "' (parents must come first); it hangs from the figure's origin");
        }
        bone.x = Number(b, "x", 0);
        bone.y = Number(b, "y", 0);
        bone.rotation = Number(b, "rotation", 0);
        // Scale rests at 1, not 0, since poses multiply it and a zero would flatten the bone for
        // good.
        bone.scaleX = Number(b, "scaleX", 1);
        bone.scaleY = Number(b, "scaleY", 1);
        rig->bones_.push_back(std::move(bone));
      }
  }
  if (j.contains("slots")) {
    rig->slots_.clear();
    if (!j["slots"].is_array()) Log::Warn(where, ": slots must be a list; the rig has none");
    else
      for (const auto& s : j["slots"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("bone") ||
            !s["bone"].is_string()) {
          Log::Warn(where, ": a slot needs a name and a bone; skipped");
          continue;
        }
        RigSlot slot;
        slot.name = s["name"].get<std::string>();
        // Looked up in the list as it stands now, which is either the bones written here or those
        // copied from the base.
        slot.bone = rig->FindBone(s["bone"].get<std::string>());
        // A slot without a "part" shows the part that has the slot's own name.
        slot.part = s.contains("part") && s["part"].is_string() ? s["part"].get<std::string>() : slot.name;
        if (slot.bone < 0) {
          Log::Warn(where, ": slot '", slot.name, "' names an unknown bone '", s["bone"].get<std::string>(),
                    "'; skipped");
          continue;
        }
        rig->slots_.push_back(std::move(slot));
      }
  }
  if (j.contains("motions")) {
    if (!j["motions"].is_object()) Log::Warn(where, ": motions must be an object; ignored");
    else
      for (auto m = j["motions"].begin(); m != j["motions"].end(); ++m) {
        RigMotion motion;
        if (!m.value().is_object()) {
          Log::Warn(where, ": motion '", m.key(), "' must be an object; skipped");
          continue;
        }
        for (auto b = m.value().begin(); b != m.value().end(); ++b) {
          RigMotion::Track track;
          track.bone = rig->FindBone(b.key());
          // Only this track is dropped; the motion's other bones are still read.
          if (track.bone < 0 || !b.value().is_object()) {
            Log::Warn(where, ": motion '", m.key(), "' keys an unknown bone '", b.key(), "'; ignored");
            continue;
          }
          const std::string label = "'" + m.key() + "' / '" + b.key() + "'";
          // Pairs each JSON key with the vector it fills. The pointers lead into track, so it may
          // be moved into the motion only after the loop below. A channel that is not written
          // stays empty, which Sample treats as no change.
          const std::pair<const char*, std::vector<RigKey>*> channels[] = {{"rotate", &track.rotate},
                                                                           {"x", &track.x},
                                                                           {"y", &track.y},
                                                                           {"scaleX", &track.scaleX},
                                                                           {"scaleY", &track.scaleY}};
          for (auto& [key, out] : channels)
            if (b.value().contains(key)) *out = SkeletonRig::ParseKeys(where, label + " " + key, b.value()[key]);
          motion.tracks.push_back(std::move(track));
        }
        // Replaces an inherited motion of the same name as a whole, without merging tracks;
        // motions under other names stay.
        rig->motions_[m.key()] = std::move(motion);
      }
  }
  return rig;
}

// Returns the first match, or -1 when there is none. Parse calls it on a half-filled list to
// enforce the order of parents.
int SkeletonRig::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

const RigMotion* SkeletonRig::FindMotion(const std::string& name) const {
  auto it = motions_.find(name);
  return it == motions_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonRig::MotionNames() const {
  std::vector<std::string> out;
  for (auto& [n, m] : motions_) out.push_back(n);
  return out;
}

// Turns one channel's list into keys that Sample can walk. Bad entries are skipped one by one, so
// the rest of the channel still works.
std::vector<RigKey> SkeletonRig::ParseKeys(const std::string& where, const std::string& label, const nlohmann::json& j) {
  std::vector<RigKey> keys;
  if (!j.is_array()) {
    Log::Warn(where, ": keys of ", label, " must be a list; ignored");
    return keys;
  }
  for (const auto& k : j) {
    RigKey key;
    bool ok = false;
    if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
      key.t = k[0].get<float>();
      key.v = k[1].get<float>();
      ok = std::isfinite(key.t) && std::isfinite(key.v);
      // An unknown curve does not cost the key: [0.5, 30, "bounce"] is logged and kept as a linear
      // key.
      if (ok && k.size() >= 3 && !(k[2].is_string() && ParseCurve(k[2].get<std::string>(), key.curve)))
        Log::Warn(where, ": unknown curve ", k[2].dump(), " in ", label, "; linear");
    }
    if (!ok) {
      Log::Warn(where, ": a key of ", label, " must be [time, value] or [time, value, curve]; skipped");
      continue;
    }
    // Key times are shares of the motion, not seconds, so a key at 1.2 lands on 1.
    key.t = std::clamp(key.t, 0.f, 1.f);
    keys.push_back(key);
  }
  // Keys at the same time keep their written order, so two of them make a jump from the first
  // value to the second.
  std::stable_sort(keys.begin(), keys.end(), [](const RigKey& a, const RigKey& b) { return a.t < b.t; });
  return keys;
}

// Needs keys sorted by time. Outside their range the first or last value is held; nothing is
// extrapolated or wrapped round to the other end.
float SkeletonRig::Sample(const std::vector<RigKey>& keys, float t, float fallback) {
  if (keys.empty()) return fallback;
  // The negated test also catches a NaN time, which then gives the first value.
  if (!(t > keys.front().t)) return keys.front().v;
  if (t >= keys.back().t) return keys.back().v;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const RigKey& a = keys[i];
    const RigKey& b = keys[i + 1];
    // Stops at the first pair whose later key is not before t. The checks above and the pairs
    // already passed ensure that t lies after the earlier key.
    if (t > b.t) continue;
    float span = b.t - a.t;
    float u = span > 0 ? (t - a.t) / span : 1;
    // The earlier key's curve shapes the stretch up to the next one. Between 10 at 0.2 and 30 at
    // 0.6, a time of 0.3 gives u = 0.25: linear yields 15, "in" only about 10.3.
    return a.v + (b.v - a.v) * Shape(a.curve, u);
  }
  return keys.back().v;
}

// One entry per bone in list order, so a caller can combine parents and children in a single
// forward pass. Without a motion the result is the resting pose.
std::vector<BonePose> SkeletonRig::Pose(const RigMotion* motion, float t) const {
  std::vector<BonePose> out(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    const RigBone& b = bones_[i];
    out[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  if (!motion) return out;
  for (const auto& tr : motion->tracks) {
    // A motion comes in as a bare pointer, so a track whose index does not fit this rig's bones is
    // passed over.
    if (tr.bone < 0 || static_cast<size_t>(tr.bone) >= out.size()) continue;
    BonePose& p = out[static_cast<size_t>(tr.bone)];
    // Keys are offsets from the resting bone: rotation 10 with a sampled 15 gives 25, and scaleX 2
    // with a sampled 0.5 gives 1. The fallbacks 0 and 1 leave a channel without keys at rest.
    p.rotation += Sample(tr.rotate, t, 0);
    p.x += Sample(tr.x, t, 0);
    p.y += Sample(tr.y, t, 0);
    p.scaleX *= Sample(tr.scaleX, t, 1);
    p.scaleY *= Sample(tr.scaleY, t, 1);
  }
  return out;
}

}  // namespace eng
