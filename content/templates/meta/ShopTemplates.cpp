// The economy overlays: the shop ("UIMain/systemShop") with its three tabs, the not-enough window
// ("UIMain/systemNotEnough"), the piece shop ("UIMain/systemShopPiece") and the bundle window
// ("UIMain/systemPack") with one page per bundle.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/SetValuePack.h"
#include "game/meta/SystemNotEnough.h"
#include "game/meta/SystemPack.h"
#include "game/meta/SystemShop.h"
#include "game/meta/SystemShopPiece.h"
#include "game/services/IapController.h"

namespace shop_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Sizes and places of the family, one row per element kind.
struct Look {
  // The board is 1040 wide, so its halves reach 520 to each side; the heading and the card columns
  // are placed within that.
  Vec2 shopBoard{1040, 640};
  Vec2 tab{230, 58};
  float tabY = 215;
  std::array<float, 3> tabX = {-330, -90, 150};
  Vec2 card{300, 200};
  // Columns are 330 apart and cards 300 wide, which leaves gaps of 30 and puts the outer edges at
  // -480 and 480, inside the 1000 wide tab page.
  std::array<float, 3> cardX = {-330, 0, 330};
  // Two rows, 230 apart, for cards 200 high. The page itself sits 40 below the board's centre, so
  // the lower row ends at -315, just above the board's lower edge at -320.
  std::array<float, 2> cardY = {55, -175};
  Vec2 cardButton{200, 58};
  Vec2 notEnough{600, 380};
  Vec2 pieceBoard{1040, 600};
  Vec2 pieceSlot{150, 250};
  // Distance between slot centres. Slots are 150 wide, so 10 units stay free between neighbours.
  float pieceGap = 160;
  Vec2 packBoard{780, 520};
  Color cardColor = Color::Hex(0x2c3e52);
  Color strike = Color::Hex(0xe53935);
  Color sale = Color::Hex(0xb8c4d0);
};
const Look kLook;

// Sprites of the support items: the drawn potions and ally call, with labelled stand-ins should the art be missing.
constexpr const char* kIconHealth = "UIMain/icon_potion_hp";
constexpr const char* kIconMana = "UIMain/icon_potion_mp";
constexpr const char* kIconAlly = "UIMain/icon_ally";

// The builders of all four windows call this first, because Icon looks sprites up by path at once.
// It is cheap to repeat: a path that is already taken is left alone.
void EnsureShopArt() {
  MetaArt::EnsureArt();
  auto reg = [](const char* path, Color c, const char* label, eng::SpriteShape shape) {
    if (eng::SpriteRegistry::Has(path)) return;
    eng::Sprite s = eng::SpriteRegistry::Icon(c, label, {96, 96});
    // The shape is set on the finished icon sprite, which lets the potions be circles and the ally
    // call a diamond with the same helper.
    s.shape = shape;
    s.outlineWidth = 4;
    s.outlineColor = Color::Hex(0x141a21);
    s.labelScale = 0.3f;
    eng::SpriteRegistry::Register(path, s);
  };
  reg(kIconHealth, Color::Hex(0xd64541), "HP", eng::SpriteShape::Circle);
  reg(kIconMana, Color::Hex(0x3b7dd8), "MP", eng::SpriteShape::Circle);
  reg(kIconAlly, Color::Hex(0x7a5bc2), "ALLY", eng::SpriteShape::Diamond);
}

eng::Image& Icon(eng::GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
  eng::Image& icon = UiKit::Picture(parent, name, at, size, eng::SpriteRegistry::Find(sprite));
  // Icons often lie on top of buttons, and without this they could catch the press meant for the
  // button beneath.
  icon.raycastTarget = false;
  return icon;
}

