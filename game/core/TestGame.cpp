/*
 * Overwrites parts of the in-memory profile with fixed values when a scene carrying this component
 * starts. Nothing is saved here; the values reach the store with the next save.
 */
#include "game/core/TestGame.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/core/GameManager.h"

namespace {
struct Fixture {
  int coin = 10'000'000;
  int gem = 100'000;
  int tutorial = 20;       // finished
  int stagesCleared = 15;  // key_stage, and three stars on each stage before it
  const char* language = "Vietnamese";
};
constexpr Fixture kFixture;
}  // namespace

void TestGame::EnableTestAids(bool on) {
  // Turning the aids off leaves isTestGame as it was.
  s_enabled = on;
  if (on) GameManager::isTestGame = true;
}

void TestGame::ApplyFixture() {
  GameManager::totalCoin = kFixture.coin;
  GameManager::totalGem = kFixture.gem;
  GameManager::Tutorial = kFixture.tutorial;
  GameManager::key_stage = kFixture.stagesCleared;
  // With 15 stages this fills indexes 0 to 14; the second bound stops the loop early if key_star
  // is shorter.
  for (int i = 0; i < kFixture.stagesCleared && i < static_cast<int>(GameManager::key_star.size()); ++i)
    GameManager::key_star[static_cast<size_t>(i)] = 3;
  eng::Localization::Global().SetLanguage(kFixture.language);
  eng::Log::Info("TestGame: fixture profile applied");
}

void TestGame::OnStart() {
  if (s_enabled && GameManager::isTestGame) ApplyFixture();
}
