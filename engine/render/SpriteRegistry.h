#pragma once
// Sprites by asset path. Content registers its placeholder art here at start-up; game code looks sprites up by
// the paths it would use for pictures. A missing path is logged once and gives nullptr (nothing is drawn).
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

  // Shorthands for placeholder art.
  static Sprite Shape(SpriteShape shape, Color color, Vec2 nativeSize = {100, 100});
  static Sprite Icon(Color color, const std::string& label, Vec2 nativeSize = {100, 100});
};

// Registers a sprite at static-initialisation time.
struct SpriteRegistrar {
  SpriteRegistrar(const std::string& path, Sprite sprite) { SpriteRegistry::Register(path, std::move(sprite)); }
};

}  // namespace eng
