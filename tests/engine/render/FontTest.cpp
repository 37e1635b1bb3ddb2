/*
 * Checks text drawing from the choice of font by script through to the reuse and dropping of text
 * textures, using a software SDL renderer on an in-memory surface, so no window is opened. Fonts
 * are loaded from a FontLocator first, and Render then hands back a cached image. The tests that
 * build a default FontLocator depend on the fonts of the machine they run on; the one with an
 * empty path list does not.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Painter.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {
// A software renderer on a small surface, enough to make text textures.
class FontCanvas {
 public:
  FontCanvas() : surface_(SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888)) {
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~FontCanvas() {
    // The renderer draws into the surface without owning it, so it is destroyed first and the
    // surface freed after it.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* Sdl() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_ = nullptr;
};
}  // namespace

TEST(Fonts, ScriptDecidesTheFont) {
  // One Thai letter is enough, as in the mixed "Lv.3" case. Vietnamese accents stay with the Latin
  // font, and so does empty text.
  const struct { const char* text; bool thai; } cases[] = {
      {"Start", false}, {"Tiếng Việt", false}, {"Bahasa Indonesia", false}, {"ภาษาไทย", true},
      {"Lv.3 ระดับ", true}, {"", false},
  };
  for (auto c : cases) EXPECT_EQ(TextRenderer::NeedsThaiFont(c.text), c.thai) << c.text;
}

TEST(Fonts, TheSystemHasALatinAndAThaiFont) {
  FontCanvas canvas;
  TextRenderer text(canvas.Sdl());
  ASSERT_TRUE(text.LoadFonts(FontLocator()));
  EXPECT_FALSE(text.ThaiFontFile().empty());
  EXPECT_NE(text.ThaiFontFile(), text.LatinFontFile());
  // The same size renders Thai and Vietnamese, each to a non-empty texture.
  const TextRenderer::Image* thai = text.Render("ภาษาไทย", 24, false, 0, TextAlign::Left);
  const TextRenderer::Image* viet = text.Render("Tiếng Việt", 24, false, 0, TextAlign::Left);
  ASSERT_NE(thai, nullptr);
  ASSERT_NE(viet, nullptr);
  EXPECT_GT(thai->width, 0);
  EXPECT_GT(viet->width, 0);
}

TEST(Fonts, NoFontIsAClearErrorAndTextIsSkipped) {
  FontCanvas canvas;
  // With an empty path list, lookup fails whatever fonts are installed.
  FontLocator none(std::vector<std::filesystem::path>{});
  EXPECT_FALSE(none.Find(FontLocator::LatinFamilies(), U'A'));
  LogCapture log;
  Painter painter(canvas.Sdl());
  EXPECT_FALSE(painter.Text().LoadFonts(none));
  EXPECT_TRUE(log.Contains("no font for Latin text"));
  EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
  EXPECT_EQ(painter.Text().Render("Start", 24, false, 0, TextAlign::Center), nullptr);
  painter.Begin(View::Fit(320, 180), Color::Black());
  painter.DrawText("Start", {}, {}, {0, 0, 100, 40}, Color::White());  // nothing drawn, nothing broken
  painter.End();
}

TEST(Fonts, UnusedTextTexturesAreDropped) {
  FontCanvas canvas;
  TextRenderer text(canvas.Sdl());
  ASSERT_TRUE(text.LoadFonts(FontLocator()));
  const TextRenderer::Image* a = text.Render("kept", 20, false, 0, TextAlign::Center);
  EXPECT_EQ(text.Render("kept", 20, false, 0, TextAlign::Center), a);  // cached
  text.Render("dropped", 20, false, 0, TextAlign::Center);
  EXPECT_EQ(text.CachedCount(), 2u);
  // Each round asks for "kept" before EndFrame, so it counts as used in that frame. "dropped" goes
  // unused for all 400 frames and must be gone by the end, leaving one entry.
  for (int i = 0; i < 400; ++i) {
    text.Render("kept", 20, false, 0, TextAlign::Center);
    text.EndFrame();
  }
  EXPECT_EQ(text.CachedCount(), 1u);
}
