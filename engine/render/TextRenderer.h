#pragma once
// Turns strings into textures with SDL_ttf: one Latin/Vietnamese font and one Thai font, chosen per string by
// its script. Textures are rendered white (the caller tints them) and cached by string, pixel size, weight,
// wrap width and alignment; entries unused for a few seconds of frames are dropped.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL2/SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLocator;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class TextRenderer {
 public:
  struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SDL_Rect ink{};  // the pixels that show, inside width x height (y down from the top)
    int64_t lastUsed = 0;
  };

  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Finds the fonts. Without a Latin font it logs one clear error and text is simply not drawn.
  bool LoadFonts(const FontLocator& locator);
  bool HasFonts() const { return !latinFile_.empty(); }
  const std::string& LatinFontFile() const { return latinFile_; }
  const std::string& ThaiFontFile() const { return thaiFile_; }

  // The rendered string (lines broken at '\n' and, if wrapWidth > 0, at that many pixels), or nullptr.
  const Image* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  // Ends a frame: forgets textures not used lately.
  void EndFrame();
  size_t CachedCount() const { return cache_.size(); }

  static bool NeedsThaiFont(const std::string& utf8);

 private:
  TTF_Font* Font(bool thai, int pixelSize, bool bold);
  static void FindInk(SDL_Surface& surf, Image& img);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  std::string latinFile_, thaiFile_;
  std::map<std::tuple<bool, int, bool>, TTF_Font*> fonts_;
  using Key = std::tuple<std::string, int, bool, int, int>;
  std::map<Key, Image> cache_;
  int64_t frame_ = 0;
};

}  // namespace eng
