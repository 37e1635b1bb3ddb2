// Drawn effects and frames: effect looks (layers and particle sprays) read from skeleton files, frames sliced so
// their corners keep their size, and every effect the content ships drawn from files that rasterise.
#include <SDL2/SDL.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationService.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawer.h"
#include "engine/render/SlicedArt.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {

// Area covered by the pieces, and whether each lies inside the rectangle.
float CoveredArea(const SlicedArt::Layout& l, Rect r, bool& inside) {
  if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
  float area = 0;
  inside = true;
  for (int i = 0; i < l.count; ++i) {
    const Rect& d = l.pieces[static_cast<size_t>(i)].dest;
    area += d.w * d.h;
    inside = inside && d.x >= r.x - 1e-3f && d.y >= r.y - 1e-3f && d.x + d.w <= r.x + r.w + 1e-3f &&
             d.y + d.h <= r.y + r.h + 1e-3f;
  }
  return area;
}

TEST(SlicedArtTest, CornersKeepTheirSizeAndThePiecesTileTheRectangle) {
  struct Case {
    const char* what;
    Rect rect;
    float border;      // asked, local units
    float usedBorder;  // expected
    int pieces;
  };
  const Case cases[] = {
      {"wide button", {0, 0, 400, 100}, 20, 20, 9},
      {"tall window", {-50, -300, 100, 600}, 30, 30, 9},
      {"smaller than two borders: the border shrinks", {0, 0, 30, 200}, 40, 15, 6},
      {"exactly two borders: no middle", {0, 0, 40, 40}, 20, 20, 4},
      {"mirrored rectangle", {400, 0, -400, 100}, 20, 20, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlicedArt::Layout l = SlicedArt::Cut({96, 72}, 24, c.rect, c.border);
    EXPECT_EQ(l.count, c.pieces);
    EXPECT_FLOAT_EQ(l.border, c.usedBorder);
    bool inside = false;
    EXPECT_NEAR(CoveredArea(l, c.rect, inside), std::fabs(c.rect.w * c.rect.h), 0.5f);
    EXPECT_TRUE(inside);
    // The top-left corner shows the art's top-left border square, at the border's size.
    const SlicedArt::Piece& corner = l.pieces[0];
    EXPECT_FLOAT_EQ(corner.dest.w, c.usedBorder);
    EXPECT_FLOAT_EQ(corner.dest.h, c.usedBorder);
    EXPECT_FLOAT_EQ(corner.uv.x, 0);
    EXPECT_FLOAT_EQ(corner.uv.y, 0);
    EXPECT_FLOAT_EQ(corner.uv.w, 24.f / 96);
    EXPECT_FLOAT_EQ(corner.uv.h, 24.f / 72);
  }
  EXPECT_EQ(SlicedArt::Cut({96, 72}, 24, {0, 0, 0, 50}, 20).count, 0);
  EXPECT_EQ(SlicedArt::Cut({0, 0}, 24, {0, 0, 50, 50}, 20).count, 0);
}

TEST(EffectLookTest, LayersAndSpraysAreReadAndBadEntriesNamedAndLeftOut) {
  LogCapture log;
  EffectLook look = EffectLook::Parse("skeletons/test_effect", nlohmann::json::parse(R"({
    "layers": [{"art": "a.svg", "rect": [-0.5, 0, 1, 1], "tint": "body", "alpha": [[0, 1], [1, 0]]},
               {"rect": [0, 0, 1, 1]},
               {"art": "b.svg", "tint": "purple", "rect": "wide"}],
    "particles": [{"art": "p.svg", "count": 100000, "speed": 2, "gravity": -4, "seed": 3},
                  {"count": 3}]})"));
  ASSERT_EQ(look.layers.size(), 2u);
  EXPECT_EQ(look.layers[0].tint, EffectLook::Tint::Body);
  EXPECT_FLOAT_EQ(SkeletonRig::Sample(look.layers[0].alpha, 0.5f, 1), 0.5f);
  EXPECT_EQ(look.layers[1].tint, EffectLook::Tint::Art);
  EXPECT_FLOAT_EQ(look.layers[1].rect.w, 1);  // a bad rectangle covers the figure
  ASSERT_EQ(look.particles.size(), 1u);
  EXPECT_EQ(look.particles[0].count, 64);  // a typo in the count must not draw thousands
  for (const char* said : {"layer 1", "\"purple\"", "rect", "particles 1"})
    EXPECT_NE(log.Text().find(said), std::string::npos) << said << " not in:\n" << log.Text();
  EXPECT_NE(log.Text().find("skeletons/test_effect"), std::string::npos);

  EXPECT_TRUE(EffectLook::Parse("x", nlohmann::json::parse(R"({"kind": "effect"})")).Empty());
}

TEST(EffectLookTest, ParticlesFlyFromTheirPointTheSameWayEveryTime) {
  EffectLook::Particles p;
  p.count = 8;
  p.from = {0, 0.5f};
  p.speed = 1;
  p.spread = 360;
  const Vec2 size{2, 2};
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < p.count; ++i) {
    EffectLook::Bit start = EffectLook::ParticleAt(p, i, 0, size);
    EXPECT_NEAR(start.at.x, 0, 1e-5f);
    EXPECT_NEAR(start.at.y, 1, 1e-5f);
    EffectLook::Bit end = EffectLook::ParticleAt(p, i, 1, size);
    EffectLook::Bit again = EffectLook::ParticleAt(p, i, 1, size);
    EXPECT_EQ(end.at.x, again.at.x);
    EXPECT_EQ(end.at.y, again.at.y);
    const float d = std::hypot(end.at.x - start.at.x, end.at.y - start.at.y);
    EXPECT_LE(d, p.speed * size.y + 1e-4f);
    EXPECT_GT(d, 0.5f * p.speed * size.y);
    minX = std::min(minX, end.at.x), maxX = std::max(maxX, end.at.x);
    minY = std::min(minY, end.at.y), maxY = std::max(maxY, end.at.y);
  }
  // A full-circle spray reaches out on every side, not to one.
  EXPECT_LT(minX, -0.5f);
  EXPECT_GT(maxX, 0.5f);
  EXPECT_LT(minY, 0.5f);
  EXPECT_GT(maxY, 1.5f);
  // Gravity pulls every particle down by the same amount.
  EffectLook::Particles heavy = p;
  heavy.gravity = -2;
  for (int i = 0; i < p.count; ++i)
    EXPECT_NEAR(EffectLook::ParticleAt(heavy, i, 1, size).at.y, EffectLook::ParticleAt(p, i, 1, size).at.y - 2, 1e-4f);
}

