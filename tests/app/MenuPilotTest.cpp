// Which button the bot presses outside the fight, from the buttons a finger could press now: notices first,
// then the way from the title to the map and into the furthest open stage, and home after a battle; and what
// counts as pressable at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/MenuPilot.h"
#include "app/autoplay/UiProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

class MenuPilotTest : public EngineTestBase {
 protected:
  MenuPilotTest() {
    engine_.Service<eng::UiSystem>();
    canvas_ = &eng::GameObject::CreateUi("Canvas", nullptr);
    // The canvas fills the screen, so that a stretched child covers everything on it, as the panel
    // in the pressable test must.
    canvas_->rect.Stretch();
    canvas_->AddComponent<eng::Canvas>();
    // The stage of the tour lives in a static that outlasts a test, so it is set for each one; a
    // test that wants the tour sets it again afterwards.
    GameManager::Tutorial = 20;  // past the guided tour
  }
  // A button side by side with the others, so none covers another.
  eng::Button& Button(const std::string& name) {
    eng::GameObject& o = eng::GameObject::CreateUi(name, canvas_);
    o.rect.sizeDelta = {100, 50};
    // Steps of 110 with a width of 100 leave a gap of 10: the first button sits at -600, the
    // second at -490.
    o.rect.anchoredPosition = {-600.f + 110.f * static_cast<float>(placed_++), 0};
    o.AddComponent<eng::Image>();
    eng::Button& b = o.AddComponent<eng::Button>();
    // One frame passes so that the new button has been taken in by the interface before anything
    // probes for it.
    engine_.StepFrames(1);
    return b;
  }
  void Buttons(const std::vector<std::string>& names) {
    for (const std::string& n : names) Button(n);
  }
  // The screen of the last case goes (at the end of a frame, as in the game).
  void Clear() {
    // The row that hides the parent leaves the canvas inactive, and the buttons of the next row
    // would then be hidden too.
    canvas_->SetActive(true);
    // The list is copied so that the loop does not depend on what Destroy does to the canvas's own
    // list.
    const std::vector<eng::GameObject*> children = canvas_->Children();
    for (eng::GameObject* child : children) eng::Destroy(*child);
    engine_.StepFrames(1);
    // Without this the buttons of later cases would start ever further to the right.
    placed_ = 0;
  }

  eng::GameObject* canvas_ = nullptr;
  int placed_ = 0;
};

