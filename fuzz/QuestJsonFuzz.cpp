// The quest lists come back from the profile as JSON text: any text must parse to a list or be refused,
// and a list that parses must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/core/JsonHelper.h"
#include "game/core/QuestMain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto list = JsonHelper::FromJson<QuestMain>(text);
  if (!list) return 0;
  auto again = JsonHelper::FromJson<QuestMain>(JsonHelper::ToJson(*list, true));
  if (!again || *again != *list) std::abort();
  return 0;
}
