// A run is a function of its seed and its input: the same seed with the same scripted input (or the same bot)
// gives the same report, real time apart.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The report without the one member that measures the machine.
nlohmann::json Comparable(const e2e::GameRun& run) {
  nlohmann::json j = run.Json();
  if (j.is_object()) j.erase("wall_seconds");
  return j;
}

// Fighting input for the first battle: the joystick by its keys, held and tapped HUD buttons, a swipe.
constexpr const char* kScript = R"(# scripted fight
wait 1.5
key Right 0.8
hold btnAtk 2
tap btnJump
wait 0.3
tap btnJump
wait 0.8
hold btnGun 1.5
key Left 0.5
hold btnAtk 2.5
swipe 300 300 900 420
tap btnSkill1
wait 1
hold btnAtk 3
tap btnItemSupport0
key Right 1.2
hold btnGun 2
hold btnAtk 3
)";

std::string WriteScript(const TempDir& dir) {
  std::string path = (dir.Path() / "fight.txt").string();
  std::ofstream(path) << kScript;
  return "'" + path + "'";
}

// Past the guided first battle, so that the waves come at once and the script fights them.
void StoreFinishedTutorial(const TempDir& data) {
  eng::SettingsStore store(data.Path());
  store.SetInt("Tutorial", 20);
  ASSERT_TRUE(store.Commit());
}

TEST(DeterminismE2E, SameSeedAndScriptGiveTheSameReport) {
  TempDir files("script");
  const std::string script = WriteScript(files);
  nlohmann::json first;
  for (int i = 0; i < 2; ++i) {
    TempDir data("det");
    StoreFinishedTutorial(data);
    auto run = RunGame("--headless --stage 1 --seed 5 --date 2024-03-04 --script " + script + " --data-dir " +
                       data.Arg() + " --report json");
    ASSERT_EQ(run.status, 0) << run.out;
    nlohmann::json report = Comparable(run);
    ASSERT_TRUE(report.is_object()) << run.out;
    if (i == 0) first = report;
    else EXPECT_EQ(report, first);
  }
  // The script did fight: enemies were met, hurt the hero or fell.
  EXPECT_TRUE(first["kills"].get<int>() > 0 || first["hero_health"].get<double>() < 420) << first.dump();
}

TEST(DeterminismE2E, SameSeedGivesTheSameBotBattleAndAnotherSeedAnother) {
  auto play = [](int seed) {
    TempDir data("det-bot");
    return Comparable(RunGame("--headless --stage 1 --autoplay --seed " + std::to_string(seed) +
                              " --date 2024-03-04 --data-dir " + data.Arg() + " --report json"));
  };
  nlohmann::json a = play(3), b = play(3), c = play(4);
  ASSERT_TRUE(a.is_object());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);  // the seed does reach the battle (spawn sides, damage rolls)
}

}  // namespace
