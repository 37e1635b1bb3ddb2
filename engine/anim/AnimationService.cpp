#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"

namespace eng {

AnimationService::AnimationService(Engine& /*engine*/) {}

namespace {
// Parsed skeletons are plain, read-only data: one parse serves every engine of the process (the balance run
// makes one per stage) for as long as the data items it was made from stand still.
struct SharedParses {
  uint64_t dataVersion = 0;
  std::map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};
SharedParses& Shared() {
  static SharedParses shared;
  return shared;
}
}  // namespace

AnimationService& AnimationService::Get() { return Engine::Get().Service<AnimationService>(); }

void AnimationService::OnAnimate(float dt, float unscaledDt) {
  // A snapshot: players made by a handler start next frame, players removed meanwhile read as null.
  std::vector<Ref<SkeletonAnim>> now = players_;
  for (auto& r : now) {
    SkeletonAnim* a = r.Get();
    if (!a || !a->IsActiveAndEnabled() || a->gameObject().IsDestroyed()) continue;
    a->Advance(a->unscaledTime ? unscaledDt : dt);
  }
  std::erase_if(players_, [](const Ref<SkeletonAnim>& r) { return !r; });
}

std::shared_ptr<const SkeletonData> AnimationService::Load(const std::string& path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  SharedParses& shared = Shared();
  if (shared.dataVersion != Assets::DataVersion()) {
    shared.byPath.clear();
    shared.dataVersion = Assets::DataVersion();
  }
  if (auto it = shared.byPath.find(path); it != shared.byPath.end()) return cache_[path] = it->second;
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
    Log::Error("skeleton '", path, "' extends itself (through ", loading_.front(), ")");
    return nullptr;
  }
  const nlohmann::json* j = Assets::Data(DataItemOf(path));
  if (!j) {
    Log::Once("skeleton:" + path, LogLevel::Warning, "skeleton data '", path, "' not found");
    return cache_[path] = nullptr;
  }
  loading_.push_back(path);
  bool whole = true;  // every base it extends was found: a parse made without one is this engine's only
  auto data = SkeletonData::Parse(path, *j, [this, &whole](const std::string& base) {
    auto b = Load(base);
    if (!b) whole = false;
    return b;
  });
  loading_.pop_back();
  if (data && whole && shared.dataVersion == Assets::DataVersion()) shared.byPath[path] = data;
  return cache_[path] = std::move(data);
}

void AnimationService::Forget(const std::string& path) {
  if (path.empty()) {
    cache_.clear();
    Shared().byPath.clear();
  } else {
    cache_.erase(path);
    Shared().byPath.erase(path);
  }
}

void AnimationService::Register(SkeletonAnim& anim) {
  for (auto& r : players_)
    if (r.Get() == &anim) return;
  players_.emplace_back(&anim);
}

void AnimationService::Unregister(SkeletonAnim& anim) {
  std::erase_if(players_, [&anim](const Ref<SkeletonAnim>& r) { return !r || r.Get() == &anim; });
}

}  // namespace eng
