// The guided tour as a new player meets it, played by the bot through the built game: the first battle, the
// hub's hero, weapon and skill screens, the second battle, the stages up to 5 and the weapon-unlock tour, to
// `Tutorial` 20. The game is quit halfway and started again on the same data dir: the second run goes on
// from what the first saved.
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::RunGame;
using e2e::TempDir;

// The first battle takes about half a minute of game time and the hub's part of the tour a few seconds more;
// the whole tour about five minutes. The first run stops inside the tour, the second has time to spare.
constexpr int kFirstRunSeconds = 40;
constexpr int kSecondRunSeconds = 420;
// Frames of 0.05 s keep the sanitizer build's run short; the physics still steps 0.02 s at a time, so the
// battles play out as at 60 frames a second and the run stays reproducible from its seed.
constexpr const char* kFrame = "0.05";

struct Saved {
  int tutorial = -1, keyStage = -1;
  std::vector<int> levelHero, levelWeapon, levelSkill;
};

Saved Read(const TempDir& data) {
  eng::SettingsStore store(data.Path());
  Saved s;
  if (!store.IsOpen()) return s;
  s.tutorial = store.GetInt("Tutorial");
  s.keyStage = store.GetInt("key_stage");
  s.levelHero = store.FindIntArray("levelHero").value_or(std::vector<int>{});
  s.levelWeapon = store.FindIntArray("levelWeapon").value_or(std::vector<int>{});
  s.levelSkill = store.FindIntArray("levelSkillHero").value_or(std::vector<int>{});
  return s;
}

TEST(TourE2E, TheBotTakesANewProfileThroughTheWholeTourAcrossARestart) {
  TempDir data("tour");
  const std::string common =
      std::string("--headless --autoplay --seed 1 --fixed-dt ") + kFrame + " --data-dir " + data.Arg();

  // First run: into the tour and out again, mid-way.
  ASSERT_EQ(RunGame(common + " --seconds " + std::to_string(kFirstRunSeconds)).status, 0);
  const Saved half = Read(data);
  ASSERT_GE(half.tutorial, 1) << "the first battle was not won";
  ASSERT_LT(half.tutorial, 20) << "the first run should stop inside the tour";

  // Second run on the same data dir: it goes on from the saved step to the end of the tour.
  ASSERT_EQ(RunGame(common + " --seconds " + std::to_string(kSecondRunSeconds)).status, 0);
  const Saved done = Read(data);
  EXPECT_EQ(done.tutorial, 20);
  EXPECT_GE(done.keyStage, half.keyStage);
  EXPECT_GE(done.keyStage, 5) << "the tour ends after stage 5";
  // The tour's own purchases: the hero's, the first sword's and the first skill's second level.
  ASSERT_FALSE(done.levelHero.empty());
  ASSERT_FALSE(done.levelWeapon.empty());
  ASSERT_FALSE(done.levelSkill.empty());
  EXPECT_GE(done.levelHero[0], 2);
  EXPECT_GE(done.levelWeapon[0], 2);
  EXPECT_GE(done.levelSkill[0], 2);
}

}  // namespace
