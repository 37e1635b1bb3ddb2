// Vector art: SVG files rasterised at the size they are drawn, cached, and a readable stand-in with one log
// line when a file is missing or broken.
#include <SDL2/SDL.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {

class ArtTest : public ArtFolderTest {
 protected:
  // A full-screen image of a sprite drawing `file`.
  GameObject& ShowArt(const std::string& file) {
    GameObject& c = GameObject::Create("Canvas");
    c.SetUi(true);
    c.AddComponent<Canvas>();
    GameObject& o = GameObject::CreateUi("Pic", &c);
    o.rect.anchorMin = o.rect.anchorMax = o.rect.pivot = {0, 0};
    o.rect.anchoredPosition = {100, 100};
    o.rect.sizeDelta = {200, 200};
    Sprite s = SpriteRegistry::Shape(SpriteShape::Rect, Color::Hex(0x00ff00), {64, 64});
    s.art = file;
    o.AddComponent<Image>().SetSprite(std::make_shared<const Sprite>(s));
    return c;
  }
};

TEST_F(ArtTest, AnSvgIsDrawnOverTheImagesRectangle) {
  Write("red.svg", kRedSquareSvg);
  ShowArt("red.svg");
  Shot shot = Take();
  ASSERT_TRUE(shot.Ok());
  EXPECT_TRUE(Near(shot.AtCanvas(200, 200), Color::Hex(0xff0000)));
  EXPECT_TRUE(Near(shot.AtCanvas(110, 290), Color::Hex(0xff0000)));
  EXPECT_FALSE(Near(shot.AtCanvas(320, 200), Color::Hex(0xff0000)));  // nothing outside the rectangle
}