// One offer card: an icon, the amount, and a button whose caption is a literal (price) or a term.
struct Card {
  // Both pointers refer to objects in the page's tree. The caption's parent is the buy button,
  // which BuildShop uses to reach the button and hang a gem on it.
  eng::GameObject* root;
  eng::Text* caption;
};
Card OfferCard(eng::GameObject& page, int slot, const std::string& icon, const std::string& amount,
               const std::string& buttonName, const std::string& captionName, Color buttonColor,
               std::function<void()> onBuy) {
  // Slots count row by row with three to a row: slot 4 gives column 1 and row 1, so the card is at
  // (0, -175). Valid slots are 0 to 5, as a slot of 6 would index past the two entries of cardY.
  Vec2 at{kLook.cardX[static_cast<size_t>(slot % 3)], kLook.cardY[static_cast<size_t>(slot / 3)]};
  eng::GameObject& card = UiKit::Panel(page, "Card" + std::to_string(slot), at, kLook.card, kLook.cardColor).gameObject();
  card.GetComponent<eng::Image>()->raycastTarget = false;
  Icon(card, "Icon", icon, {-80, 35}, {84, 84});
  UiKit::Label(card, "Amount", amount, 34, {55, 35}, {170, 60}, kPalette.title, true);
  // The button gets no caption of its own. A separate label under the caller's name is added
  // instead and returned empty, so the caller can fill it with a price or a term.
  eng::Button& buy = UiKit::Button(card, buttonName, "", {0, -55}, kLook.cardButton, buttonColor, std::move(onBuy));
  eng::Text& caption = UiKit::Label(buy.gameObject(), captionName, "", 26, {}, kLook.cardButton - Vec2{16, 8},
                                    Color::White(), true);
  return {&card, &caption};
}

// The shared top of the shops: title, the two counters with their "+" and the close button.
void Header(eng::GameObject& board, float halfWidth, float y, const std::string& title, eng::Ref<eng::Text>& coin,
            eng::Ref<eng::Text>& gem, std::function<void()> onAddCoin, std::function<void()> onAddGem,
            std::function<void()> onClose) {
  // Title and close button follow the board's width, while the counters keep their fixed x of 40
  // and 280. With a half width of 520 the title's box starts at -500 and the close button is
  // centred at 475.
  UiKit::Term(board, "Title", title, 42, {-halfWidth + 170, y}, {300, 56}, kPalette.title, true);
  // The coin and gem parameters are the component's own Refs, filled here, so each window can
  // update its counters without searching for them by name.
  coin = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textCoin", MetaArt::kIconCoin, {40, y}, "btnAddShopCoin",
                                               std::move(onAddCoin)));
  gem = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textGem", MetaArt::kIconGem, {280, y}, "btnAddShopGem",
                                              std::move(onAddGem)));
  MetaArt::GlyphButton(board, "btnClose", "X", {halfWidth - 45, y}, {56, 56}, kPalette.close, std::move(onClose));
}

// ---- the shop ----

const std::array<const char*, 3> kShopTabs = {"UIText/Shop_TabGem", "UIText/Shop_TabCoin", "UIText/Shop_TabSupport"};
// Shares its index with kSupportNames, with the component's prices and counts, and with the number
// passed to OnclickBuySupport. The order has to change in all of them together.
const std::array<const char*, 3> kSupportIcons = {kIconHealth, kIconMana, kIconAlly};
const std::array<const char*, 3> kSupportNames = {"UIText/Shop_HealthPotion", "UIText/Shop_ManaPotion",
                                                  "UIText/Shop_AllyCall"};

