#pragma once
// Small builders for the placeholder screens of the scenes and overlays built in code: elements, shapes,
// labels (literal or localised) and buttons. Every element is centred on its parent unless told otherwise.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class UiKit {
 public:
  // Makes `root` (an asset's or a scene's top object) a full-screen interface element.
  static void MakeFullScreen(eng::GameObject& root);
  // A screen-space canvas root filling the screen.
  static eng::GameObject& CanvasRoot(const std::string& name, int sortingOrder = 0);

  static eng::GameObject& Element(eng::GameObject& parent, const std::string& name, eng::Vec2 position,
                                  eng::Vec2 size);
  // An unregistered placeholder sprite.
  static eng::SpriteRef Shape(eng::SpriteShape shape, eng::Color color, eng::Vec2 size, float cornerRadius = 0,
                              float outline = 0, eng::Color outlineColor = eng::Color::Black());
  static eng::SpriteRef Icon(eng::SpriteShape shape, eng::Color color, eng::Vec2 size, const std::string& label,
                             eng::Color labelColor = eng::Color::White());
  static eng::Image& Picture(eng::GameObject& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                             eng::SpriteRef sprite, eng::Color tint = eng::Color::White());
  // The drawn frames, tinted by the colour they are used with: a window or row panel, a button face and a
  // round button face. They stretch to any size and keep their corners.
  enum class Frame { Panel, Button, Round };
  static eng::SpriteRef FrameSprite(Frame frame);
  // A rounded panel with an outline.
  static eng::Image& Panel(eng::GameObject& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                           eng::Color color);
  static eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                          eng::Vec2 position, eng::Vec2 size, eng::Color color = eng::Color::White(),
                          bool bold = false);
  // A label showing a term in the current language.
  static eng::Text& Term(eng::GameObject& parent, const std::string& name, const std::string& term, float fontSize,
                         eng::Vec2 position, eng::Vec2 size, eng::Color color = eng::Color::White(),
                         bool bold = false);
  // A rounded button; `term` names its localised caption ("" for none).
  static eng::Button& Button(eng::GameObject& parent, const std::string& name, const std::string& term,
                             eng::Vec2 position, eng::Vec2 size, eng::Color color, std::function<void()> onClick);
  // The same with a picture (a sprite path) to the left of the caption.
  static eng::Button& IconButton(eng::GameObject& parent, const std::string& name, const std::string& term,
                                 const std::string& icon, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                                 std::function<void()> onClick);
};