TEST_F(ArtTest, MissingOrBrokenFilesShowAStandInAndAreLoggedOnceByName) {
  struct Case {
    const char* file;
    const char* text;  // nullptr: the file does not exist
  };
  const Case cases[] = {
      {"missing.svg", nullptr},
      {"garbage.svg", "this is not an svg at all \x01\x02"},
      {"truncated.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect x="0" y="0" wi)"},
      {"empty.svg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Log::ResetOnce();
    if (c.text) Write(c.file, c.text);
    GameObject& canvas = ShowArt(c.file);
    LogCapture log;
    Shot shot = Take(std::string(c.file) + ".png");
    Take(std::string(c.file) + "-again.png");
    ASSERT_TRUE(shot.Ok());
    // The stand-in: the placeholder shape (green) under a magenta checker; never empty, never the art.
    Rgba px = shot.AtCanvas(200, 200);
    EXPECT_GT(px.r + px.g + px.b, 150) << px;
    EXPECT_GT(px.r, 100) << px;
    size_t first = log.Text().find(c.file), last = log.Text().rfind(c.file);
    EXPECT_NE(first, std::string::npos) << log.Text();
    EXPECT_EQ(first, last) << "logged more than once:\n" << log.Text();
    engine_.Destroy(canvas);
  }
}

TEST_F(ArtTest, TexturesFollowTheDrawnSizeInAFewSteps) {
  Write("red.svg", kRedSquareSvg);
  ASSERT_TRUE(Renderer().OpenOffscreen(1280, 720));
  ArtLibrary& lib = Renderer().GetPainter()->Art();
  SDL_Texture* a = lib.Texture("red.svg", 100, 100);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(lib.Texture("red.svg", 98, 99), a);  // a small change reuses the texture
  SDL_Texture* b = lib.Texture("red.svg", 400, 400);  // a bigger window: rasterised again, sharp
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  int w = 0, h = 0;
  SDL_QueryTexture(b, nullptr, nullptr, &w, &h);
  EXPECT_GE(w, 400);
  EXPECT_LE(w, 500);
  for (auto [asked, got] : {std::pair{1.f, 4}, {7.5f, 8}, {100.f, 112}, {129.f, 160}, {1e9f, 4096}, {-3.f, 1}})
    EXPECT_EQ(ArtLibrary::Bucket(asked), got) << asked;
}

TEST_F(ArtTest, APictureDrawnThinnerThanAPixelIsNotTakenForBroken) {
  Write("red.svg", kRedSquareSvg);
  ASSERT_TRUE(Renderer().OpenOffscreen(1280, 720));
  ArtLibrary& lib = Renderer().GetPainter()->Art();
  LogCapture log;
  for (auto [w, h] : {std::pair{0.3f, 40.f}, {40.f, 0.02f}, {0.5f, 0.5f}}) EXPECT_NE(lib.Texture("red.svg", w, h), nullptr) << w << "x" << h;
  EXPECT_NE(lib.Texture("red.svg", 100, 100), nullptr);
  EXPECT_EQ(log.Text().find("red.svg"), std::string::npos) << log.Text();
}

TEST_F(ArtTest, LargePicturesTakeTheirExactSizeOnceItHolds) {
  Write("red.svg", kRedSquareSvg);
  ASSERT_TRUE(Renderer().OpenOffscreen(1280, 720));
  ArtLibrary& lib = Renderer().GetPainter()->Art();
  auto side = [](SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return std::pair{w, h};
  };
  SDL_Texture* first = lib.Texture("red.svg", 600.4f, 600.4f);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(side(first), (std::pair{600, 600}));  // texel for pixel, not rounded up to a step
  // A zoom: a new size every frame stretches the picture it has; nothing is rasterised meanwhile.
  for (int f = 0; f < 20; ++f) {
    EXPECT_EQ(lib.Texture("red.svg", 610.f + f, 610.f + f), first) << f;
    lib.EndFrame();
  }
  EXPECT_EQ(lib.CachedTextures(), 1u);
  // The zoom ends: a few frames later the picture is rasterised at the size it stays at.
  SDL_Texture* settled = nullptr;
  for (int f = 0; f < 12; ++f, lib.EndFrame()) settled = lib.Texture("red.svg", 700, 700);
  EXPECT_NE(settled, first);
  EXPECT_EQ(side(settled), (std::pair{700, 700}));
}

TEST_F(ArtTest, PicturesOutsideTheViewAreNotRasterised) {
  Write("red.svg", kRedSquareSvg);
  GameObject& canvas = ShowArt("red.svg");
  canvas.Children()[0]->rect.anchoredPosition = {1500, 100};  // past the right edge
  ASSERT_TRUE(Take().Ok());
  EXPECT_EQ(Renderer().GetPainter()->Art().CachedTextures(), 0u);
  canvas.Children()[0]->rect.anchoredPosition = {1100, 100};  // half in view
  Shot shot = Take();
  EXPECT_EQ(Renderer().GetPainter()->Art().CachedTextures(), 1u);
  EXPECT_TRUE(Near(shot.AtCanvas(1200, 200), Color::Hex(0xff0000)));
}

TEST_F(ArtTest, TheCatalogGivesRegisteredSpritesTheirArt) {
  Write("red.svg", kRedSquareSvg);
  Write("catalog.json", R"({"sprites": {"ArtTest/red": "red.svg", "ArtTest/late": "red.svg", "Bad": 3}})");
  SpriteRegistry::ReloadCatalog();
  SpriteRegistry::Register("ArtTest/red", SpriteRegistry::Shape(SpriteShape::Circle, Color::White()));
  EXPECT_EQ(SpriteRegistry::Find("ArtTest/red")->art, "red.svg");
  // Known only to the catalog: registered from it on first look-up.
  ASSERT_NE(SpriteRegistry::Find("ArtTest/late"), nullptr);
  EXPECT_EQ(SpriteRegistry::Find("ArtTest/late")->art, "red.svg");
  EXPECT_EQ(SpriteRegistry::Find("ArtTest/nowhere"), nullptr);
  ArtLibrary::SetFolder({});
  SpriteRegistry::ReloadCatalog();
}

// A rigged figure: the body's art is red; the skin "bare" lacks the hand's part and "broken" points it at a
// file that does not exist. Both show a magenta stand-in, logged once with the skeleton's name.
TEST_F(ArtTest, ARiggedFigureDrawsItsPartsAndStandsInForMissingOnes) {
  Write("red.svg", kRedSquareSvg);
  Assets::RegisterData("skeletons/test/rigged", nlohmann::json::parse(R"({
    "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 0.5}, {"name": "hand", "parent": "hip", "x": 1}],
    "slots": [{"name": "body", "bone": "hip"}, {"name": "hand", "bone": "hand"}],
    "figure": {"height": 2, "parts": {"body": {"art": "red.svg", "rect": [-0.25, -0.25, 0.5, 0.5]},
                                      "hand": {"art": "red.svg", "rect": [-0.1, -0.1, 0.2, 0.2]}}},
    "skins": {"full": {}, "bare": {"parts": {"hand": false, "body": {"art": "red.svg", "rect": [-0.25, -0.25, 0.5, 0.5]}}},
              "broken": {"parts": {"hand": {"art": "nowhere.svg", "rect": [-0.1, -0.1, 0.2, 0.2]}}}},
    "defaultSkin": "full",
    "animations": {"idle": {"duration": 1}}})"));
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().SetOrthographicSize(5);  // 72 canvas units per world unit
  GameObject& fighter = GameObject::Create("Fighter");
  SkeletonAnim& anim = fighter.AddComponent<SkeletonAnim>();
  anim.SetSkeletonData("test/rigged");
  // Body centre: (0, 1) world -> canvas (640, 432); hand: (2, 1) -> (784, 432).
  Shot full = Take("full.png");
  EXPECT_TRUE(Near(full.AtCanvas(640, 432), Color::Hex(0xff0000)));
  EXPECT_TRUE(Near(full.AtCanvas(784, 432), Color::Hex(0xff0000)));

  LogCapture log;
  ASSERT_TRUE(anim.SetSkin("broken"));
  Shot broken = Take("broken.png");
  Take("broken-again.png");
  Rgba px = broken.AtCanvas(784, 432);
  EXPECT_GT(px.r, 150) << px;
  EXPECT_GT(px.b, 100) << px << ": magenta, not the art";
  size_t first = log.Text().find("nowhere.svg");
  EXPECT_NE(first, std::string::npos) << log.Text();
  EXPECT_EQ(first, log.Text().rfind("nowhere.svg"));

  // Hidden on purpose: nothing there, nothing logged.
  ASSERT_TRUE(anim.SetSkin("bare"));
  Shot bare = Take("bare.png");
  EXPECT_FALSE(Near(bare.AtCanvas(784, 432), Color::Hex(0xff0000)));
  EXPECT_TRUE(Near(bare.AtCanvas(640, 432), Color::Hex(0xff0000)));

  // A hit: the struck figure flashes white at first, its own colours soon after.
  anim.SetSkin("full");
  anim.SetTint({1, 0, 0, 1});
  Rgba flash = Take("flash.png").AtCanvas(640, 432);
  EXPECT_GT(flash.g, 120) << flash << ": lit toward white";
  for (int i = 0; i < 20; ++i) engine_.Step(1.f / 60);
  Rgba after = Take("after.png").AtCanvas(640, 432);
  EXPECT_LT(after.g, 40) << after;
}

}  // namespace
