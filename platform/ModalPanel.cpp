/*
 * Assembles modal screens from engine objects, one piece per call. A caller starts with OpenRoot,
 * then passes the returned root, or a box made under it, as the parent of further pieces.
 * Positions therefore build on the chosen parent, not directly on the screen. Each helper returns
 * the object or component it made, so the caller can adjust it further.
 */
#include "platform/ModalPanel.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Builds a new sprite on each call, with colour, size and outline fixed in it. The callers pass
// the same size they give the rect, so a later resize of the rect alone would leave the shape made
// for the old size.
eng::SpriteRef Rounded(eng::Color color, eng::Vec2 size, float radius, float outline) {
  eng::Sprite s = eng::SpriteRegistry::Shape(eng::SpriteShape::RoundedRect, color, size);
  s.cornerRadius = radius;
  s.outlineWidth = outline;
  s.outlineColor = eng::Color::Hex(0x1c232b);
  return std::make_shared<const eng::Sprite>(std::move(s));
}

}  // namespace

eng::GameObject& ModalPanel::OpenRoot(const std::string& name, eng::Color backdrop, int sortingOrder) {
  eng::GameObject& root = eng::GameObject::Create(name);
  root.SetUi(true);
  root.rect.Stretch();
  eng::DontDestroyOnLoad(root);
  // A higher order puts one panel above another: NativeAlert passes kSortingOrder + 20, which is
  // 1020.
  root.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
  // The backdrop catches every touch, so nothing of the game under the panel reacts.
  eng::GameObject& dim = eng::GameObject::CreateUi("Backdrop", &root);
  // Stretched like the root, so the dimmed area follows the canvas instead of a fixed size.
  dim.rect.Stretch();
  dim.AddComponent<eng::Image>().SetColor(backdrop);
  return root;
}

eng::GameObject& ModalPanel::AddBox(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
                                    eng::Color color, eng::Vec2 offset) {
  eng::GameObject& box = eng::GameObject::CreateUi(name, &parent);
  box.rect.sizeDelta = size;
  box.rect.anchoredPosition = offset;
  auto& image = box.AddComponent<eng::Image>();
  image.SetSprite(Rounded(color, size, 18, 3));
  return box;
}

eng::Text& ModalPanel::AddText(eng::GameObject& parent, const std::string& name, const std::string& text,
                               float fontSize, eng::Vec2 position, eng::Vec2 size, eng::Color color) {
  eng::GameObject& obj = eng::GameObject::CreateUi(name, &parent);
  obj.rect.anchoredPosition = position;
  obj.rect.sizeDelta = size;
  auto& label = obj.AddComponent<eng::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  // The label component is returned for settings that have no parameter here, such as the bold
  // flag AddButton turns on.
  label.SetColor(color);
  return label;
}

eng::Button& ModalPanel::AddButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                                   eng::Vec2 position, eng::Vec2 size, eng::Color color,
                                   std::function<void()> onClick) {
  eng::GameObject& obj = eng::GameObject::CreateUi(name, &parent);
  obj.rect.anchoredPosition = position;
  obj.rect.sizeDelta = size;
  // The image gives the button its visible shape, with a tighter corner and thinner outline than a
  // box has.
  obj.AddComponent<eng::Image>().SetSprite(Rounded(color, size, 12, 2));
  auto& button = obj.AddComponent<eng::Button>();
  button.onClick.Bind(std::move(onClick));
  // The label is a child with no offset and the button's full size, so its text area covers the
  // whole button.
  auto& text = AddText(obj, "Label", label, 26, {}, size, eng::Color::White());
  text.layout.bold = true;
  return button;
}
