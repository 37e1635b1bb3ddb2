// "Menu", the title screen: the game's name, the four heroes and the start button. A run with the test aids
// on (--test-game) also carries the test fixture and the test panel in the top-left corner.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/MenuController.h"
#include "game/core/QuestionTest.h"
#include "game/core/TestGame.h"
#include "platform/Device.h"

namespace menu_scene {
namespace {

using eng::Color;
using eng::Vec2;

// Looks of the title screen.
struct Look {
  Color title = Color::Hex(0xffe27a);
  Vec2 hero{130, 180};
  float heroY = -40;
  // Distance between portrait middles; with portraits 130 wide it leaves 60 between them.
  float heroGap = 190;
  Color start = Color::Hex(0xe0561f);
  Vec2 startSize{360, 90};
  float startY = -250;
};
// Compiles without an initializer because the fields have defaults, so a new field needs one too.
const Look kLook;
const std::array<Color, 4> kHeroColors = {Color::Hex(0x3d7dd8), Color::Hex(0xd8453d), Color::Hex(0x49a94a),
                                          Color::Hex(0x9b59b6)};

// Lays out a two-way switch and a Go button, and fills the QuestionTest fields with the boxes and
// the tick. The component holds the switch's logic; this function only supplies the objects and
// forwards the clicks.
void BuildTestPanel(eng::GameObject& root) {
  eng::GameObject& panel = UiKit::Panel(root, "QuestionTest", {-470, 270}, {300, 150}, Color::Hex(0x1d2733, 0.9f))
                               .gameObject();
  auto& test = panel.AddComponent<QuestionTest>();
  UiKit::Label(panel, "Caption", "Test game", 26, {0, 45}, {260, 34}, Color::White(), true);
  for (int i = 0; i < 2; ++i) {
    // Box 0 ("off") lands at x = -90 and box 1 ("on") at -90 + 80 = -10. The loop index is also
    // the slot in posBox, so the order carries the meaning.
    eng::GameObject& box = UiKit::Picture(panel, "posBox" + std::to_string(i), {-90.f + 80.f * i, -10}, {48, 48},
                                          UiKit::Shape(eng::SpriteShape::Rect, Color::Hex(0xe8eef4), {48, 48}, 0, 3))
                               .gameObject();
    UiKit::Label(box, "Label", i == 0 ? "off" : "on", 18, {0, -36}, {60, 24}, Color::White());
    test.posBox[static_cast<size_t>(i)] = eng::Ref<eng::GameObject>(&box);
  }
  eng::Image& tick = UiKit::Picture(panel, "tick", {}, {34, 34},
                                    UiKit::Shape(eng::SpriteShape::Diamond, Color::Hex(0x2f9e44), {34, 34}));
  // The tick must not take the pointer, or a click on it would miss the switch.
  tick.raycastTarget = false;
  test.tick = eng::Ref<eng::GameObject>(&tick.gameObject());

  // The handlers hold a Ref and check it on each click, so a click after the component is gone
  // does nothing.
  eng::Ref<QuestionTest> ref(&test);
  // One invisible button lies over both boxes: it is 190 wide around x = -50, while the boxes
  // reach from -114 to 14. A click on either box therefore makes the same call, with no word of
  // which box was hit.
  UiKit::Button(panel, "btnTestCheck", "", {-50, -10}, {190, 60}, Color::Clear(), [ref] {
    if (QuestionTest* q = ref.Get()) q->OnclickCheckBox();
  });
  eng::Button& start = UiKit::Button(panel, "btnTestStart", "", {100, -10}, {80, 48}, Color::Hex(0x2f7fd1), [ref] {
    if (QuestionTest* q = ref.Get()) q->OnclickStart();
  });
  UiKit::Label(start.gameObject(), "Label", "Go", 22, {}, {70, 40}, Color::White(), true);
}

void Build(eng::Scene&) {
  eng::GameObject& root = UiKit::CanvasRoot("MenuCanvas");
  // The land between the keep and the monster lair, behind the title and the heroes.
  eng::Image& land = UiKit::Picture(root, "Sky", {}, {}, eng::SpriteRegistry::Find("World/title_background"));
  land.gameObject().rect.Stretch();
  land.raycastTarget = false;

  // Added before the portraits and the start button, because its fields are filled as they are
  // made.
  auto& menu = root.AddComponent<MenuController>();
  // The title comes from the device layer, so this scene holds no copy of the game's name.
  UiKit::Label(root, "Title", Device::Get().DisplayName(), 96, {0, 230}, {1100, 120}, kLook.title, true);
  for (size_t h = 0; h < kHeroColors.size(); ++h) {
    // Centres four portraits around zero: (0 - 1.5) * 190 = -285, then -95, 95 and 285. The 1.5 is
    // half of 4 - 1 and has to change with the number of heroes.
    float x = (static_cast<float>(h) - 1.5f) * kLook.heroGap;
    // Object names count from 1 but art names from 0, so "Hero1" shows portrait_hero_0.
    eng::Image& hero = UiKit::Picture(root, "Hero" + std::to_string(h + 1), {x, kLook.heroY}, kLook.hero,
                                      eng::SpriteRegistry::Find("UIMain/portrait_hero_" + std::to_string(h)));
    hero.raycastTarget = false;
    // Appended from left to right, so allHero[0] is the leftmost portrait.
    menu.allHero.emplace_back(&hero.gameObject());
  }
  eng::Ref<MenuController> ref(&menu);
  eng::Button& start = UiKit::Button(root, "btnStart", "UIText/Menu_Start", {0, kLook.startY}, kLook.startSize,
                                     kLook.start, [ref] {
                                       // Checked on each click, since the button holds the handler
                                       // and the menu component may already be gone.
                                       if (MenuController* m = ref.Get()) m->OnclickStart();
                                     });
  menu.btnStart = eng::Ref<eng::GameObject>(&start.gameObject());

  if (TestGame::TestAidsEnabled()) {
    root.AddComponent<TestGame>();  // after the menu, so its language wins over the device's
    BuildTestPanel(root);
  }
}

eng::SceneRegistrar reg("Menu", Build);

}  // namespace
}  // namespace menu_scene
