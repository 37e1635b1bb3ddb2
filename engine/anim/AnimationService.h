#pragma once
// Advances every live SkeletonAnim once per frame (the animation phase, after timers and routines) and keeps
// the parsed skeleton data of this engine, one copy per path.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace eng {

class Engine;
class SkeletonAnim;

class AnimationService : public EngineService {
 public:
  explicit AnimationService(Engine& engine);
  static AnimationService& Get();

  void OnAnimate(float dt, float unscaledDt) override;

  // The data at <content>/skeletons/<path>.json (or registered as the data item "skeletons/<path>"), parsed
  // once; nullptr (logged once) when missing or unreadable.
  std::shared_ptr<const SkeletonData> Load(const std::string& path);
  // Drops the parsed copy of `path` (all paths when empty), so the next Load reads it again.
  void Forget(const std::string& path = "");

  void Register(SkeletonAnim& anim);
  void Unregister(SkeletonAnim& anim);
  size_t PlayerCount() const { return players_.size(); }

  static std::string DataItemOf(const std::string& path) { return "skeletons/" + path; }

 private:
  std::vector<Ref<SkeletonAnim>> players_;
  std::map<std::string, std::shared_ptr<const SkeletonData>> cache_;
  std::vector<std::string> loading_;  // paths being parsed, to refuse an "extends" loop
};

}  // namespace eng
