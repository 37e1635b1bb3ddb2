// Skeleton data files are read at run time; any JSON must give a skeleton or a refusal, never a crash.
// An "extends" resolves to a fixed base, as the animation service resolves it to another file.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::shared_ptr<const eng::SkeletonData> base = [] {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    return eng::SkeletonData::Parse("base", nlohmann::json::parse(R"({"animations":{"idle":{"duration":1}}})"));
  }();
  const nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return 0;
  auto skeleton = eng::SkeletonData::Parse("fuzz", j, [](const std::string&) { return base; });
  if (skeleton) {
    for (const auto& a : skeleton->Animations()) (void)skeleton->FindAnimation(a.name);
    for (const auto& s : skeleton->Skins()) (void)skeleton->FigureForSkin(s);
  }
  return 0;
}
