/*
 * Keeps two process-wide tables, each behind its own mutex: the registered sprites, and the
 * catalog's map from sprite path to art file, read from disk when first asked for. Register fills
 * in missing fields and stores the sprite as immutable shared data. Find answers from the
 * registered sprites first and otherwise builds one from the catalog. The two mutexes are never
 * held together, so their order cannot deadlock.
 */
#include "engine/render/SpriteRegistry.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/ArtLibrary.h"

namespace eng {
namespace {
struct Table {
  std::mutex mutex;  // registration can happen from static initialisers of several files
  std::map<std::string, SpriteRef> sprites;
};
Table& Registry() {
  // Built on first use, so a registrar that runs during static initialisation finds the table
  // ready whatever order the files start in.
  static Table t;
  return t;
}

struct Catalog {
  std::mutex mutex;
  bool loaded = false;
  std::map<std::string, std::string> art;  // sprite path -> file
};
Catalog& TheCatalog() {
  static Catalog c;
  return c;
}

// Called with the catalog's mutex held.
void LoadCatalog(Catalog& c) {
  if (c.loaded) return;
  // Set before reading, so a missing or malformed catalog is reported once instead of being
  // retried on every look-up.
  c.loaded = true;
  c.art.clear();
  const auto file = ArtLibrary::Folder() / "catalog.json";
  std::ifstream in(file);
  if (!in) {
    Log::Warn("art: no catalog at '", file.string(), "'; sprites keep their placeholder shapes");
    return;
  }
  // The last argument turns exceptions off: bad JSON yields a discarded value, which the
  // is_object() test below rejects.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
    Log::Error("art: '", file.string(), "' must be an object with a \"sprites\" object; no art is used");
    return;
  }
  for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
    if (it.value().is_string()) c.art[it.key()] = it.value().get<std::string>();
    else Log::Warn("art: catalog entry '", it.key(), "' must name a file; ignored");
  }
}
}  // namespace

std::string SpriteRegistry::ArtFor(const std::string& path) {
  Catalog& c = TheCatalog();
  std::lock_guard lock(c.mutex);
  LoadCatalog(c);
  auto it = c.art.find(path);
  return it == c.art.end() ? std::string() : it->second;
}

std::vector<std::string> SpriteRegistry::CatalogPaths() {
  Catalog& c = TheCatalog();
  std::lock_guard lock(c.mutex);
  LoadCatalog(c);
  std::vector<std::string> out;
  for (auto& [p, f] : c.art) out.push_back(p);
  return out;
}

// Only marks the catalog stale; the next look-up reads it. Sprites already registered keep the art
// they have.
void SpriteRegistry::ReloadCatalog() {
  Catalog& c = TheCatalog();
  std::lock_guard lock(c.mutex);
  c.loaded = false;
}

Sprite SpriteRegistry::Art(const std::string& file, Vec2 nativeSize) {
  Sprite s = Shape(SpriteShape::RoundedRect, Color::Hex(0xff00ff), nativeSize);
  s.art = file;
  return s;
}

SpriteRef SpriteRegistry::Register(const std::string& path, Sprite sprite) {
  if (path.empty()) {
    Log::Error("SpriteRegistry: a sprite was registered without a path; ignored");
    return nullptr;
  }
  if (sprite.name.empty()) sprite.name = path;
  // Art set by the caller wins over the catalog. This takes the catalog's mutex, so it comes
  // before the sprite table is locked.
  if (sprite.art.empty()) sprite.art = ArtFor(path);
  // Written as a negated test so that NaN is caught too; the world size is a division by this
  // value.
  if (!(sprite.pixelsPerUnit > 0)) {
    Log::Warn("SpriteRegistry: '", path, "' has pixelsPerUnit <= 0; using 100");
    sprite.pixelsPerUnit = 100;
  }
  auto ref = std::make_shared<const Sprite>(std::move(sprite));
  std::lock_guard lock(Registry().mutex);
  // Replacing swaps the pointer only: whoever holds the earlier SpriteRef keeps the earlier
  // sprite.
  Registry().sprites[path] = ref;
  return ref;
}

SpriteRef SpriteRegistry::Find(const std::string& path) {
  {
    std::lock_guard lock(Registry().mutex);
    auto it = Registry().sprites.find(path);
    if (it != Registry().sprites.end()) return it->second;
  }
  // The block above has released the sprite mutex by now; Register locks it again, and a
  // std::mutex held twice by one thread would deadlock.
  if (std::string file = ArtFor(path); !file.empty()) return Register(path, Art(file));
  Log::Once("sprite:" + path, LogLevel::Warning, "SpriteRegistry: no sprite at '", path, "'");
  return nullptr;
}

// Looks at registered sprites only: a path that just the catalog knows gives false until Find has
// been called for it.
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
  // A fifth of the shorter side: 100 x 60 gives a radius of 12.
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
