// "Main", the home hub: the currencies along the top with the bundle offers (hidden until offered), the hero
// carousel in the middle, the economy screens down both sides, the three upgrade buttons and the big start
// button along the bottom. Overlays open above everything, under pointMid (and the shop under pointMid2).
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DragHeroMain.h"
#include "game/meta/MainController.h"

namespace main_scene {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Layout of the hub, one row per group.
struct Look {
  // Positions and sizes are in canvas units, with y growing upwards. A child placed inside a group
  // counts from that group, not from the screen.
  Vec2 carouselAt{0, 60}, carouselSize{900, 440};
  Vec2 portrait{150, 205};
  Vec2 sideButton{150, 78};
  float leftX = -560, rightX = 560;
  // Rows step down by 95, so buttons 78 high leave a gap of 17. The left column fills all five
  // rows and the right column the first four; another row needs another entry here.
  std::array<float, 5> sideY = {170, 75, -20, -115, -210};
  Vec2 packButton{124, 52};
  // Each offer starts 130 after the last and is 124 wide, which leaves 6 between neighbours:
  // widening packButton past 130 makes them overlap.
  float packY = 318, packX0 = 20, packGap = 130;
  Vec2 upgradeButton{200, 92};
  Vec2 pointBtnAt{-250, -292};
  // Distance between the middles of the three upgrade buttons. With a width of 200 they span 2 *
  // 225 + 200 = 650, inside the 700 given to pointBtn.
  float upgradeGap = 225;
  Vec2 startAt{430, -288}, startSize{330, 112};
};
// A const object may go without an initializer here because the fields carry defaults; a new plain
// field without one stops the build.
const Look kLook;

// The bundle offers by bundle id, and their buttons' colours.
struct Pack {
  // Text key handed to the button as its caption term, not the words the player reads.
  const char* term;
  Color color;
  const char* icon;
};
// The position in this table is the bundle id: the same index names the button, goes to
// OnclickPack and orders hub.btnAllPack. Reordering rows therefore changes which bundle a button
// stands for.
const std::array<Pack, 5> kPacks = {{
    {"UIText/Main_Pack_0", Color::Hex(0x1f8fa8), "UIMain/icon_gem"},            // diamonds
    {"UIText/Main_Pack_1", Color::Hex(0xc8921f), "UIMain/icon_coin"},           // gold
    {"UIText/Main_Pack_2", Color::Hex(0xc0392b), "UIMain/icon_potion_hp"},      // health
    {"UIText/Main_Pack_3", Color::Hex(0x6d4fb0), "UIMain/icon_ally"},           // units
    {"UIText/Main_Pack_4", Color::Hex(0x2f9e44), "UIMain/portrait_hero_2"},     // the third hero
}};

// Every hub button shows its picture beside its caption.
eng::GameObject& Button(eng::GameObject& parent, const std::string& name, const std::string& term, const char* icon,
                        Vec2 at, Vec2 size, Color color, std::function<void()> onClick) {
  // Hands back the object instead of the button, since callers keep it in a Ref, hide it or hang a
  // mark on it.
  return UiKit::IconButton(parent, name, term, icon, at, size, color, std::move(onClick)).gameObject();
}

// The castle courtyard under the heroes' banners.
void BuildBackground(eng::GameObject& root) {
  // Created with no size of its own and then stretched over the canvas. It is the first child made
  // under the root, so what follows comes after it in the child order.
  eng::Image& bg = UiKit::Picture(root, "Sky", {}, {}, eng::SpriteRegistry::Find("World/hub_background"));
  bg.gameObject().rect.Stretch();
  // A picture this large would otherwise take the pointer across the whole screen.
  bg.raycastTarget = false;
}

// Builds the swipe area, a glow and one card per slot of DragHeroMain's allHero, then hands the
// glow and the cards to that component through its fields. The cards all get the same {} position
// here; placing them along the carousel is not done in this function.
void BuildCarousel(eng::GameObject& root) {
  eng::GameObject& area = UiKit::Element(root, "DragHeroMain", kLook.carouselAt, kLook.carouselSize);
  area.AddComponent<eng::Image>().SetColor(Color::Clear());  // catches swipes between the portraits
  auto& drag = area.AddComponent<DragHeroMain>();

  // Reads posHero[0] straight after the component is added, so that table has to hold its values
  // by then and cannot wait for a later start step.
  eng::Image& eff = UiKit::Picture(area, "Eff", drag.posHero[0], {290, 290},
                                   UiKit::Shape(eng::SpriteShape::Circle, Color::Hex(0xfff1a8, 0.45f), {290, 290}));
  eff.raycastTarget = false;
  drag.Eff = eng::Ref<eng::GameObject>(&eff.gameObject());

  // The component's slot count drives the loop. Each index needs a colour in kHeroColors, a
  // skeleton named "SkeletonHero/Sword" plus the index and a matching name term, so adding a slot
  // means adding all three.
  for (size_t h = 0; h < drag.allHero.size(); ++h) {
    Color c = MetaArt::kHeroColors[h];
    // The card uses the hero's colour at 45% strength, so the figure stands out against it: a
    // channel of 0.8 becomes 0.36. Alpha 0.9 lets a little of the background through.
    eng::GameObject& card = UiKit::Panel(area, "Hero" + std::to_string(h), {}, kLook.portrait,
                                         Color{c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 0.9f})
                                .gameObject();
    eng::GameObject& figure = UiKit::Element(card, "Figure", {0, 12}, {124, 160});
    auto& anim = figure.AddComponent<eng::SkeletonAnim>();
    anim.startingAnimation = "idle";
    anim.SetSkeletonData("SkeletonHero/Sword" + std::to_string(h));
    UiKit::Term(card, "Name", "HeroandUnit/Name_Hero2_" + std::to_string(h), 24, {0, -86}, {150, 28}, kPalette.text, true);
    // Slot h must hold the card of hero h, because the index is the only link between the two.
    drag.allHero[h] = eng::Ref<eng::GameObject>(&card);
  }
}

void Build(eng::Scene&) {
  // Runs before the first widget is made, because the pictures and icons below are looked up by
  // name.
  MetaArt::EnsureArt();
  eng::GameObject& root = UiKit::CanvasRoot("MainCanvas");
  BuildBackground(root);
  // Added before the widgets: each Call below binds a button to this component, and its fields are
  // filled as the widgets appear.
  auto& hub = root.AddComponent<MainController>();

  // Currencies and bundle offers along the top.
  hub.textCoin = eng::Ref<eng::Text>(&MetaArt::Counter(root, "textCoin", MetaArt::kIconCoin, {-470, 318},
                                                       "btnAddShopCoin", Call(hub, &MainController::OnclickAddShopCoin)));
  // Counter returns the text that shows the amount, which the hub keeps in order to change it; the
  // add button beside it only needs its handler.
  hub.textGem = eng::Ref<eng::Text>(&MetaArt::Counter(root, "textGem", MetaArt::kIconGem, {-230, 318}, "btnAddShopGem",
                                                      Call(hub, &MainController::OnclickAddShopGem)));
  // Offers run from left to right: id 0 sits at x = 20 and id 4 at 20 + 130 * 4 = 540.
  for (size_t i = 0; i < kPacks.size(); ++i) {
    eng::GameObject& pack = Button(root, "btnAllPack" + std::to_string(i), kPacks[i].term, kPacks[i].icon,
                                   {kLook.packX0 + kLook.packGap * static_cast<float>(i), kLook.packY},
                                   kLook.packButton, kPacks[i].color,
                                   Call(hub, &MainController::OnclickPack, static_cast<int>(i)));
    pack.SetActive(false);  // offered by the hub when it starts
    // Appended in id order, so btnAllPack[i] is the button that calls OnclickPack(i).
    hub.btnAllPack.emplace_back(&pack);
  }

  BuildCarousel(root);

  // Economy screens down the sides.
  auto side = [&](const std::string& name, const std::string& term, const char* icon, float x, size_t row, Color color,
                  std::function<void()> onClick) -> eng::GameObject& {
    // Captures by reference, which is fine while the helper is used only inside Build. The row
    // goes into sideY unchecked, so it must stay within 0 to 4.
    return Button(root, name, term, icon, {x, kLook.sideY[row]}, kLook.sideButton, color, std::move(onClick));
  };
  // Kept in a local because the red mark is made as its child and so moves and hides along with
  // the button.
  eng::GameObject& quest = side("btnQuest", "UIText/Main_Quest", "UIMain/icon_quest", kLook.leftX, 0, Color::Hex(0x8a5a2b),
                                Call(hub, &MainController::OnclickQuest));
  hub.pointRed = eng::Ref<eng::GameObject>(&MetaArt::RedPoint(quest, "pointRed", {66, 30}));
  side("btnEvent", "UIText/Main_Event", "UIMain/icon_event", kLook.leftX, 1, Color::Hex(0xb0413e), Call(hub, &MainController::OnclickEvent));
  // Unlike most side buttons this one is stored in the hub, which gives the controller a handle on
  // the object itself.
  hub.btnGift = eng::Ref<eng::GameObject>(&side("btnGift", "UIText/Main_Gift", "UIMain/icon_gift", kLook.leftX, 2, kPalette.video,
                                                Call(hub, &MainController::OnclickGift)));
  side("btnRate", "UIText/Main_Rate", "UIMain/icon_star_on", kLook.leftX, 3, Color::Hex(0x3e6db0), Call(hub, &MainController::OnclickRate));
  side("btnGiftCode", "UIText/Main_GiftCode", "UIMain/icon_giftcode", kLook.leftX, 4, Color::Hex(0x4566d6),
       Call(hub, &MainController::OnclickGiftCode));
  side("btnShop", "UIText/Main_Shop", "UIMain/icon_shop", kLook.rightX, 0, Color::Hex(0x1f8fa8), Call(hub, &MainController::OnclickShop));
  side("btnShopPiece", "UIText/Main_ShopPiece", "UIMain/icon_piece_shop", kLook.rightX, 1, Color::Hex(0x5c6b7a),
       Call(hub, &MainController::OnclickShopPiece));
  side("btnPet", "UIText/Main_Pet", "UIMain/icon_pet", kLook.rightX, 2, Color::Hex(0x7bbf4e), Call(hub, &MainController::OnclickPet));
  side("btnSetting", "UIText/Main_Setting", "UIMain/icon_settings", kLook.rightX, 3, Color::Hex(0x4a5a6b),
       Call(hub, &MainController::OnclickSetting));

  // Upgrade buttons and the way into the map along the bottom.
  eng::GameObject& pointBtn = UiKit::Element(root, "pointBtn", kLook.pointBtnAt, {700, 110});
  // The three upgrade buttons are children of this group, so moving or hiding it affects them
  // together.
  hub.pointBtn = eng::Ref<eng::GameObject>(&pointBtn);
  hub.btnHero = eng::Ref<eng::GameObject>(&Button(pointBtn, "btnHero", "UIText/Main_Hero", "UIMain/icon_hero", {-kLook.upgradeGap, 0},
                                                  kLook.upgradeButton, MetaArt::kHeroColors[0],
                                                  Call(hub, &MainController::OnclickHero)));
  hub.btnWp = eng::Ref<eng::GameObject>(&Button(pointBtn, "btnWp", "UIText/Main_Weapon", "UIMain/icon_weapon", {0, 0}, kLook.upgradeButton,
                                                Color::Hex(0x6c7a89), Call(hub, &MainController::OnclickWeapon)));
  hub.btnUnit = eng::Ref<eng::GameObject>(&Button(pointBtn, "btnUnit", "UIText/Main_Skill", "UIMain/icon_skill", {kLook.upgradeGap, 0},
                                                  kLook.upgradeButton, MetaArt::kHeroColors[3],
                                                  Call(hub, &MainController::OnclickSkill)));
  // Parented to the root and not to pointBtn, so the start button stays put when the upgrade group
  // is moved or hidden.
  hub.btnStart = eng::Ref<eng::GameObject>(&Button(root, "btnStart", "UIText/Main_Play", "UIMain/icon_play", kLook.startAt, kLook.startSize,
                                                   kPalette.play, Call(hub, &MainController::OnclickStart)));

  // Overlay anchors, above everything else.
  eng::GameObject& pointMid = UiKit::Element(root, "pointMid", {}, {});
  // Stretched over the canvas, so overlays placed under it are laid out against the full screen.
  pointMid.rect.Stretch();
  hub.pointMid = eng::Ref<eng::GameObject>(&pointMid);
  eng::GameObject& pointMid2 = UiKit::Element(root, "pointMid2", {}, {});
  pointMid2.rect.Stretch();
  // Made after pointMid, and both after the buttons. Keep new hub widgets above these two blocks,
  // or they come later in the child order than the overlays.
  hub.pointMid2 = eng::Ref<eng::GameObject>(&pointMid2);
}

// Ties the scene name to Build; loading code refers to the scene by this exact string.
eng::SceneRegistrar reg("Main", Build);

}  // namespace
}  // namespace main_scene
