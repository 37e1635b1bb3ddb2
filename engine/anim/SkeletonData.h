#pragma once
// Parsed skeleton data: the animations a figure can play (each with a duration and named events at times),
// its skins, and the placeholder figure style. Loaded by asset path from content/skeletons/<path>.json (the
// data item "skeletons/<path>", so tests can register it in code) and cached per engine by AnimationService.
//
// File format (every field optional except "animations"):
//   {
//     "extends": "PlayerSword/Hero0_Sword0",        start from another skeleton's data, then override
//     "figure": {"kind": "humanoid", "body": "#3a7bd5", "accent": "#ffd24a", "width": 0.8, "height": 1.6,
//                "weapon": "sword", "label": "H0"},  drawing style, see FigureStyle
//     "skins": ["default", "set 1"]                  skin names, or an object name -> figure override:
//     "skins": {"set 1": {"accent": "#ff0000"}, "set 2": {}},
//     "defaultSkin": "set 1",                        the skin after initialisation (else the first one)
//     "animations": {
//       "run":    {"duration": 0.6, "events": [{"name": "move", "time": 0.3}]},
//       "attack": {"duration": 0.8, "events": [{"name": "attack", "time": 0.35}, {"name": "attack", "time": 0.6}]}
//     }
//   }
// A figure may also carry a cut-out rig ("rig", "bones", "slots", "motions": see SkeletonRig.h) and the art
// parts its slots show, in "figure": {"parts": {"head": {"art": "heroes/hero1_head.svg", "rect": [x, y, w, h]}}}
// (rect in figure heights, in the bone's frame); a skin swaps parts the same way ("skins": {"gold":
// {"parts": {"weapon": {...}}}}), and a part set to false is hidden.
// Times are seconds. An event outside [0, duration] is moved to the nearest end and logged; events at the same
// time keep their written order. With "extends", an animation written here replaces the base's one of that name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/FigureStyle.h"
#include "engine/anim/SkeletonRig.h"

namespace eng {

struct AnimationEventKey {
  std::string name;
  float time = 0;
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0;
  std::vector<AnimationEventKey> events;  // sorted by time
};

class SkeletonData {
 public:
  // Parses `j`; `path` names it in log lines. `resolve` finds the data of an "extends" path (nullptr: none).
  using Resolver = std::function<std::shared_ptr<const SkeletonData>(const std::string& path)>;
  static std::shared_ptr<const SkeletonData> Parse(const std::string& path, const nlohmann::json& j,
                                                   const Resolver& resolve = nullptr);

  const std::string& Path() const { return path_; }
  const SkeletonAnimation* FindAnimation(const std::string& name) const;
  const std::vector<SkeletonAnimation>& Animations() const { return animations_; }
  const std::vector<std::string>& Skins() const { return skins_; }
  bool HasSkin(const std::string& name) const;
  const std::string& DefaultSkin() const { return defaultSkin_; }
  const FigureStyle& Figure() const { return figure_; }
  // The figure as the named skin shows it (the plain figure for an unknown skin).
  FigureStyle FigureForSkin(const std::string& skin) const;
  // The cut-out rig (nullptr: drawn as a placeholder figure).
  const SkeletonRig* Rig() const { return rig_.get(); }

 private:
  std::string path_;
  std::vector<SkeletonAnimation> animations_;
  std::vector<std::string> skins_;
  std::vector<nlohmann::json> skinFigures_;  // parallel to skins_
  std::string defaultSkin_;
  FigureStyle figure_;
  std::shared_ptr<const SkeletonRig> rig_;
};

}  // namespace eng
