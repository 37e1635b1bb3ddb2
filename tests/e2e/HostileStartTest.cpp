// Starting the game the way a careless or hostile user would: bad options, unusable or busy profiles,
// out-of-range stored numbers and scripts that stop the game clock. None may crash, hang or lose progress
// silently.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <fstream>

#include "engine/store/ProfileLock.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ProfileLimits.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::TempDir;

// `game ARGS` with stderr folded into the output, where the game says what went wrong.
e2e::GameRun RunWithErrors(const std::string& args) {
  // A failed popen leaves the status at -1. A crash gives -1 or the shell's code above 128, so it
  // can't be mistaken for the 0, 2 or 3 the tests expect.
  e2e::GameRun run;
  // The shell splits args into words, so callers quote their own paths, and '' in a case reaches
  // the game as an empty argument. With the log mixed in, the last line need not be the report, so
  // these tests search the text instead of calling Json().
  const std::string cmd = std::string("'") + GAME_EXE + "' " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) run.out.append(buf.data(), n);
  // Reading to end of file comes first: a child blocked on a full pipe would never exit, and
  // pclose waits for it.
  const int raw = pclose(pipe);
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  return run;
}

TEST(HostileStartTest, BadOptionsAreRefusedInPlainWords) {
  struct Case {
    const char* args;
    const char* says;
  };
  // Each row pairs one bad option with a part of the message it must produce, such as 106, one
  // past the last stage, or 1x, a number with a trailing letter.
  const Case cases[] = {
      {"--stage 1x", "--stage: '1x' is not a number"},
      {"--stage 106", "--stage must be between 1 and 105"},
      {"--frames 0", "--frames must be at least 1"},
      {"--seconds 0", "--seconds must be more than 0"},
      {"--seconds nan", "--seconds: 'nan' is not a finite number"},
      {"--seconds inf", "--seconds: 'inf' is not a finite number"},
      {"--fixed-dt nan", "--fixed-dt: 'nan' is not a finite number"},
      {"--fixed-dt 2", "--fixed-dt must be between 0.0001 and 1"},
      {"--seed -1", "--seed must be between 0 and 4294967295"},
      {"--seed 99999999999999999999999", "--seed must be between 0 and 4294967295"},
      {"--count -3", "--count must be at least 0"},
      {"--data-dir ''", "--data-dir must not be empty"},
      {"--date 2026-1-01", "--date: expected YYYY-MM-DD, got '2026-1-01'"},
      {"--date 2026-01-011", "--date: expected YYYY-MM-DD, got '2026-01-011'"},
      {"--date 2026/01/01", "--date: expected YYYY-MM-DD, got '2026/01/01'"},
  };
  for (const Case& c : cases) {
    // One frame keeps the run short should a bad value be accepted. The row that tests --frames
    // goes without it, so the option isn't given twice.
    const std::string limit = std::string(c.args).starts_with("--frames") ? "" : "--frames 1 ";
    const e2e::GameRun run = RunWithErrors("--headless " + limit + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
    EXPECT_EQ(run.out.find("1797"), std::string::npos) << c.args << "\n" << run.out;  // no DBL_MAX spelled out
  }
}

TEST(HostileStartTest, AProfileThatCannotBeKeptIsRefusedAtStart) {
  TempDir data("refuse");
  std::ofstream(data.Path() / "file") << "not a directory";
  // The first path is a regular file, the second a directory in which Linux lets nobody create
  // files, not even root.
  const std::vector<std::string> dirs = {(data.Path() / "file").string(), "/proc/self"};
  for (const std::string& dir : dirs) {
    const e2e::GameRun run = RunWithErrors("--headless --frames 5 --data-dir '" + dir + "'");
    // Status 3 means an unusable profile, as opposed to 2 for a bad option.
    EXPECT_EQ(run.status, 3) << dir << "\n" << run.out;
    EXPECT_NE(run.out.find("cannot keep a profile"), std::string::npos) << run.out;
  }
}

TEST(HostileStartTest, ASecondGameOnTheSameProfileDoesNotStart) {
  TempDir data("busy");
  // The test process itself plays the first game. The lock must outlive the run below, and it is
  // released before the directory is removed, since locals go in reverse order.
  const eng::ProfileLock running(data.Path());
  ASSERT_TRUE(running.Acquired());
  const e2e::GameRun run = RunWithErrors("--headless --frames 5 --data-dir " + data.Arg());
  EXPECT_EQ(run.status, 3) << run.out;
  EXPECT_NE(run.out.find("in use by another running game"), std::string::npos) << run.out;
}

// Values at the ends of int: before they were brought into range they overflowed the hero's stats and the
// coin sum, and the won stage saved a negative gold total.
TEST(HostileStartTest, ExtremeStoredNumbersPlayAndSaveInRange) {
  TempDir data("extreme");
  {
    // The inner block closes this store before the game opens the same directory.
    eng::SettingsStore store(data.Path());
    store.SetInt("Tutorial", 20);
    store.SetInt("idGun", INT_MAX);
    store.SetInt("idSword", INT_MIN);
    store.SetInt("idHero", INT_MAX);
    store.SetInt("idPet", INT_MAX);
    store.SetInt("totalCoin", INT_MAX);
    store.SetInt("totalGem", INT_MIN);
    store.SetInt("key_stage", 1000);
    store.SetIntArray("levelHero", {INT_MAX, INT_MAX, INT_MAX, INT_MAX});
    store.SetIntArray("levelSkillHero", std::vector<int>(8, INT_MIN));
    store.SetIntArray("levelWeapon", std::vector<int>(10, INT_MAX));
    store.SetIntArray("levelPet", std::vector<int>(5, INT_MAX));
    ASSERT_TRUE(store.Commit());
  }
  const e2e::GameRun run =
      RunWithErrors("--headless --stage 1 --autoplay --seed 3 --seconds 120 --data-dir " + data.Arg());
  // Only the last 3000 characters are shown: 5000 start at 2000. Shorter output starts at 0,
  // because the unsigned subtraction would wrap and substr would throw.
  ASSERT_EQ(run.status, 0) << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
  eng::SettingsStore saved(data.Path());
  // The default of -1 makes a missing total fail the check for at least 0.
  const int coin = saved.GetInt("totalCoin", -1);
  EXPECT_GE(coin, 0);
  EXPECT_LE(coin, ProfileLimits::kMaxCurrency);
  EXPECT_GE(saved.GetInt("totalGem", -1), 0);
  EXPECT_LE(saved.GetInt("key_stage", -1), 105);
  // The stored INT_MAX must come back as 4, so the corrected id is saved and not just used during
  // play.
  EXPECT_EQ(saved.GetInt("idGun", -1), 4);
}

// Game time stands still on the pause screen; the run still ends, and says why.
TEST(HostileStartTest, AHeadlessRunEndsWhenTheGameClockStops) {
  TempDir data("paused");
  {
    eng::SettingsStore store(data.Path());
    store.SetInt("Tutorial", 20);
    ASSERT_TRUE(store.Commit());
  }
  const std::string script = (data.Path() / "pause.txt").string();
  // The long wait keeps the script from finishing, so it can't be what ends the run.
  std::ofstream(script) << "wait 1\ntap btnPause\nwait 100000\n";
  const e2e::GameRun run = RunWithErrors("--headless --stage 5 --seconds 10 --fixed-dt 0.05 --script '" + script +
                                         "' --data-dir " + data.Arg());
  // Reaching the cap counts as a normal exit, so the message is what tells it from a finished run.
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("stopped by the headless cap"), std::string::npos) << run.out;
}

}  // namespace
