#pragma once
// A headless engine with the offscreen renderer: build a scene, take a screenshot, read its pixels back from
// the PNG (pixel coordinates: origin top-left, as in the file).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Renderer.h"
#include "tests/support/GameTestBase.h"

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Channels within tolerance of the expected colour (0..1 floats).
inline ::testing::AssertionResult Near(const Rgba& got, eng::Color want, int tolerance = 6) {
  auto ch = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
  if (std::abs(got.r - ch(want.r)) <= tolerance && std::abs(got.g - ch(want.g)) <= tolerance &&
      std::abs(got.b - ch(want.b)) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << got << " is not near (" << ch(want.r) << "," << ch(want.g)
                                       << "," << ch(want.b) << ")";
}

class Shot {
 public:
  explicit Shot(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw) {
      surface_.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
      SDL_FreeSurface(raw);
    }
  }
  bool Ok() const { return surface_ != nullptr; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }
  Rgba At(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    Uint32 px = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }
  // A canvas point (origin bottom-left) of a 1280 x 720 shot.
  Rgba AtCanvas(float x, float y) const { return At(static_cast<int>(x), static_cast<int>(720 - y)); }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

class RenderTest : public EngineTestBase {
 protected:
  // Steps one frame (so components start), then saves and loads a screenshot.
  Shot Take(const std::string& name = "shot.png") {
    engine_.Step(1.f / 60);
    auto file = dataDir_ / name;
    EXPECT_TRUE(Renderer().SaveScreenshot(file));
    return Shot(file);
  }
  eng::Renderer& Renderer() { return engine_.Service<eng::Renderer>(); }
};

// A plain red picture, the art most cases draw.
inline constexpr const char* kRedSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect x="0" y="0" width="64" height="64" fill="#ff0000"/></svg>)";

// The same with an art folder of the case's own: files written there are what the sprites draw.
class ArtFolderTest : public RenderTest {
 protected:
  ArtFolderTest() {
    art_ = dataDir_ / "art";
    std::filesystem::create_directories(art_);
    eng::ArtLibrary::SetFolder(art_);
  }
  ~ArtFolderTest() override { eng::ArtLibrary::SetFolder({}); }
  void Write(const std::string& file, const std::string& text) { std::ofstream(art_ / file, std::ios::binary) << text; }
  std::filesystem::path art_;
};
