// The boot chain as a player meets it: "LoadingFirst" -> "Menu" -> (start) -> "Loading" -> the hub.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/QuestionTest.h"
#include "game/core/SaveGameController.h"
#include "game/core/TestGame.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using G = GameManager;

// Follows real scene loads from one scene to the next, so the tests wait for a scene by name
// instead of counting exact frames.
class BootFlowTest : public GameFixture {
 protected:
  // The switch is static and outlives the test. Resetting it in the destructor works even when an
  // ASSERT ends the body early, so later tests do not start with the aids on.
  ~BootFlowTest() override { TestGame::EnableTestAids(false); }
  // Steps until the scene is active (at most `seconds`).
  bool RunUntilScene(const std::string& name, float seconds = 3) {
    // Three seconds at 60 frames per second is about 180 steps. The name is tested before each
    // step, so a scene that is already active costs no frame, and the return below covers the
    // final step.
    for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
      if (eng::SceneManager::ActiveSceneName() == name) return true;
      engine_.StepFrames(1);
    }
    return eng::SceneManager::ActiveSceneName() == name;
  }
};

TEST_F(BootFlowTest, LoadingFirstIsTheFirstScene) { EXPECT_EQ(eng::SceneManager::FirstScene(), "LoadingFirst"); }

TEST_F(BootFlowTest, BootsToTheTitleAndStartsTowardsTheHub) {
  eng::SceneManager::LoadScene("LoadingFirst");
  ASSERT_TRUE(RunUntilScene("LoadingFirst"));
  EXPECT_NE(SaveGameController::Instance(), nullptr);
  ASSERT_NE(AudioController::Instance(), nullptr);

  ASSERT_TRUE(RunUntilScene("Menu"));
  engine_.StepFrames(2);
  EXPECT_TRUE(App::Ad) << "the title screen starts the services";
  EXPECT_EQ(DataController::ListSystemQuest.size(), 31u);
  // This is the name of the persistent scene; being there is what carries the controller from
  // "LoadingFirst" into the menu.
  EXPECT_EQ(AudioController::Instance()->gameObject().GetScene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(eng::GameObject::Find("QuestionTest"), nullptr) << "no test aids in a normal run";

  eng::GameObject* start = eng::GameObject::Find("btnStart");
  ASSERT_NE(start, nullptr);
  // Opened before the click so that a message from a failed load further on is captured.
  eng::LogCapture log;
  start->GetComponent<eng::Button>()->Click();
  ASSERT_TRUE(RunUntilScene("Loading"));
  engine_.StepSeconds(0.5f);
  // The outcome depends on whether "Main" is registered in this test program. Without it the
  // loading screen must stay and log the name; with it the scene must become active.
  if (!eng::SceneManager::IsRegistered("Main")) {
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Loading");
    EXPECT_TRUE(log.Contains("'Main'"));
  } else {
    EXPECT_TRUE(RunUntilScene("Main"));
  }
  EXPECT_EQ(AudioController::Instance()->gameObject().GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(BootFlowTest, ANormalRunNeverAppliesTheFixture) {
  G::isTestGame = true;  // even with the developer switch set in the record
  eng::SceneManager::LoadScene("LoadingFirst");
  ASSERT_TRUE(RunUntilScene("Menu"));
  engine_.StepFrames(2);
  // These are the values expected without the fixture, which would give 10,000,000 coins and stage
  // 15, as the next test shows.
  EXPECT_EQ(G::totalCoin, 22000);
  EXPECT_EQ(G::key_stage, 0);
}

TEST_F(BootFlowTest, TestAidsBringTheFixtureAndThePanel) {
  // Switched on before the first scene loads, because the fixture and the panel are expected to
  // appear during the boot.
  TestGame::EnableTestAids(true);
  // On its own this would select Thai, so finding Vietnamese below proves that the fixture
  // overrides the device.
  Device::Get().SetLanguageCode("th");
  eng::SceneManager::LoadScene("LoadingFirst");
  ASSERT_TRUE(RunUntilScene("Menu"));
  engine_.StepFrames(2);
  EXPECT_EQ(G::totalCoin, 10'000'000);
  EXPECT_EQ(G::totalGem, 100'000);
  EXPECT_EQ(G::Tutorial, 20);
  EXPECT_EQ(G::key_stage, 15);
  // Probes both sides of the limit set by key_stage 15: index 14 has its three stars and index 15
  // has none yet.
  EXPECT_EQ(G::key_star[14], 3);
  EXPECT_EQ(G::key_star[15], 0);
  EXPECT_EQ(eng::Localization::Global().CurrentLanguage(), "Vietnamese") << "the fixture's language wins";

  eng::GameObject* panel = eng::GameObject::Find("QuestionTest");
  ASSERT_NE(panel, nullptr);
  QuestionTest* test = panel->GetComponent<QuestionTest>();
  // The tick's parent mirrors the flag: box 1 while isTestGame is on, box 0 after the click turns
  // it off.
  EXPECT_EQ(test->tick->Parent(), test->posBox[1].Get());
  eng::GameObject::Find("btnTestCheck")->GetComponent<eng::Button>()->Click();
  EXPECT_FALSE(G::isTestGame);
  EXPECT_EQ(test->tick->Parent(), test->posBox[0].Get());

  eng::GameObject::Find("btnTestStart")->GetComponent<eng::Button>()->Click();
  // The menu was active until now, so reaching "LoadingFirst" means the button really restarted
  // the boot chain.
  ASSERT_TRUE(RunUntilScene("LoadingFirst"));
  ASSERT_TRUE(RunUntilScene("Menu"));
  EXPECT_EQ(eng::GameObject::FindAny("AudioController") != nullptr, true);
}

}  // namespace
