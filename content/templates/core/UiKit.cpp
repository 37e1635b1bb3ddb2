#include "content/templates/core/UiKit.h"

#include <memory>

#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
const eng::Color kOutline = eng::Color::Hex(0x141a21);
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
  s.cornerRadius = shape == eng::SpriteShape::RoundedRect ? size.x * 0.15f : 0;
  s.outlineWidth = 3;
  s.outlineColor = kOutline;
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
  return Picture(parent, name, position, size, Shape(eng::SpriteShape::RoundedRect, color, size, 24, 4, kOutline));
}

eng::Text& UiKit::Label(eng::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                        eng::Vec2 position, eng::Vec2 size, eng::Color color, bool bold) {
  eng::Text& label = Element(parent, name, position, size).AddComponent<eng::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.layout.bold = bold;
  label.layout.bestFit = true;
  return label;
}

eng::Text& UiKit::Term(eng::GameObject& parent, const std::string& name, const std::string& term, float fontSize,
                       eng::Vec2 position, eng::Vec2 size, eng::Color color, bool bold) {
  eng::Text& label = Label(parent, name, "", fontSize, position, size, color, bold);
  label.SetLocalizedTerm(term);
  return label;
}

eng::Button& UiKit::Button(eng::GameObject& parent, const std::string& name, const std::string& term,
                           eng::Vec2 position, eng::Vec2 size, eng::Color color, std::function<void()> onClick) {
  eng::Image& face = Picture(parent, name, position, size,
                             Shape(eng::SpriteShape::RoundedRect, color, size, size.y * 0.3f, 3, kOutline));
  eng::Button& button = face.gameObject().AddComponent<eng::Button>();
  if (onClick) button.onClick.Bind(std::move(onClick));
  if (!term.empty()) Term(face.gameObject(), "Label", term, size.y * 0.42f, {}, size - eng::Vec2{16, 8},
                          eng::Color::White(), true);
  return button;
}
