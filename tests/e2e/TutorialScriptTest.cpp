// A new player's first session, played by the real executable from a script: the title, the hub and the map
// with their pointers, the first battle's guided steps and its fight to a win, and home again. The profile it
// leaves holds the next saved step and no unsaved sub-step.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

struct ScriptedRun {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;
};

ScriptedRun RunScripted(const std::string& args) {
  ScriptedRun run;
  std::string cmd = std::string("'") + GAME_EXE + "' " + args + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) run.out.append(buf.data(), n);
  int raw = pclose(pipe);
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  return run;
}

// The report is the last line the run prints.
nlohmann::json Report(const std::string& out) {
  std::istringstream lines(out);
  std::string line, last;
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  return nlohmann::json::parse(last, nullptr, false);
}

TEST(TutorialScriptE2E, ANewPlayerIsLedFromTheTitleToTheFirstWinAndHome) {
  const fs::path data = fs::temp_directory_path() / ("dh-e2e-tutorial-" + std::to_string(::getpid()));
  fs::remove_all(data);
  const fs::path script = fs::path(GAME_SOURCE_DIR) / "tests/e2e/scripts/tutorial_first_battle.txt";
  ASSERT_TRUE(fs::exists(script));

  ScriptedRun run = RunScripted("--headless --seed 1 --data-dir '" + data.string() + "' --script '" + script.string() +
                        "' --report json");
  ASSERT_EQ(run.status, 0) << "a step of the script failed (run it by hand to see which):\n" << run.out;
  nlohmann::json report = Report(run.out);
  ASSERT_TRUE(report.is_object()) << run.out;
  EXPECT_EQ(report["scene"], "Main");
  EXPECT_EQ(report["stage"], 1);
  EXPECT_EQ(report["outcome"], "win");
  EXPECT_GE(report["kills"].get<int>(), 18);
  EXPECT_GE(report["stars"].get<int>(), 2);

  {
    eng::SettingsStore profile(data);
    ASSERT_TRUE(profile.IsOpen());
    EXPECT_EQ(profile.GetInt("Tutorial", -1), 1) << "the hub's hero step is next";
    EXPECT_FALSE(profile.Has("TutorialNoSave"));
    EXPECT_EQ(profile.GetInt("key_stage", -1), 1);
  }
  fs::remove_all(data);
}

}  // namespace
