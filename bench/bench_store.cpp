// One profile save: 32 changed entries (ints, strings, int arrays) committed to profile.db.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

void BM_CommitOf32Entries(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    state.SkipWithError("cannot create a temp dir");
    return;
  }
  {
    eng::SettingsStore store(tmpl);
    int n = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++n;  // every save changes every value, as a real end-of-battle save does
      for (int k = 0; k < 12; ++k) store.SetInt("int" + std::to_string(k), n + k);
      for (int k = 0; k < 10; ++k) store.SetString("str" + std::to_string(k), "player name " + std::to_string(n));
      for (int k = 0; k < 10; ++k) store.SetIntArray("arr" + std::to_string(k), {n, 0, 1, 0, k, 3, 3, 3});
      state.ResumeTiming();
      if (!store.Commit()) {
        state.SkipWithError("commit failed");
        break;
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(tmpl, ec);
}
BENCHMARK(BM_CommitOf32Entries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
