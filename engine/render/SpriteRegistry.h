#pragma once
// Sprites by asset path. Content registers its sprites here at start-up; game code looks sprites up by the
// paths it would use for pictures. The art catalog (content/art/catalog.json: sprite path -> SVG file) gives
// a registered sprite its art file; a path only the catalog knows is registered from it on first look-up.
// A path known to neither is logged once and gives nullptr (nothing is drawn).
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteRegistry {
 public:
  // Registers (or replaces) the sprite at path; its name becomes the path when left empty.
  static SpriteRef Register(const std::string& path, Sprite sprite);
  static SpriteRef Find(const std::string& path);
  static bool Has(const std::string& path);
  static std::vector<std::string> Paths();

  // The art file the catalog names for a sprite path ("" when it has none).
  static std::string ArtFor(const std::string& path);
  // Every sprite path the catalog names.
  static std::vector<std::string> CatalogPaths();
  // Reads the catalog again (tests that point the art folder elsewhere).
  static void ReloadCatalog();
  // A sprite drawn from an art file; the shape fields are its stand-in.
  static Sprite Art(const std::string& file, Vec2 nativeSize = {100, 100});

  // Shorthands for placeholder art.
  static Sprite Shape(SpriteShape shape, Color color, Vec2 nativeSize = {100, 100});
  static Sprite Icon(Color color, const std::string& label, Vec2 nativeSize = {100, 100});
};

// Registers a sprite at static-initialisation time.
struct SpriteRegistrar {
  SpriteRegistrar(const std::string& path, Sprite sprite) { SpriteRegistry::Register(path, std::move(sprite)); }
};

}  // namespace eng