TEST_F(MenuPilotTest, PressesTheNextButtonOfEachScreen) {
  struct Case {
    const char* what;
    const char* scene;
    std::vector<std::string> buttons;
    int keyStage;
    std::string expect;
  };
  // The list order is not the press order: "AdClose" wins although it comes second. Stages count
  // from 0 and buttons from 1, so key stage 2 asks for "btnStage3"; key stage 12 asks for
  // "btnStage13", which is not on the page, and so the page is turned.
  const Case cases[] = {
      {"title", "Menu", {"btnSetting", "btnStart"}, 0, "btnStart"},
      {"an advert over the title", "Menu", {"btnStart", "AdClose"}, 0, "AdClose"},
      {"an alert over the hub", "Main", {"btnStart", "btnCollect", "AlertOk"}, 0, "AlertOk"},
      {"the review prompt is postponed", "SelectMap", {"btnStage1", "ReviewPostpone"}, 0, "ReviewPostpone"},
      {"a reward window on the hub", "Main", {"btnStart", "btnCollect"}, 0, "btnCollect"},
      {"an offer on the hub is closed", "Main", {"btnStart", "btnClose"}, 0, "btnClose"},
      {"the map's chosen stage window", "SelectMap", {"btnStage1", "btnBattle"}, 0, "btnBattle"},
      {"the furthest open stage", "SelectMap", {"btnStage1", "btnStage2", "btnStage3"}, 2, "btnStage3"},
      {"the furthest stage on another page", "SelectMap", {"btnStage1", "btnNextMap"}, 12, "btnNextMap"},
      {"the pause screen goes on", "GamePlay", {"btnHome", "btnContinue"}, 0, "btnContinue"},
      {"the booster offer is declined", "GamePlay", {"btnCancel"}, 0, "btnCancel"},
      {"nothing to press in the fight", "GamePlay", {"btnAtk", "btnJump"}, 0, ""},
      {"an unknown screen", "Loading", {"btnStart"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    GameManager::key_stage = c.keyStage;
    Buttons(c.buttons);
    // A new pilot has no earlier press to wait after, and the screen, started at 0 and asked at
    // 10, is long past its reading time.
    MenuPilot pilot;
    EXPECT_EQ(pilot.Next(c.scene, 10, 0), c.expect);
  }
}

TEST_F(MenuPilotTest, WaitsOnANewScreenAndBetweenPresses) {
  Button("btnStart");
  MenuPilot pilot;
  // The last argument is when the screen started: half a second in is too early, a full second is
  // enough. After the press at 11, 0.3 seconds is too soon for another and 0.7 is not.
  EXPECT_EQ(pilot.Next("Menu", 10.5, 10), "") << "reads the screen first";
  EXPECT_EQ(pilot.Next("Menu", 11, 10), "btnStart");
  EXPECT_EQ(pilot.Next("Menu", 11.3, 10), "");
  EXPECT_EQ(pilot.Next("Menu", 11.7, 10), "btnStart");
}

TEST_F(MenuPilotTest, LooksAtAnOutcomeScreenBeforeGoingHome) {
  Buttons({"btnNext", "btnHome"});
  MenuPilot pilot;
  pilot.SceneStarted("GamePlay");
  // The scene began at 0, so the wait for a new screen is over; this one runs from the first sight
  // of the outcome buttons at 20. One second is not enough, 2.1 is.
  EXPECT_EQ(pilot.Next("GamePlay", 20, 0), "");
  EXPECT_EQ(pilot.Next("GamePlay", 21, 0), "");
  EXPECT_EQ(pilot.Next("GamePlay", 22.1, 0), "btnHome") << "home to spend the pay";
}

TEST_F(MenuPilotTest, TheHubSendsToTheMapWhenNothingIsWorthBuying) {
  Buttons({"btnStart"});
  MenuPilot pilot;
  GameManager::Tutorial = 3;  // the tour still points at the hub: no shopping
  EXPECT_EQ(pilot.Next("Main", 10, 0), "btnStart");
  EXPECT_TRUE(MenuPilot::TourOnHub(3));
  EXPECT_FALSE(MenuPilot::TourOnHub(20));
}

TEST_F(MenuPilotTest, TheStageButtonsStayOnTheMap) {
  GameManager::key_stage = 4;
  EXPECT_EQ(MenuPilot::FurthestStageButton(), "btnStage5");
  // Numbers outside the map are held to its ends: -3 gives the first button, and ten past the last
  // stage gives the last. The length of key_star sets how many stages there are.
  EXPECT_EQ(MenuPilot::StageButton(-3), "btnStage1");
  const int stages = static_cast<int>(GameManager::key_star.size());
  EXPECT_EQ(MenuPilot::StageButton(stages + 10), "btnStage" + std::to_string(stages));
}

TEST_F(MenuPilotTest, OnlyAButtonAFingerWouldReachIsPressable) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the changes capture nothing; the canvas and
    // button are handed in.
    void (*change)(eng::GameObject& canvas, eng::Button&);
    bool pressable;
  };
  const Case cases[] = {
      {"shown and free", [](eng::GameObject&, eng::Button&) {}, true},
      {"hidden", [](eng::GameObject&, eng::Button& b) { b.gameObject().SetActive(false); }, false},
      {"its parent hidden", [](eng::GameObject& canvas, eng::Button&) { canvas.SetActive(false); }, false},
      {"not interactable", [](eng::GameObject&, eng::Button& b) { b.SetInteractable(false); }, false},
      {"covered by a later panel",
       [](eng::GameObject& canvas, eng::Button&) {
         // Created after the button under the same parent, the panel lies on top of it, and its
         // stretched image takes the press.
         eng::GameObject& panel = eng::GameObject::CreateUi("Panel", &canvas);
         panel.rect.Stretch();
         panel.AddComponent<eng::Image>();
       },
       false},
      {"destroyed", [](eng::GameObject&, eng::Button& b) { eng::Destroy(b.gameObject()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    eng::Button& b = Button("btnOk");
    c.change(*canvas_, b);
    // Destruction takes effect at the end of a frame, so the probe has to come after one. From
    // here on b may be gone, and the check goes by name only.
    engine_.StepFrames(1);
    EXPECT_EQ(UiProbe::FindPressable("btnOk") != nullptr, c.pressable);
  }
}

TEST_F(MenuPilotTest, TheFirstPressableOfANameIsFoundPastHiddenOnes) {
  eng::Button& hidden = Button("btnOk");
  // The hidden button comes first, so a search that stopped at the first match by name would find
  // nothing to press. Addresses are compared because both share the name.
  hidden.gameObject().SetActive(false);
  eng::Button& shown = Button("btnOk");
  EXPECT_EQ(UiProbe::FindPressable("btnOk"), &shown.gameObject());
  EXPECT_EQ(UiProbe::FindActive("btnOk"), &shown.gameObject());
  EXPECT_EQ(UiProbe::FindPressable("btnNone"), nullptr);
}

}  // namespace
