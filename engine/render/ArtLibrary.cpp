#include "engine/render/ArtLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kMaxPixels = 4096;
constexpr size_t kBudgetBytes = 96u << 20;  // textures kept before the least recently used go
constexpr int64_t kKeepFrames = 600;        // a texture unused this long goes even under budget

std::mutex& FolderMutex() {
  static std::mutex m;
  return m;
}
std::filesystem::path& FolderOverride() {
  static std::filesystem::path p;
  return p;
}
bool HasSvgSize(std::string_view text) {
  size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  std::string_view tag = text.substr(open, close - open);
  bool sized = tag.find("width=") != std::string_view::npos && tag.find("height=") != std::string_view::npos;
  return sized || tag.find("viewBox=") != std::string_view::npos;
}

// Every pixel white, its coverage kept.
void Whiten(SDL_Surface* s) {
  if (!s->format || s->format->BytesPerPixel != 4 || !s->format->Amask) return;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const Uint32 rgb = s->format->Rmask | s->format->Gmask | s->format->Bmask;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= rgb;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Whether any texel has paint, and whether every texel is fully covered.
struct Coverage {
  bool any = true, full = false;
};
Coverage Cover(SDL_Surface* s) {
  Coverage c;
  if (!s->format || s->format->BytesPerPixel != 4 || !s->format->Amask) return c;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return c;
  const Uint32 amask = s->format->Amask;
  c.any = false;
  c.full = true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 a = row[x] & amask;
      c.any = c.any || a != 0;
      c.full = c.full && a == amask;
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return c;
}
bool AnyPaint(SDL_Surface* s) { return Cover(s).any; }

constexpr int64_t kSettleFrames = 8;  // a large picture's size must hold this long before it is rasterised again

void Release(ArtLibrary::Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.pixels) SDL_FreeSurface(p.pixels);
  p = {};
}
}  // namespace

ArtLibrary::~ArtLibrary() { Clear(); }

void ArtLibrary::KeepPixels(bool on) {
  if (on == keepPixels_) return;
  keepPixels_ = on;
  Clear();
}

void ArtLibrary::Clear() {
  for (auto& [key, e] : textures_) Release(e.picture);
  textures_.clear();
  settling_.clear();
  broken_.clear();
  bytes_ = 0;
}

std::filesystem::path ArtLibrary::Folder() {
  std::lock_guard lock(FolderMutex());
  if (!FolderOverride().empty()) return FolderOverride();
  return Assets::ContentDir() / "art";
}

void ArtLibrary::SetFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(FolderMutex());
  FolderOverride() = folder;
}

int ArtLibrary::Bucket(float pixels) {
  if (!std::isfinite(pixels) || pixels < 1) return 1;
  int n = static_cast<int>(std::ceil(pixels));
  if (n >= kMaxPixels) return kMaxPixels;
  // Steps of a quarter of the power of two below (at least 4 px): at most 25 % larger than asked.
  int p = 1;
  while (p * 2 <= n) p *= 2;
  int step = std::max(4, p / 4);
  return std::min(kMaxPixels, (n + step - 1) / step * step);
}

SDL_Surface* ArtLibrary::Rasterise(const std::string& file, int width, int height) {
  const std::filesystem::path path = Folder() / file;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Once("art:" + file, LogLevel::Warning, "art: cannot read '", path.string(), "'; drawing a stand-in");
    return nullptr;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The loader leaks what it parsed when the document has no size, so such files never reach it.
  if (!HasSvgSize(std::string_view(bytes.data(), bytes.size()))) {
    Log::Once("art:" + file, LogLevel::Warning, "art: '", path.string(),
              "' is not an SVG with a size (width and height, or viewBox); drawing a stand-in");
    return nullptr;
  }
  // The loader reads past a truncated file's end looking for closing tags: give it a terminated copy.
  bytes.push_back('\0');
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size() - 1));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, std::max(width, 1), std::max(height, 1)) : nullptr;
  if (rw) SDL_RWclose(rw);
  // A file the loader cannot make sense of comes back as nothing, as a dot, or as a picture with no paint.
  if (s && (s->w <= 1 || s->h <= 1 || !AnyPaint(s))) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  if (!s) {
    Log::Once("art:" + file, LogLevel::Warning, "art: '", path.string(), "' is not a readable SVG or draws nothing; drawing a stand-in");
    return nullptr;
  }
  return s;
}

