// The four battle outcome overlays: "UIGamePlay/systemWin", "systemLose", "systemPause" and
// "systemWatchAdsGamePlay". Each is a full-screen layer (its backdrop holds the battle's touches) with a
// panel in the middle; the battle driver places it under its pointMid.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/OverlaySlide.h"
#include "game/battle/SystemLoseController.h"
#include "game/battle/SystemPauseController.h"
#include "game/battle/SystemWatchAdsGamePlay.h"
#include "game/battle/SystemWinController.h"
#include "game/services/AdsFullController.h"

namespace outcome_templates {
namespace {

using eng::Color;
using eng::Vec2;

// Looks of the outcome family, one row per element kind.
struct Look {
  Color backdrop = Color::Hex(0x05080c, 0.72f);   // dims the battle behind
  Color panel = Color::Hex(0x243447);
  Color title = Color::Hex(0xffd23f);             // gold headline
  Color headline = Color::Hex(0xfff3c4);          // the win headline, bright over its burst of light
  Color defeat = Color::Hex(0xff6b5e);            // red headline of the lose screen
  Color text = Color::Hex(0xe8eef4);
  Color home = Color::Hex(0x6c7a89);
  Color replay = Color::Hex(0x2f7fd1);
  Color next = Color::Hex(0x2f9e44);
  Color video = Color::Hex(0xe07a1f);             // every "watch a video" button
  Color gem = Color::Hex(0x28c4e0);
  Color gold = Color::Hex(0xf2b233);
  Color light = Color::Hex(0xffffff, 0.8f);      // the burst behind the win headline
  Vec2 navButton{190, 70};
  Vec2 offerButton{150, 56};
  float titleFont = 56;
  float bodyFont = 30;
};
// Built at program start, ahead of the registrars at the end of the file because objects in one
// file are initialised in order of definition. The builders below read it and never change it.
const Look kLook;

// Hero pictures by hero id, shared by the win and lose screens.
std::vector<eng::SpriteRef> HeroSprites() {
  std::vector<eng::SpriteRef> out;
  // The position in the list is the hero id, so the result of every lookup is pushed, whatever it
  // is. Skipping one would shift the portraits of the heroes after it.
  for (size_t h = 0; h < 4; ++h)
    out.push_back(eng::SpriteRegistry::Find("UIMain/portrait_hero_" + std::to_string(h)));
  return out;
}

// Piece icons for the win screen's piece box, unless the hero, weapon and pet screens brought their own.
void EnsurePieceIcons() {
  for (int p = 0; p < 19; ++p) {
    std::string path = SystemWinController::PieceIcon(p);
    // A picture that is already registered under the path is kept. Building the win screen a
    // second time therefore registers nothing new.
    if (!eng::SpriteRegistry::Has(path)) eng::SpriteRegistry::Register(path, MetaArt::PieceStandIn(p));
  }
}

// Has to run before a builder adds anything else. The backdrop becomes the root's first child, and
// siblings added later are drawn over it.
eng::GameObject& Layer(eng::GameObject& root) {
  UiKit::MakeFullScreen(root);
  eng::GameObject& dim = UiKit::Element(root, "Backdrop", {}, {});
  dim.rect.Stretch();
  dim.AddComponent<eng::Image>().SetColor(kLook.backdrop);
  return root;
}

// The part of an overlay that slides in (and out) over the backdrop.
void Slide(eng::GameObject& root, eng::GameObject& board) { root.AddComponent<OverlaySlide>().board = board; }

// Wraps a controller's handler without arguments as a button callback. The win, lose, pause and
// booster screens all wire their buttons through it.
template <class C>
std::function<void()> Call(C& screen, void (C::*handler)()) {
  // The lambda copies this reference and the handler by value, as it outlives this call. Each
  // click asks the reference for the controller again and does nothing if it gets null.
  eng::Ref<C> ref(&screen);
  return [ref, handler] {
    if (C* c = ref.Get()) (c->*handler)();
  };
}

// ---- win ----

void BuildWin(eng::GameObject& root) {
  EnsurePieceIcons();
  Layer(root);
  root.AddComponent<AdsFullController>();
  // The controller is added before the parts it refers to exist, and its fields are filled one by
  // one below. Code that runs inside AddComponent would still see them unset.
  auto& win = root.AddComponent<SystemWinController>();
  // Everything but the backdrop slides in together.
  eng::GameObject& board = UiKit::Element(root, "board", {}, {});
  board.rect.Stretch();
  Slide(root, board);

  // The headline and the stars sit above the panel, on a turning burst of light.
  eng::GameObject& light = UiKit::Element(board, "lightAfter", {0, 215}, {440, 440});
  // The rays are decoration and take no touches. The controller is handed the parent "lightAfter"
  // rather than this picture, so whatever it does to the parent carries the rays along.
  UiKit::Picture(light, "Rays", {}, {440, 440}, eng::SpriteRegistry::Find("UIWin/light_rays"), kLook.light)
      .raycastTarget = false;
  win.lightAfter = eng::Ref<eng::GameObject>(&light);
  UiKit::Term(board, "Title", "UIText/GamePlay_Victory", kLook.titleFont + 8, {0, 300}, {640, 80}, kLook.headline,
              true);
  // Left, middle, right, with the middle star 18 higher. The stars are 96 wide and 120 apart,
  // which leaves 24 between them, so no star covers its neighbour's slot.
  const std::array<Vec2, 3> starAt = {Vec2{-120, 190}, Vec2{0, 208}, Vec2{120, 190}};
  for (size_t i = 0; i < 3; ++i) {
    // Grey slots show how many stars there were to win; the gold ones pop in over them.
    UiKit::Picture(board, "StarSlot" + std::to_string(i), starAt[i], {96, 96},
                   eng::SpriteRegistry::Find(MetaArt::kStarOff));
    eng::Image& star = UiKit::Picture(board, "Star" + std::to_string(i), starAt[i], {96, 96},
                                      eng::SpriteRegistry::Find(MetaArt::kStarOn));
    // Hidden by scale, not by switching the object off: the star stays active and shows as soon as
    // its scale is raised from zero.
    star.gameObject().transform.SetLocalScale(0);
    // Index 0 is the left star and 2 the right one, in the order of starAt.
    win.StarsAll[i] = eng::Ref<eng::GameObject>(&star.gameObject());
  }

  // Spans y from -330 to 110, since it is 440 high around -110. The outer stars end at 190 - 48 =
  // 142, clear of its top edge. The light reaches down to 215 - 220 = -5, and its lower part
  // disappears behind the panel because the panel is added later.
  eng::GameObject& panel = UiKit::Panel(board, "Panel", {0, -110}, {840, 440}, kLook.panel).gameObject();
  win.textStage = eng::Ref<eng::Text>(&UiKit::Label(panel, "textStage", "", kLook.bodyFont + 4, {0, 175},
                                                    {400, 44}, kLook.text, true));
  // Starts without a sprite; the portraits are handed over beside it, indexed by hero id.
  win.ImageHero = eng::Ref<eng::Image>(&UiKit::Picture(panel, "ImageHero", {-300, 30}, {150, 200}, nullptr));
  win.spriteHero = HeroSprites();

  // The coin and gem rows share their columns: icon from x -147 to -93, amount from -90 to 80,
  // button from 85 to 235. The piece box starts at 250, so a wider button or amount would run into
  // its neighbour. The rows are 70 apart and the buttons 56 high.
  UiKit::Picture(panel, "IconCoin", {-120, 75}, {54, 54},
                 eng::SpriteRegistry::Find("UIMain/icon_coin"));
  win.textBonusCoin = eng::Ref<eng::Text>(&UiKit::Label(panel, "textBonusCoin", "", 34, {-5, 75}, {170, 50},
                                                        kLook.gold, true));
  win.btnWatchGoldX3 = eng::Ref<eng::GameObject>(
      &UiKit::Button(panel, "btnWatchGoldX3", "UIText/Button_WatchX3", {160, 75}, kLook.offerButton, kLook.video,
                     Call(win, &SystemWinController::OnclickWatchVideoDoubleBonusGoldX3))
           .gameObject());
  UiKit::Picture(panel, "IconGem", {-120, 5}, {54, 54},
                 eng::SpriteRegistry::Find("UIMain/icon_gem"));
  win.textBonusGem = eng::Ref<eng::Text>(&UiKit::Label(panel, "textBonusGem", "", 34, {-5, 5}, {170, 50},
                                                       kLook.gem, true));
  win.btnWatchGemX3 = eng::Ref<eng::GameObject>(
      &UiKit::Button(panel, "btnWatchGemX3", "UIText/Button_WatchX3", {160, 5}, kLook.offerButton, kLook.video,
                     Call(win, &SystemWinController::OnclickWatchVideoDoubleBonusGemX3))
           .gameObject());

  // The caption, picture and number are children of this box, so hiding the one object kept in
  // BonusStage hides them all.
  eng::GameObject& bonus = UiKit::Panel(panel, "BonusStage", {320, 40}, {140, 170}, Color::Hex(0x31465c))
                               .gameObject();
  UiKit::Term(bonus, "Caption", "UIText/GamePlay_Piece", 22, {0, 62}, {130, 30}, kLook.text);
  win.ImageBonus = eng::Ref<eng::Image>(&UiKit::Picture(bonus, "ImageBonus", {0, -10}, {110, 110}, nullptr));
  win.TextNumberBonus = eng::Ref<eng::Text>(&UiKit::Label(bonus, "TextNumberBonus", "", 24, {0, -70}, {120, 30},
                                                          kLook.text));
  win.BonusStage = eng::Ref<eng::GameObject>(&bonus);

  // The three buttons are 190 wide at a spacing of 230, which leaves gaps of 40 and ends at x 325
  // inside the panel's half width of 420. Their objects are kept in the controller, unlike those
  // on the lose screen, which are only wired to their handlers.
  win.btnHome = eng::Ref<eng::GameObject>(&UiKit::Button(panel, "btnHome", "UIText/Button_Home", {-230, -150},
                                                         kLook.navButton, kLook.home,
                                                         Call(win, &SystemWinController::OnclickHome))
                                               .gameObject());
  win.btnReplay = eng::Ref<eng::GameObject>(&UiKit::Button(panel, "btnReplay", "UIText/Button_Replay", {0, -150},
                                                           kLook.navButton, kLook.replay,
                                                           Call(win, &SystemWinController::OnclickReplay))
                                                 .gameObject());
  win.btnNext = eng::Ref<eng::GameObject>(&UiKit::Button(panel, "btnNext", "UIText/Button_Next", {230, -150},
                                                         kLook.navButton, kLook.next,
                                                         Call(win, &SystemWinController::OnclickNext))
                                               .gameObject());
}

// ---- lose ----

void BuildLose(eng::GameObject& root) {
  Layer(root);
  root.AddComponent<AdsFullController>();
  auto& lose = root.AddComponent<SystemLoseController>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {0, 0}, {780, 520}, kLook.panel).gameObject();
  // Nothing but the backdrop lies outside the panel here, so the panel itself is what slides. The
  // win screen needs a separate board because its headline and stars sit above the panel.
  Slide(root, panel);
  UiKit::Term(panel, "Title", "UIText/GamePlay_Defeat", kLook.titleFont, {0, 205}, {600, 70}, kLook.defeat, true);
  lose.textStage = eng::Ref<eng::Text>(&UiKit::Label(panel, "textStage", "", kLook.bodyFont, {0, 155}, {400, 36},
                                                     kLook.text));
  eng::Text& reason = UiKit::Label(panel, "textReason", "", kLook.bodyFont, {0, 112}, {700, 40}, kLook.title, true);
  reason.layout.bestFit = true;  // the longest lines are the Thai and Vietnamese ones
  lose.textReason = eng::Ref<eng::Text>(&reason);
  lose.ImageHero = eng::Ref<eng::Image>(&UiKit::Picture(panel, "ImageHero", {-240, -20}, {150, 200}, nullptr));
  lose.spriteHero = HeroSprites();
  UiKit::Term(panel, "Tip", "UIText/GamePlay_LoseTip", 26, {110, 57}, {460, 40}, kLook.text);