// A green square with a red 16-unit frame.
constexpr const char* kFramed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect x="0" y="0" width="64" height="64" fill="#ff0000"/><rect x="16" y="16" width="32" height="32" fill="#00ff00"/></svg>)";

class EffectArtTest : public ArtFolderTest {};

// An effect whose one layer is a red square over the whole figure, fading out in its second half; a second
// skin points the layer at a file that does not exist.
TEST_F(EffectArtTest, AnEffectDrawsItsLayersAtItsProgressAndStandsInForMissingArt) {
  Write("red.svg", kRedSquareSvg);
  Assets::RegisterData("skeletons/test/effect", nlohmann::json::parse(R"({
    "figure": {"kind": "effect", "width": 2, "height": 2,
               "layers": [{"art": "red.svg", "rect": [-0.5, 0, 1, 1], "alpha": [[0.5, 1], [1, 0]]}]},
    "skins": {"plain": {}, "broken": {"layers": [{"art": "nowhere.svg", "rect": [-0.5, 0, 1, 1]}]}},
    "defaultSkin": "plain",
    "animations": {"burst": {"duration": 1}}})"));
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>().SetOrthographicSize(5);  // 72 canvas units per world unit
  GameObject& obj = GameObject::Create("Effect");
  SkeletonAnim& anim = obj.AddComponent<SkeletonAnim>();
  anim.SetSkeletonData("test/effect");
  anim.SetAnimation(0, "burst", false);
  anim.SetTimeScale(0);
  // The square spans (-1, 0)..(1, 2) in the world: its middle is canvas (640, 432).
  EXPECT_TRUE(Near(Take("start.png").AtCanvas(640, 432), Color::Hex(0xff0000)));
  EXPECT_FALSE(Near(Take("start.png").AtCanvas(640, 300), Color::Hex(0xff0000)));  // below the feet: nothing
  anim.SetTimeScale(1);
  anim.Advance(0.99f);
  anim.SetTimeScale(0);
  EXPECT_FALSE(Near(Take("end.png").AtCanvas(640, 432), Color::Hex(0xff0000), 40)) << "faded out";

  LogCapture log;
  ASSERT_TRUE(anim.SetSkin("broken"));
  anim.SetAnimation(0, "burst", false);
  Rgba px = Take("broken.png").AtCanvas(640, 432);
  Take("broken-again.png");
  EXPECT_GT(px.r, 150) << px;
  EXPECT_GT(px.b, 100) << px << ": magenta, not nothing";
  size_t first = log.Text().find("nowhere.svg");
  EXPECT_NE(first, std::string::npos) << log.Text();
  EXPECT_EQ(first, log.Text().rfind("nowhere.svg"));
}

