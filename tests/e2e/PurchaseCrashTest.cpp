// A purchase confirmed just before the game dies is there after the restart, exactly once: the real
// executable buys diamonds from the hub's shop with the store stand-in scripted to stop dead at the worst
// moments, is killed with SIGKILL there, and is started again on the same data directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/GameTestBase.h"

namespace {

namespace fs = std::filesystem;

// One integer from a database file, read-only beside the running game; nullopt when there is none yet.
std::optional<long long> Query(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::optional<long long> out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// Starts the game in the background with GAME_STORE set; its output goes nowhere.
pid_t Launch(const std::string& store, const fs::path& data, const fs::path& script) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("GAME_STORE", store.c_str(), 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(GAME_EXE, GAME_EXE, "--headless", "--data-dir", data.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits (up to 30 s) until `ready` holds, then kills the game with SIGKILL.
template <class Pred>
bool KillWhen(pid_t pid, Pred ready) {
  for (int i = 0; i < 300; ++i) {
    if (ready()) {
      ::kill(pid, SIGKILL);
      int status = 0;
      waitpid(pid, &status, 0);
      return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return false;  // it ended by itself
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

class PurchaseCrashTest : public GameTestBase {
 protected:
  PurchaseCrashTest() {
    eng::SettingsStore profile(dataDir_);
    profile.SetInt("Tutorial", 20);  // past the guided steps, so the hub's buttons are free
    profile.SetInt("totalGem", 5);
    profile.SetIntArray("BonusDailyRewards", std::vector<int>(7, 2));  // the calendar does not open by itself
    EXPECT_TRUE(profile.Commit());
    std::ofstream(Script("buy.txt")) << "wait 2\ntap btnStart\nwait 3\nexpect-scene Main\ntap btnShop\nwait 1\n"
                                        "tap btnBuyGem0\nwait 60\nquit\n";
    std::ofstream(Script("look.txt")) << "wait 2\nquit\n";
  }
  fs::path Script(const std::string& name) const { return dataDir_ / name; }
  fs::path Profile() const { return dataDir_ / "profile.db"; }
  fs::path Book() const { return dataDir_ / "store.db"; }
  // A normal run that only looks: its report's diamonds.
  int Restart() {
    e2e::GameRun run = e2e::RunGame("--headless --data-dir " + e2e::ShellArg(dataDir_) + " --script '" +
                                    Script("look.txt").string() + "' --report json");
    EXPECT_EQ(run.status, 0);
    return run.Json().value("totalGem", -1);
  }
  long long Open() { return Query(Book(), "SELECT count(*) FROM transactions WHERE acknowledged = 0").value_or(-1); }
  long long SavedGems() {
    return Query(Profile(), "SELECT value FROM prefs WHERE key = 'totalGem'").value_or(-1);
  }
};

TEST_F(PurchaseCrashTest, KilledAfterTheConfirmationBeforeTheSave) {
  pid_t game = Launch("buy,hang-after-confirm", dataDir_, Script("buy.txt"));
  ASSERT_TRUE(KillWhen(game, [&] { return Open() == 1; }));
  EXPECT_EQ(SavedGems(), 5) << "the game had not saved the grant";
  EXPECT_EQ(Restart(), 85);
  EXPECT_EQ(SavedGems(), 85);
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(Restart(), 85) << "granted once";
}

TEST_F(PurchaseCrashTest, KilledAfterTheSaveBeforeTheStoreHeardBack) {
  pid_t game = Launch("buy,hang-before-ack", dataDir_, Script("buy.txt"));
  ASSERT_TRUE(KillWhen(game, [&] { return SavedGems() == 85; }));
  EXPECT_EQ(Open(), 1) << "the store still holds it";
  EXPECT_EQ(Restart(), 85) << "handed over again, but not granted twice";
  EXPECT_EQ(Open(), 0);
}

}  // namespace
