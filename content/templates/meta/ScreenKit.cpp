/*
 * Assembles the larger pieces that several screens share from UiKit and MetaArt parts, and returns
 * pointers to the parts a screen changes later. Callers pass in names, text terms, places and
 * click handlers; the new objects become children of the given parent, and places count from that
 * parent's centre. The only shared state is the sprite registry: pictures are looked up by path at
 * the moment a piece is built, so EnsureArt has to run before AddLock and the other pieces with
 * registered pictures.
 */
#include "content/templates/meta/ScreenKit.h"

#include "content/templates/core/UiKit.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ScreenKit {

using MetaArt::kPalette;

void EnsureArt() {
  MetaArt::EnsureArt();
  // A picture already registered under this path is kept, so this plain dark plate is used only
  // when there is none, and repeated calls change nothing.
  if (!eng::SpriteRegistry::Has(kLock)) {
    eng::Sprite s = eng::SpriteRegistry::Shape(eng::SpriteShape::RoundedRect, Color::Hex(0x0b0f14, 0.55f), {100, 100});
    s.cornerRadius = 14;
    eng::SpriteRegistry::Register(kLock, s);
  }
}

Heading AddHeading(eng::GameObject& board, Vec2 boardSize, const std::string& titleTerm, std::function<void()> onCoin,
                   std::function<void()> onGem, std::function<void()> onClose) {
  // The heading is measured from the board's edges. For a board of 1040 by 600, top is 260 and
  // right is 520: the title's box starts at -500, the coin counter sits at -40, the gem counter at
  // 200 and the close button at 470. A much narrower board would push the counters into the title.
  const float top = boardSize.y * 0.5f - 40;
  const float right = boardSize.x * 0.5f;
  UiKit::Term(board, "Title", titleTerm, 42, {-right + 170, top}, {300, 56}, kPalette.title, true);
  Heading h;
  h.coin = &MetaArt::Counter(board, "textCoin", MetaArt::kIconCoin, {right - 560, top}, "btnAddShopCoin", std::move(onCoin));
  h.gem = &MetaArt::Counter(board, "textGem", MetaArt::kIconGem, {right - 320, top}, "btnAddShopGem", std::move(onGem));
  MetaArt::GlyphButton(board, "btnClose", "X", {right - 50, top}, {60, 60}, kPalette.close, std::move(onClose));
  return h;
}

StatRow AddStatRow(eng::GameObject& parent, const std::string& valueName, const std::string& barName,
                   const std::string& captionTerm, Vec2 at, float width, Color barColor) {
  // The caption's box ends 5 units before the bar. With at.x = 0 and a width of 300 the bar starts
  // at -150, and the caption is centred at -225 and runs from -295 to -155.
  eng::Text& caption = UiKit::Term(parent, valueName + "Caption", captionTerm, 24, {at.x - width * 0.5f - 75, at.y},
                                   {140, 34}, kPalette.dim, true);
  caption.SetAlignment(eng::TextAlign::Left);
  const Vec2 size{width, 30};
  eng::Image& back = UiKit::Picture(parent, barName + "Back", at, size,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.barBack, size, 10));
  back.raycastTarget = false;
  eng::Image& fill = UiKit::Picture(back.gameObject(), barName, {}, size,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, barColor, size, 10));
  fill.fillMethod = eng::FillMethod::Horizontal;
  fill.raycastTarget = false;
  // The value is added to the bar's back after the fill, so it is drawn over the bar whatever the
  // fill amount. The "0" stands until the screen sets a value.
  eng::Text& value = UiKit::Label(back.gameObject(), valueName, "0", 22, {}, size - Vec2{10, 2}, Color::White(), true);
  return {&value, &fill};
}

std::vector<eng::Image*> AddStars(eng::GameObject& parent, Vec2 at, int count, float gap) {
  std::vector<eng::Image*> stars;
  // Spreads the stars evenly around at.x: five stars with a gap of 40 around 0 start at -80 and
  // end at 80. A count of 0 skips the loop and returns an empty list.
  const float first = at.x - gap * static_cast<float>(count - 1) * 0.5f;
  for (int i = 0; i < count; ++i) {
    // Stars start unlit. The index in the name equals the index in the returned list.
    eng::Image& s = UiKit::Picture(parent, "allStars" + std::to_string(i), {first + gap * static_cast<float>(i), at.y},
                                   {34, 34}, eng::SpriteRegistry::Find(MetaArt::kStarOff));
    s.raycastTarget = false;
    stars.push_back(&s);
  }
  return stars;
}

// Index 0 is the lit star and index 1 the unlit one; code that picks by index depends on this
// order.
std::vector<eng::SpriteRef> StarSprites() {
  return {eng::SpriteRegistry::Find(MetaArt::kStarOn), eng::SpriteRegistry::Find(MetaArt::kStarOff)};
}

