#include "engine/render/SpriteRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace eng {
namespace {
struct Table {
  std::mutex mutex;  // registration can happen from static initialisers of several files
  std::map<std::string, SpriteRef> sprites;
};
Table& Registry() {
  static Table t;
  return t;
}
}  // namespace

SpriteRef SpriteRegistry::Register(const std::string& path, Sprite sprite) {
  if (path.empty()) {
    Log::Error("SpriteRegistry: a sprite was registered without a path; ignored");
    return nullptr;
  }
  if (sprite.name.empty()) sprite.name = path;
  if (!(sprite.pixelsPerUnit > 0)) {
    Log::Warn("SpriteRegistry: '", path, "' has pixelsPerUnit <= 0; using 100");
    sprite.pixelsPerUnit = 100;
  }
  auto ref = std::make_shared<const Sprite>(std::move(sprite));
  std::lock_guard lock(Registry().mutex);
  Registry().sprites[path] = ref;
  return ref;
}

SpriteRef SpriteRegistry::Find(const std::string& path) {
  {
    std::lock_guard lock(Registry().mutex);
    auto it = Registry().sprites.find(path);
    if (it != Registry().sprites.end()) return it->second;
  }
  Log::Once("sprite:" + path, LogLevel::Warning, "SpriteRegistry: no sprite at '", path, "'");
  return nullptr;
}

bool SpriteRegistry::Has(const std::string& path) {
  std::lock_guard lock(Registry().mutex);
  return Registry().sprites.count(path) > 0;
}

std::vector<std::string> SpriteRegistry::Paths() {
  std::lock_guard lock(Registry().mutex);
  std::vector<std::string> out;
  for (auto& [p, s] : Registry().sprites) out.push_back(p);
  return out;
}

Sprite SpriteRegistry::Shape(SpriteShape shape, Color color, Vec2 nativeSize) {
  Sprite s;
  s.shape = shape;
  s.color = color;
  s.nativeSize = nativeSize;
  if (shape == SpriteShape::RoundedRect) s.cornerRadius = std::min(nativeSize.x, nativeSize.y) * 0.2f;
  return s;
}

Sprite SpriteRegistry::Icon(Color color, const std::string& label, Vec2 nativeSize) {
  Sprite s = Shape(SpriteShape::RoundedRect, color, nativeSize);
  s.outlineWidth = std::min(nativeSize.x, nativeSize.y) * 0.06f;
  s.outlineColor = Color{color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1};
  s.label = label;
  s.labelColor = Color::White();
  s.labelScale = 0.45f;
  return s;
}

}  // namespace eng
