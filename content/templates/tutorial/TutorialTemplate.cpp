// "Tutorial", the guided tutorial's pointer overlay: a dim layer over the whole screen that holds every touch,
// the pointed button (lifted by its screen to sibling index 1, above the dim layer), a hand bobbing over it and
// a box with the step's hint. The screen that shows it places the overlay's centre on the button.
#include "content/templates/tutorial/TutorialTemplate.h"

#include "content/templates/core/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialController.h"

namespace tutorial_template {
namespace {

using eng::Color;
using eng::Vec2;

// Looks of the overlay, one row per part.
struct Look {
  Vec2 shade{4000, 4000};  // wide enough to cover the screen from any button
  Color shadeColor = Color::Hex(0x05080c, 0.6f);
  Vec2 hand{70, 96};  // the hand: a stem over a downward tip (tip at the bottom)
  Vec2 stem{34, 52};
  Vec2 tip{70, 46};
  Color handColor = Color::Hex(0xffd23f);
  Color handOutline = Color::Hex(0x3a2a00);
  Vec2 box{460, 96};  // the hint box
  Color boxColor = Color::Hex(0x1d2a3a, 0.95f);
  Color boxOutline = Color::Hex(0xffd23f);
  Color text = Color::Hex(0xf4f6f8);
  float font = 30;
};
const Look kLook;

}  // namespace
}  // namespace tutorial_template

void TutorialTemplate::Build(eng::GameObject& root) {
  using namespace tutorial_template;
  root.SetUi(true);
  root.rect.sizeDelta = {0, 0};  // a point: the screens put it on the pointed button's centre
  auto& tutorial = root.AddComponent<TutorialController>();

  eng::Image& shade =
      UiKit::Picture(root, "Shade", {}, kLook.shade, UiKit::Shape(eng::SpriteShape::Rect, Color::White(), kLook.shade),
                     kLook.shadeColor);
  tutorial.shade = eng::Ref<eng::GameObject>(&shade.gameObject());  // catches touches: only the button answers

  eng::GameObject& arrow = UiKit::Element(root, "arrow", {0, 0}, {0, 0});
  tutorial.arrow = eng::Ref<eng::GameObject>(&arrow);
  eng::GameObject& hand = UiKit::Element(arrow, "Hand", {0, 60}, kLook.hand);
  const float halfH = kLook.hand.y * 0.5f;
  UiKit::Picture(hand, "Stem", {0, halfH - kLook.stem.y * 0.5f}, kLook.stem,
                 UiKit::Shape(eng::SpriteShape::RoundedRect, kLook.handColor, kLook.stem, 10, 3, kLook.handOutline))
      .raycastTarget = false;
  eng::Image& tip =
      UiKit::Picture(hand, "Tip", {0, -halfH + kLook.tip.y * 0.5f}, kLook.tip,
                     UiKit::Shape(eng::SpriteShape::Triangle, kLook.handColor, kLook.tip, 0, 3, kLook.handOutline));
  tip.raycastTarget = false;
  tip.gameObject().transform.SetLocalRotation(180);  // the triangle's apex points down at the button

  eng::Image& box =
      UiKit::Picture(root, "TextBox", {0, -120}, kLook.box,
                     UiKit::Shape(eng::SpriteShape::RoundedRect, kLook.boxColor, kLook.box, 18, 3, kLook.boxOutline));
  box.raycastTarget = false;
  tutorial.textBox = eng::Ref<eng::GameObject>(&box.gameObject());
  eng::Text& hint =
      UiKit::Label(box.gameObject(), "textTutorial", "", kLook.font, {}, kLook.box - Vec2{24, 16}, kLook.text, true);
  hint.layout.bestFit = true;
  tutorial.textHint = eng::Ref<eng::Text>(&hint);
  box.gameObject().SetActive(false);  // until a screen hands the overlay a step
}

namespace tutorial_template {
namespace {
eng::TemplateRegistrar reg(TutorialTemplate::kPath, TutorialTemplate::Build);
}  // namespace
}  // namespace tutorial_template
