// The pet screen ("UIMain/systemPet").
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "content/templates/meta/ScreenKit.h"
#include "content/templates/meta/UpgradeFeedback.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/SystemPet.h"
#include "game/meta/UpgradeSuccess.h"

namespace pet_screen_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Sizes and places of the pet screen (board coordinates, centre 0,0).
struct Look {
  Vec2 board{1140, 650};
  float listX = -470;
  float listTop = 200;
  // Step from one portrait's centre to the next. Portraits are 90 high, so 14 stays free between
  // them; pet 2 sits at 200 - 208 = -8.
  float listGap = 104;
  Vec2 portrait{150, 90};
  Vec2 previewAt{-190, 0};
  Vec2 preview{240, 260};
  float nameY = 215;
  Vec2 feedbackAt{-190, 30};
  float infoX = 300;
  float levelY = 215;
  float attackY = 130;
  float barWidth = 270;
  Vec2 buy{230, 92};
  // Centres of the upgrade and tier buttons, 125 to either side of infoX. At 230 wide they cover x
  // 60 to 290 and 310 to 540, inside the board's edge at 570.
  std::array<float, 2> buyX = {175, 425};
  float buyY = -10;
  float starsY = -115;
  float starGap = 44;
  float pickY = -220;
  Vec2 pick{260, 72};
};
const Look kLook;

const Color kPetColor = Color::Hex(0x5c9e3a);