// Makes the board and heading, then the three tabs with empty pages, and last fills the pages by
// index, so the tab loop has to run before the offers. The coin counter's "+" passes 1 and the gem
// counter's passes 0, the places of the gold and gem tabs in kShopTabs.
void BuildShop(eng::GameObject& root) {
  EnsureShopArt();
  MetaArt::Layer(root);
  auto& shop = root.AddComponent<SystemShop>();
  // The board starts at the x the component defines as kGoneX, so the shop has to bring it into
  // view.
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemShop::kGoneX, 0}, kLook.shopBoard, kPalette.panel).gameObject();
  shop.board = eng::Ref<eng::GameObject>(&board);
  // The shop's "+" buttons switch its own tabs.
  Header(board, kLook.shopBoard.x / 2, 280, "UIText/Shop_Title", shop.textCoin, shop.textGem,
         Call(shop, &SystemShop::OnclickbtnAllShop, 1), Call(shop, &SystemShop::OnclickbtnAllShop, 0),
         Call(shop, &SystemShop::OnclickClose));

  for (int t = 0; t < 3; ++t) {
    const size_t ti = static_cast<size_t>(t);
    std::string n = std::to_string(t);
    Vec2 at{kLook.tabX[ti], kLook.tabY};
    // Each look of a tab is an empty holder with a button inside, and it is the holder that goes
    // into btnOn or btnOFF. Both inner buttons have the same name, so only the holder's name tells
    // them apart.
    eng::GameObject& on = UiKit::Element(board, "btnOn" + n, at, kLook.tab);
    UiKit::Button(on, "btnAllShop" + n, kShopTabs[ti], {}, kLook.tab, Color::Hex(0xd9952b),
                  Call(shop, &SystemShop::OnclickbtnAllShop, t));
    eng::GameObject& off = UiKit::Element(board, "btnOFF" + n, at, kLook.tab);
    UiKit::Button(off, "btnAllShop" + n, kShopTabs[ti], {}, kLook.tab, kPalette.tabOff,
                  Call(shop, &SystemShop::OnclickbtnAllShop, t));
    shop.btnOn.emplace_back(&on);
    shop.btnOFF.emplace_back(&off);
    // Appended once per pass, like btnOn and btnOFF, so the tab number is the index in all three
    // lists.
    shop.allShop.emplace_back(&UiKit::Element(board, "allShop" + n, {0, -40}, {1000, 480}));
  }

  // Diamonds: the free video, then the five store products (showing the diamonds each really gives).
  eng::GameObject& gems = *shop.allShop[0];
  // The video offer takes slot 0 and passes -1, which keeps it apart from the paid offers that
  // count from 0.
  OfferCard(gems, 0, MetaArt::kIconGem, "+" + std::to_string(SystemShop::kVideoGem), "btnBuyGemVideo", "Caption",
            kPalette.video, Call(shop, &SystemShop::OnclickBuyGem, -1))
      .caption->SetLocalizedTerm("UIText/Shop_Free");
  // Five products fill slots 1 to 5, so together with the video card the page's six places are
  // taken.
  for (int i = 0; i < 5; ++i) {
    // Find can return null for an unknown product; the card is still built and shows 0 diamonds.
    const IapController::ProductInfo* info = IapController::Find(SystemShop::kGemProducts[static_cast<size_t>(i)]);
    // The button counts from 0 but its price label from 1, so btnBuyGem0 holds txtPriceGem1. The
    // handler and the txtPriceGem array use the number from 0.
    Card c = OfferCard(gems, i + 1, MetaArt::kIconGem, std::to_string(info ? info->gem : 0),
                       "btnBuyGem" + std::to_string(i), "txtPriceGem" + std::to_string(i + 1), kPalette.nav,
                       Call(shop, &SystemShop::OnclickBuyGem, i));
    // The price stays empty here and is left to the shop, which gets the label through this Ref.
    shop.txtPriceGem[static_cast<size_t>(i)] = eng::Ref<eng::Text>(c.caption);
  }

  // Gold: the free video, then gold for diamonds.
  eng::GameObject& coins = *shop.allShop[1];
  OfferCard(coins, 0, MetaArt::kIconCoin, "+" + std::to_string(SystemShop::kVideoCoin), "btnBuyCoinVideo", "Caption",
            kPalette.video, Call(shop, &SystemShop::OnclickBuyCoin, -1))
      .caption->SetLocalizedTerm("UIText/Shop_Free");
  // Four offers take slots 1 to 4, so the last place on this page stays free.
  for (int i = 0; i < 4; ++i) {
    const size_t ii = static_cast<size_t>(i);
    Card c = OfferCard(coins, i + 1, MetaArt::kIconCoin, std::to_string(SystemShop::kCoinOffers[ii]),
                       "btnBuyCoin" + std::to_string(i), "Price", kPalette.claim, Call(shop, &SystemShop::OnclickBuyCoin, i));
    // The price comes from the shop component that was just added, so the card shows the same
    // array its owner holds. It is turned into text once, and a later change to the array would
    // not show.
    c.caption->SetText(std::to_string(shop.priceChangeGem[ii]));
    // The caption's parent is the buy button, so the gem lands on the button, left of the price.
    // At -72 it covers -89 to -55 on a button that reaches from -100 to 100.
    Icon(*c.caption->gameObject().Parent(), "Gem", MetaArt::kIconGem, {-72, 0}, {34, 34});
  }

  // Support items for diamonds.
  eng::GameObject& support = *shop.allShop[2];
  for (int i = 0; i < 3; ++i) {
    const size_t ii = static_cast<size_t>(i);
    // There is no video card here, so slot and item number are equal. The amount is passed empty
    // because its label shows the item's name instead.
    Card c = OfferCard(support, i, kSupportIcons[ii], "", "btnBuySupport" + std::to_string(i), "Price", kPalette.claim,
                       Call(shop, &SystemShop::OnclickBuySupport, i));
    // OfferCard takes plain text only, so the translated name is set afterwards on the label found
    // as "Amount". That name in OfferCard and this lookup have to stay the same.
    c.root->FindDeep("Amount")->GetComponent<eng::Text>()->SetLocalizedTerm(kSupportNames[ii]);
    // A small line under the icon, left empty for the shop to fill.
    shop.textItemSupport[ii] = eng::Ref<eng::Text>(&UiKit::Label(*c.root, "textItemSupport" + std::to_string(i), "", 24,
                                                                 {-80, -12}, {84, 30}, kPalette.text, true));
    c.caption->SetText(std::to_string(shop.priceItemSupport[ii]));
    Icon(*c.caption->gameObject().Parent(), "Gem", MetaArt::kIconGem, {-72, 0}, {34, 34});
  }
}

