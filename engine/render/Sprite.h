#pragma once
// A sprite is a picture: an art file (SVG under content/art/, rasterised at the size it is drawn) or, until
// one exists, a shape described in numbers: colours, an optional outline, a generated pattern texture and a
// short label. The shape is also the stand-in drawn when the art file cannot be read. Images, sprite
// renderers and icons all draw one; content registers them by asset path (SpriteRegistry) so game code can
// ask for "IconSkill/3" as it would for a picture.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

enum class SpriteShape { Rect, RoundedRect, Circle, Triangle, Diamond };
enum class SpriteGradient { None, Vertical, Horizontal };    // color at the bottom / left, color2 at the top / right
enum class SpritePattern { None, Checker, Stripes, Dots, Noise };

struct Sprite {
  std::string name;
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::White();
  Color color2 = Color::White();
  SpriteGradient gradient = SpriteGradient::None;
  SpritePattern pattern = SpritePattern::None;
  Vec2 nativeSize{100, 100};   // in pixels: canvas units for interface images
  float pixelsPerUnit = 100;   // world size = native size / pixelsPerUnit
  float cornerRadius = 0;      // RoundedRect, in pixels (kept constant when the sprite is stretched)
  float outlineWidth = 0;      // in pixels
  Color outlineColor = Color::Black();
  std::string label;           // drawn centred on the shape, e.g. a skill number
  Color labelColor = Color::Black();
  float labelScale = 0.5f;     // label height as a fraction of the drawn height
  std::string art;             // art file relative to content/art ("icons/coin.svg"); replaces shape and label
  float slice = 0;             // art only: a border of this many native units keeps its size when stretched
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace eng