  // Call only accepts handlers without arguments, and OnclickBtnUpgradePower takes one. The same
  // guarded reference is therefore set up by hand.
  eng::Ref<SystemLoseController> ref(&lose);
  // The outer lambda fixes the argument and returns the callback that the button runs. Here
  // upgrade(0) makes the hero button's callback and upgrade(1) the weapon button's.
  auto upgrade = [ref](int idUp) {
    return [ref, idUp] {
      if (SystemLoseController* l = ref.Get()) l->OnclickBtnUpgradePower(idUp);
    };
  };
  UiKit::Button(panel, "btnUpgradeHero", "UIText/GamePlay_UpgradeHero", {110, -8}, {300, 64}, kLook.video,
                upgrade(0));
  UiKit::Button(panel, "btnUpgradeWeapon", "UIText/GamePlay_UpgradeWeapon", {110, -85}, {300, 64}, kLook.video,
                upgrade(1));
  UiKit::Button(panel, "btnHome", "UIText/Button_Home", {-150, -190}, kLook.navButton, kLook.home,
                Call(lose, &SystemLoseController::OnclickHome));
  UiKit::Button(panel, "btnReplay", "UIText/Button_Replay", {150, -190}, kLook.navButton, kLook.replay,
                Call(lose, &SystemLoseController::OnclickReplay));
}

// ---- pause ----

void BuildPause(eng::GameObject& root) {
  Layer(root);
  // This controller is handed no parts of the panel: the builder only connects its three handlers
  // to buttons, and the panel's texts are fixed terms.
  auto& pause = root.AddComponent<SystemPauseController>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {0, 0}, {520, 430}, kLook.panel).gameObject();
  Slide(root, panel);
  UiKit::Term(panel, "Title", "UIText/GamePlay_Pause", kLook.titleFont, {0, 150}, {440, 70}, kLook.title, true);
  // Shared by the three stacked buttons. They are 90 apart and 72 high, which leaves gaps of 18.
  // The lowest ends at -166, above the panel's edge at -215.
  Vec2 wide{300, 72};
  UiKit::Button(panel, "btnContinue", "UIText/Button_Continue", {0, 50}, wide, kLook.next,
                Call(pause, &SystemPauseController::OnclickContinue));
  UiKit::Button(panel, "btnReplay", "UIText/Button_Replay", {0, -40}, wide, kLook.replay,
                Call(pause, &SystemPauseController::OnclickReplay));
  UiKit::Button(panel, "btnHome", "UIText/Button_Home", {0, -130}, wide, kLook.home,
                Call(pause, &SystemPauseController::OnclickHome));
}