// ---- the not-enough window ----

void BuildNotEnough(eng::GameObject& root) {
  EnsureShopArt();
  MetaArt::Layer(root);
  auto& w = root.AddComponent<SystemNotEnough>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {}, kLook.notEnough, kPalette.panel).gameObject();
  UiKit::Term(panel, "Title", "UIText/NotEnough_Title", 40, {0, 140}, {480, 56}, kPalette.title, true);
  // Empty at first: the window has to say which currency is short.
  w.txtMessage = eng::Ref<eng::Text>(&UiKit::Label(panel, "txtMessage", "", 30, {0, 60}, {520, 70}, kPalette.text, true));
  // Builds one video button with two lines, the free caption above and the amount below, and an
  // icon at the left. It captures locals by reference, which holds because it is only called
  // inside this builder.
  auto video = [&](const std::string& name, const char* icon, int amount, std::function<void()> onClick) {
    eng::Button& b = UiKit::Button(panel, name, "", {-130, -60}, {230, 80}, kPalette.video, std::move(onClick));
    UiKit::Term(b.gameObject(), "Label", "UIText/Shop_Free", 26, {25, 14}, {160, 34}, Color::White(), true);
    UiKit::Label(b.gameObject(), "Amount", "+" + std::to_string(amount), 26, {25, -16}, {160, 34}, kPalette.title, true);
    Icon(b.gameObject(), "Icon", icon, {-75, 0}, {44, 44});
    return eng::Ref<eng::GameObject>(&b.gameObject());
  };
  // The gold and the gem button are built in exactly the same place, so one covers the other. The
  // window receives a Ref to each so that it can show the one that fits the missing currency.
  w.btnGoldAds = video("btnGoldAds", MetaArt::kIconCoin, SystemNotEnough::kVideoCoin, Call(w, &SystemNotEnough::OnClickGoldAds));
  w.btnGemAds = video("btnGemAds", MetaArt::kIconGem, SystemNotEnough::kVideoGem, Call(w, &SystemNotEnough::OnClickGemAds));
  // Lies beside the video button with a gap of 30: one ends at x = -15 and this one starts at 15.
  UiKit::Button(panel, "btnShop", "UIText/NotEnough_Shop", {130, -60}, {230, 80}, kPalette.nav,
                Call(w, &SystemNotEnough::OnClickShop));
  MetaArt::GlyphButton(panel, "btnClose", "X", {255, 145}, {56, 56}, kPalette.close, Call(w, &SystemNotEnough::OnClickClose));
}

// ---- the piece shop ----

