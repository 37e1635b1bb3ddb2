// The player's round trip through the real scenes: title, hub, map, a battle won, back to the hub with the
// gold, stars and quest progress earned, and all of it still there after a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "game/meta/MainController.h"
#include "platform/Device.h"
#include "tests/support/GameTestBase.h"

namespace {

using G = GameManager;

// Launches its own engines (a restart reads what the last run saved), on the base's directory.
class JourneyTest : public GameTestBase {
 protected:
  JourneyTest() { Device::Get().PinClock({2026, 3, 1, 9, 0, 0}); }
  ~JourneyTest() override { engine_.reset(); }
  // A fresh launch of the game on the same data directory, run up to the title screen.
  void Launch() {
    if (engine_) engine_->NotifyQuit();  // the save on quit
    engine_.reset();
    G::ResetProfile();
    G::ResetRun();
    engine_.emplace(EngineConfigFor(1.f / 60.f, 1));
    MenuController::EnsureTermTables();
    eng::SceneManager::LoadScene("LoadingFirst");
    ASSERT_TRUE(RunUntilScene("Menu"));
  }
  bool RunUntilScene(const std::string& name, float seconds = 5) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (eng::SceneManager::ActiveSceneName() == name) {
        engine_->StepFrames(2);  // its first frame has run
        return true;
      }
      engine_->StepFrames(1);
    }
    return false;
  }
  static bool Tap(const std::string& name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
    return b && b->Click();
  }

  std::optional<eng::Engine> engine_;
};

TEST_F(JourneyTest, AWonStageComesHomeAndSurvivesARestart) {
  Launch();
  G::Tutorial = 20;  // a player past the guided tour
  G::key_stage = 2;
  ASSERT_TRUE(Tap("btnStart"));
  ASSERT_TRUE(RunUntilScene("Main"));
  const int coin = G::totalCoin;

  ASSERT_TRUE(Tap("btnStart"));
  ASSERT_TRUE(RunUntilScene("SelectMap"));
  ASSERT_TRUE(Tap("btnStage3"));
  engine_->StepSeconds(0.3f);
  ASSERT_TRUE(Tap("btnBattle"));
  ASSERT_TRUE(RunUntilScene("GamePlay"));
  EXPECT_EQ(G::stage, 2);

  UIGamePlay* battle = eng::FindObjectOfType<UIGamePlay>();
  ASSERT_NE(battle, nullptr);
  engine_->StepSeconds(1);
  battle->Win();
  bool home = false;  // the outcome screen opens (after the slow-motion end) and pays
  for (int f = 0; f < 60 * 10 && !home; ++f) {
    engine_->StepFrames(1);
    home = Tap("btnHome");
  }
  ASSERT_TRUE(home);
  ASSERT_TRUE(RunUntilScene("Main"));

  EXPECT_GE(G::totalCoin, coin + G::goldStage[2]);
  EXPECT_GE(G::key_star[2], 2);
  EXPECT_EQ(G::key_stage, 3);
  const QuestMain wins = *DataController::GetQuestSystemByID(8);
  EXPECT_EQ(wins.progress, 1) << "the win reached the quest tracker";
  EXPECT_EQ(DataController::GetQuestDailyByID(0)->progress, 1);
  EXPECT_EQ(DataController::GetQuestSystemByID(3)->progress, 3) << "the hub copied the stages cleared";
  const int earned = G::totalCoin;
  const std::vector<int> stars = G::key_star;

  Launch();
  ASSERT_TRUE(Tap("btnStart"));
  ASSERT_TRUE(RunUntilScene("Main"));
  EXPECT_EQ(G::totalCoin, earned);
  EXPECT_EQ(G::key_star, stars);
  EXPECT_EQ(G::key_stage, 3);
  EXPECT_EQ(*DataController::GetQuestSystemByID(8), wins);
  EXPECT_EQ(DataController::GetQuestDailyByID(0)->progress, 1) << "same day: the daily quests keep their counts";
}

}  // namespace
