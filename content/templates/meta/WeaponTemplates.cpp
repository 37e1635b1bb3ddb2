// The weapon screen ("UIMain/systemWeapon"): the tabs and weapon buttons on the left, the hero wearing the
// weapon on show in the middle, its level, attack and the buy / unlock / equip buttons on the right.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "content/templates/meta/UpgradeFeedback.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/UpgradeSuccess.h"
#include "game/meta/SystemWeapon.h"

namespace weapon_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Sizes and places of the weapon screen (canvas units, from the board's centre).
struct Look {
  Vec2 board{1060, 560};
  float topY = 236;
  Vec2 tab{190, 56};
  // Tabs are 190 wide and their centres 200 apart, which leaves 10 between them.
  std::array<float, 2> tabX = {-420, -220};
  float tabY = 160;
  Vec2 listAt{-320, -30}, list{420, 310};
  Vec2 weaponButton{118, 118};
  // Three places in the upper row and two centred below, measured from the centre of the page. One
  // page can hold five weapons without overlap, so SystemWeapon::kSwords may not exceed 5.
  std::array<Vec2, 5> slot = {{{-135, 75}, {0, 75}, {135, 75}, {-68, -70}, {68, -70}}};
  Vec2 standAt{60, -25}, stand{260, 400};
  float infoX = 355;
  Vec2 bar{280, 24};
  Vec2 upgrade{280, 92};
  Vec2 unlock{280, 76};
  float unlockY = -165;
};
const Look kLook;

// Same order as the pages: 0 swords, 1 guns. The tab's index is also what OnclickBtnAll receives.
const std::array<const char*, 2> kTabTerms = {"UIText/Weapon_TabSword", "UIText/Weapon_TabGun"};

eng::GameObject& Go(eng::Button& b) { return b.gameObject(); }

// Works in two passes: first the tabs and their pages, then the weapons, which are parented to
// those pages. The passes can't be swapped, because the second dereferences the entries the first
// adds to SwordAndGun.
void BuildList(eng::GameObject& board, SystemWeapon& screen) {
  for (int t = 0; t < 2; ++t) {
    const size_t i = static_cast<size_t>(t);
    screen.btnTab.emplace_back(&Go(UiKit::Button(board, "btnTab" + std::to_string(t), kTabTerms[i],
                                                 {kLook.tabX[i], kLook.tabY}, kLook.tab, Color::Hex(0xd9952b),
                                                 Call(screen, &SystemWeapon::OnclickBtnAll, t))));
    // Both pages occupy the same place and neither is hidden here, so the screen has to decide
    // which one shows.
    eng::GameObject& page = UiKit::Panel(board, t == 0 ? "Swords" : "Guns", kLook.listAt, kLook.list, kPalette.panelLight)
                                .gameObject();
    screen.SwordAndGun.emplace_back(&page);
  }
  // Sized up front so that each weapon's references can be stored at its own index, the same
  // number its click passes to OnclickWeapon.
  screen.allbtn.resize(SystemWeapon::kWeapons);
  screen.LockWeapon.resize(SystemWeapon::kWeapons);
  for (int w = 0; w < SystemWeapon::kWeapons; ++w) {
    // Weapon numbers run on across both pages: those below kSwords are swords, the rest guns.
    eng::GameObject& page = *screen.SwordAndGun[w < SystemWeapon::kSwords ? 0 : 1];
    // The remainder restarts the places for the guns. If kSwords is 5, weapon 7 takes place 2, at
    // (135, 75) on the gun page. More guns than swords would wrap round and land on places already
    // taken.
    const Vec2 at = kLook.slot[static_cast<size_t>(w % SystemWeapon::kSwords)];
    eng::Button& b = UiKit::Button(page, "allbtn" + std::to_string(w), "", at, kLook.weaponButton, kPalette.row,
                                   Call(screen, &SystemWeapon::OnclickWeapon, w));
    eng::Image& icon = UiKit::Picture(Go(b), "Icon", {}, kLook.weaponButton - Vec2{14, 14},
                                      eng::SpriteRegistry::Find("IconPiece/icon_weapon_" + std::to_string(w)));
    // Icon, lock and tag all ignore raycasts, so a tap anywhere on them reaches the button, even
    // while the weapon is locked.
    icon.raycastTarget = false;
    screen.allbtn[static_cast<size_t>(w)] = eng::Ref<eng::GameObject>(&Go(b));
    // Locked: the weapon still shows through, dimmed, with a tag along its foot.
    const Vec2 inner = kLook.weaponButton - Vec2{14, 14};
    eng::Image& lock = UiKit::Picture(Go(b), "LockWeapon" + std::to_string(w), {}, inner,
                                      UiKit::Shape(eng::SpriteShape::RoundedRect, Color::Hex(0x0b0f14, 0.55f), inner, 16));
    lock.raycastTarget = false;
    // The icon area is 104 high, so the tag sits at -52 + 15 = -37 and its 30 units of height end
    // exactly at the lower edge.
    eng::Image& tag = UiKit::Picture(lock.gameObject(), "Tag", {0, -inner.y / 2 + 15}, {inner.x, 30},
                                     UiKit::Shape(eng::SpriteShape::RoundedRect, Color::Hex(0x0b0f14, 0.9f), {inner.x, 30}, 8));
    tag.raycastTarget = false;
    UiKit::Label(tag.gameObject(), "Label", "LOCK", 20, {}, {inner.x - 10, 26}, Color::Hex(0xffd23f), true);
    // The tag and its label are children of the lock, so switching this one object shows or hides
    // the whole locked look.
    screen.LockWeapon[static_cast<size_t>(w)] = eng::Ref<eng::GameObject>(&lock.gameObject());
  }
  // Belongs to the board and not to a page, so hiding a page does not hide the frame. It also
  // means a weapon's page offset has to be taken into account when the frame is placed. At 128 by
  // 128 it leaves a rim of 5 around a button.
  screen.Select = eng::Ref<eng::GameObject>(&MetaArt::SelectFrame(board, "Select", kLook.weaponButton + Vec2{10, 10}, 7,
                                                                   kPalette.title));
}

// The figure's box reaches down to y -110 on the stand and the name's box begins at -145, so the
// two do not overlap.
void BuildPreview(eng::GameObject& board, SystemWeapon& screen) {
  eng::GameObject& stand = UiKit::Panel(board, "HeroStand", kLook.standAt, kLook.stand, kPalette.panelLight).gameObject();
  eng::GameObject& figure = UiKit::Element(stand, "skeletonHero", {0, 30}, {220, 280});
  screen.skeletonHero = eng::Ref<eng::SkeletonAnim>(&figure.AddComponent<eng::SkeletonAnim>());
  screen.textName = eng::Ref<eng::Text>(&UiKit::Label(stand, "textName", "", 28, {0, -165}, {240, 40}, kPalette.title, true));
}

// Builds the right-hand column from top to bottom, centred on infoX: level, attack and its bar,
// the upgrade button, then the place shared by unlock and equip. Texts and icons start empty, and
// the screen reaches them through the references stored here.
void BuildInfo(eng::GameObject& board, SystemWeapon& screen) {
  const float x = kLook.infoX;
  screen.textLevel = eng::Ref<eng::Text>(&UiKit::Label(board, "textLevel", "", 34, {x, 140}, {300, 48}, kPalette.text, true));
  UiKit::Term(board, "AttackLabel", "UIText/Weapon_Attack", 24, {x - 70, 88}, {150, 34}, kPalette.dim, true)
      .SetAlignment(eng::TextAlign::Left);
  screen.textAttack = eng::Ref<eng::Text>(&UiKit::Label(board, "textAttack", "", 30, {x + 70, 88}, {150, 40}, kPalette.gold, true));
  eng::Image& back = UiKit::Picture(board, "BarBack", {x, 50}, kLook.bar,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.barBack, kLook.bar, 10));
  back.raycastTarget = false;
  eng::Image& fill = UiKit::Picture(back.gameObject(), "clipStat", {}, kLook.bar,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.bar, kLook.bar, 10));
  // The fill has the same size as its back and lies on its centre, so a full bar covers it exactly
  // and a partial one uncovers it from one side.
  fill.fillMethod = eng::FillMethod::Horizontal;
  fill.raycastTarget = false;
  screen.clipStat = eng::Ref<eng::Image>(&fill);

  // Upgrade (or unlock with diamonds): caption on top, the price below it.
  eng::Button& upgrade = UiKit::Button(board, "btnUpgrade", "", {x, -50}, kLook.upgrade, kPalette.claim,
                                       Call(screen, &SystemWeapon::OnclickUpgradeWeapon));
  screen.btnUpgrade = eng::Ref<eng::GameObject>(&Go(upgrade));
  screen.textUpgrade = eng::Ref<eng::Text>(&UiKit::Label(Go(upgrade), "textUpgrade", "", 30, {0, 18}, {250, 38}, Color::White(), true));
  // Left without a sprite because the currency can vary: spritePrice below offers the coin at
  // index 0 and the gem at index 1.
  eng::Image& price = UiKit::Picture(Go(upgrade), "ImgPrice", {-45, -20}, {34, 34}, nullptr);
  price.raycastTarget = false;
  screen.ImgPrice = eng::Ref<eng::Image>(&price);
  screen.textPrice = eng::Ref<eng::Text>(&UiKit::Label(Go(upgrade), "textPrice", "", 26, {25, -20}, {120, 34}, Color::White(), true));
  screen.spritePrice = {eng::SpriteRegistry::Find(MetaArt::kIconCoin), eng::SpriteRegistry::Find(MetaArt::kIconGem)};

  // Unlock with pieces (its home is pointBtnAll) and equip share one place: a weapon shows one or the other.
  eng::GameObject& home = UiKit::Element(board, "pointBtnAll", {x, kLook.unlockY}, kLook.unlock);
  // An object without a picture that marks the button's resting place, so the screen can find that
  // place again if the button is moved.
  screen.pointBtnAll = eng::Ref<eng::GameObject>(&home);
  // Zero offset from its home, which puts it at (355, -165) on the board, the same spot btnPick
  // gets directly.
  eng::Button& unlock = UiKit::Button(home, "btnUnlock", "", {}, kLook.unlock, kPalette.nav,
                                      Call(screen, &SystemWeapon::OnclickUnlock));
  screen.btnUnlock = eng::Ref<eng::GameObject>(&Go(unlock));
  UiKit::Term(Go(unlock), "Label", "UIText/Main_Button_Unlock", 26, {-55, 0}, {140, 36}, Color::White(), true);
  // The piece icon takes its natural size; shown at half that beside the count.
  eng::Image& piece = UiKit::Picture(Go(unlock), "IconWeapon", {45, 0}, {110, 110}, nullptr);
  piece.raycastTarget = false;
  // Scales the object rather than its rect, so the reduction still holds after a new sprite resets
  // the size. The 110 units given above show as 55.
  piece.gameObject().transform.SetLocalScale(0.5f);
  screen.IconWeapon = eng::Ref<eng::Image>(&piece);
  screen.textPiece = eng::Ref<eng::Text>(&UiKit::Label(Go(unlock), "textPiece", "", 24, {105, 0}, {64, 34}, Color::White(), true));
  // A child of the board, not of pointBtnAll, so hiding or moving the unlock button leaves it
  // alone. Both start visible here; the screen has to switch one of them off.
  screen.btnPick = eng::Ref<eng::GameObject>(&Go(UiKit::Button(board, "btnPick", "UIText/Weapon_Pick", {x, kLook.unlockY},
                                                               kLook.unlock, kPalette.play,
                                                               Call(screen, &SystemWeapon::OnclickPick))));
}

