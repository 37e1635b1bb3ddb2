/*
 * Turns strings into white textures through two caches: open fonts by script, size and weight, and
 * textures by everything that changes the picture. LoadFonts must have found a Latin font first;
 * until then Render returns nullptr. EndFrame advances the frame counter by which textures age and
 * frees the old ones, so a pointer from Render should not be kept past it.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"

namespace eng {
namespace {
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 256;
constexpr int64_t kKeepFrames = 180;       // a texture unused this many frames is dropped
constexpr size_t kSoftCacheLimit = 2000;   // beyond this, drop everything not used in the current frame
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error("text: SDL_ttf could not start (", TTF_GetError(), "); text will not be drawn");
}

// The SDL renderer must still be alive here, because destroying it frees its textures as well.
// Fonts are closed before TTF_Quit shuts the library down.
TextRenderer::~TextRenderer() {
  for (auto& [k, img] : cache_) SDL_DestroyTexture(img.texture);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

bool TextRenderer::LoadFonts(const FontLocator& locator) {
  // U+1EC7 (Vietnamese e with circumflex and dot below) proves the Latin font also serves Vietnamese.
  auto latin = locator.Find(FontLocator::LatinFamilies(), U'\u1EC7', "vi");
  // Second choice: any listed font that has a plain A, even if Vietnamese letters may then be
  // missing.
  if (!latin) latin = locator.Find(FontLocator::LatinFamilies(), U'A');
  if (!latin) {
    Log::Error("text: no font for Latin text was found through fontconfig (looked for ", FontLocator::LatinFamilies()[0],
               "); install the package fonts-dejavu-core. Text will not be drawn.");
    latinFile_.clear();
    thaiFile_.clear();
    return false;
  }
  latinFile_ = latin->file.string();
  auto thai = locator.Find(FontLocator::ThaiFamilies(), U'\u0E01', "th");
  if (thai) {
    thaiFile_ = thai->file.string();
  } else {
    Log::Error("text: no Thai-capable font was found through fontconfig (looked for ", FontLocator::ThaiFamilies()[0],
               "); install the package fonts-thai-tlwg. Thai text will show as boxes.");
    thaiFile_.clear();
  }
  Log::Info("text: fonts '", latin->family, "' and '", thai ? thai->family : std::string("-"), "'");
  return true;
}

// One Thai letter sends the whole string to the Thai font: U+0E01 is E0 B8 81 and matches. In
// valid UTF-8 the byte E0 only ever starts a character, so the pair cannot turn up inside another
// one.
bool TextRenderer::NeedsThaiFont(const std::string& s) {
  // Thai block U+0E00..U+0E7F is E0 B8 80 .. E0 B9 BF in UTF-8.
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) == 0xE0) {
      unsigned char b = static_cast<unsigned char>(s[i + 1]);
      if (b == 0xB8 || b == 0xB9) return true;
    }
  return false;
}

TTF_Font* TextRenderer::Font(bool thai, int pixelSize, bool bold) {
  if (!ttfReady_ || latinFile_.empty()) return nullptr;
  // Done before the key is made, so without a Thai font both scripts share one open Latin font.
  if (thai && thaiFile_.empty()) thai = false;
  auto key = std::make_tuple(thai, pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& file = thai ? thaiFile_ : latinFile_;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  // A failure is not cached: later calls try the file again, but the log gets one line per file.
  if (!f) {
    Log::Once("font-open:" + file, LogLevel::Error, "text: cannot open font '", file, "': ", TTF_GetError());
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (thai) TTF_SetFontScriptName(f, "Thai");  // shaping of marks where SDL_ttf has HarfBuzz; harmless otherwise
  fonts_[key] = f;
  return f;
}

const TextRenderer::Image* TextRenderer::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                                TextAlign align) {
  if (text.empty() || !renderer_) return nullptr;
  // Clamped before the key is built, so sizes 1 and 4 share one texture, as do all negative widths
  // and 0 (no wrapping).
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  wrapWidth = std::max(0, wrapWidth);
  Key key{text, pixelSize, bold, wrapWidth, static_cast<int>(align)};
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(NeedsThaiFont(text), pixelSize, bold);
  if (!font) return nullptr;
  // Alignment is state on the shared font, left over from the last string drawn with it, so it is
  // set before every rendering.
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(wrapWidth));
  if (!surf) {
    Log::Once("text-render:" + text, LogLevel::Warning, "text: cannot render '", text, "': ", TTF_GetError());
    return nullptr;
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
  Image img;
  img.width = surf->w;
  img.height = surf->h;
  // Measured while the surface still exists. The surface is then freed before the texture is
  // checked, so the failure path does not leak it.
  FindInk(*surf, img);
  SDL_FreeSurface(surf);
  if (!tex) {
    Log::Once("text-texture", LogLevel::Error, "text: cannot create a texture: ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  img.texture = tex;
  img.lastUsed = frame_;
  // Map nodes do not move, so the returned pointer survives the adding of other strings.
  return &cache_.emplace(std::move(key), img).first->second;
}

// The box of the pixels that show: a wrapped line is rendered as wide as its wrap width, and layouts are
// checked against what the player sees.
void TextRenderer::FindInk(SDL_Surface& surf, Image& img) {
  // The full surface is the answer when the pixels cannot be read or none of them shows.
  img.ink = {0, 0, surf.w, surf.h};
  if (surf.format->BytesPerPixel != 4 || SDL_LockSurface(&surf) != 0) return;
  int x0 = surf.w, y0 = surf.h, x1 = -1, y1 = -1;
  for (int y = 0; y < surf.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf.pixels) + y * surf.pitch);
    // Alpha of 32 or less counts as empty, so the faintest antialiased edges do not widen the box.
    for (int x = 0; x < surf.w; ++x)
      if ((row[x] & surf.format->Amask) >> surf.format->Ashift > 32) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  SDL_UnlockSurface(&surf);
  // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide. x1 is still -1 if no pixel
  // passed.
  if (x1 >= x0) img.ink = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void TextRenderer::EndFrame() {
  ++frame_;
  bool overfull = cache_.size() > kSoftCacheLimit;
  // Normally sweeps every 30th frame, so an idle texture goes at an age of 181 to 210 frames; an
  // overfull cache is swept every frame.
  if (!overfull && frame_ % 30 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    int64_t age = frame_ - it->second.lastUsed;
    // The counter has already moved on, so a texture used in the frame just ended has age 1 and is
    // kept even when the cache is overfull.
    if (age > kKeepFrames || (overfull && age > 1)) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
