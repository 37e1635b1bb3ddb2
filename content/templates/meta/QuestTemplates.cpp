// The quest screen and its pieces: the screen ("UIMain/systemQuest") with its two tabs and scrolling lists,
// the quest row ("UIMain/QuestRow"), the claim dialog ("UIMain/QuestRewardConfirm") and the reward picture
// the dialog shows ("UIMain/QuestRewardItem").
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/QuestController.h"
#include "game/meta/QuestRewardConfirm.h"
#include "game/meta/QuestRowList.h"
#include "game/meta/SystemQuest.h"

namespace quest_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Each of these two names is used twice: once to register the builder at the end of the file, and
// once as the string a component receives (screen.quest and row.itemReward). Sharing the constant
// keeps both uses equal.
constexpr const char* kRow = "UIMain/QuestRow";
constexpr const char* kRewardItem = "UIMain/QuestRewardItem";

// Sizes and places of the quest family.
struct Look {
  Vec2 board{940, 620};
  Vec2 tab{220, 56};
  float tabY = 205;
  std::array<float, 2> tabX = {-330, -95};
  // The list is 820 wide and sits 35 left of the board's centre, so it ends at x = 375 and leaves
  // a strip for the scroll buttons before the board's edge at 470.
  Vec2 list{820, 440};
  Vec2 listAt{-35, -50};
  Vec2 row{820, 92};
  // Distance from one row's centre to the next, not a row's height. Rows are 92 high, so 10 units
  // stay free between them.
  float rowGap = 102;
  // Four rows take 3 * 102 + 92 = 398 units, which fits the list's height of 440. A fifth would
  // need 500.
  int visibleRows = 4;
  int scrollStep = 2;  // rows per press of a scroll button
  Vec2 bar{500, 22};
  Vec2 dialog{560, 400};
};
const Look kLook;

// Tab captions by tab id.
const std::array<const char*, 2> kTabTerms = {"UIText/Quest_TabSystem", "UIText/Quest_TabDaily"};

// Adds the QuestController first, then gives it a Ref to each piece as the piece is made. Name,
// progress and bonus start as empty strings and the bonus picture has no sprite, so a fresh row
// shows no quest data until they are filled through those Refs.
void BuildRow(eng::GameObject& root) {
  // Runs ahead of the sprite lookups by path below, because Find can only return what is
  // registered by then.
  MetaArt::EnsureArt();
  root.SetUi(true);
  root.rect.sizeDelta = kLook.row;
  root.AddComponent<eng::Image>().SetSprite(
      UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.row, kLook.row, 16, 3, Color::Hex(0x141a21)));
  auto& row = root.AddComponent<QuestController>();
  row.itemReward = kRewardItem;
  // The order matters to whoever indexes this list: 0 is the coin and 1 is the gem.
  row.SpriteBonus = {eng::SpriteRegistry::Find(MetaArt::kIconCoin), eng::SpriteRegistry::Find(MetaArt::kIconGem)};

  // Name and bar share the centre x of -140 and the width of 500, so both run from -390 to 110 and
  // the left-aligned name starts exactly at the bar's left edge.
  eng::Text& name = UiKit::Label(root, "textNameMission", "", 26, {-140, 18}, {500, 36}, kPalette.text, true);
  name.SetAlignment(eng::TextAlign::Left);
  row.textNameMission = eng::Ref<eng::Text>(&name);
  eng::GameObject& back = UiKit::Picture(root, "BarBack", {-140, -22}, kLook.bar,
                                         UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.barBack, kLook.bar, 8))
                              .gameObject();
  back.GetComponent<eng::Image>()->raycastTarget = false;
  // The fill and the progress text are children of the bar's back, so an empty position centres
  // them on it, and moving the back moves all three.
  eng::Image& fill = UiKit::Picture(back, "clipProgress", {}, kLook.bar,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.bar, kLook.bar, 8));
  // The picture keeps its full width of 500 and progress is shown by how much of it is filled from
  // the side, so the rounded shape is not squeezed.
  fill.fillMethod = eng::FillMethod::Horizontal;
  fill.raycastTarget = false;
  row.clipProgress = eng::Ref<eng::Image>(&fill);
  row.textProgress = eng::Ref<eng::Text>(&UiKit::Label(back, "textProgress", "", 18, {}, kLook.bar, Color::White(), true));

  eng::Image& icon = UiKit::Picture(root, "ImageBonus", {150, 0}, {48, 48}, nullptr);
  icon.raycastTarget = false;
  row.ImageBonus = eng::Ref<eng::Image>(&icon);
  row.textBonus = eng::Ref<eng::Text>(&UiKit::Label(root, "textBonus", "", 26, {218, 0}, {96, 40}, kPalette.gold, true));
  row.btnReceive = eng::Ref<eng::GameObject>(&UiKit::Button(root, "btnReceive", "UIText/Quest_Claim", {340, 0}, {120, 62},
                                                            kPalette.claim, Call(row, &QuestController::OnclickReceive))
                                                  .gameObject());
  // The plate covers x from 210 to 390, over most of the claim button (280 to 400) and the end of
  // the bonus amount (170 to 266). Button and plate are therefore two states of one place, and the
  // controller gets a Ref to each to switch them.
  eng::Image& done = UiKit::Panel(root, "Collected", {300, 0}, {180, 56}, Color::Hex(0x3b4a3f));
  done.raycastTarget = false;
  UiKit::Term(done.gameObject(), "Label", "UIText/Quest_Claimed", 24, {}, {170, 48}, Color::Hex(0x9fe0a8), true);
  row.Collected = eng::Ref<eng::GameObject>(&done.gameObject());
}