// Index 0 is the coin and index 1 the gem.
std::vector<eng::SpriteRef> PriceSprites() {
  return {eng::SpriteRegistry::Find(MetaArt::kIconCoin), eng::SpriteRegistry::Find(MetaArt::kIconGem)};
}

BuyButton AddBuyButton(eng::GameObject& parent, const std::string& name, const std::string& captionName,
                       const std::string& iconName, const std::string& amountName, Vec2 at, Vec2 size, Color color,
                       float iconScale, std::function<void()> onClick) {
  BuyButton b;
  // The button's own caption stays empty because the text is split into two labels placed by
  // shares of the size. For a button of 200 by 100 the caption is at y = 20, the icon at (-44,
  // -22) and the amount at (24, -22).
  b.button = &UiKit::Button(parent, name, "", at, size, color, std::move(onClick)).gameObject();
  b.caption = &UiKit::Label(*b.button, captionName, "", 28, {0, size.y * 0.2f}, {size.x - 20, size.y * 0.42f},
                            Color::White(), true);
  b.icon = &UiKit::Picture(*b.button, iconName, {-size.x * 0.22f, -size.y * 0.22f}, {30, 30}, nullptr);
  b.icon->raycastTarget = false;
  // The factor sits on the transform and not in the size, so it still applies after the size is
  // replaced.
  b.icon->gameObject().transform.SetLocalScale(iconScale);  // the screen sets the icon at its natural size
  b.amount = &UiKit::Label(*b.button, amountName, "", 24, {size.x * 0.12f, -size.y * 0.22f}, {size.x * 0.5f, size.y * 0.36f},
                           Color::White(), true);
  return b;
}

eng::GameObject& AddLock(eng::GameObject& portrait, const std::string& name) {
  // The size is read once, so the portrait must have its final size before this call; a later
  // resize does not reach the lock.
  const Vec2 size = portrait.rect.sizeDelta;
  eng::GameObject& lock = UiKit::Element(portrait, name, {}, size);
  // The portrait's name stays readable in the upper half; a small padlock and the mark in the lower half say
  // why it is dim (a padlock over the whole card hid the name).
  const Vec2 tagSize{size.x * 0.86f, size.y * 0.3f};
  // For a portrait of 150 by 200 the tag is 129 by 60 and centred at y = -56, so it covers -86 to
  // -26 and leaves the upper half free.
  eng::Image& tag = UiKit::Picture(lock, "Tag", {0, -size.y * 0.28f}, tagSize,
                                   UiKit::Shape(eng::SpriteShape::RoundedRect, Color::Hex(0x141a21), tagSize, 8, 2,
                                                Color::Hex(0xffd23f)));
  tag.raycastTarget = false;
  const float icon = tagSize.y * 0.84f;
  // Padlock and label share the tag with 4 units at the left, between them and at the right. On a
  // tag of 129 by 60 the padlock is 50.4 wide and the label gets 129 - 50.4 - 12 = 66.6.
  eng::Image& padlock = UiKit::Picture(tag.gameObject(), "Padlock", {-tagSize.x * 0.5f + icon * 0.5f + 4, 0},
                                       {icon, icon}, eng::SpriteRegistry::Find(kLock));
  padlock.raycastTarget = false;
  UiKit::Term(tag.gameObject(), "Label", "UIText/Main_Locked", 18, {icon * 0.5f + 2, 0},
              {tagSize.x - icon - 12, tagSize.y * 0.86f}, Color::Hex(0xffd23f), true);
  return lock;
}

eng::GameObject& AddSelectFrame(eng::GameObject& parent, const std::string& name, Vec2 size) {
  eng::GameObject& frame = UiKit::Element(parent, name, {}, size);
  const float t = 6;
  const Color c = kPalette.title;
  struct Bar {
    Vec2 at, size;
  };
  // Four thin bars leave the middle open, so the portrait stays visible. Each is moved inwards by
  // half its thickness to keep the outline within size: at a height of 100 the top bar is centred
  // at 47 and covers 44 to 50.
  const Bar bars[] = {{{0, size.y * 0.5f - t * 0.5f}, {size.x, t}},
                      {{0, -size.y * 0.5f + t * 0.5f}, {size.x, t}},
                      {{-size.x * 0.5f + t * 0.5f, 0}, {t, size.y}},
                      {{size.x * 0.5f - t * 0.5f, 0}, {t, size.y}}};
  int i = 0;
  for (const Bar& b : bars)
    UiKit::Picture(frame, "Edge" + std::to_string(i++), b.at, b.size, UiKit::Shape(eng::SpriteShape::Rect, c, b.size))
        .raycastTarget = false;
  return frame;
}

eng::GameObject& AddPreview(eng::GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  eng::GameObject& figure = UiKit::Element(parent, name, at, size);
  // The component is added without data, so the figure has nothing to play until the screen loads
  // some.
  figure.AddComponent<eng::SkeletonAnim>();
  return figure;
}

}  // namespace ScreenKit
