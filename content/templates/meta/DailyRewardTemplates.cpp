// The login calendar ("UIMain/dailyReward") with its seven day boxes, and its collect dialog
// ("UIMain/DailyRewardConfirm"). Each box carries its gift's picture ("Image") and number ("TextBonus");
// the dialog shows what the box shows.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DailyReward.h"
#include "game/meta/DailyRewardConfirm.h"
#include "game/meta/WindowStage.h"

namespace daily_reward_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Sizes and places of the calendar family.
struct Look {
  // The layout numbers fit this board: the top row's outer box edges reach x 459 of 520, and the
  // Collect button's top edge at -212 stays below the highlight of the bottom row, which ends at
  // -193. Resize the board or the boxes together with the row heights.
  Vec2 board{1040, 610};
  Vec2 box{210, 180};
  // Measured centre to centre, so 236 leaves 26 units of space between boxes 210 wide. The
  // highlight sticks out 8 units on each side and fits into that space.
  float boxGap = 236;
  float topRowY = 105, bottomRowY = -95;
  Vec2 icon{80, 80};
  Color box0 = Color::Hex(0x31465c), boxBig = Color::Hex(0x4a3a66);  // ordinary days, the level days
  // The alpha decides how much of the gift shows through the cover. The locked cover is thinner
  // than the ticked one.
  Color locked = Color::Hex(0x0b1016, 0.45f);
  Color ticked = Color::Hex(0x1f5a2c, 0.62f);
  Color frame = Color::Hex(0xffd23f);
  Vec2 dialog{520, 420};
};
const Look kLook;

// What each day box shows, by day index. The numbers are the captions the dialog reads.
struct Box {
  // A sprite name that is looked up while the box is built. It is held as a string, so a name made
  // on the fly for a piece stays valid as long as the table does.
  std::string icon;
  const char* caption;
  bool level;  // one level of a unit (a "level" line beside the number)
};
// This table sets pictures and text alone. Changing a caption here changes what the player reads,
// not an amount kept elsewhere, so the two have to be edited together.
const std::array<Box, 7> kBoxes = {{
    {MetaArt::kIconCoin, "+4000", false},
    {MetaArt::kIconGem, "+50", false},
    {WindowStage::PieceIcon(11), "+1", true},  // hero 1
    {MetaArt::kIconCoin, "+12000", false},
    {WindowStage::PieceIcon(15), "+1", true},  // pet 1
    {MetaArt::kIconGem, "+150", false},
    {WindowStage::PieceIcon(2), "+1", true},  // weapon 2
}};

// Four days stand in the top row and three in the bottom row, each row centred on x 0. Day 0 gives
// -1.5 * 236 = -354 and day 3 gives 354; day 4 gives -236, day 5 gives 0 and day 6 gives 236. An
// eighth day would land at 472, where its box runs past the board's edge at 520, so a longer
// calendar needs a new layout.
Vec2 BoxAt(size_t day) {
  if (day < 4) return {(static_cast<float>(day) - 1.5f) * kLook.boxGap, kLook.topRowY};
  return {(static_cast<float>(day) - 5.f) * kLook.boxGap, kLook.bottomRowY};
}

// A padlock: the shackle (a metal arch with the box showing through it) and the body.
void Padlock(eng::GameObject& parent) {
  Color metal = Color::Hex(0xc9ced6);
  // The pieces are told apart from one another only by place, size, colour and corner, so one
  // helper makes all three. None of them takes the pointer.
  auto piece = [&parent](const char* name, Vec2 at, Vec2 size, Color color, float corner) {
    UiKit::Picture(parent, name, at, size, UiKit::Shape(eng::SpriteShape::RoundedRect, color, size, corner, 2))
        .raycastTarget = false;
  };
  // The order matters, as each piece covers part of the one before. The hole is 14 wide inside a
  // shackle 30 wide, which leaves 8 units of metal on each side and on top; the body then hides
  // the open lower ends of both, since it reaches up to y 7.
  piece("Shackle", {0, 12}, {30, 34}, metal, 14);
  piece("Hole", {0, 10}, {14, 22}, Color::Hex(0x1a222c), 7);
  piece("Body", {0, -8}, {42, 30}, metal, 6);
}

