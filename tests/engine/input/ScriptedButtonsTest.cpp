// Scripted taps and key shortcuts pressing real buttons through the interface module, as in a game run.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameTestBase.h"

using namespace eng;

namespace {

// Script text goes to the ScriptPlayer, engine steps play it, and presses come back as button
// clicks counted by the listeners that MakeButton adds. New buttons are parented to whatever
// canvas_ points at.
class ScriptedButtons : public EngineTestBase {
 protected:
  ScriptedButtons() {
    engine_.Service<UiSystem>();
    GameObject& canvas = GameObject::CreateUi("Canvas", nullptr);
    canvas.rect.Stretch();
    canvas.AddComponent<Canvas>();
    canvas_ = &canvas;
  }
  // The listener keeps the raw clicks pointer, so the counter must outlive every step in which
  // this button can be pressed.
  Button& MakeButton(const std::string& name, Vec2 offset, int* clicks) {
    GameObject& o = GameObject::CreateUi(name, canvas_);
    o.rect.sizeDelta = {160, 80};
    o.rect.anchoredPosition = offset;
    o.AddComponent<Image>();
    Button& b = o.AddComponent<Button>();
    b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Allows at most 600 steps of 1/60 s, so a script has ten seconds to finish. A failed ASSERT
  // leaves only this helper, and the calling test carries on. Finishing is not the same as
  // succeeding, hence the separate ExitCode checks in the tests.
  void Run(const std::string& script) {
    std::string error;
    ASSERT_TRUE(player_.LoadText(script, error)) << error;
    for (int i = 0; i < 600 && !player_.Finished(); ++i) engine_.Step(1.f / 60);
    ASSERT_TRUE(player_.Finished());
  }

  GameObject* canvas_ = nullptr;
  // Member initialisers run before the constructor body, so this service is requested before
  // UiSystem.
  ScriptPlayer& player_ = engine_.Service<ScriptPlayer>();
};

}  // namespace

TEST_F(ScriptedButtons, ATapClicksTheButtonWithThatName) {
  int start = 0, shop = 0;
  MakeButton("btnStart", {0, -200}, &start);
  MakeButton("btnShop", {300, 0}, &shop);
  // The last two taps have no wait between them and must still count as two clicks.
  Run("tap btnStart\nwait 0.2\ntap btnShop\ntap btnShop");
  EXPECT_EQ(player_.ExitCode(), 0) << player_.ErrorMessage();
  EXPECT_EQ(start, 1);
  EXPECT_EQ(shop, 2);
}

TEST_F(ScriptedButtons, AShortcutKeyClicksItsBoundButton) {
  int jumps = 0;
  MakeButton("btnJump", {500, -250}, &jumps);
  engine_.Service<KeyBindings>().BindButton(KeyBindings::kJump, "btnJump");
  // One press has no duration and the other is held for 0.3 s. Holding must not click again, so
  // two presses give two clicks.
  Run("key Space\nkey Space 0.3\nwait 0.1");
  EXPECT_EQ(jumps, 2);
}

TEST_F(ScriptedButtons, AButtonUnderAnotherElementIsNotClicked) {
  int clicks = 0;
  MakeButton("btnStart", {0, 0}, &clicks);
  // Created after the button under the same parent, so it lies on top and takes the tap. The
  // script still ends with exit code 0, because a blocked tap is not a script error.
  GameObject& cover = GameObject::CreateUi("shade", canvas_);
  cover.rect.Stretch();
  cover.AddComponent<Image>();
  Run("tap btnStart");
  EXPECT_EQ(player_.ExitCode(), 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptedButtons, OfTwoButtonsWithOneNameTheTapReachesTheOneOnTop) {
  // A screen's button and, above it on a dialog with a shade, a button of the same name elsewhere.
  int below = 0, above = 0;
  MakeButton("btnCollect", {0, -250}, &below);
  GameObject& dialog = GameObject::CreateUi("dialog", canvas_);
  dialog.rect.Stretch();
  dialog.AddComponent<Image>();
  GameObject* saved = canvas_;
  // MakeButton parents to canvas_, so it is pointed at the dialog for one call and then put back.
  canvas_ = &dialog;
  MakeButton("btnCollect", {-120, 0}, &above);
  canvas_ = saved;
  Run("tap btnCollect");
  EXPECT_EQ(player_.ExitCode(), 0) << player_.ErrorMessage();
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  dialog.SetActive(false);
  Run("tap btnCollect");
  EXPECT_EQ(below, 1) << "with the dialog gone the screen's button is the one";
}
