/*
 * Presses keys and checks what KeyBindings makes of them: an action notice, a call to a bound
 * function, or a finger laid on a named button. The button route goes through Input and Gestures
 * like a real touch, so the fixture records touch notices to see it. The finger follows its key
 * one frame late, which is why these tests step at least two frames after a change. Bindings last
 * only as long as the scene they were made in.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/KeyBindings.h"
#include "tests/engine/input/InputFixture.h"

using namespace eng;

namespace {

class KeyBindingsTest : public InputTest {
 protected:
  KeyBindingsTest() {
    gestures_.OnTouchDown.Add([this](const TouchInfo& t) { log.push_back("down " + Name(t)); });
    gestures_.OnTouchHeld.Add([this](const TouchInfo& t) { log.push_back("held " + Name(t)); });
    gestures_.OnTouchUp.Add([this](const TouchInfo& t) { log.push_back("up " + Name(t)); });
  }
  // "-" stands for a touch with no element under it.
  static std::string Name(const TouchInfo& t) { return t.picked ? t.picked->Name() : "-"; }
  int Count(const std::string& e) const { return static_cast<int>(std::count(log.begin(), log.end(), e)); }

  KeyBindings& keys_ = engine_.Service<KeyBindings>();
  std::vector<std::string> log;
};

}  // namespace

TEST_F(KeyBindingsTest, TheGameShortcutsMapToTheirActions) {
  // Q has no action: its look-up gives an empty string and its press raises no notice, so eleven
  // keys yield ten entries.
  const std::pair<const char*, const char*> cases[] = {
      {"Space", "jump"}, {"J", "attack"}, {"K", "gun"}, {"U", "skill1"},
      {"I", "skill2"},   {"L", "special"}, {"Escape", "pause"}, {"1", "potion_hp"},
      {"2", "potion_mana"}, {"3", "ally_call"}, {"Q", ""},
  };
  std::vector<std::string> pressed;
  keys_.OnActionPressed.Add([&](const std::string& a) { pressed.push_back(a); });
  for (auto [key, action] : cases) {
    EXPECT_EQ(keys_.ActionFor(key), action) << key;
    // Press and release are stepped separately, and the release adds no entry, so the notice
    // belongs to the press alone.
    input_.InjectKey(key, true);
    engine_.Step(1.f / 60);
    input_.InjectKey(key, false);
    engine_.Step(1.f / 60);
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump", "attack", "gun", "skill1", "skill2", "special", "pause",
                                               "potion_hp", "potion_mana", "ally_call"}));
}

TEST_F(KeyBindingsTest, AKeyBoundToAButtonHoldsAFingerOnItWhileDown) {
  Element("btnAtk", {1100, 150});
  keys_.BindButton(KeyBindings::kAttack, "btnAtk");
  input_.InjectKey("J", true);
  engine_.StepFrames(6);  // the finger lands the frame after the key
  input_.InjectKey("J", false);
  engine_.StepFrames(3);

  EXPECT_EQ(Count("down btnAtk"), 1);
  // The finger lands in frame 2 of the six and is held through frame 6, which makes five. Frame 7
  // sees the key go up but still holds the finger, the sixth, and frame 8 lifts it.
  EXPECT_EQ(Count("held btnAtk"), 6);  // the key's release lifts the finger a frame later
  EXPECT_EQ(Count("up btnAtk"), 1);
  // One down, six held and one up: no other touch slipped in.
  EXPECT_EQ(log.size(), 8u);
  EXPECT_TRUE(input_.Fingers().empty());
}

TEST_F(KeyBindingsTest, FunctionBindingsAndRebinding) {
  int presses = 0, releases = 0;
  keys_.BindFunction(KeyBindings::kPause, [&] { ++presses; }, [&] { ++releases; });
  input_.InjectKey("Escape", true);
  engine_.Step(1.f / 60);
  input_.InjectKey("Escape", false);
  engine_.Step(1.f / 60);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);

  // Several keys may lead to one action. P joins the action here, and the empty name then takes
  // Escape away from it.
  keys_.MapKey("P", KeyBindings::kPause);
  keys_.MapKey("Escape", "");
  input_.InjectKey("Escape", true);
  input_.InjectKey("P", true);
  engine_.Step(1.f / 60);
  // Both keys went down, but the count rises by one only, from P.
  EXPECT_EQ(presses, 2);

  keys_.Unbind(KeyBindings::kPause);
  EXPECT_FALSE(keys_.IsBound(KeyBindings::kPause));
}

TEST_F(KeyBindingsTest, AMissingButtonIsLoggedAndPressesNothing) {
  // In place before the binding, so the message is caught whether it comes then or at the press.
  LogCapture cap;
  keys_.BindButton(KeyBindings::kJump, "btnJump");
  input_.InjectKey("Space", true);
  engine_.StepFrames(2);
  EXPECT_TRUE(cap.Contains("btnJump"));
  EXPECT_TRUE(log.empty());
}

TEST_F(KeyBindingsTest, ASceneChangeEndsBindingsAndLiftsHeldKeys) {
  SceneManager::Register("KeyBindingsTest.Next", [](Scene&) {});
  Element("btnJump", {1000, 150});
  keys_.BindButton(KeyBindings::kJump, "btnJump");
  input_.InjectKey("Space", true);
  engine_.StepFrames(3);
  SceneManager::LoadScene("KeyBindingsTest.Next");
  engine_.StepFrames(3);
  // The button left with its scene, so the finger lifts over nothing.
  EXPECT_EQ(Count("up -"), 1);  // lifted though the key is still down
  EXPECT_TRUE(input_.Fingers().empty());
  EXPECT_FALSE(keys_.IsBound(KeyBindings::kJump));
}

TEST_F(KeyBindingsTest, AKeyReachesItsButtonOnlyWhereAFingerWould) {
  Element("btnSpecial", {1000, 150});
  keys_.BindButton(KeyBindings::kSpecial, "btnSpecial");
  input_.InjectKey("L", true);
  engine_.StepFrames(2);
  input_.InjectKey("L", false);
  engine_.StepFrames(2);
  EXPECT_EQ(Count("down btnSpecial"), 1);

  // An outcome screen now lies over the whole HUD: the key presses nothing, and no touch reaches the battle.
  Element("Backdrop", {640, 360}, {1280, 720});
  // Drops the notices of the first press, so that what follows is judged alone.
  log.clear();
  input_.InjectKey("L", true);
  engine_.StepFrames(2);
  input_.InjectKey("L", false);
  engine_.StepFrames(2);
  // The message is evaluated only on failure, when the log has an entry, so front() is not called
  // on an empty vector.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_TRUE(input_.Fingers().empty());
}

TEST_F(KeyBindingsTest, EscapePressesTheTopmostBackButtonBeforeItsBinding) {
  int pauses = 0;
  keys_.BindFunction(KeyBindings::kPause, [&] { ++pauses; });
  // The order is a preference: an earlier name goes first when both are on the same layer.
  keys_.SetBackButtons({"btnContinue", "btnClose"});
  // Two frames each way give the finger time to land and to lift. The log is cleared first, so
  // each call shows only its own touches.
  auto escape = [this] {
    log.clear();
    input_.InjectKey("Escape", true);
    engine_.StepFrames(2);
    input_.InjectKey("Escape", false);
    engine_.StepFrames(2);
  };

  escape();  // nothing open: the scene's own binding
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(log.empty());

  // A window with a close button, then a dialog over it with its own: the dialog's goes first.
  GameObject& window = Element("Window", {640, 360}, {800, 600});
  Element("btnClose", {1000, 600}, {60, 60}, &window);
  GameObject& dialog = Element("Dialog", {640, 360}, {1280, 720});
  Element("btnClose", {900, 500}, {60, 60}, &dialog);
  escape();
  EXPECT_EQ(Count("up btnClose"), 1);
  // Both close buttons share a name, so the log cannot tell them apart; this confirms that the one
  // at this point is the dialog's. The window's button lies under the dialog.
  ASSERT_EQ(input_.Pick({900, 500})->Parent(), &dialog);
  // A back button uses up the key, so the pause binding does not run as well.
  EXPECT_EQ(pauses, 1);

  // The preferred name wins over a later one on the same layer.
  Element("btnContinue", {640, 200}, {200, 60}, &dialog);
  escape();
  EXPECT_EQ(Count("up btnContinue"), 1);

  // Covered back buttons do not count: the binding runs again.
  dialog.SetActive(false);
  // The dialog's buttons are now inactive and the window's is under the shade, leaving no back
  // button that a finger could reach.
  Element("Shade", {640, 360}, {1280, 720});
  escape();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(pauses, 2);
}
