// The bot as the command line starts it: on a fresh data dir it wins the first stage through the same
// touches a player has, and without --stage it finds its own way from the title screen into the battles.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::RunGame;
using e2e::TempDir;

TEST(AutoplayE2E, WinsTheFirstStageOnAFreshProfile) {
  for (int seed : {1, 2}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempDir data("autoplay");
    auto run = RunGame("--headless --stage 1 --autoplay --seed " + std::to_string(seed) + " --data-dir " +
                       data.Arg() + " --report json");
    ASSERT_EQ(run.status, 0);
    nlohmann::json report = run.Json();
    ASSERT_TRUE(report.is_object()) << run.out;
    EXPECT_EQ(report["outcome"], "win");
    EXPECT_EQ(report["stage"], 1);
    EXPECT_EQ(report["kills"], 18);  // the kill mission's target: a win by the mission, not a stray base kill
    EXPECT_GE(report["stars"].get<int>(), 2);
    EXPECT_GT(report["hero_health"].get<double>(), 0);
  }
}

TEST(AutoplayE2E, TheSameBattleLeftAloneIsLost) {
  // The control for the case above: the win comes from the bot's play, not from the stage. Past the guided
  // first battle (which waits for the player), an idle hero is overrun. Without a video no support plane
  // comes, whose offer would hold the idle battle; the bot declines the offer.
  for (bool bot : {false, true}) {
    SCOPED_TRACE(bot ? "bot" : "idle");
    if (bot) ::unsetenv("GAME_ADS");
    else ::setenv("GAME_ADS", "not-ready", 1);
    TempDir data("idle");
    {
      eng::SettingsStore store(data.Path());
      store.SetInt("Tutorial", 20);
      ASSERT_TRUE(store.Commit());
    }
    auto run = RunGame(std::string("--headless --stage 1 --seed 1 ") + (bot ? "--autoplay " : "") + "--data-dir " +
                       data.Arg() + " --report json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Json()["outcome"], bot ? "win" : "lose") << run.out;
  }
  ::unsetenv("GAME_ADS");
}

TEST(AutoplayE2E, PlaysFromTheTitleScreenThroughTheMapAndSavesTheWin) {
  TempDir data("flow");
  auto run = RunGame("--headless --autoplay --seed 1 --seconds 90 --data-dir " + data.Arg() + " --report json");
  ASSERT_EQ(run.status, 0);
  // Title -> hub -> map -> stage 1 -> won -> paid and saved: the stored profile shows the cleared stage.
  eng::SettingsStore store(data.Path());
  ASSERT_TRUE(store.IsOpen());
  EXPECT_GE(store.GetInt("key_stage"), 1);
  auto stars = store.FindIntArray("key_star");
  ASSERT_TRUE(stars.has_value());
  ASSERT_FALSE(stars->empty());
  EXPECT_GE(stars->front(), 2);
}

}  // namespace
