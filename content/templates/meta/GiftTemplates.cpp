// The free-gift window ("UIMain/systemWatchAds"): the gift's picture (gold or diamonds), a line of text, the
// two "watch" buttons and the dismiss button that appears after a moment.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/SystemWatchAds.h"

namespace gift_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

struct Look {
  Vec2 board{560, 470};
  Vec2 button{280, 76};
  // Shared by both watch buttons, which take the same place.
  float buttonY = -125;
};
const Look kLook;

// The gift pictures by BonusGift: the icon, the amount under it and its colour.
struct GiftLook {
  const char* icon;
  int amount;
  Color color;
};
// The amounts are taken from the window's own constants, so the caption follows when those change.
const std::array<GiftLook, 2> kGifts = {{
    {MetaArt::kIconCoin, SystemWatchAds::kGold, kPalette.gold},
    {MetaArt::kIconGem, SystemWatchAds::kGem, kPalette.gem},
}};

void BuildWindow(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& window = root.AddComponent<SystemWatchAds>();
  eng::GameObject& board = UiKit::Panel(root, "board", {}, kLook.board, kPalette.panel).gameObject();
  window.board = eng::Ref<eng::GameObject>(&board);
  UiKit::Term(board, "Title", "UIText/Gift_Title", 42, {0, 190}, {480, 56}, kPalette.title, true);

  // Both gifts are built at the same spot and would overlap if shown together. The list follows
  // the order of kGifts, so bonus[0] is gold and bonus[1] is diamonds; a new gift needs its row at
  // the matching index.
  for (size_t i = 0; i < kGifts.size(); ++i) {
    eng::GameObject& gift = UiKit::Element(board, "bonus" + std::to_string(i), {0, 78}, {220, 170});
    UiKit::Picture(gift, "Glow", {0, 12}, {150, 150},
                   UiKit::Shape(eng::SpriteShape::Circle, Color::Hex(0xffe08a, 0.18f), {150, 150}))
        .raycastTarget = false;
    UiKit::Picture(gift, "Icon", {0, 12}, {96, 96}, eng::SpriteRegistry::Find(kGifts[i].icon)).raycastTarget = false;
    // The plus sign is part of the text, and the amount is fixed when the window is built.
    UiKit::Label(gift, "Amount", "+" + std::to_string(kGifts[i].amount), 36, {0, -70}, {220, 44}, kGifts[i].color, true);
    window.bonus.emplace_back(&gift);
  }
  // The line covers y -68 to -28, between the gift's amount, which ends at -14, and the watch
  // button, which starts at -87.
  eng::Text& desc = UiKit::Term(board, "txtDesc", "UIText/Gift_Desc", 26, {0, -48}, {500, 40}, kPalette.text);
  window.txtDesc = eng::Ref<eng::Text>(&desc);

  window.btnOk = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnOk", "UIText/Gift_Watch", {0, kLook.buttonY},
                                                          kLook.button, kPalette.video,
                                                          Call(window, &SystemWatchAds::OnclickWatch))
                                                .gameObject());
  // Has the same place and size as btnOk but its own caption and handler. It is created later and
  // so lies on top; with both active, btnOk would be covered and could not be pressed.
  window.btnOk_X2 = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnOk_X2", "UIText/Gift_WatchAgain",
                                                             {0, kLook.buttonY}, kLook.button, kPalette.video,
                                                             Call(window, &SystemWatchAds::OnclickWatchX2))
                                                   .gameObject());
  // Nothing here delays this button. The window gets the reference and with it the control over
  // when the button shows. Its top edge at -171 leaves 8 units below the watch buttons, so there
  // is no room to make either much taller.
  window.btnNoThanks = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnNoThanks", "UIText/Gift_NoThanks",
                                                                {0, -196}, {200, 50}, kPalette.tabOff,
                                                                Call(window, &SystemWatchAds::OnclickCancel))
                                                      .gameObject());
}

eng::TemplateRegistrar windowReg("UIMain/systemWatchAds", BuildWindow);

}  // namespace
}  // namespace gift_templates