// The highlight over the next box: four bars around an empty middle, so the box shows through.
eng::GameObject& Frame(eng::GameObject& parent, Vec2 size) {
  // The parent element has a size but no picture of its own, and it hangs on whatever the caller
  // passes. The calendar passes the board, so one frame can serve all seven boxes.
  eng::GameObject& frame = UiKit::Element(parent, "Selected", {}, size);
  const float t = 8;
  struct Bar {
    const char* name;
    Vec2 at, size;
  };
  // Each bar is moved inward by half its thickness, so its outer edge lies flush with the given
  // size. For 226 x 196 and t = 8 the top bar sits at y 94 and covers 90 to 98, which leaves an
  // opening of 210 x 180, the size of a box.
  const Bar bars[] = {{"Top", {0, (size.y - t) / 2}, {size.x, t}},
                      {"Bottom", {0, -(size.y - t) / 2}, {size.x, t}},
                      {"Left", {-(size.x - t) / 2, 0}, {t, size.y}},
                      {"Right", {(size.x - t) / 2, 0}, {t, size.y}}};
  for (const Bar& b : bars)
    UiKit::Picture(frame, b.name, b.at, b.size, UiKit::Shape(eng::SpriteShape::RoundedRect, kLook.frame, b.size, t / 2))
        .raycastTarget = false;
  return frame;
}

// A see-through cover over a whole box (no outline, so what is under it shows).
eng::Image& Veil(eng::GameObject& box, const std::string& name, Color color) {
  // The cover is exactly as large as the box and sits at its centre. Its children show and hide
  // with it, which is how the padlock and the tick follow their covers.
  eng::Image& veil = UiKit::Picture(box, name, {}, kLook.box, UiKit::Shape(eng::SpriteShape::RoundedRect, color, kLook.box, 24));
  veil.raycastTarget = false;
  return veil;
}

// Adds one entry to each of the calendar's lists boxBonus, textDay, Locked and Ticked. The entries
// carry no day number, so the position in the list is the day: call this once per day, in rising
// order, or the lists point at the wrong boxes.
void BuildBox(eng::GameObject& board, DailyReward& calendar, size_t day) {
  const Box& b = kBoxes[day];
  eng::Image& panel = UiKit::Panel(board, "boxBonus" + std::to_string(day), BoxAt(day), kLook.box,
                                   b.level ? kLook.boxBig : kLook.box0);
  panel.raycastTarget = false;
  eng::GameObject& box = panel.gameObject();
  calendar.boxBonus.emplace_back(&box);

  // Left empty here; the calendar holds the reference through which the text can be set.
  calendar.textDay.emplace_back(&UiKit::Label(box, "textDay" + std::to_string(day), "", 26, {0, 64}, {190, 34},
                                              kPalette.title, true));
  UiKit::Picture(box, "Image", {0, 6}, kLook.icon, eng::SpriteRegistry::Find(b.icon)).raycastTarget = false;
  if (b.level) {
    // "+1" and "level" meet in the middle, whatever the word's length in the current language.
    UiKit::Label(box, "TextBonus", b.caption, 28, {-38, -56}, {70, 34}, kPalette.text, true)
        .SetAlignment(eng::TextAlign::Right);
    // The number's field ends at x -3 and this one starts at x 4, so the two texts stay 7 units
    // apart. A longer word grows to the right, away from the number.
    UiKit::Term(box, "Level", "UIText/Daily_Level", 22, {50, -56}, {92, 30}, kPalette.dim, true)
        .SetAlignment(eng::TextAlign::Left);
  } else {
    // Without a unit word the number takes the full width in the centre. It keeps the same object
    // name as in the other branch, so a search by name works for both kinds of box.
    UiKit::Label(box, "TextBonus", b.caption, 28, {0, -56}, {190, 34}, kPalette.text, true);
  }

  // The covers are added after the picture and the captions so that they lie over them.
  eng::Image& locked = Veil(box, "Locked" + std::to_string(day), kLook.locked);
  locked.raycastTarget = false;
  // The lock sits in the upper right corner, clear of the gift's picture. Its body spans x 59 to
  // 101 and its shackle tops out at y 85, inside the box's half size of 105 x 90.
  Padlock(UiKit::Element(locked.gameObject(), "Padlock", {80, 56}, {60, 60}));
  calendar.Locked.emplace_back(&locked.gameObject());

  eng::Image& ticked = Veil(box, "Ticked" + std::to_string(day), kLook.ticked);
  ticked.raycastTarget = false;
  eng::Image& disc = UiKit::Picture(ticked.gameObject(), "Check", {0, 6}, {70, 70},
                                    UiKit::Shape(eng::SpriteShape::Circle, kPalette.claim, {70, 70}, 0, 4, Color::White()));
  disc.raycastTarget = false;
  // The escape is the check mark character, so the label's font must contain it.
  UiKit::Label(disc.gameObject(), "Mark", "\u2713", 48, {0, 2}, {64, 60}, Color::White(), true);
  calendar.Ticked.emplace_back(&ticked.gameObject());
}