// ---- booster offer ----

std::vector<eng::SpriteRef> BoosterSprites() {
  // Swords 2-5, guns 2-5 (their piece pictures), then the two potions.
  std::vector<eng::SpriteRef> out;
  // Entries 0-3 take piece icons 1-4 and entries 4-7 take icons 6-9, so icons 0 and 5 are left
  // out. For example, b = 3 gives icon 4, while b = 4 gives icon 6. Entries 8 and 9 are the health
  // and mana potions.
  for (int b = 0; b < 10; ++b) {
    std::string path = b < 4   ? SystemWinController::PieceIcon(b + 1)
                       : b < 8 ? SystemWinController::PieceIcon(b + 2)
                       : b == 8 ? "UIMain/icon_potion_hp"
                                : "UIMain/icon_potion_mp";
    // One entry is pushed per pass, so the list has ten and the position alone tells which booster
    // a picture belongs to. Inserting or reordering entries changes that meaning for whoever
    // indexes the list.
    out.push_back(eng::SpriteRegistry::Find(path));
  }
  return out;
}

void BuildBooster(eng::GameObject& root) {
  Layer(root);
  auto& offer = root.AddComponent<SystemWatchAdsGamePlay>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {0, 0}, {620, 480}, kLook.panel).gameObject();
  Slide(root, panel);
  UiKit::Term(panel, "Title", "UIText/GamePlay_Booster_Title", 46, {0, 190}, {560, 60}, kLook.title, true);
  // Starts without a sprite, with the ten candidates handed over next to it in spriteBonus.
  offer.imageBonus = eng::Ref<eng::Image>(&UiKit::Picture(panel, "imageBonus", {0, 70}, {140, 140}, nullptr));
  offer.spriteBonus = BoosterSprites();
  UiKit::Term(panel, "Desc", "UIText/GamePlay_Booster_Desc", 26, {0, -35}, {560, 40}, kLook.text);
  // The two ways to accept stand side by side, 240 wide with a gap of 40, and cancel sits below
  // them. Cancel's top edge is at -167 and this row ends at -150, so there are only 17 units
  // between them.
  UiKit::Button(panel, "btnWatch", "UIText/Button_Watch", {-140, -115}, {240, 70}, kLook.video,
                Call(offer, &SystemWatchAdsGamePlay::OnclickWatch));
  UiKit::Button(panel, "btnGem", "UIText/Button_Gem30", {140, -115}, {240, 70}, Color::Hex(0x1f8fa8),
                Call(offer, &SystemWatchAdsGamePlay::OnclickGem));
  UiKit::Button(panel, "btnCancel", "UIText/Button_Cancel", {0, -195}, {200, 56}, kLook.home,
                Call(offer, &SystemWatchAdsGamePlay::OnclickCancel));
}

// These four objects are constructed at program start and tie each path to its builder. They sit
// in an unnamed namespace, so no other file can refer to them; the file has to be linked in for
// the overlays to be found. A path changed here must also change wherever the overlay is
// requested.
eng::TemplateRegistrar winReg("UIGamePlay/systemWin", BuildWin);
eng::TemplateRegistrar loseReg("UIGamePlay/systemLose", BuildLose);
eng::TemplateRegistrar pauseReg("UIGamePlay/systemPause", BuildPause);
eng::TemplateRegistrar boosterReg("UIGamePlay/systemWatchAdsGamePlay", BuildBooster);

}  // namespace
}  // namespace outcome_templates
