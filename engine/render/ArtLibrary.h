#pragma once
// Vector art on screen: SVG files under <content>/art/ rasterised (SDL2_image's SVG loader) at the pixel size
// they are drawn, cached as textures of the painter's SDL renderer. Sizes are rounded up to a few steps so a
// tween or a window resize re-rasterises a handful of times, not every frame; textures unused for a while are
// dropped. Large pictures (backgrounds, full-screen art) are rasterised at their exact size instead, so they
// are copied pixel for pixel, the cheapest draw there is: while their size changes (a zoom) the nearest one
// they have is stretched, and once the size has held for a few frames it is rasterised again, one picture a
// frame. A file that is missing or does not parse is logged once, by name, and gives nothing (callers draw a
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

  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texels
    bool opaque = false;        // every texel fully covered: can be copied without blending
    SDL_Surface* pixels = nullptr;  // the texels as ARGB8888, kept for pictures drawn into a surface directly
  };
  // The art file (relative to the art folder, e.g. "icons/coin.svg") as a texture of about width x height
  // pixels; no texture when it cannot be had. silhouette: the picture's shape in plain white (hit flashes).
  Picture Find(const std::string& file, float width, float height, bool silhouette = false);
  SDL_Texture* Texture(const std::string& file, float width, float height, bool silhouette = false) {
    return Find(file, width, height, silhouette).texture;
  }
  void EndFrame();
  size_t CachedTextures() const { return textures_.size(); }
  // Keep each small picture's texels beside its texture (a software target draws turned pictures from them).
  void KeepPixels(bool on);
  void Clear();

  // <content dir>/art, or the folder set for tests.
  static std::filesystem::path Folder();
  static void SetFolder(const std::filesystem::path& folder);  // empty: back to the content folder
  // Rasterises the file into a surface of about that size (caller frees it); nullptr, logged, on failure.
  static SDL_Surface* Rasterise(const std::string& file, int width, int height);
  // The pixel size a drawn size is rasterised at.
  static int Bucket(float pixels);
  // From this many pixels on either side a picture is rasterised at its exact size.
  static constexpr int kLargePixels = 512;

 private:
  struct Entry {
    Picture picture;
    int64_t lastUse = 0;
    size_t bytes = 0;
  };
  using Key = std::tuple<std::string, int, int, bool>;
  // A large picture's size as last asked for, and since which frame.
  struct Settling {
    int width = 0, height = 0;
    int64_t since = 0;
  };
  const Entry* Make(const Key& key);
  Entry* Nearest(const std::string& file, bool silhouette, int width, int height);
  Picture FindLarge(const std::string& file, float width, float height, bool silhouette);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> textures_;
  std::map<std::pair<std::string, bool>, Settling> settling_;
  int64_t exactMadeFrame_ = -1;  // the frame a settled picture was last rasterised
  std::set<std::string> broken_;  // files that failed: not tried again every frame
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  bool keepPixels_ = false;
};

}  // namespace eng
