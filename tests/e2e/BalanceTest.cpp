// `game --balance`: the bot plays a range of stages from one starting profile and prints a table per stage;
// the same seed gives the same table, and a request it cannot honour fails without a table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::RunGame;
using e2e::TempDir;

nlohmann::json WithoutWallTime(nlohmann::json j) {
  for (auto& s : j["stages"]) s.erase("wall_seconds");
  return j;
}

TEST(BalanceE2E, TablePerStageWithMissionOutcomeStarsTimeHealthAndKills) {
  auto run = RunGame("--headless --balance 1-2 --seed 2");
  ASSERT_EQ(run.status, 0);
  // A header, then one row per stage in order, then the summary.
  EXPECT_NE(run.out.find("stage  mission outcome stars   time s  hero health     kills"), std::string::npos) << run.out;
  std::regex row(R"(\n +(\d+)  (kill|defend|boss|coin) +(win|lose|none) +(\d) +(\d+\.\d) +(\d+)/(\d+) +\d+% +(\d+))");
  std::vector<int> stages;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), row); it != std::sregex_iterator(); ++it)
    stages.push_back(std::stoi((*it)[1].str()));
  EXPECT_EQ(stages, (std::vector<int>{1, 2})) << run.out;
  EXPECT_NE(run.out.find("won "), std::string::npos);
}

TEST(BalanceE2E, JsonRowsAreReproducibleFromTheSeed) {
  auto a = RunGame("--headless --balance 1 --seed 4 --report json");
  auto b = RunGame("--headless --balance 1 --seed 4 --report json");
  ASSERT_EQ(a.status, 0);
  nlohmann::json ja = a.Json();
  ASSERT_TRUE(ja.is_object()) << a.out;
  ASSERT_EQ(ja["stages"].size(), 1u);
  EXPECT_EQ(WithoutWallTime(ja), WithoutWallTime(b.Json()));
  const auto& first = ja["stages"][0];
  EXPECT_EQ(first["stage"], 1);
  EXPECT_EQ(first["mission"], "kill");
  EXPECT_EQ(first["outcome"], "win");  // the fresh profile's first stage is the bot's baseline
  EXPECT_EQ(first["hero_health_max"], 420);  // hero 1 at level 1
  EXPECT_GT(first["battle_seconds"].get<double>(), 0);
}

TEST(BalanceE2E, PlaysFromTheProfileStoredInTheDataDirAndLeavesItAlone) {
  TempDir data("stored");
  {
    eng::SettingsStore store(data.Path());
    store.SetInt("idHero", 1);
    store.SetIntArray("levelHero", {1, 15, 0, 0});
    store.SetIntArray("levelTierHero", {1, 0, 0, 0});
    store.SetInt("Tutorial", 20);
    ASSERT_TRUE(store.Commit());
  }
  auto bytes = [&] {
    std::ifstream f(data.Path() / "profile.db", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string before = bytes();
  auto run = RunGame("--headless --balance 2 --seed 1 --data-dir " + data.Arg() + " --report json");
  ASSERT_EQ(run.status, 0);
  nlohmann::json j = run.Json();
  ASSERT_TRUE(j.is_object()) << run.out;
  EXPECT_EQ(j["stages"][0]["hero_health_max"], 900 + 144 * 14);  // the second hero at level 15
  EXPECT_EQ(bytes(), before);
}

TEST(BalanceE2E, RequestsItCannotHonourFailWithoutATable) {
  for (const char* args :
       {"--balance 0-3", "--balance 5-2", "--balance 1-106", "--balance abc", "--balance 1 --profile nope",
        "--balance 1-", "--balance 1-2-3", "--balance 0001", "--balance 2x"}) {
    SCOPED_TRACE(args);
    auto run = RunGame(std::string("--headless ") + args);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out.find("stage"), std::string::npos) << run.out;
  }
}

TEST(ProgressE2E, ReportsHowFarANewPlayerGetsAndKeepsTheProfileInTheDataDir) {
  TempDir data("progress");
  // Frames of 0.05 s (the physics still steps 0.02 s at a time) keep the sanitizer build's run short.
  auto run = RunGame("--headless --progress 1.5 --fixed-dt 0.05 --seed 3 --report json --data-dir " + data.Arg());
  ASSERT_EQ(run.status, 0);
  nlohmann::json j = run.Json();
  ASSERT_TRUE(j.is_object()) << run.out;
  // A minute and a half takes a new player through the first battle at least.
  EXPECT_GE(j["stage_reached"].get<int>(), 2) << j.dump();
  EXPECT_GE(j["stars"].get<int>(), 1);
  EXPECT_GE(j["tutorial"].get<int>(), 1);
  for (const char* kind : {"hero", "weapon", "skill", "pet"}) EXPECT_GE(j["levels_bought"][kind].get<int>(), 0) << kind;
  // The report is the profile that was saved.
  eng::SettingsStore store(data.Path());
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(store.GetInt("key_stage") + 1, j["stage_reached"].get<int>());
  EXPECT_EQ(store.GetInt("totalCoin"), j["gold"].get<int>());
  EXPECT_EQ(store.GetInt("Tutorial"), j["tutorial"].get<int>());

  // The same seed plays the same game.
  auto again = RunGame("--headless --progress 1.5 --fixed-dt 0.05 --seed 3 --report json");
  nlohmann::json k = again.Json();
  j.erase("wall_seconds");
  k.erase("wall_seconds");
  EXPECT_EQ(j, k);

  // The table form.
  auto table = RunGame("--headless --progress 0.25 --fixed-dt 0.05");
  ASSERT_EQ(table.status, 0);
  for (const char* line : {"stage reached", "tutorial", "levels bought", "left"})
    EXPECT_NE(table.out.find(line), std::string::npos) << line << "\n" << table.out;
}

TEST(ProgressE2E, RefusesAPlayedProfileAndBadMinutes) {
  TempDir data("played");
  {
    eng::SettingsStore store(data.Path());
    store.SetInt("Tutorial", 20);
    ASSERT_TRUE(store.Commit());
  }
  for (std::string args : {"--progress 1 --data-dir " + data.Arg(), std::string("--progress 0"),
                           std::string("--progress -2"), std::string("--progress soon")}) {
    SCOPED_TRACE(args);
    auto run = RunGame("--headless " + args);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out.find("stage reached"), std::string::npos) << run.out;
  }
  eng::SettingsStore store(data.Path());
  EXPECT_EQ(store.GetInt("Tutorial"), 20);
}

}  // namespace
