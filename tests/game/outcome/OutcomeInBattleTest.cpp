// The outcome screens over a real battle: they take the place of the battle's banner, the lose screen says
// why the battle was lost, and the battle's shortcut keys no longer reach the covered HUD.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/MyHouse.h"
#include "game/battle/SystemLoseController.h"
#include "game/battle/SystemWinController.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/hero/Special.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using G = GameManager;

// Runs whole battles from the GamePlay scene, with the tutorial step set to 20, and ends them by
// calling the driver or destroying the base.
class OutcomeInBattleTest : public GameFixture {
 protected:
  OutcomeInBattleTest() { G::Tutorial = 20; }
  UIGamePlay& Battle(int stageNumber) {
    // Tests speak of stages as the player sees them, from 1; the profile counts from 0, so stage 2
    // is index 1.
    G::stage = stageNumber - 1;
    eng::SceneManager::LoadScene("GamePlay");
    engine_.StepFrames(2);
    UIGamePlay* ui = eng::FindObjectOfType<UIGamePlay>();
    EXPECT_NE(ui, nullptr);
    return *ui;
  }
  void Key(const char* key) {
    eng::Input& input = engine_.Service<eng::Input>();
    // The key is held for two frames and released for two, so the battle sees a full press and a
    // later one starts fresh.
    input.InjectKey(key, true);
    engine_.StepFrames(2);
    input.InjectKey(key, false);
    engine_.StepFrames(2);
  }
  static bool BannerShown(UIGamePlay& ui) { return ui.ImageWinLose && ui.ImageWinLose->gameObject().ActiveInHierarchy(); }
};

TEST_F(OutcomeInBattleTest, TheWinScreenReplacesTheBannerAndKeysDoNotReachTheHudBelow) {
  UIGamePlay& ui = Battle(2);
  ui.Win();
  engine_.StepSeconds(0.5f);
  EXPECT_TRUE(BannerShown(ui)) << "the battle's own banner, until the results come";
  // Together with the half second above that is 4.2 real seconds, or 2.1 on the clock at half
  // speed, just past the two seconds the results wait for.
  engine_.StepSeconds(3.7f);  // two seconds of the half-speed clock
  ASSERT_NE(eng::FindObjectOfType<SystemWinController>(), nullptr);
  EXPECT_FALSE(BannerShown(ui));

  Key("L");  // the special attack's key: its button lies under the results
  EXPECT_EQ(eng::FindObjectOfType<Special>(), nullptr) << "the swipe layer opened over the results";
}

TEST_F(OutcomeInBattleTest, TheStarsFillInOneByOneOnTheRealClock) {
  UIGamePlay& ui = Battle(2);
  ui.Win();
  // Stepping frame by frame stops right when the screen appears, so the star timings below count
  // from its arrival. The limit of 400 keeps a missing screen from hanging the test.
  for (int i = 0; i < 400 && !eng::FindObjectOfType<SystemWinController>(); ++i) engine_.StepFrames(1);
  SystemWinController* win = eng::FindObjectOfType<SystemWinController>();
  ASSERT_NE(win, nullptr);
  // The test compares the first star with the second, so a win with fewer than two would prove
  // nothing.
  ASSERT_GE(win->stars, 2);
  eng::Time::SetTimeScale(0);  // even with the game clock held
  auto scale = [win](size_t i) { return win->StarsAll[i]->transform.LocalScale().x; };
  engine_.StepSeconds(0.45f);
  // The first star is already growing while the second has not begun, which shows the delay
  // between them.
  EXPECT_GT(scale(0), 0.3f);
  EXPECT_EQ(scale(1), 0) << "the second star waits for the first";
  engine_.StepSeconds(1.5f);
  for (size_t i = 0; i < static_cast<size_t>(win->stars); ++i) EXPECT_NEAR(scale(i), 1, 1e-3) << i;
}

TEST_F(OutcomeInBattleTest, TheLoseScreenSaysWhyTheBattleWasLost) {
  struct Case {
    const char* what;
    int stageNumber;
    bool baseFalls;
    const char* reason;
  };
  const Case cases[] = {
      {"the hero fell", 1, false, "Your hero fell"},
      {"the base fell", 3, true, "Your base was destroyed"},  // stage 3 is a defence stage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIGamePlay& ui = Battle(c.stageNumber);
    if (c.baseFalls) {
      MyHouse* house = eng::FindObjectOfType<MyHouse>();
      ASSERT_NE(house, nullptr);
      // Far more damage than the base can take in one hit, so the defeat comes from the house
      // itself and not from a call to Lose.
      house->get_hitEnemy(1000000);
    } else {
      // A plain Lose on stage 1 is reported as the hero's fall.
      ui.Lose();
    }
    engine_.StepSeconds(4.2f);
    SystemLoseController* lose = eng::FindObjectOfType<SystemLoseController>();
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(lose->textReason);
    EXPECT_EQ(lose->textReason->DisplayedText(), c.reason);
    EXPECT_FALSE(BannerShown(ui));
  }
  // Running out of time is not played through here; just the text key for that reason is checked.
  EXPECT_STREQ(SystemLoseController::ReasonTerm(SystemLoseController::Reason::TimeUp), "UIText/GamePlay_LoseTime");
}

}  // namespace