// The template has no script and hands out no Refs. The Image on the root and the child named
// "textBonus" are what a user of it can look up, so keep that name and keep the picture on the
// root.
void BuildRewardItem(eng::GameObject& root) {
  MetaArt::EnsureArt();
  root.SetUi(true);
  root.rect.sizeDelta = {110, 110};
  eng::Image& icon = root.AddComponent<eng::Image>();
  icon.SetSprite(eng::SpriteRegistry::Find(MetaArt::kIconCoin));
  icon.raycastTarget = false;
  UiKit::Label(root, "textBonus", "", 40, {0, -85}, {240, 50}, kPalette.gold, true);
}

void BuildConfirm(eng::GameObject& root) {
  MetaArt::Layer(root);
  auto& confirm = root.AddComponent<QuestRewardConfirm>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {}, kLook.dialog, kPalette.panel).gameObject();
  UiKit::Term(panel, "Title", "UIText/Quest_RewardTitle", 40, {0, 150}, {480, 56}, kPalette.title, true);
  // A faint disc with an alpha of 0.18, added before m_RewardRoot so that the reward lies over it.
  eng::Image& light = UiKit::Picture(panel, "m_DailyReward", {0, 45}, {190, 190},
                                     UiKit::Shape(eng::SpriteShape::Circle, Color::Hex(0xffe08a, 0.18f), {190, 190}));
  light.raycastTarget = false;
  confirm.m_DailyReward = eng::Ref<eng::GameObject>(&light.gameObject());
  // Left empty here. It measures 110 by 110, the same as the reward picture template, so a picture
  // placed in it fits without scaling.
  confirm.m_RewardRoot = eng::Ref<eng::GameObject>(&UiKit::Element(panel, "m_RewardRoot", {0, 55}, {110, 110}));
  UiKit::Button(panel, "btnCollect", "UIText/Button_Collect", {-115, -135}, {200, 70}, kPalette.claim,
                Call(confirm, &QuestRewardConfirm::OnClickCollect));
  UiKit::Button(panel, "btnCollectX2", "UIText/Button_CollectX2", {115, -135}, {200, 70}, kPalette.video,
                Call(confirm, &QuestRewardConfirm::OnClickCollectX2));
  MetaArt::GlyphButton(panel, "btnClose", "X", {245, 165}, {56, 56}, kPalette.close,
                       Call(confirm, &QuestRewardConfirm::OnclickClose));
}

