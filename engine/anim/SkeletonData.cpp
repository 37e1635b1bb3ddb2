/*
 * Builds a SkeletonData from JSON in layers: a copy of the base skeleton if one is named, then
 * figure, rig, skins and animations from the file over it. The order counts, since each step
 * changes what the copy brought in, and the default skin can be checked only once the skin list is
 * final. Most malformed parts are logged and skipped or repaired, and only a root that is not an
 * object makes Parse fail. The result is handed out as const, so players can share it and keep
 * pointers into it.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr float kMinDuration = 0.01f;  // a zero-length loop would complete without end

// Returns false only when the value is not an object; a bad duration or event is repaired or
// dropped, and the animation stays usable.
bool ParseAnimation(const std::string& where, const std::string& name, const nlohmann::json& j,
                    SkeletonAnimation& out) {
  out.name = name;
  if (!j.is_object()) {
    Log::Warn(where, ": animation '", name, "' must be an object; skipped");
    return false;
  }
  bool numeric = j.contains("duration") && j["duration"].is_number();
  float duration = numeric ? j["duration"].get<float>() : 0.f;
  if (!numeric || !std::isfinite(duration) || duration < kMinDuration) {
    Log::Warn(where, ": animation '", name, "' needs a duration of at least ", kMinDuration, " s; using that");
    // A missing duration counts as 0 and becomes 0.01, as does a negative or non-finite one.
    // SkeletonAnim subtracts and divides by this value, so it has to stay above zero.
    duration = std::isfinite(duration) ? std::max(duration, kMinDuration) : kMinDuration;
  }
  out.duration = duration;
  if (j.contains("events")) {
    if (!j["events"].is_array()) {
      Log::Warn(where, ": events of '", name, "' must be a list; ignored");
    } else {
      for (const auto& e : j["events"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
            !e["time"].is_number()) {
          Log::Warn(where, ": an event of '", name, "' needs a name and a time; skipped");
          continue;
        }
        AnimationEventKey key{e["name"].get<std::string>(), e["time"].get<float>()};
        if (!std::isfinite(key.time) || key.time < 0 || key.time > duration) {
          // In an animation of 0.8 s, an event at 0.9 moves to 0.8 and one at -0.1 to 0. Left past
          // the end, it would not be reached by the player, which stops each loop at the duration.
          float fixed = std::isfinite(key.time) ? std::clamp(key.time, 0.f, duration) : 0.f;
          Log::Warn(where, ": event '", key.name, "' of '", name, "' at ", key.time,
                    " s is outside the animation; moved to ", fixed);
          key.time = fixed;
        }
        out.events.push_back(std::move(key));
      }
      // SkeletonAnim walks this list with a single forward cursor, so an unsorted event would hold
      // back the ones behind it or come late.
      std::stable_sort(out.events.begin(), out.events.end(),
                       [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
    }
  }
  return true;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& path, const nlohmann::json& j,
                                                        const Resolver& resolve) {
  const std::string where = "skeleton '" + path + "'";
  if (!j.is_object()) {
    Log::Error(where, ": data must be a JSON object");
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  if (j.contains("extends")) {
    std::shared_ptr<const SkeletonData> base;
    // The resolver may parse the base in turn, so chains of skeletons work. Without a resolver, a
    // named base counts as not found.
    if (j["extends"].is_string() && resolve) base = resolve(j["extends"].get<std::string>());
    if (base) *data = *base;
    else Log::Warn(where, ": base skeleton '", j["extends"].dump(), "' not found; starting empty");
  }
  // Set after the copy, which would otherwise leave the base's path in log lines and DataPath.
  data->path_ = path;
  if (j.contains("figure")) data->figure_.Apply(j["figure"], where);
  // Takes only the rig of another skeleton, none of its animations or skins. The rig is shared by
  // pointer, and null or false drops an inherited one.
  if (j.contains("rig")) {
    std::shared_ptr<const SkeletonData> rigData;
    if (j["rig"].is_string() && resolve) rigData = resolve(j["rig"].get<std::string>());
    if (j["rig"].is_null() || j["rig"] == false) data->rig_ = nullptr;
    else if (rigData && rigData->rig_) data->rig_ = rigData->rig_;
    else Log::Warn(where, ": rig ", j["rig"].dump(), " not found or has no bones; kept ",
                   data->rig_ ? "the base's" : "none");
  }
  // Runs after "rig", so bones, slots and motions written here build on the borrowed or inherited
  // rig. That rig goes in as a base to copy from and stays unchanged for the skeletons that share
  // it.
  if (j.contains("bones") || j.contains("slots") || j.contains("motions"))
    data->rig_ = SkeletonRig::Parse(where, j, data->rig_.get());

  if (j.contains("skins")) {
    const auto& s = j["skins"];
    // A skin list written here replaces the inherited one as a whole. Both vectors are cleared and
    // filled together, because FigureForSkin uses one index for the two.
    data->skins_.clear();
    data->skinFigures_.clear();
    if (s.is_array()) {
      for (const auto& n : s)
        if (n.is_string()) {
          data->skins_.push_back(n.get<std::string>());
          data->skinFigures_.push_back(nlohmann::json::object());
        }
    } else if (s.is_object()) {
      // nlohmann::json walks object keys in sorted order, so the first skin of an object is the
      // first by name: "gold" comes before "set 1" however they were written.
      for (auto it = s.begin(); it != s.end(); ++it) {
        data->skins_.push_back(it.key());
        data->skinFigures_.push_back(it.value().is_object() ? it.value() : nlohmann::json::object());
      }
    } else {
      Log::Warn(where, ": skins must be a list or an object; ignored");
    }
  }
  // From here on there is at least one skin, which the front() call below relies on.
  if (data->skins_.empty()) {
    data->skins_.push_back("default");
    data->skinFigures_.push_back(nlohmann::json::object());
  }
  std::string wantedDefault = j.contains("defaultSkin") && j["defaultSkin"].is_string()
                                  ? j["defaultSkin"].get<std::string>()
                                  : data->defaultSkin_;
  // An inherited default can be lost when the skins are replaced: with a base default of "set 1"
  // and new skins ["red", "blue"], the default becomes "red".
  if (!data->HasSkin(wantedDefault)) {
    if (!wantedDefault.empty()) Log::Warn(where, ": default skin '", wantedDefault, "' is not one of its skins");
    wantedDefault = data->skins_.front();
  }
  data->defaultSkin_ = wantedDefault;

  if (!j.contains("animations") || !j["animations"].is_object()) {
    if (!j.contains("extends")) Log::Warn(where, ": has no \"animations\" object");
  } else {
    for (auto it = j["animations"].begin(); it != j["animations"].end(); ++it) {
      SkeletonAnimation a;
      if (!ParseAnimation(where, it.key(), it.value(), a)) continue;
      auto existing = std::find_if(data->animations_.begin(), data->animations_.end(),
                                   [&](const SkeletonAnimation& x) { return x.name == a.name; });
      // Overwrites in place, so names stay unique and FindAnimation has a single match. Events of
      // the base's version are not merged in.
      if (existing != data->animations_.end()) *existing = std::move(a);
      else data->animations_.push_back(std::move(a));
    }
  }
  return data;
}

// The pointer leads into animations_ and lives as long as this object, so a holder must keep the
// data's shared_ptr as well.
const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(const std::string& name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

FigureStyle SkeletonData::FigureForSkin(const std::string& skin) const {
  FigureStyle f = figure_;
  // Starts from a copy of the plain figure, so the skin's override does not touch figure_; an
  // empty override is passed over.
  for (size_t i = 0; i < skins_.size(); ++i)
    if (skins_[i] == skin && !skinFigures_[i].empty())
      f.Apply(skinFigures_[i], "skeleton '" + path_ + "' skin '" + skin + "'");
  return f;
}

}  // namespace eng