// Builds the whole screen and fills the Refs of SystemPet on the way. Art comes first, then the
// layer and the component, because the later steps look up sprites and bind handlers to that
// component.
void BuildScreen(eng::GameObject& root) {
  ScreenKit::EnsureArt();
  MetaArt::Layer(root);
  auto& screen = root.AddComponent<SystemPet>();
  // Placed at kGoneX, away from the centre; the children use board coordinates and travel with it
  // when it moves.
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemPet::kGoneX, 0}, kLook.board, kPalette.panel).gameObject();
  screen.board = eng::Ref<eng::GameObject>(&board);
  // Adds the title, the two currency counters and the close button in one go. The counters' texts
  // come back in the result and are passed to the screen below.
  ScreenKit::Heading heading =
      ScreenKit::AddHeading(board, kLook.board, "UIText/Pet_Title", Call(screen, &SystemPet::OnclickAddShopCoin),
                            Call(screen, &SystemPet::OnclickAddShopGem), Call(screen, &SystemPet::OnclickClose));
  screen.textCoin = eng::Ref<eng::Text>(heading.coin);
  screen.textGem = eng::Ref<eng::Text>(heading.gem);

  // The index p ties everything together: it picks the place in the list, the name's text key, the
  // argument of OnclickPet and the slot in allbtn and LockPet. The two lists are filled in step,
  // so entry p of both belongs to the same pet.
  for (int p = 0; p < SystemPet::kPets; ++p) {
    Vec2 at{kLook.listX, kLook.listTop - kLook.listGap * static_cast<float>(p)};
    // The handler holds its own copy of p, so each button keeps its pet's number after the loop
    // has moved on.
    eng::GameObject& b = UiKit::Button(board, "allbtn" + std::to_string(p), "", at, kLook.portrait, kPetColor,
                                       Call(screen, &SystemPet::OnclickPet, p))
                             .gameObject();
    UiKit::Term(b, "Name", "HeroandUnit/Name_PetHero2_" + std::to_string(p), 22, {0, 14}, {kLook.portrait.x - 14, 40},
                Color::White(), true);
    screen.allbtn.emplace_back(&b);
    // The lock is a child of the button, so it shares the portrait's place, and its Ref lets it be
    // switched apart from the button.
    screen.LockPet.emplace_back(&ScreenKit::AddLock(b, "LockPet" + std::to_string(p)));
  }
  // One frame serves the whole list, so it hangs on the board and not on a portrait. It is 12
  // larger both ways, which puts its edge 6 outside the 150 x 90 portrait.
  screen.SelectPet = eng::Ref<eng::GameObject>(&ScreenKit::AddSelectFrame(board, "SelectPet", kLook.portrait + Vec2{12, 12}));

  // Made before the name, the figure and the feedback so that it lies behind them, and it takes no
  // touches.
  UiKit::Panel(board, "PreviewBack", kLook.previewAt, {330, 520}, kPalette.panelLight).raycastTarget = false;
  screen.textName = eng::Ref<eng::Text>(
      &UiKit::Label(board, "textName", "", 32, {kLook.previewAt.x, kLook.nameY}, {310, 44}, kPalette.title, true));
  eng::GameObject& figure = ScreenKit::AddPreview(board, "skeletonPet", kLook.previewAt, kLook.preview);
  // AddPreview returns the object, while the screen needs the animation on it, so the component is
  // fetched here.
  screen.skeletonPet = eng::Ref<eng::SkeletonAnim>(figure.GetComponent<eng::SkeletonAnim>());
  screen._upgradeSuccess = eng::Ref<UpgradeSuccess>(&UpgradeFeedback::Add(board, kLook.feedbackAt));

  screen.textLevel = eng::Ref<eng::Text>(
      &UiKit::Label(board, "textLevel", "", 34, {kLook.infoX, kLook.levelY}, {420, 46}, kPalette.text, true));
  ScreenKit::StatRow attack = ScreenKit::AddStatRow(board, "textAttack", "clipStat", "UIText/Pet_Attack",
                                                    {kLook.infoX + 55, kLook.attackY}, kLook.barWidth, Color::Hex(0xf08c2e));
  screen.textAttack = eng::Ref<eng::Text>(attack.value);
  screen.clipStat = eng::Ref<eng::Image>(attack.bar);

  // Returns the four parts of the button separately, because the screen changes caption, icon and
  // amount on their own. The names passed in are those of the matching fields.
  ScreenKit::BuyButton up = ScreenKit::AddBuyButton(board, "btnUpgrade", "textUpgrade", "ImgPrice", "textPrice",
                                                    {kLook.buyX[0], kLook.buyY}, kLook.buy, kPalette.claim, ScreenKit::kCurrencyIconScale,
                                                    Call(screen, &SystemPet::OnclickUpgradePet));
  screen.btnUpgrade = eng::Ref<eng::GameObject>(up.button);
  screen.textUpgrade = eng::Ref<eng::Text>(up.caption);
  screen.ImgPrice = eng::Ref<eng::Image>(up.icon);
  screen.textPrice = eng::Ref<eng::Text>(up.amount);
  screen.spritePrice = ScreenKit::PriceSprites();
  // Built like the upgrade button, but its icon shows a pet piece instead of a currency and
  // therefore uses the piece scale.
  ScreenKit::BuyButton tier = ScreenKit::AddBuyButton(board, "btnUnlock", "textUpgradeTier", "IconPet", "textPiece",
                                                      {kLook.buyX[1], kLook.buyY}, kLook.buy, Color::Hex(0x7a4fc4), ScreenKit::kPieceIconScale,
                                                      Call(screen, &SystemPet::OnclickUnlock));
  screen.btnUnlock = eng::Ref<eng::GameObject>(tier.button);
  screen.textUpgradeTier = eng::Ref<eng::Text>(tier.caption);
  screen.IconPet = eng::Ref<eng::Image>(tier.icon);
  screen.textPiece = eng::Ref<eng::Text>(tier.amount);

  // The stars are stored in the order AddStars returns them, kMaxTier being the count asked for,
  // so allStars has the same order as the row.
  for (eng::Image* star : ScreenKit::AddStars(board, {kLook.infoX, kLook.starsY}, SystemPet::kMaxTier, kLook.starGap))
    screen.allStars.emplace_back(star);
  screen.spriteStar = ScreenKit::StarSprites();
  // "?" is not the drawn cross, so GlyphButton writes it as text; it sits 160 right of the centre
  // of the star row.
  MetaArt::GlyphButton(board, "btnShowInfoTier", "?", {kLook.infoX + 160, kLook.starsY}, {48, 48}, kPalette.nav,
                       Call(screen, &SystemPet::OnclickShowInfoTier));
  screen.btnPick = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnPick", "UIText/Pet_Pick", {kLook.infoX, kLook.pickY},
                                                            kLook.pick, kPalette.play, Call(screen, &SystemPet::OnclickPick))
                                                  .gameObject());
}

eng::TemplateRegistrar screenReg("UIMain/systemPet", BuildScreen);

}  // namespace
}  // namespace pet_screen_templates
