// The script reader takes whatever file it is given: any bytes must give a loaded script or one short,
// printable error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static eng::Engine* engine = [] {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    static eng::Engine e(eng::EngineConfig{.headless = true});
    return &e;
  }();
  eng::ScriptPlayer player(*engine);
  std::string error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!player.LoadText(text, error, "fuzz")) {
    if (error.empty()) std::abort();  // a refusal always says why
    for (char c : error) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
    }
    if (error.size() > 300) std::abort();
  }
  return 0;
}
