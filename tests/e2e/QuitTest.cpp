// Leaving from the hub with Escape, as a player at a desktop would: Escape asks, "Quit" ends the run at
// once with status 0, and the profile the session changed is on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"

namespace {

using namespace e2e;

TEST(QuitE2E, EscapeOnTheHubAsksAndQuitSavesAndEndsTheRun) {
  TempDir data("quit");
  const auto script = data.Path() / "quit.txt";
  std::ofstream(script) << "wait 2\ntap btnStart\nwait 2.5\nexpect-scene Main\n"
                           "key Escape\nwait 0.5\ntap btnQuitYes\n"
                           "wait 60\n";  // never reached: the answer ends the run
  auto run = RunGame("--headless --seed 1 --date 2026-03-01 --data-dir " + data.Arg() + " --script '" +
                     script.string() + "' --report json");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json report = run.Json();
  EXPECT_EQ(report["scene"], "Main");
  EXPECT_LT(report["sim_seconds"].get<double>(), 10) << "the run went on after the answer";

  std::filesystem::remove(script);
  eng::SettingsStore store(data.Path());
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(store.GetInt("_saveDay"), 60) << "the hub's turn of the day was saved on the way out";
}

}  // namespace