TEST_F(EffectArtTest, ASlicedFrameKeepsItsBorderWhenStretched) {
  Write("framed.svg", kFramed);
  GameObject& c = GameObject::Create("Canvas");
  c.SetUi(true);
  c.AddComponent<Canvas>();
  auto show = [&](const std::string& name, float slice, float y) {
    GameObject& o = GameObject::CreateUi(name, &c);
    o.rect.anchorMin = o.rect.anchorMax = o.rect.pivot = {0, 0};
    o.rect.anchoredPosition = {100, y};
    o.rect.sizeDelta = {640, 160};
    Sprite s = SpriteRegistry::Shape(SpriteShape::Rect, Color::Hex(0x0000ff), {64, 64});
    s.art = "framed.svg";
    s.slice = slice;
    o.AddComponent<Image>().SetSprite(std::make_shared<const Sprite>(s));
  };
  show("Sliced", 16, 100);
  show("Stretched", 0, 400);
  Shot shot = Take();
  // Sliced: the red border stays 16 units wide, the green middle takes the rest.
  EXPECT_TRUE(Near(shot.AtCanvas(108, 180), Color::Hex(0xff0000), 40));
  EXPECT_TRUE(Near(shot.AtCanvas(140, 180), Color::Hex(0x00ff00), 40));
  EXPECT_TRUE(Near(shot.AtCanvas(420, 108), Color::Hex(0xff0000), 40));
  EXPECT_TRUE(Near(shot.AtCanvas(420, 140), Color::Hex(0x00ff00), 40));
  // Stretched, the border would be 160 units wide at the sides.
  EXPECT_TRUE(Near(shot.AtCanvas(140, 480), Color::Hex(0xff0000), 40));
}

// Every effect skeleton the content ships, in every skin, draws art files that rasterise.
TEST(EffectContentTest, EveryEffectSkinIsDrawnFromReadableArt) {
  EngineConfig cfg;
  cfg.headless = true;
  Engine engine(cfg);
  int effects = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::ContentDir() / "skeletons")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    auto data = AnimationService::Get().Load(name);
    if (!data || data->Figure().kind != "effect") continue;
    if (data->Figure().height < 0.2f) continue;  // a timer the size of a dot (the plane's drop), not a picture
    ++effects;
    std::vector<std::string> skins = data->Skins();
    if (skins.empty()) skins.push_back("");
    for (const std::string& skin : skins) {
      FigureStyle style = skin.empty() ? data->Figure() : data->FigureForSkin(skin);
      ASSERT_TRUE(style.raw) << name;
      EffectLook look = EffectLook::Parse(name, *style.raw);
      EXPECT_FALSE(look.Empty()) << name << " / " << skin << " is still drawn as a placeholder burst";
      std::vector<std::string> files;
      for (const auto& l : look.layers) files.push_back(l.art);
      for (const auto& p : look.particles) files.push_back(p.art);
      for (const std::string& f : files) {
        SDL_Surface* s = ArtLibrary::Rasterise(f, 64, 64);
        EXPECT_NE(s, nullptr) << name << " / " << skin << ": '" << f << "'";
        if (s) SDL_FreeSurface(s);
      }
    }
  }
  EXPECT_GE(effects, 10);
}

}  // namespace
