#pragma once
// A sprite is placeholder art described in numbers: a shape with colours, an optional outline, a generated
// pattern texture and a short label. Images, sprite renderers and icons all draw one; content registers them
// by asset path (SpriteRegistry) so game code can ask for "IconSkill/3" as it would for a picture.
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
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace eng
