/*
 * Checks the screens that interrupt or end a battle: which scene their buttons ask for, what they
 * leave in the profile for that scene, and how they slide. The fixture opens a screen from its
 * prefab and presses a button while listening for the scene change. Because the game clock is
 * slowed or stopped under these screens, the tests set it first and check that leaving brings it
 * back to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/OverlaySlide.h"
#include "game/battle/SystemLoseController.h"
#include "game/battle/SystemPauseController.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using G = GameManager;

class LeaveTest : public GameFixture {
 protected:
  eng::GameObject& Open(const char* path) {
    eng::GameObject* screen = eng::Assets::Instantiate(path);
    EXPECT_NE(screen, nullptr) << path;
    engine_.StepFrames(1);
    return *screen;
  }
  // Presses the named button and reports the scene it asked for.
  std::string Press(eng::GameObject& screen, const char* button) {
    eng::GameObject* b = screen.FindDeep(button);
    EXPECT_NE(b, nullptr) << button;
    std::string requested;
    // The listener is removed straight after the click, so just a request made during the click is
    // seen; an empty result means none was. It has to go before the return, since it writes to a
    // local.
    int id = eng::SceneManager::OnSceneChangeBegin().Add([&](const std::string& n) { requested = n; });
    if (b) b->GetComponent<eng::Button>()->Click();
    eng::SceneManager::OnSceneChangeBegin().Remove(id);
    return requested;
  }
};

TEST_F(LeaveTest, TheLoseScreenShowsItsStage) {
  // The stored stage counts from 0, so index 11 is shown as stage 12.
  G::stage = 11;
  eng::GameObject& lose = Open("UIGamePlay/systemLose");
  EXPECT_EQ(lose.GetComponent<SystemLoseController>()->textStage->GetText(), "Stage 12");
}

TEST_F(LeaveTest, LoseNavigation) {
  struct Case {
    const char* button;
    int indexLoading, indexMain;
  };
  // The second value tells the loading screen where to go, 0 for the hub and 1 for a battle. The
  // third is what the hub should open; -1 means the button left it untouched.
  const Case cases[] = {
      {"btnHome", 0, -1}, {"btnReplay", 1, -1}, {"btnUpgradeHero", 0, 0}, {"btnUpgradeWeapon", 0, 1}};
  for (const Case& c : cases) {
    G::stage = 6;
    G::indexMain = -1;
    // No case expects 7, so a button that forgets to write the index is caught.
    G::indexLoading = 7;
    eng::Time::SetTimeScale(0.5f);  // the lose screen opens at the end-of-battle speed
    eng::GameObject& lose = Open("UIGamePlay/systemLose");
    EXPECT_EQ(Press(lose, c.button), "Loading") << c.button;
    EXPECT_EQ(G::indexLoading, c.indexLoading) << c.button;
    EXPECT_EQ(G::indexMain, c.indexMain) << c.button;
    EXPECT_EQ(G::stage, 6) << "the same stage again";
    // With 2 the loading screen that comes in waits instead of moving on to another scene.
    G::indexLoading = 2;
    engine_.StepFrames(2);  // the loading screen comes in and sets the clock right
    EXPECT_EQ(eng::Time::TimeScale(), 1) << c.button;
  }
}

TEST_F(LeaveTest, OverlaysSlideInAndOutOnTheRealClock) {
  struct Case {
    const char* path;
    const char* closeButton;  // "" when the overlay is left by changing scene
  };
  const Case cases[] = {{"UIGamePlay/systemPause", "btnContinue"},
                        {"UIGamePlay/systemWatchAdsGamePlay", "btnCancel"},
                        {"UIGamePlay/systemWin", ""},
                        {"UIGamePlay/systemLose", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    eng::Time::SetTimeScale(0);  // the game clock stands still under them
    eng::GameObject* screen = eng::Assets::Instantiate(c.path);
    ASSERT_NE(screen, nullptr);
    eng::Ref<eng::GameObject> ref(screen);
    OverlaySlide* slide = screen->GetComponent<OverlaySlide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->board);
    eng::GameObject& board = *slide->board;
    engine_.StepFrames(1);
    // One frame in, the board has hardly left its start; the tolerance covers that first bit of
    // movement.
    EXPECT_NEAR(board.rect.anchoredPosition.x, -2000, 200);
    engine_.StepSeconds(0.1f);
    EXPECT_GT(board.rect.anchoredPosition.x, -1500);
    EXPECT_LT(board.rect.anchoredPosition.x, -500);
    engine_.StepSeconds(0.2f);
    EXPECT_EQ(board.rect.anchoredPosition.x, 0);
    if (*c.closeButton) {
      Press(*screen, c.closeButton);
      engine_.StepSeconds(0.15f);
      EXPECT_TRUE(ref) << "still sliding out";
      // The board leaves on the side it came from.
      EXPECT_LT(board.rect.anchoredPosition.x, -500);
      engine_.StepSeconds(0.15f);
      EXPECT_FALSE(ref) << "gone when the slide ends";
    } else {
      // These two have no close button, so the test removes them itself before the next case
      // opens.
      eng::Destroy(*screen);
      engine_.StepFrames(1);
    }
  }
  // The clock is shared by the whole program, so it must not stay stopped for later tests.
  eng::Time::SetTimeScale(1);
}

TEST_F(LeaveTest, PauseNavigation) {
  struct Case {
    const char* button;
    const char* scene;
    int indexLoading;
  };
  // Continue asks for no scene and leaves the index at 7; the other two go through the loading
  // screen.
  const Case cases[] = {{"btnContinue", "", 7}, {"btnHome", "Loading", 0}, {"btnReplay", "Loading", 1}};
  for (const Case& c : cases) {
    G::indexLoading = 7;
    eng::GameObject& pause = Open("UIGamePlay/systemPause");
    eng::Ref<eng::GameObject> ref(&pause);
    eng::Time::SetTimeScale(0);
    EXPECT_EQ(Press(pause, c.button), c.scene) << c.button;
    // The clock runs again from the press itself, before the slide out has finished.
    EXPECT_EQ(eng::Time::TimeScale(), 1) << c.button;
    EXPECT_EQ(G::indexLoading, c.indexLoading) << c.button;
    G::indexLoading = 2;
    engine_.StepSeconds(0.3f);
    EXPECT_FALSE(ref) << "the screen goes with the press";
  }
}

}  // namespace