void BuildShopPiece(eng::GameObject& root) {
  EnsureShopArt();
  MetaArt::Layer(root);
  auto& s = root.AddComponent<SystemShopPiece>();
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemShopPiece::kGoneX, 0}, kLook.pieceBoard, kPalette.panel)
                               .gameObject();
  s.board = eng::Ref<eng::GameObject>(&board);
  Header(board, kLook.pieceBoard.x / 2, 260, "UIText/ShopPiece_Title", s.textCoin, s.textGem,
         Call(s, &SystemShopPiece::OnclickAddShopCoin), Call(s, &SystemShopPiece::OnclickAddShopGem),
         Call(s, &SystemShopPiece::OnclickClose));

  for (int i = 0; i < SystemShopPiece::kSlots; ++i) {
    const size_t ii = static_cast<size_t>(i);
    std::string n = std::to_string(i);
    // Subtracting 2.5 centres a row of six: slot 0 is at -400 and slot 5 at 400, with outer edges
    // at -475 and 475 on a board that reaches 520. Another number of slots would need another
    // offset.
    float x = (static_cast<float>(i) - 2.5f) * kLook.pieceGap;
    eng::GameObject& slot = UiKit::Panel(board, "Slot" + n, {x, 40}, kLook.pieceSlot, kLook.cardColor).gameObject();
    slot.GetComponent<eng::Image>()->raycastTarget = false;
    // No sprite yet; the piece on offer is set later through ImagePiece.
    eng::Image& icon = UiKit::Picture(slot, "ImagePiece" + n, {0, 40}, {110, 110}, nullptr);
    icon.raycastTarget = false;
    s.ImagePiece[ii] = eng::Ref<eng::Image>(&icon);
    // Lies under the buy button, which is added afterwards in the same place and is slightly
    // taller. The component gets no Ref to this label: hiding the button is enough to uncover it.
    UiKit::Term(slot, "SoldOut", "UIText/ShopPiece_SoldOut", 24, {0, -80}, {130, 50}, kPalette.dim, true);
    // The slot number goes to the handler and is also the index of ImagePiece, textPriceBuy and
    // ButtonBuy, so one number finds everything about a slot.
    eng::Button& buy = UiKit::Button(slot, "ButtonBuy" + n, "", {0, -80}, {130, 58}, kPalette.claim,
                                     Call(s, &SystemShopPiece::OnclickBuyPiece, i));
    Icon(buy.gameObject(), "Gem", MetaArt::kIconGem, {-32, 0}, {32, 32});
    s.textPriceBuy[ii] = eng::Ref<eng::Text>(
        &UiKit::Label(buy.gameObject(), "textPriceBuy" + n, "", 28, {18, 0}, {60, 44}, Color::White(), true));
    s.ButtonBuy[ii] = eng::Ref<eng::GameObject>(&buy.gameObject());
  }

  UiKit::Term(board, "NextIn", "UIText/ShopPiece_NextIn", 28, {-250, -200}, {300, 44}, kPalette.text, true);
  // The text is apart from its caption, so the countdown can change without touching the
  // translated words.
  s.textTimeRefresh = eng::Ref<eng::Text>(&UiKit::Label(board, "textTimeRefresh", "", 34, {-50, -200}, {140, 44},
                                                        kPalette.title, true));
  // No caption of its own, as the button holds three parts side by side: the label left of the
  // centre, then the gem at 70 and the price at 105.
  eng::Button& refresh = UiKit::Button(board, "btnRefreshShop", "", {230, -200}, {260, 66}, kPalette.nav,
                                       Call(s, &SystemShopPiece::OnclickRefreshShop));
  UiKit::Term(refresh.gameObject(), "Label", "UIText/ShopPiece_Refresh", 26, {-30, 0}, {160, 44}, Color::White(), true);
  Icon(refresh.gameObject(), "Gem", MetaArt::kIconGem, {70, 0}, {32, 32});
  // The price is a constant of the component, so it is written once and needs no Ref.
  UiKit::Label(refresh.gameObject(), "Price", std::to_string(SystemShopPiece::kRefreshPrice), 26, {105, 0}, {40, 44},
               Color::White(), true);
}

// ---- the bundle window ----

