// Turned and mirrored pictures drawn straight into the software target land where the renderer's own textured
// triangles put them: same place, same side, same colour, cut to the canvas area.
#include <SDL2/SDL.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtLibrary.h"
#include "engine/render/Painter.h"
#include "engine/render/TurnedBlit.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {

// Left half red, right half blue: a wrong turn or a lost mirror moves the halves.
constexpr const char* kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
    R"(<rect x="0" y="0" width="32" height="32" fill="#ff0000"/><rect x="32" y="0" width="32" height="32" fill="#0000ff"/></svg>)";

constexpr int kWidth = 1280, kHeight = 800;  // 40-pixel bars above and below the canvas
const Rect kPart{-60, -30, 120, 60};           // canvas units, centred on the frame's origin

struct FramePixels {
  std::vector<Uint32> px;
  Rgba At(int x, int y) const {
    Uint32 p = px[static_cast<size_t>(y * kWidth + x)];
    return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255),
            static_cast<int>(p >> 24)};
  }
};

// Where one colour's pixels lie: how many, and their mean pixel centre.
struct Blob {
  int count = 0;
  Vec2 centre;
};

class TurnedArtTest : public ArtFolderTest {
 protected:
  TurnedArtTest() {
    Write("halves.svg", kHalves);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (sdl_) painter_ = std::make_unique<Painter>(sdl_);
  }
  ~TurnedArtTest() override {
    painter_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // One frame with the picture under `m`, through the surface (direct) or the renderer's triangles.
  FramePixels Draw(bool direct, const Affine& m, Color tint, bool silhouette) {
    painter_->SetSurfaceTarget(direct ? surface_ : nullptr);
    painter_->Begin(View::Fit(kWidth, kHeight), Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(painter_->DrawArt("halves.svg", m, kPart, tint, {}, silhouette));
    painter_->End();
    SDL_RenderFlush(sdl_);
    const auto* p = static_cast<const Uint32*>(surface_->pixels);
    FramePixels img;
    for (int y = 0; y < kHeight; ++y) img.px.insert(img.px.end(), p + y * surface_->pitch / 4, p + y * surface_->pitch / 4 + kWidth);
    return img;
  }

  static Blob Find(const FramePixels& img, bool red) {
    Blob b;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        Rgba c = img.At(x, y);
        if (red ? c.r > c.b + 40 : c.b > c.r + 40) {
          ++b.count;
          b.centre += Vec2{x + 0.5f, y + 0.5f};
        }
      }
    if (b.count) b.centre = b.centre / static_cast<float>(b.count);
    return b;
  }
  static Vec2 Pixel(const Affine& m, Vec2 local) { return View::Fit(kWidth, kHeight).ToPixel(m.Apply(local)); }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

TEST_F(TurnedArtTest, LandsOnTheTrianglesPixelsTurnedMirroredTintedAndCut) {
  ASSERT_TRUE(painter_);
  struct Case {
    const char* name;
    Vec2 at;  // canvas point of the part's centre
    float degrees;
    bool mirrored;
    Color tint;
    bool silhouette;
    Color redCentre;  // the pixel in the middle of the red half
  };
  const Color plain = Color::White();
  const Case cases[] = {
      {"turned a little", {640, 360}, 17, false, plain, false, {1, 0, 0, 1}},
      {"turned past a right angle", {400, 300}, 137, false, plain, false, {1, 0, 0, 1}},
      {"mirrored upright", {700, 420}, 0, true, plain, false, {1, 0, 0, 1}},
      {"mirrored and turned", {900, 250}, -62, true, plain, false, {1, 0, 0, 1}},
      {"tinted, half see-through", {640, 360}, 40, false, {1, 0.5f, 0.5f, 0.5f}, false, {0.75f, 0.25f, 0.25f, 1}},
      {"white flash silhouette", {640, 360}, -25, true, {1, 1, 1, 0.6f}, true, {0.8f, 0.8f, 0.8f, 1}},
      {"cut at the canvas top", {300, 700}, 20, false, plain, false, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Affine m = Affine::Translate(c.at) * Affine::Rotation(c.degrees) * Affine::Scaling({c.mirrored ? -1.f : 1.f, 1});
    const FramePixels old = Draw(false, m, c.tint, c.silhouette);
    const FramePixels now = Draw(true, m, c.tint, c.silhouette);

    // The same pixels, but for a seam along the outline and between the halves (the triangles round their
    // corners to whole pixels; the direct path keeps them where they fall).
    int differ = 0;
    for (size_t i = 0; i < now.px.size(); ++i) {
      Rgba a = old.At(static_cast<int>(i % kWidth), static_cast<int>(i / kWidth)),
           b = now.At(static_cast<int>(i % kWidth), static_cast<int>(i / kWidth));
      if (std::abs(a.r - b.r) > 40 || std::abs(a.g - b.g) > 40 || std::abs(a.b - b.b) > 40) ++differ;
    }
    EXPECT_LE(differ, 2 * (120 + 60) + 60);
    // The bars outside the canvas stay black.
    for (int x = 0; x < kWidth; x += 7) {
      EXPECT_EQ(now.At(x, 39).r + now.At(x, 39).g + now.At(x, 39).b, 0) << "x " << x;
      EXPECT_EQ(now.At(x, 760).r + now.At(x, 760).g + now.At(x, 760).b, 0) << "x " << x;
    }
    const Vec2 mid = Pixel(m, {-30, 0});  // the red half's middle
    EXPECT_TRUE(Near(now.At(static_cast<int>(mid.x), static_cast<int>(mid.y)), c.redCentre));
    EXPECT_TRUE(Near(old.At(static_cast<int>(mid.x), static_cast<int>(mid.y)), c.redCentre));
    if (c.silhouette) continue;
    for (bool red : {true, false}) {
      SCOPED_TRACE(red ? "red half" : "blue half");
      const Blob was = Find(old, red), is = Find(now, red);
      ASSERT_GT(was.count, 0);
      EXPECT_NEAR(is.count, was.count, was.count * 0.06);
      EXPECT_LT(Vec2::Distance(is.centre, was.centre), 1.5f);
      if (c.at.y < 650) {  // whole: its middle is where the frame puts the half's middle
        const Vec2 want = Pixel(m, {red ? -30.f : 30.f, 0});
        EXPECT_LT(Vec2::Distance(is.centre, want), 0.5f) << is.centre.x << "," << is.centre.y << " want " << want.x << "," << want.y;
      }
    }
  }
}

// A new writer into raw pixels: broken or extreme maps neither crash nor paint outside the clip.
TEST(TurnedBlitTest, BrokenOrExtremeMapsPaintNothingOutsideTheClip) {
  auto make = [](int w, int h, Uint32 fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, fill);
    return s;
  };
  SDL_Surface* src = make(16, 16, 0xffff0000u);
  const SDL_Rect clip{8, 8, 48, 32};
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    Vec2 origin, across, down;
    bool coversClip;
  };
  const Case cases[] = {
      {"a sliver", {30, 20}, {1e-4f, 0}, {0, 16}, false},
      {"huge, turned, over everything", {-5e4f, -2e4f}, {1e5f, 3e4f}, {-3e4f, 1e5f}, true},
      {"wholly off", {-500, 20}, {14, 8}, {-8, 14}, false},
      {"not a number", {nan, 20}, {14, 8}, {-8, 14}, false},
      {"past the clip on every side", {-40, -60}, {130, 50}, {-50, 130}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* dst = make(64, 48, 0xff000000u);
    TurnedBlit::Draw(dst, clip, src, c.origin, c.across, c.down, {255, 255, 255, 255});
    for (int y = 0; y < dst->h; ++y)
      for (int x = 0; x < dst->w; ++x) {
        const Uint32 p = static_cast<const Uint32*>(dst->pixels)[y * dst->pitch / 4 + x];
        const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        if (!inside) {
          EXPECT_EQ(p, 0xff000000u) << x << "," << y;
        } else if (c.coversClip) {
          EXPECT_EQ(p, 0xffff0000u) << x << "," << y;
        }
      }
    SDL_FreeSurface(dst);
  }
  SDL_FreeSurface(src);
}

}  // namespace
