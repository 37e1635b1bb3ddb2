#pragma once
// Vector art on screen: SVG files under <content>/art/ rasterised (SDL2_image's SVG loader) at the pixel size
// they are drawn, cached as textures of the painter's SDL renderer. Sizes are rounded up to a few steps so a
// tween or a window resize re-rasterises a handful of times, not every frame; textures unused for a while are
// dropped. A file that is missing or does not parse is logged once, by name, and gives nullptr (callers draw a
// stand-in).
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class ArtLibrary {
 public:
  explicit ArtLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // The art file (relative to the art folder, e.g. "icons/coin.svg") as a texture of about width x height
  // pixels; nullptr when it cannot be had. silhouette: the picture's shape in plain white (hit flashes).
  SDL_Texture* Texture(const std::string& file, float width, float height, bool silhouette = false);
  void EndFrame();
  size_t CachedTextures() const { return textures_.size(); }
  void Clear();

  // <content dir>/art, or the folder set for tests.
  static std::filesystem::path Folder();
  static void SetFolder(const std::filesystem::path& folder);  // empty: back to the content folder
  // Rasterises the file into a surface of about that size (caller frees it); nullptr, logged, on failure.
  static SDL_Surface* Rasterise(const std::string& file, int width, int height);
  // The pixel size a drawn size is rasterised at.
  static int Bucket(float pixels);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int64_t lastUse = 0;
    size_t bytes = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::tuple<std::string, int, int, bool>, Entry> textures_;
  std::set<std::string> broken_;  // files that failed: not tried again every frame
  size_t bytes_ = 0;
  int64_t frame_ = 0;
};

}  // namespace eng