// Adds the component before the widgets, since the clicks bind to it, and the board before the
// three builders, which parent their parts to it.
void BuildScreen(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& screen = root.AddComponent<SystemWeapon>();
  // Starts away from the centre, at kGoneX; the screen holds this reference and can bring in the
  // board with all its children at once.
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemWeapon::kGoneX, 0}, kLook.board, kPalette.panel).gameObject();
  screen.board = eng::Ref<eng::GameObject>(&board);

  UiKit::Term(board, "Title", "UIText/Weapon_Title", 44, {-380, kLook.topY}, {260, 56}, kPalette.title, true);
  // Counter returns the amount's text, which is all the screen keeps; the add button beside it
  // needs no reference because its click is already bound.
  screen.textCoin = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textCoin", MetaArt::kIconCoin, {60, kLook.topY},
                                                          "btnAddShopCoin", Call(screen, &SystemWeapon::OnclickAddShopCoin)));
  screen.textGem = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textGem", MetaArt::kIconGem, {300, kLook.topY},
                                                         "btnAddShopGem", Call(screen, &SystemWeapon::OnclickAddShopGem)));
  screen.btnClose = eng::Ref<eng::GameObject>(&Go(MetaArt::GlyphButton(board, "btnClose", "X", {475, kLook.topY}, {60, 60},
                                                                        kPalette.close, Call(screen, &SystemWeapon::OnclickClose))));
  BuildList(board, screen);
  BuildPreview(board, screen);
  BuildInfo(board, screen);
  // The feedback of an unlock or a level shows over the hero.
  screen._upgradeSuccess = eng::Ref<UpgradeSuccess>(&UpgradeFeedback::Add(board, kLook.standAt + Vec2{0, 60}));
}

// Registers BuildScreen under this name during static initialisation, so the screen can be created
// by name alone.
eng::TemplateRegistrar screenReg("UIMain/systemWeapon", BuildScreen);

}  // namespace
}  // namespace weapon_templates
