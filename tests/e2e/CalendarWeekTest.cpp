// A week with the real executable: a player past the tutorial starts the game on seven dates in a row, one
// profile, and collects the box the hub's calendar offers each day; then takes both free gifts for videos
// and turns the sound off and, in a later run, on again. Every run quits normally, so what it leaves in the
// profile is what the next run finds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/GameTestBase.h"

namespace {

using e2e::RunGame;

// Title, hub (the calendar opens by itself on a new day), then `steps`.
std::string Script(const std::string& steps) {
  return "wait 3\nexpect-scene Menu\ntap btnStart\nwait 3\nexpect-scene Main\n" + steps + "quit\n";
}

class CalendarWeekE2E : public GameTestBase {
 protected:
  CalendarWeekE2E() {
    eng::SettingsStore store(dataDir_);
    store.SetInt("Tutorial", 20);
    EXPECT_TRUE(store.Commit());
  }
  e2e::GameRun Play(const std::string& date, const std::string& steps) {
    const auto file = dataDir_ / "script.txt";
    std::ofstream(file) << Script(steps);
    return RunGame("--headless --seed 5 --date " + date + " --data-dir " + e2e::ShellArg(dataDir_) + " --script '" +
                   file.string() + "' --report json");
  }
  std::vector<int> Stored(const std::string& key) const {
    return eng::SettingsStore(dataDir_).FindIntArray(key).value_or(std::vector<int>{});
  }
  int StoredInt(const std::string& key) const { return eng::SettingsStore(dataDir_).GetInt(key, -1); }
};

TEST_F(CalendarWeekE2E, SevenDatesCollectSevenBoxesThenTheGiftsAndTheSoundSwitchKeep) {
  // The calendar's button, then the same-named button of the dialog over it.
  const std::string collect = "tap btnCollect\nwait 0.5\ntap btnCollect\nwait 1\n";
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("2027-01-0" + std::to_string(day));
    auto run = Play("2027-01-0" + std::to_string(day), collect);
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<int> expected(7, 0);
    std::fill_n(expected.begin(), day, 2);
    EXPECT_EQ(Stored("BonusDailyRewards"), expected);
  }
  EXPECT_EQ(StoredInt("totalCoin"), 22000 + 4000 + 12000);
  EXPECT_EQ(StoredInt("totalGem"), 10 + 50 + 150);
  EXPECT_EQ(Stored("levelHero")[1], 1);
  EXPECT_EQ(Stored("levelPet")[1], 1);
  EXPECT_EQ(Stored("levelWeapon")[2], 1);

  // The same day again: no calendar over the hub. Both free gifts, then the sound off.
  ::setenv("GAME_ADS", "ready-after=0.5,watch=1", 1);
  auto gifts = Play("2027-01-07",
                    "wait 5\ntap btnGift\nwait 0.5\ntap btnOk\nwait 2\ntap btnOk_X2\nwait 2\n"
                    "tap btnSetting\nwait 0.5\ntap btnSound\nwait 0.2\ntap btnClose\nwait 0.5\n");
  ::unsetenv("GAME_ADS");
  ASSERT_EQ(gifts.status, 0) << gifts.out;
  int coin = StoredInt("totalCoin") - 38000, gem = StoredInt("totalGem") - 210;
  EXPECT_TRUE((coin == 4000 && gem == 0) || (coin == 0 && gem == 20)) << "gold " << coin << ", diamonds " << gem;
  EXPECT_EQ(StoredInt("key_sound"), 0);
  EXPECT_EQ(Stored("BonusDailyRewards"), std::vector<int>(7, 2));

  // The next day: nothing more to collect, and the sound goes back on.
  auto on = Play("2027-01-08", "tap btnSetting\nwait 0.5\ntap btnSound\nwait 0.2\n");
  ASSERT_EQ(on.status, 0) << on.out;
  EXPECT_EQ(StoredInt("key_sound"), 1);
  EXPECT_EQ(Stored("BonusDailyRewards"), std::vector<int>(7, 2));
}

}  // namespace