// The SystemQuest component has to exist before the pieces, since the click handlers are bound to
// it and its Refs are filled along the way. The board starts at the x the component defines as
// kGoneX rather than in the centre, so the screen has to bring it into view.
void BuildScreen(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& screen = root.AddComponent<SystemQuest>();
  screen.quest = kRow;
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemQuest::kGoneX, 0}, kLook.board, kPalette.panel).gameObject();
  screen.board = eng::Ref<eng::GameObject>(&board);

  UiKit::Term(board, "Title", "UIText/Quest_Title", 44, {-300, 268}, {300, 56}, kPalette.title, true);
  screen.textCoin = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textCoin", MetaArt::kIconCoin, {40, 268},
                                                          "btnAddShopCoin", Call(screen, &SystemQuest::OnclickAddShopCoin)));
  screen.textGem = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textGem", MetaArt::kIconGem, {275, 268}, "btnAddShopGem",
                                                         Call(screen, &SystemQuest::OnclickAddShopGem)));
  MetaArt::GlyphButton(board, "btnClose", "X", {435, 268}, {56, 56}, kPalette.close, Call(screen, &SystemQuest::OnclickClose));

  // Each pass appends one entry to btnOn, btnOFF, systemAll and content, so index t means the same
  // tab in all four: 0 is the system list and 1 the daily one. A third tab would also need entries
  // in kTabTerms and tabX, which hold two.
  for (int t = 0; t < 2; ++t) {
    Vec2 at{kLook.tabX[static_cast<size_t>(t)], kLook.tabY};
    std::string n = std::to_string(t);
    // The lit and the unlit button lie in the same place and both report the same t, so a press
    // means the same whichever is showing.
    screen.btnOn.emplace_back(&UiKit::Button(board, "btnOn" + n, kTabTerms[static_cast<size_t>(t)], at, kLook.tab,
                                             Color::Hex(0xd9952b), Call(screen, &SystemQuest::OnclickBtnAll, t))
                                   .gameObject());
    screen.btnOFF.emplace_back(&UiKit::Button(board, "btnOFF" + n, kTabTerms[static_cast<size_t>(t)], at, kLook.tab,
                                              kPalette.tabOff, Call(screen, &SystemQuest::OnclickBtnAll, t))
                                    .gameObject());

    // The page stays put and acts as the viewport, while the list inside it carries the rows. The
    // scroll buttons hang on the page, so they belong to its tab but not to the scrolled content.
    eng::GameObject& page = UiKit::Element(board, t == 0 ? "PageSystem" : "PageDaily", kLook.listAt, kLook.list);
    screen.systemAll.emplace_back(&page);
    eng::GameObject& list = UiKit::Element(page, t == 0 ? "contentSystem" : "contentDaily", {}, kLook.list);
    auto& rows = list.AddComponent<QuestRowList>();
    rows.rowHeight = kLook.rowGap;
    rows.visibleRows = kLook.visibleRows;
    // Centres the visible rows on the list: 102 * (4 - 1) / 2 = 153, which puts the four row
    // centres at 153, 51, -51 and -153.
    rows.topY = kLook.rowGap * (static_cast<float>(kLook.visibleRows) - 1) / 2;
    rows.viewport = eng::Ref<eng::GameObject>(&page);
    screen.content.emplace_back(&list);
    // The click handlers outlive this pass of the loop, so they hold a copy of the Ref instead of
    // the local reference. A press does nothing once the Ref no longer yields a list.
    eng::Ref<QuestRowList> listRef(&rows);
    auto scroll = [listRef](int by) {
      return [listRef, by] {
        if (QuestRowList* l = listRef.Get()) l->ScrollBy(by);
      };
    };
    // Up passes -2 and down passes +2, so a positive step moves towards later rows. At x = 450 the
    // button begins at 422, just past the rows' right edge at 410.
    eng::GameObject& up = UiKit::Button(page, "btnScrollUp", "", {450, 120}, {56, 90}, kPalette.nav, scroll(-kLook.scrollStep))
                              .gameObject();
    UiKit::Picture(up, "Arrow", {}, {30, 26}, UiKit::Shape(eng::SpriteShape::Triangle, Color::White(), {30, 26}))
        .raycastTarget = false;
    eng::GameObject& down = UiKit::Button(page, "btnScrollDown", "", {450, -120}, {56, 90}, kPalette.nav,
                                          scroll(kLook.scrollStep))
                                .gameObject();
    eng::Image& arrow = UiKit::Picture(down, "Arrow", {}, {30, 26},
                                       UiKit::Shape(eng::SpriteShape::Triangle, Color::White(), {30, 26}));
    arrow.raycastTarget = false;
    // The triangle points up as drawn, as the up button uses it unturned, so half a turn makes it
    // point down.
    arrow.gameObject().transform.SetLocalRotation(180);
  }
  // The tabs' red points sit above both looks of their tab.
  screen.pointRedQuestSystem = eng::Ref<eng::GameObject>(
      &MetaArt::RedPoint(board, "pointRedQuestSystem", {kLook.tabX[0] + 100, kLook.tabY + 22}));
  // A tab reaches 110 to the side and 28 up from its centre, so an offset of 100 and 22 puts the
  // point just inside the upper right corner.
  screen.pointRedQuestDaily = eng::Ref<eng::GameObject>(
      &MetaArt::RedPoint(board, "pointRedQuestDaily", {kLook.tabX[1] + 100, kLook.tabY + 22}));
}

// These objects register the builders while the program's globals are being initialised. The
// builders themselves run later, when a template is asked for by name.
eng::TemplateRegistrar screenReg("UIMain/systemQuest", BuildScreen);
eng::TemplateRegistrar rowReg(kRow, BuildRow);
eng::TemplateRegistrar itemReg(kRewardItem, BuildRewardItem);
eng::TemplateRegistrar confirmReg("UIMain/QuestRewardConfirm", BuildConfirm);

}  // namespace
}  // namespace quest_templates
