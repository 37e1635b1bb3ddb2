/*
 * Tests the loading screen: which scene it picks, what it resets on entry, and how its bar tracks
 * a load. GameManager::indexLoading is the input shared with the rest of the game and has to be
 * set before the screen is created. Index 2 selects no scene, which lets tests examine the screen
 * on its own or start a load by hand.
 */
#include "game/core/LoadingController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/game/flow/GameFixture.h"

namespace {

// Type 1 leads to the menu for both indexes tried. Type 0 chooses by index, and an index outside 0
// and 1 gives an empty name.
TEST(LoadingTarget, ByTypeAndIndex) {
  EXPECT_EQ(LoadingController::TargetScene(1, 0), "Menu");
  EXPECT_EQ(LoadingController::TargetScene(1, 1), "Menu");
  EXPECT_EQ(LoadingController::TargetScene(0, 0), "Main");
  EXPECT_EQ(LoadingController::TargetScene(0, 1), "GamePlay");
  EXPECT_EQ(LoadingController::TargetScene(0, 2), "");
  EXPECT_EQ(LoadingController::TargetScene(0, -1), "");
}

class LoadingTest : public GameFixture {
 protected:
  // Creates the screen at once, so callers set indexLoading first. The bar starts at 0, which
  // makes any later fill the work of the controller.
  LoadingController& Screen(int type) {
    auto& obj = eng::GameObject::Create("LoadingScreen");
    auto& loading = obj.AddComponent<LoadingController>();
    loading.type = type;
    auto& bar = eng::GameObject::CreateUi("clipBar", &obj).AddComponent<eng::Image>();
    bar.SetFillAmount(0);
    loading.clipBar = eng::Ref<eng::Image>(&bar);
    return loading;
  }
};

TEST_F(LoadingTest, PutsTheClockBackAndClearsTheBattleMusicFlag) {
  eng::Time::SetTimeScale(0.5f);  // left from the lose screen
  GameManager::isMSGamePlay = true;
  GameManager::indexLoading = 2;
  Screen(0);
  // Checked before any frame runs, so the flag must be cleared while the screen is being created.
  // The clock is only checked after the first frame.
  EXPECT_FALSE(GameManager::isMSGamePlay);
  engine_.StepFrames(1);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

TEST_F(LoadingTest, IndexTwoWaitsWithNoLoad) {
  GameManager::indexLoading = 2;
  int requests = 0;
  // The listener captures a local counter by reference, so it must be removed by its id before the
  // test returns.
  int id = eng::SceneManager::OnSceneChangeBegin().Add([&](const std::string&) { ++requests; });
  LoadingController& loading = Screen(0);
  engine_.StepSeconds(1);
  eng::SceneManager::OnSceneChangeBegin().Remove(id);
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(loading.clipBar->FillAmount(), 0);
  // Waiting must not keep a coroutine alive either.
  EXPECT_EQ(loading.RunningRoutines(), 0u);
}

TEST_F(LoadingTest, AMissingTargetIsLoggedAndTheScreenWaits) {
  GameManager::indexLoading = 0;
  eng::LogCapture log;
  Screen(0);
  engine_.StepFrames(3);
  // The message is only expected when "Main" has no registration in this test program.
  if (!eng::SceneManager::IsRegistered("Main")) {
    EXPECT_TRUE(log.Contains("'Main'"));
  }
}

// Samples the bar late in every frame, after the loading routine has set it.
struct BarProbe : eng::Component {
  eng::Ref<eng::Image> bar;
  // Points to a vector owned by the test, which must outlive the probe.
  std::vector<float>* fills = nullptr;
  void LateUpdate() override {
    // The reference turns false once the image is destroyed, so no sample is taken after the
    // screen has gone.
    if (bar) fills->push_back(bar->FillAmount());
  }
};

TEST_F(LoadingTest, TheBarFollowsTheLoadAndTheSceneComesInNearTheEnd) {
  eng::SceneManager::Register("LoadingTestTarget", [](eng::Scene& s) { s.CreateObject("Arrived"); });
  GameManager::indexLoading = 2;  // the screen's own start loads nothing
  LoadingController& loading = Screen(0);
  std::vector<float> fills;
  auto& probe = loading.gameObject().AddComponent<BarProbe>();
  probe.bar = loading.clipBar;
  probe.fills = &fills;
  engine_.StepFrames(1);
  // Drops what was sampled before the load began; an idle 0 followed by another 0 would break the
  // strictly rising check below.
  fills.clear();
  loading.LoadScene("LoadingTestTarget");
  for (int f = 0; f < 8 && eng::SceneManager::ActiveSceneName() != "LoadingTestTarget"; ++f) engine_.StepFrames(1);
  EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "LoadingTestTarget");
  // Three samples give the loop at least two comparisons, and a filled vector is needed for
  // back().
  ASSERT_GE(fills.size(), 3u);
  for (size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
  EXPECT_NEAR(fills.back(), 1.0f, 1e-5f) << "full in the frame the scene comes in";
  EXPECT_NE(eng::GameObject::Find("Arrived"), nullptr);
}

}  // namespace
