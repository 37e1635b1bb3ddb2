// The loading screen shared by "LoadingFirst" and "Loading" ("UILoading/LoadingScreen"), and the three
// loading pictures "Loading/0".."Loading/2". The scene sets the controller's type.
#include "content/templates/core/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingController.h"

namespace loading_screen_template {
namespace {

using eng::Color;
using eng::Vec2;

// Looks of the loading screen.
struct Look {
  Color top = Color::Hex(0x1b2a3a), bottom = Color::Hex(0x0b1118);  // background gradient
  Vec2 picture{820, 400};
  float pictureY = 60;
  Vec2 bar{820, 34};
  float barY = -250;
  Color barBack = Color::Hex(0x0d141c);
  Color barFill = Color::Hex(0xf2b233);
};
// Has to stay above pic0 to pic2: objects in one file are initialised from top to bottom, and
// Picture reads kLook while those registrars are being built.
const Look kLook;

// Takes its size from kLook.picture, the same 820 x 400 that Build gives ImageLoading, so a shape
// made here fills that element without distortion.
eng::Sprite Picture(Color from, Color to, eng::SpritePattern pattern) {
  eng::Sprite s = eng::SpriteRegistry::Shape(eng::SpriteShape::RoundedRect, from, kLook.picture);
  s.color2 = to;
  s.gradient = eng::SpriteGradient::Vertical;
  s.pattern = pattern;
  s.cornerRadius = 28;
  s.outlineWidth = 4;
  s.outlineColor = Color::Hex(0x0b1118);
  return s;
}

// Boot, hub-bound and battle-bound pictures: drawn scenes (screens/loading_*.svg), these shapes their stand-ins.
eng::SpriteRegistrar pic0("Loading/0", Picture(Color::Hex(0x2c5d8f), Color::Hex(0x8fc7ef), eng::SpritePattern::Dots));
eng::SpriteRegistrar pic1("Loading/1", Picture(Color::Hex(0x3f6e34), Color::Hex(0xb6de8a), eng::SpritePattern::Stripes));
eng::SpriteRegistrar pic2("Loading/2", Picture(Color::Hex(0x7a2e22), Color::Hex(0xf0a35e), eng::SpritePattern::Checker));

void Build(eng::GameObject& root) {
  UiKit::MakeFullScreen(root);
  root.AddComponent<eng::Canvas>();
  eng::Sprite bg = eng::SpriteRegistry::Shape(eng::SpriteShape::Rect, kLook.bottom, {1280, 720});
  bg.color2 = kLook.top;
  bg.gradient = eng::SpriteGradient::Vertical;
  eng::Image& back = UiKit::Picture(root, "Background", {}, {}, std::make_shared<const eng::Sprite>(bg));
  // The element was made with zero size and gets its extent from this stretch; 1280 x 720 is only
  // the sprite's own size.
  back.gameObject().rect.Stretch();

  auto& loading = root.AddComponent<LoadingController>();
  eng::Image& picture = UiKit::Picture(root, "ImageLoading", {0, kLook.pictureY}, kLook.picture,
                                       eng::SpriteRegistry::Find("Loading/0"));
  // The controller holds references to the picture and the bar, so both must exist before they are
  // handed over.
  loading.ImageLoading = eng::Ref<eng::Image>(&picture);
  UiKit::Label(picture.gameObject(), "Title", "DEFENCE HERO", 72, {0, 0}, {760, 100}, Color::White(), true);

  // 832 x 46 around the same centre as the 820 x 34 bar, which leaves a rim of 6 units on each
  // side.
  UiKit::Panel(root, "BarBack", {0, kLook.barY}, kLook.bar + Vec2{12, 12}, kLook.barBack);
  eng::Image& bar = UiKit::Picture(root, "clipBar", {0, kLook.barY}, kLook.bar,
                                   UiKit::Shape(eng::SpriteShape::RoundedRect, kLook.barFill, kLook.bar, 14));
  bar.fillMethod = eng::FillMethod::Horizontal;
  bar.fillOrigin = 0;
  bar.SetFillAmount(0);
  loading.clipBar = eng::Ref<eng::Image>(&bar);
  // Centred at -250 + 50 = -200 and 40 high, the text covers -220 to -180. That fits between the
  // top of BarBack at -227 and the lower edge of the picture at 60 - 200 = -140.
  UiKit::Term(root, "textLoading", "UIText/Loading", 30, {0, kLook.barY + 50}, {400, 40}, Color::Hex(0xd6dee6));
}

eng::TemplateRegistrar reg("UILoading/LoadingScreen", Build);

}  // namespace
}  // namespace loading_screen_template