void BuildPack(eng::GameObject& root) {
  EnsureShopArt();
  MetaArt::Layer(root);
  auto& w = root.AddComponent<SystemPack>();
  eng::GameObject& board = UiKit::Panel(root, "board", {}, kLook.packBoard, kPalette.panel).gameObject();
  w.board = eng::Ref<eng::GameObject>(&board);
  MetaArt::GlyphButton(board, "btnClose", "X", {kLook.packBoard.x / 2 - 45, kLook.packBoard.y / 2 - 45}, {56, 56},
                       kPalette.close, Call(w, &SystemPack::OnclickClose));

  // The five arrays below are matched by index, and the same index is the page number and the
  // idPack. At index 3 the handler is called Wing while the texts are called Unit, so match by
  // place and not by name. Their length of 5 is also the upper limit for kPacks.
  const std::array<void (SystemPack::*)(), 5> buy = {&SystemPack::OnclickBuyPackGem, &SystemPack::OnclickBuyPackGold,
                                                     &SystemPack::OnclickBuyPackHp, &SystemPack::OnclickBuyPackWing,
                                                     &SystemPack::OnclickBuyPackHero3};
  // Pointers to the component's Refs, so the loop can fill differently named members by number.
  const std::array<eng::Ref<eng::Text>*, 5> price = {&w.textPriceGem, &w.textPriceGold, &w.textPriceHp,
                                                     &w.textPriceUnit, &w.textPriceHero};
  const std::array<eng::Ref<eng::Text>*, 5> sale = {&w.textSalePriceGem, &w.textSalePriceGold, &w.textSalePriceHp,
                                                    &w.textSalePriceUnit, &w.textSalePriceHero};
  const std::array<const char*, 5> priceNames = {"textPriceGem", "textPriceGold", "textPriceHp", "textPriceUnit",
                                                 "textPriceHero"};
  const std::array<const char*, 5> saleNames = {"textSalePriceGem", "textSalePriceGold", "textSalePriceHp",
                                                "textSalePriceUnit", "textSalePriceHero"};
  for (int b = 0; b < SystemPack::kPacks; ++b) {
    const size_t bi = static_cast<size_t>(b);
    std::string n = std::to_string(b);
    eng::GameObject& page = UiKit::Element(board, "allPack" + n, {}, kLook.packBoard);
    // Every page starts hidden and they all share one place, so the window has to switch on the
    // one it wants.
    page.SetActive(false);
    w.allPack.emplace_back(&page);
    // The text key is put together from the page number, such as "UIText/Main_Pack_0", so a new
    // bundle needs a text under its own number.
    UiKit::Term(page, "Title", "UIText/Main_Pack_" + n, 44, {0, 190}, {560, 60}, kPalette.title, true);
    UiKit::Term(page, "Subtitle", "UIText/Pack_OneTime", 24, {0, 145}, {560, 34}, kPalette.dim, false);

    eng::GameObject& block = UiKit::Panel(page, "SetValuePack", {0, 35}, {620, 160}, kLook.cardColor).gameObject();
    block.GetComponent<eng::Image>()->raycastTarget = false;
    // Each page has its own SetValuePack, which learns from idPack which bundle to describe and
    // gets Refs to the labels it fills.
    auto& des = block.AddComponent<SetValuePack>();
    des.idPack = b;
    des.textDesOne = eng::Ref<eng::Text>(&UiKit::Label(block, "textDesOne", "", 30, {0, 45}, {580, 44}, kPalette.text, true));
    des.textDesTwo = eng::Ref<eng::Text>(&UiKit::Label(block, "textDesTwo", "", 30, {0, -25}, {580, 90}, kPalette.text, true));

    eng::Text& before = UiKit::Label(page, saleNames[bi], "", 30, {-150, -110}, {200, 44}, kLook.sale, true);
    *sale[bi] = eng::Ref<eng::Text>(&before);
    // The line is a child of the price text and moves with it. Its length is fixed at 170 within
    // the 200 wide box, whatever the text's length.
    UiKit::Picture(before.gameObject(), "Strike", {}, {170, 4}, UiKit::Shape(eng::SpriteShape::Rect, kLook.strike, {170, 4}))
        .raycastTarget = false;
    // Binds the handler picked by number, so unlike the shop's buttons it passes no index.
    eng::Button& b2 = UiKit::Button(page, "btnBuyPack" + n, "", {110, -110}, {260, 76}, kPalette.claim, Call(w, buy[bi]));
    *price[bi] = eng::Ref<eng::Text>(&UiKit::Label(b2.gameObject(), priceNames[bi], "", 34, {}, {240, 60}, Color::White(), true));
    w.btnBuyPack.emplace_back(&b2.gameObject());
    // These copy the Refs, so they have to come after both labels are made and stored; copied
    // earlier they would still be empty. Window and block then refer to the same two texts.
    des.textPrice = *price[bi];
    des.textPriceSale = *sale[bi];
  }
}

// Registration happens while globals are initialised. The names are what other code uses to open a
// window, so changing one means changing its users too.
eng::TemplateRegistrar shopReg("UIMain/systemShop", BuildShop);
eng::TemplateRegistrar notEnoughReg("UIMain/systemNotEnough", BuildNotEnough);
eng::TemplateRegistrar pieceReg("UIMain/systemShopPiece", BuildShopPiece);
eng::TemplateRegistrar packReg("UIMain/systemPack", BuildPack);

}  // namespace
}  // namespace shop_templates