const ArtLibrary::Entry* ArtLibrary::Make(const Key& key) {
  const auto& [file, w, h, silhouette] = key;
  SDL_Surface* s = Rasterise(file, w, h);
  if (!s) {
    broken_.insert(file);
    return nullptr;
  }
  if (silhouette) Whiten(s);
  Entry e;
  e.picture.opaque = !silhouette && Cover(s).full;
  e.picture.width = s->w;
  e.picture.height = s->h;
  e.lastUse = frame_;
  e.bytes = static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
  // The kept texels are in the target's format; the texture is made from them (one conversion, not two).
  if (keepPixels_ && std::max(s->w, s->h) < kLargePixels) e.picture.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  e.picture.texture = SDL_CreateTextureFromSurface(renderer_, e.picture.pixels ? e.picture.pixels : s);
  SDL_FreeSurface(s);
  if (!e.picture.texture) {
    Log::Once("art-tex:" + file, LogLevel::Warning, "art: cannot make a texture of '", file, "': ", SDL_GetError());
    Release(e.picture);
    return nullptr;
  }
  if (e.picture.pixels) e.bytes *= 2;
  SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.picture.texture, SDL_ScaleModeLinear);
  bytes_ += e.bytes;
  return &(textures_[key] = e);
}

ArtLibrary::Entry* ArtLibrary::Nearest(const std::string& file, bool silhouette, int width, int height) {
  Entry* best = nullptr;
  long bestMiss = 0;
  for (auto it = textures_.lower_bound(Key{file, 0, 0, false}); it != textures_.end() && std::get<0>(it->first) == file;
       ++it) {
    if (std::get<3>(it->first) != silhouette) continue;
    long miss = std::labs(long{std::get<1>(it->first)} - width) + std::labs(long{std::get<2>(it->first)} - height);
    if (!best || miss < bestMiss) {
      best = &it->second;
      bestMiss = miss;
    }
  }
  return best;
}

ArtLibrary::Picture ArtLibrary::FindLarge(const std::string& file, float width, float height, bool silhouette) {
  const int w = std::clamp(static_cast<int>(std::lround(width)), 1, kMaxPixels);
  const int h = std::clamp(static_cast<int>(std::lround(height)), 1, kMaxPixels);
  const Key key{file, w, h, silhouette};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUse = frame_;
    return it->second.picture;
  }
  Settling& settle = settling_[{file, silhouette}];
  if (settle.width != w || settle.height != h) settle = {w, h, frame_};
  Entry* near = Nearest(file, silhouette, w, h);
  // Nothing to stretch yet, or the size has held: rasterise it as it is now (one settled picture a frame).
  if (!near || (frame_ - settle.since >= kSettleFrames && exactMadeFrame_ != frame_)) {
    if (near) exactMadeFrame_ = frame_;
    if (const Entry* made = Make(key)) return made->picture;
    return {};
  }
  near->lastUse = frame_;
  return near->picture;
}

ArtLibrary::Picture ArtLibrary::Find(const std::string& file, float width, float height, bool silhouette) {
  if (file.empty() || broken_.count(file)) return {};
  width = std::fabs(width);
  height = std::fabs(height);
  if (std::isfinite(width) && std::isfinite(height) && std::max(width, height) >= kLargePixels)
    return FindLarge(file, width, height, silhouette);
  // Thinner than a pixel (a squash, a pop-in from nothing) still gets the smallest picture: rasterised at one
  // pixel the loader gives nothing, and the file would be taken for broken for good.
  auto atLeastOne = [](float v) { return v >= 1 ? v : 1.f; };
  const Key key{file, Bucket(atLeastOne(width)), Bucket(atLeastOne(height)), silhouette};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUse = frame_;
    return it->second.picture;
  }
  const Entry* made = Make(key);
  return made ? made->picture : Picture{};
}

void ArtLibrary::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0 && bytes_ <= kBudgetBytes) return;
  // Old ones go; over budget, the least recently used go until it fits (this frame's are kept).
  std::vector<std::pair<int64_t, decltype(textures_)::iterator>> byAge;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) byAge.push_back({it->second.lastUse, it});
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [used, it] : byAge) {
    bool stale = frame_ - used > kKeepFrames;
    if (!stale && (bytes_ <= kBudgetBytes || used >= frame_ - 1)) continue;
    Release(it->second.picture);
    bytes_ -= it->second.bytes;
    textures_.erase(it);
  }
}

}  // namespace eng
