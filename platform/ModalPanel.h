#pragma once
// Building blocks of the stand-ins' own screens (test video, alert, review prompt): a full-screen canvas above
// every game screen that dims the game and catches every touch, a box, labels and buttons. The panels live in
// the persistent scene, so a scene change under an open alert or video does not take it away.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class ModalPanel {
 public:
  static constexpr int kSortingOrder = 1000;  // above every game canvas

  // The root (named `name`) with its dimming backdrop; `backdrop` is the dimming colour.
  static eng::GameObject& OpenRoot(const std::string& name, eng::Color backdrop, int sortingOrder = kSortingOrder);
  // A rounded box centred on the screen at `offset`.
  static eng::GameObject& AddBox(eng::GameObject& parent, const std::string& name, eng::Vec2 size, eng::Color color,
                                 eng::Vec2 offset = {});
  static eng::Text& AddText(eng::GameObject& parent, const std::string& name, const std::string& text,
                            float fontSize, eng::Vec2 position, eng::Vec2 size, eng::Color color);
  static eng::Button& AddButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                                eng::Vec2 position, eng::Vec2 size, eng::Color color, std::function<void()> onClick);
};
