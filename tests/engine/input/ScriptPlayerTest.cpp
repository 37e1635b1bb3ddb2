/*
 * Runs short text scripts through ScriptPlayer and checks what they do to the game and how they
 * end. A script is parsed whole when loaded, so a mistake is reported with its line before any
 * command runs; after that the player advances with each engine step. A command that fails at run
 * time stops the script, sets exit code 1 and asks the engine to quit. Reaching the last line just
 * finishes, while "quit" asks for the end with exit code 0.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/ScriptPlayer.h"
#include "tests/engine/input/InputFixture.h"

using namespace eng;

namespace {

// Counts clicks the way a button does: down and up both on it.
class Clicker : public Component {
 public:
  int clicks = 0;
  int heldFrames = 0;
  // The handler numbers are kept so that OnDisable can take the handlers out again. They capture
  // this, and one left behind would be called on a component that is gone.
  void OnEnable() override {
    auto& g = Engine::Get().Service<Gestures>();
    up_ = g.OnTouchUp.Add([this](const TouchInfo& t) {
      // A click needs this very object at both ends, so a finger that slides off or on does not
      // count. The held count below also accepts children, through IsOver.
      if (t.pickedAtDown == &gameObject() && t.picked == &gameObject()) ++clicks;
    });
    held_ = g.OnTouchHeld.Add([this](const TouchInfo& t) { if (t.IsOver(gameObject())) ++heldFrames; });
  }
  void OnDisable() override {
    auto& g = Engine::Get().Service<Gestures>();
    g.OnTouchUp.Remove(up_);
    g.OnTouchHeld.Remove(held_);
  }

 private:
  int up_ = 0, held_ = 0;
};

class ScriptPlayerTest : public InputTest {
 protected:
  // Loads a script and runs it until it finishes (or a frame limit).
  void Play(const std::string& text, int maxFrames = 2000) {
    std::string error;
    // A failed ASSERT leaves only Play; the calling test carries on after it.
    ASSERT_TRUE(player_.LoadText(text, error)) << error;
    // The limit keeps a script that never ends from hanging the test: 2000 frames are about 33
    // seconds of game time.
    for (int i = 0; i < maxFrames && !player_.Finished(); ++i) engine_.Step(1.f / 60);
    ASSERT_TRUE(player_.Finished()) << "script still at line " << player_.CurrentLine();
  }
  ScriptPlayer& player_ = engine_.Service<ScriptPlayer>();
};

}  // namespace

TEST_F(ScriptPlayerTest, BadScriptsAreRefusedWithTheLineBeforeAnythingRuns) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump btnJump", "script:1: unknown command 'jump'"},
      {"# setup\n\ntap btnStart\nwait soon", "script:4: 'soon' is not a number"},
      {"wait -1", "script:1: '-1' is not a number"},
      {"wait nan", "script:1: 'nan' is not a number"},
      {"wait 1 2", "script:1: wait needs"},
      {"hold btnAtk", "script:1: hold needs"},
      {"hold btnAtk 1s", "script:1: '1s' is not a number"},
      {"swipe 1 2 3", "script:1: swipe needs four numbers"},
      {"swipe 1 2 x 4", "script:1: 'x' is not a number"},
      {"tap", "script:1: tap needs"},
      {"key", "script:1: key needs"},
      {"key Spcae", "script:1: 'Spcae' is not a key name"},
      {"screenshot", "script:1: screenshot needs"},
      {"expect-scene", "script:1: expect-scene needs"},
      {"tap a\nquit now", "script:2: quit takes no arguments"},
  };
  for (auto [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(player_.LoadText(text, error)) << text;
    // Looks for part of the message only, so some cases give just its beginning.
    EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    // A refused script leaves nothing loaded that a later step could run.
    EXPECT_FALSE(player_.Loaded());
  }
  // A binary file or a huge word is quoted short and printable, never echoed raw.
  const std::pair<std::string, std::string> raw[] = {
      {std::string("\x01\xff\x1b[2J", 6), "script:1: unknown command '???[2J'"},
      {std::string(5'000'000, 'w'), "script:1: unknown command '" + std::string(80, 'w') + "...'"},
      {"wait " + std::string(300, '9') + "x", "script:1: '" + std::string(80, '9') + "...' is not a number of seconds"},
  };
  for (const auto& [text, message] : raw) {
    std::string error;
    EXPECT_FALSE(player_.LoadText(text, error));
    // Compared in full, because the point is what must not appear: each unprintable byte becomes
    // "?", and a word is cut to 80 characters followed by "...".
    EXPECT_EQ(error, message);
  }
  std::string error;
  EXPECT_FALSE(player_.Load("/nonexistent/dir/run.txt", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST_F(ScriptPlayerTest, TapPressesAButtonFoundByName) {
  Clicker& start = Element("btnStart", {640, 200}).AddComponent<Clicker>();
  Clicker& other = Element("btnOther", {640, 500}).AddComponent<Clicker>();
  Play("# the title screen\r\ntap btnStart\ntap btnStart\n");
  EXPECT_EQ(player_.ExitCode(), 0);
  // Two clicks in a row also show that a tap lifts its finger before the next command begins.
  EXPECT_EQ(start.clicks, 2);
  EXPECT_EQ(other.clicks, 0);
  EXPECT_FALSE(engine_.QuitRequested());  // the application decides what happens after the last line
}

TEST_F(ScriptPlayerTest, TapOnAMissingOrInactiveObjectFailsTheRun) {
  GameObject& hidden = Element("btnHidden", {100, 100});
  hidden.SetActive(false);
  for (const char* name : {"btnMissing", "btnHidden"}) {
    LogCapture cap;
    Play(std::string("wait 0.1\ntap ") + name + "\ntap btnNext");
    EXPECT_EQ(player_.ExitCode(), 1);
    EXPECT_NE(player_.ErrorMessage().find("script:2: no active object named '" + std::string(name) + "'"),
              std::string::npos) << player_.ErrorMessage();
    EXPECT_TRUE(cap.Contains(name));
    EXPECT_TRUE(engine_.QuitRequested());
  }
  // A world object has no screen position without a locator.
  GameObject::Create("hero");
  Play("tap hero");
  EXPECT_NE(player_.ErrorMessage().find("'hero' has no position on the screen"), std::string::npos);
  // The locator supplies a screen point for objects outside the interface. Nothing needs to be
  // picked there; the tap succeeds once it has a position.
  player_.SetLocator([](GameObject&) { return std::optional<Vec2>(Vec2{640, 360}); });
  Play("tap hero");
  // The runs before this one ended with 1, so loading a new script has to clear the old result.
  EXPECT_EQ(player_.ExitCode(), 0);
}

TEST_F(ScriptPlayerTest, HoldKeepsTheFingerDownForItsSeconds) {
  Clicker& atk = Element("btnAtk", {1100, 150}).AddComponent<Clicker>();
  Play("hold btnAtk 0.5");
  // 0.5 seconds at 60 frames a second. The finger lifts where it landed, so the hold also counts
  // as one click.
  EXPECT_EQ(atk.heldFrames, 30);
  EXPECT_EQ(atk.clicks, 1);
}

TEST_F(ScriptPlayerTest, SwipeDragsBetweenTwoPoints) {
  std::vector<SwipeInfo> ends;
  int swipes = 0;
  gestures_.OnSwipe.Add([&](const SwipeInfo&) { ++swipes; });
  gestures_.OnSwipeEnd.Add([&](const SwipeInfo& s) { ends.push_back(s); });
  Play("swipe 900 400 300 420");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].direction, "Left");
  EXPECT_EQ(ends[0].startPoint, (Vec2{900, 400}));
  EXPECT_EQ(ends[0].screenPoint, (Vec2{300, 420}));
  // One OnSwipe for each frame of the drag; the first move is already past the swipe threshold.
  EXPECT_EQ(swipes, ScriptPlayer::kSwipeFrames);
}

TEST_F(ScriptPlayerTest, KeysAndWaitsCountRealFrameTimeEvenWhenTheGameIsPaused) {
  int heldFrames = 0;
  auto countHeld = [&] { if (input_.KeyHeld("Right")) ++heldFrames; };
  // Counted once a frame after input is handled, so it gives the number of frames for which the
  // key was down.
  gestures_.OnInputDone.Add(countHeld);
  Time::SetTimeScale(0);  // a pause screen: a wait on the game clock would never end
  std::string error;
  ASSERT_TRUE(player_.LoadText("key right 0.25\nwait 1\nkey Space", error)) << error;  // any letter case
  int frames = 0;
  while (!player_.Finished() && frames < 500) { engine_.Step(1.f / 60); ++frames; }
  EXPECT_TRUE(player_.Finished());
  EXPECT_EQ(heldFrames, 15);
  // 0.25 seconds are 15 frames and 1 second is 60, which leaves about 6 for the short press of
  // Space. The margin of 3 allows for the steps between commands.
  EXPECT_NEAR(frames, 15 + 60 + 6, 3);
  EXPECT_FALSE(input_.KeyHeld("Space"));
}

TEST_F(ScriptPlayerTest, ExpectSceneChecksTheActiveScene) {
  SceneManager::Register("ScriptPlayerTest.Menu", [](Scene&) {});
  SceneManager::LoadScene("ScriptPlayerTest.Menu");
  // Gives the requested scene a step to become active before the script asks for it.
  engine_.Step(1.f / 60);
  // The first check passes and the second fails, so "quit" is not reached and the exit code is 1,
  // not 0.
  Play("expect-scene ScriptPlayerTest.Menu\nexpect-scene Main\nquit");
  EXPECT_EQ(player_.ExitCode(), 1);
  EXPECT_NE(player_.ErrorMessage().find("script:2: expected scene 'Main', but 'ScriptPlayerTest.Menu' is active"),
            std::string::npos) << player_.ErrorMessage();
}

TEST_F(ScriptPlayerTest, ScreenshotsGoThroughTheHookAtTheEndOfTheFrame) {
  {
    LogCapture cap;
    Play("screenshot a.png");  // no hook: skipped, not failed
    EXPECT_EQ(player_.ExitCode(), 0);
    EXPECT_TRUE(cap.Contains("screenshot skipped"));
  }
  std::vector<std::string> shots;
  int64_t shotFrame = -1;
  // The hook's result says whether the picture was saved; false for one name plays the part of a
  // failed write.
  player_.SetScreenshotHook([&](const std::string& f) {
    shots.push_back(f);
    shotFrame = Time::FrameCount();
    return f != "/readonly/b.png";
  });
  Play("screenshot out/first shot.png\nscreenshot /readonly/b.png\ntap never");
  EXPECT_TRUE(player_.TakesScreenshots());
  EXPECT_EQ(shots, (std::vector<std::string>{"out/first shot.png", "/readonly/b.png"}));
  EXPECT_EQ(player_.ExitCode(), 1);
  EXPECT_NE(player_.ErrorMessage().find("script:2: screenshot '/readonly/b.png' could not be saved"),
            std::string::npos);
  EXPECT_GT(shotFrame, 0);
}

TEST_F(ScriptPlayerTest, QuitEndsTheRunCleanly) {
  Clicker& b = Element("btnStart", {640, 200}).AddComponent<Clicker>();
  Play("quit\ntap btnStart");
  EXPECT_TRUE(engine_.QuitRequested());
  EXPECT_EQ(player_.ExitCode(), 0);
  // The tap after "quit" is valid and its button exists, so zero clicks means the line was not
  // run.
  EXPECT_EQ(b.clicks, 0);
}

TEST_F(ScriptPlayerTest, LoadsFromAFile) {
  auto path = std::filesystem::temp_directory_path() / "script_player_test.txt";
  // The file starts with a UTF-8 byte order mark, which must be skipped or the first word would
  // not be recognised as "wait".
  std::ofstream(path) << "\xEF\xBB\xBFwait 0.05\nquit\n";
  std::string error;
  ASSERT_TRUE(player_.Load(path, error)) << error;
  // The wait takes 3 frames at 60 a second; ten leave room for "quit".
  engine_.StepFrames(10);
  EXPECT_TRUE(player_.Finished());
  EXPECT_TRUE(engine_.QuitRequested());
  std::filesystem::remove(path);
}
