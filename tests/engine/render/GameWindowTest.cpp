/*
 * Drives the renderer through its ways of producing a picture: a window, an offscreen target of
 * another shape, and the game executable run as a child process. The first two build a canvas with
 * one stretched, coloured box, step a frame and compare pixels read back from the saved PNG. The
 * last judges a run by its exit status and the size of the file it leaves.
 */
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

// The window path draws with the same code; SDL's dummy video driver gives it a window without a display.
TEST_F(RenderTest, AWindowScreenshotMatchesWhatWasDrawn) {
  // SDL picks its video driver when video starts, so this has to come before OpenWindow. The 1
  // replaces a value already set.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_TRUE(Renderer().OpenWindow("test", 640, 360, false));
  EXPECT_TRUE(Renderer().Windowed());
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.SetUi(true);
  canvas.AddComponent<Canvas>();
  GameObject& box = GameObject::CreateUi("Box", &canvas);
  box.rect.Stretch();
  box.AddComponent<Image>().SetColor(Color::Hex(0x00ff00));
  engine_.Step(1.f / 60);  // draws and presents
  EXPECT_EQ(Renderer().FramesDrawn(), 1);
  auto file = dataDir_ / "window.png";
  ASSERT_TRUE(Renderer().SaveScreenshot(file));
  Shot s(file);
  ASSERT_TRUE(s.Ok());
  EXPECT_EQ(s.Width(), 640);  // the window's size, the canvas scaled to fit it
  EXPECT_EQ(s.Height(), 360);
  // 640 x 360 has the canvas's 16:9 shape, so there are no bars and the middle pixel belongs to
  // the green box.
  EXPECT_TRUE(Near(s.At(320, 180), Color::Hex(0x00ff00)));

  Renderer().ToggleFullscreen();  // what F11 does
  EXPECT_TRUE(Renderer().IsFullscreen());
  Renderer().ToggleFullscreen();
  EXPECT_FALSE(Renderer().IsFullscreen());
}

TEST_F(RenderTest, TheCanvasIsLetterboxedInAWindowOfAnotherShape) {
  // The width allows a scale of 1280 / 1280 = 1 and the height 1000 / 720 = 1.39; the smaller one
  // wins. That leaves 1000 - 720 = 280 rows, 140 on each side, so rows 100 and 900 are bar and row
  // 500 is canvas.
  ASSERT_TRUE(Renderer().OpenOffscreen(1280, 1000));  // taller than 16:9
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.SetUi(true);
  canvas.AddComponent<Canvas>();
  GameObject& box = GameObject::CreateUi("Box", &canvas);
  box.rect.Stretch();
  box.AddComponent<Image>().SetColor(Color::Hex(0xff0000));
  Shot s = Take();
  ASSERT_EQ(s.Height(), 1000);
  EXPECT_TRUE(Near(s.At(640, 500), Color::Hex(0xff0000)));
  EXPECT_TRUE(Near(s.At(640, 100), Color::Black()));  // bars above and below
  EXPECT_TRUE(Near(s.At(640, 900), Color::Black()));
  View v = Renderer().CurrentView();
  EXPECT_FLOAT_EQ(v.scale, 1);
  EXPECT_FLOAT_EQ(v.offsetY, 140);
}

TEST(GameCommandLine, HeadlessRunWritesTheScreenshot) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("game-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "out.png";
  std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"") + GAME_EXE +
                    "\" --headless --frames 30 --data-dir \"" + dir.string() + "\" --screenshot \"" + file.string() +
                    "\" > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  Shot s(file);
  ASSERT_TRUE(s.Ok());
  EXPECT_EQ(s.Width(), 1280);
  EXPECT_EQ(s.Height(), 720);
  std::string bad = std::string("\"") + GAME_EXE + "\" --headless --frames 2 --data-dir \"" + dir.string() +
                    "\" --screenshot /no/such/dir/x.png > /dev/null 2>&1";
  EXPECT_NE(std::system(bad.c_str()), 0);  // a screenshot that could not be written is a failed run
  std::filesystem::remove_all(dir);
}
