/*
 * Builds interface objects in layers: Element makes a placed child, Picture and Label put an image
 * or a text on it, and Panel, Term, Button and IconButton are composed from those. Sprites come
 * from two sources: FrameSprite shares one registered sprite per frame, while Shape and Icon make
 * a fresh unregistered one on each call. The builders return references to the new component or
 * object, so a caller can go on adjusting what it got. IconButton relies on the child name "Label"
 * that Button gives its caption.
 */
#include "content/templates/core/UiKit.h"

#include <algorithm>
#include <memory>

#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui_kit {
namespace {
const eng::Color kOutline = eng::Color::Hex(0x141a21);

// The frames' art: its size in art units and the border that keeps its size when stretched.
struct FrameArt {
  const char* path;
  eng::Vec2 native;
  float slice;
};
// Indexed by the value of UiKit::Frame, so the rows must keep the order Panel, Button, Round, and
// a new frame needs its row at the matching position.
constexpr FrameArt kFrames[] = {
    {"UIFrame/panel", {120, 120}, 30},
    {"UIFrame/button", {96, 72}, 22},
    {"UIFrame/round", {64, 64}, 0},
};
}  // namespace
}  // namespace ui_kit

eng::SpriteRef UiKit::FrameSprite(Frame frame) {
  const ui_kit::FrameArt& f = ui_kit::kFrames[static_cast<size_t>(frame)];
  if (eng::SpriteRegistry::Has(f.path)) return eng::SpriteRegistry::Find(f.path);
  // The catalog gives the file; the stand-in (a file that cannot be read) is a plain rounded block.
  eng::Sprite s = eng::SpriteRegistry::Shape(eng::SpriteShape::RoundedRect, eng::Color::White(), f.native);
  // The block is white so that the colour given to the image tints it fully, and it carries the
  // same border as the art, so both stretch alike.
  s.slice = f.slice;
  return eng::SpriteRegistry::Register(f.path, std::move(s));
}

void UiKit::MakeFullScreen(eng::GameObject& root) {
  root.SetUi(true);
  root.rect.Stretch();
}

eng::GameObject& UiKit::CanvasRoot(const std::string& name, int sortingOrder) {
  eng::GameObject& root = eng::GameObject::Create(name);
  MakeFullScreen(root);
  root.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
  return root;
}

eng::GameObject& UiKit::Element(eng::GameObject& parent, const std::string& name, eng::Vec2 position,
                                eng::Vec2 size) {
  eng::GameObject& o = eng::GameObject::CreateUi(name, &parent);
  o.rect.anchoredPosition = position;
  o.rect.sizeDelta = size;
  return o;
}

// Nothing is cached here: to share one sprite among many elements, keep the result and pass it to
// each.
eng::SpriteRef UiKit::Shape(eng::SpriteShape shape, eng::Color color, eng::Vec2 size, float cornerRadius,
                            float outline, eng::Color outlineColor) {
  eng::Sprite s = eng::SpriteRegistry::Shape(shape, color, size);
  s.cornerRadius = cornerRadius;
  s.outlineWidth = outline;
  s.outlineColor = outlineColor;
  return std::make_shared<const eng::Sprite>(std::move(s));
}

eng::SpriteRef UiKit::Icon(eng::SpriteShape shape, eng::Color color, eng::Vec2 size, const std::string& label,
                           eng::Color labelColor) {
  eng::Sprite s = eng::SpriteRegistry::Shape(shape, color, size);
  // Only rounded rectangles get a corner, in proportion to the width: an icon 100 wide has a
  // radius of 15.
  s.cornerRadius = shape == eng::SpriteShape::RoundedRect ? size.x * 0.15f : 0;
  s.outlineWidth = 3;
  s.outlineColor = ui_kit::kOutline;
  s.label = label;
  s.labelColor = labelColor;
  s.labelScale = 0.3f;
  return std::make_shared<const eng::Sprite>(std::move(s));
}

eng::Image& UiKit::Picture(eng::GameObject& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                           eng::SpriteRef sprite, eng::Color tint) {
  eng::Image& image = Element(parent, name, position, size).AddComponent<eng::Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(tint);
  return image;
}

eng::Image& UiKit::Panel(eng::GameObject& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                         eng::Color color) {
  return Picture(parent, name, position, size, FrameSprite(Frame::Panel), color);
}

eng::Text& UiKit::Label(eng::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                        eng::Vec2 position, eng::Vec2 size, eng::Color color, bool bold) {
  eng::Text& label = Element(parent, name, position, size).AddComponent<eng::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.layout.bold = bold;
  // Text too long for the box is shrunk, so fontSize is the size wanted rather than one that is
  // guaranteed.
  label.layout.bestFit = true;
  return label;
}

eng::Text& UiKit::Term(eng::GameObject& parent, const std::string& name, const std::string& term, float fontSize,
                       eng::Vec2 position, eng::Vec2 size, eng::Color color, bool bold) {
  // Starts with empty text, because the term supplies what is shown.
  eng::Text& label = Label(parent, name, "", fontSize, position, size, color, bold);
  label.SetLocalizedTerm(term);
  return label;
}

eng::Button& UiKit::Button(eng::GameObject& parent, const std::string& name, const std::string& term,
                           eng::Vec2 position, eng::Vec2 size, eng::Color color, std::function<void()> onClick) {
  // The image and the button share one object, so the name given by the caller finds both, and the
  // caption is its child.
  eng::Image& face = Picture(parent, name, position, size, FrameSprite(Frame::Button), color);
  eng::Button& button = face.gameObject().AddComponent<eng::Button>();
  // An empty function is not bound, so a caller may pass none and bind onClick on the returned
  // button.
  if (onClick) button.onClick.Bind(std::move(onClick));
  // The label sits a little above the middle: the face's lower lip is its shadow.
  if (!term.empty()) Term(face.gameObject(), "Label", term, size.y * 0.42f, {0, size.y * 0.04f},
                          size - eng::Vec2{20, size.y * 0.28f}, eng::Color::White(), true);
  return button;
}

eng::Button& UiKit::IconButton(eng::GameObject& parent, const std::string& name, const std::string& term,
                               const std::string& icon, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                               std::function<void()> onClick) {
  eng::Button& button = Button(parent, name, term, position, size, color, std::move(onClick));
  // The picture on the left, the caption over the rest (still in the player's language, so it shrinks to fit).
  const float side = std::min(size.y * 0.55f, size.x * 0.3f);
  const float lift = size.y * 0.04f;
  // For a 300 x 80 button side is min(44, 90) = 44, so the icon's centre is at -150 + 10 + 22 =
  // -118 and it covers -140 to -96. It takes no touches itself, leaving them to the face.
  Picture(button.gameObject(), "Icon", {-size.x / 2 + 10 + side / 2, lift}, {side, side}, eng::SpriteRegistry::Find(icon))
      .raycastTarget = false;
  // A button made with an empty term has no caption to move; the icon keeps its place on the left.
  if (eng::GameObject* label = button.gameObject().FindChild("Label")) {
    // In the same 300 x 80 button left is 58, so the caption is 300 - 58 - 10 = 232 wide and
    // centred at 24. It covers -92 to 140, 4 units clear of the icon and 10 from the right edge.
    const float left = 10 + side + 4, right = 10;
    label->rect.anchoredPosition = {(left - right) / 2, lift};
    label->rect.sizeDelta = {size.x - left - right, size.y * 0.72f};
    // One line, shrunk to fit: a word broken over two lines reads worse than a smaller one.
    if (auto* text = label->GetComponent<eng::Text>()) text->layout.wrap = false;
  }
  return button;
}