void BuildCalendar(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  // The component is added before the board is filled, because the button callbacks and BuildBox
  // need it to exist.
  auto& calendar = root.AddComponent<DailyReward>();
  eng::GameObject& board = UiKit::Panel(root, "board", {}, kLook.board, kPalette.panel).gameObject();
  calendar.board = eng::Ref<eng::GameObject>(&board);

  UiKit::Term(board, "Title", "UIText/Daily_Title", 44, {0, 262}, {600, 56}, kPalette.title, true);
  MetaArt::GlyphButton(board, "btnClose", "X", {480, 262}, {56, 56}, kPalette.close,
                       Call(calendar, &DailyReward::OnclickClose));
  for (size_t day = 0; day < kBoxes.size(); ++day) BuildBox(board, calendar, day);

  // Added after the boxes so that it lies over them, and 8 units larger than a box on each side so
  // that the bars run around the box instead of across it. It starts hidden and at the board's
  // centre, so it has to be placed before it is shown.
  eng::GameObject& frame = Frame(board, kLook.box + Vec2{16, 16});
  frame.SetActive(false);
  calendar.Selected = eng::Ref<eng::GameObject>(&frame);

  calendar.btnCollect = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnCollect", "UIText/Button_Collect",
                                                                 {0, -248}, {240, 72}, kPalette.claim,
                                                                 Call(calendar, &DailyReward::OnclickCollect))
                                                       .gameObject());
}

// Builds an empty dialog: the reward's picture and number have no content until they are set
// through the references stored in the component.
void BuildConfirm(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& confirm = root.AddComponent<DailyRewardConfirm>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {}, kLook.dialog, kPalette.panel).gameObject();
  UiKit::Term(panel, "Title", "UIText/Daily_Title", 40, {0, 160}, {420, 56}, kPalette.title, true);
  eng::Image& light = UiKit::Picture(panel, "m_DailyReward", {0, 40}, {200, 200},
                                     UiKit::Shape(eng::SpriteShape::Circle, Color::Hex(0xffe08a, 0.18f), {200, 200}));
  light.raycastTarget = false;
  // This reference is the round glow alone, not the dialog. The icon is its sibling, so hiding the
  // glow leaves the icon in view.
  confirm.m_DailyReward = eng::Ref<eng::GameObject>(&light.gameObject());
  eng::Image& icon = UiKit::Picture(panel, "m_RewardIcon", {0, 50}, {110, 110}, nullptr);
  icon.raycastTarget = false;
  confirm.m_RewardIcon = eng::Ref<eng::Image>(&icon);
  confirm.m_RewardNum =
      eng::Ref<eng::Text>(&UiKit::Label(panel, "m_RewardNum", "", 40, {0, -40}, {300, 50}, kPalette.gold, true));
  UiKit::Button(panel, "btnCollect", "UIText/Button_Collect", {-120, -140}, {200, 70}, kPalette.claim,
                Call(confirm, &DailyRewardConfirm::OnClickCollect));
  UiKit::Button(panel, "btnCollectX2", "UIText/Button_CollectX2", {120, -140}, {200, 70}, kPalette.video,
                Call(confirm, &DailyRewardConfirm::OnClickCollectX2));
  MetaArt::GlyphButton(panel, "btnClose", "X", {225, 175}, {56, 56}, kPalette.close,
                       Call(confirm, &DailyRewardConfirm::OnclickClose));
}

eng::TemplateRegistrar calendarReg("UIMain/dailyReward", BuildCalendar);
// The path comes from DailyReward's constant, so it is written down once and the dialog cannot be
// registered under a different spelling.
eng::TemplateRegistrar confirmReg(DailyReward::kConfirm, BuildConfirm);

}  // namespace
}  // namespace daily_reward_templates
