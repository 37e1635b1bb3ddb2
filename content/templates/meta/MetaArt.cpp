#include "content/templates/meta/MetaArt.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/WindowStage.h"

namespace MetaArt {
namespace {

// Chapter backgrounds: sky at the top, land at the bottom, one mood per chapter.
struct Chapter {
  Color low, high;
};
// The position gives the path, counted from 0: the meadows of chapter 1 become bg_chap_0 and the
// dark realm of chapter 7 becomes bg_chap_6.
const std::array<Chapter, 7> kChapters = {{
    {Color::Hex(0x4f8a3c), Color::Hex(0x9fd6f0)},  // 1 meadows
    {Color::Hex(0x7b6a4a), Color::Hex(0xc8d9e6)},  // 2 kingdom road
    {Color::Hex(0x8fb3c9), Color::Hex(0xe6f3fb)},  // 3 ice fields
    {Color::Hex(0xc9924a), Color::Hex(0xf6d38b)},  // 4 desert
    {Color::Hex(0x4a4358), Color::Hex(0x8a7fa8)},  // 5 old towers
    {Color::Hex(0x6b3a2e), Color::Hex(0xd8764a)},  // 6 ember lands
    {Color::Hex(0x2d2a4a), Color::Hex(0x6a5fa8)},  // 7 dark realm
}};

// Common look of the round and diamond icons: dark outline, white label. The label may be empty,
// as for the stars.
eng::Sprite Disc(Color fill, const std::string& label, Vec2 size, eng::SpriteShape shape = eng::SpriteShape::Circle) {
  eng::Sprite s = eng::SpriteRegistry::Shape(shape, fill, size);
  s.outlineWidth = 4;
  s.outlineColor = Color::Hex(0x141a21);
  s.label = label;
  s.labelColor = Color::White();
  s.labelScale = 0.3f;
  return s;
}

// The first sprite registered under a path stays. The sprite passed in is built either way and
// simply dropped when the path is taken.
void RegisterOnce(const std::string& path, eng::Sprite s) {
  if (!eng::SpriteRegistry::Has(path)) eng::SpriteRegistry::Register(path, std::move(s));
}

// 19 is 5 swords, 5 guns, 4 heroes and 5 pets, the ranges PieceStandIn tells apart; the two have
// to change together.
void RegisterPieceIcons() {
  for (int p = 0; p < 19; ++p) RegisterOnce(WindowStage::PieceIcon(p), PieceStandIn(p));
}

// Turns a colour into the text form the skeleton data uses. Channels are held to 0..1 and rounded
// by the added 0.5, so 0x3d7dd8 comes out as "#3d7dd8". Alpha is dropped.
std::string HexOf(Color c) {
  auto byte = [](float v) { return static_cast<int>(eng::Clamp(v, 0, 1) * 255.f + 0.5f); };
  // Exactly "#", six digits and the closing zero; the clamp keeps each channel to two digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// The stage window's hero preview: the battle hero's skeleton in the hero's colour, one skin per sword.
void RegisterHeroPreviews() {
  const std::array<const char*, 5> swordAccent = {"#c0c8d0", "#4fd1e8", "#f08c2e", "#e83a4f", "#ffe27a"};
  // Runs over the four entries of kHeroColors, which is indexed with h below.
  for (int h = 0; h < 4; ++h) {
    std::string item = "skeletons/SkeletonHero/Sword" + std::to_string(h);
    // A preview that is already there is left untouched, which also makes repeated calls harmless.
    if (eng::Assets::HasData(item)) continue;
    std::string body = HexOf(kHeroColors[static_cast<size_t>(h)]);
    // Each set wears the battle skin's drawn parts (the hero's own look and that sword).
    const nlohmann::json* battle = eng::Assets::Data("skeletons/hero_sword");
    nlohmann::json skins = nlohmann::json::object();
    for (int s = 0; s < 5; ++s) {
      nlohmann::json skin = {{"body", body}, {"accent", swordAccent[static_cast<size_t>(s)]}};
      const std::string battleSkin = "Hero" + std::to_string(h) + "_Sword" + std::to_string(s);
      // The checks go from the outside in because indexing a const json with a missing key is not
      // allowed. When a step is missing, the skin keeps just its body and accent colours.
      if (battle && battle->contains("skins") && (*battle)["skins"].contains(battleSkin) &&
          (*battle)["skins"][battleSkin].contains("parts"))
        skin["parts"] = (*battle)["skins"][battleSkin]["parts"];
      // Set names count from 1 while the battle skins count from 0: Hero0_Sword0 supplies the
      // parts of "set 1". The default skin below relies on that first name.
      skins["set " + std::to_string(s + 1)] = std::move(skin);
    }
    eng::Assets::RegisterData(item, {{"extends", "hero_sword"},
                                     {"figure", {{"body", body}, {"label", ""}}},  // the screens name the hero beside it
                                     {"skins", skins},
                                     {"defaultSkin", "set 1"}});
  }
}

}  // namespace

// Turns the id into a family and a number counted from 1: 7 gives "Gun 3", 12 gives "Hero 3" and
// 14 gives "Pet 1". Ids from 14 up share the last branch.
eng::Sprite PieceStandIn(int p) {
  std::string label = p < 5    ? "Sword " + std::to_string(p + 1)
                      : p < 10 ? "Gun " + std::to_string(p - 4)
                      : p < 14 ? "Hero " + std::to_string(p - 9)
                               : "Pet " + std::to_string(p - 13);
  // The tests before the lookup keep p - 10 within 0..3, the size of kHeroColors. Swords and guns
  // share one grey.
  Color c = p < 10 ? Color::Hex(0x8d99a6) : p < 14 ? kHeroColors[static_cast<size_t>(p - 10)] : Color::Hex(0x7bbf4e);
  eng::Sprite s = eng::SpriteRegistry::Icon(c, label, {110, 110});
  s.shape = eng::SpriteShape::RoundedRect;
  s.cornerRadius = 18;
  s.outlineWidth = 3;
  s.labelScale = 0.22f;
  s.labelColor = Color::White();
  return s;
}

void EnsureArt() {
  for (size_t c = 0; c < kChapters.size(); ++c) {
    // The low colour is the sprite's main one and the high colour goes into color2, the second end
    // of the vertical gradient.
    eng::Sprite s = eng::SpriteRegistry::Shape(eng::SpriteShape::Rect, kChapters[c].low, {1280, 720});
    s.color2 = kChapters[c].high;
    s.gradient = eng::SpriteGradient::Vertical;
    RegisterOnce("BackGround/bg_chap_" + std::to_string(c), s);
  }
  RegisterOnce(kIconCoin, Disc(kPalette.gold, "G", {48, 48}));
  RegisterOnce(kIconGem, Disc(kPalette.gem, "", {48, 48}, eng::SpriteShape::Diamond));
  RegisterOnce(kStageLock, Disc(Color::Hex(0x5b6470), "LOCK", {86, 86}));
  RegisterOnce(kStageOpen, Disc(Color::Hex(0x2f7fd1), "", {86, 86}));
  RegisterOnce(kStageBoss, Disc(Color::Hex(0xc0392b), "", {108, 108}));
  RegisterOnce(kStageBonus, Disc(kPalette.gold, "", {92, 92}));
  RegisterOnce(kStageBonusGray, Disc(Color::Hex(0x8a8f96), "", {92, 92}));
  RegisterOnce(kStarOn, Disc(kPalette.star, "", {26, 26}, eng::SpriteShape::Diamond));
  RegisterOnce(kStarOff, Disc(kPalette.starOff, "", {26, 26}, eng::SpriteShape::Diamond));
  RegisterPieceIcons();
  RegisterHeroPreviews();
}

// Call it before adding panels, so that the backdrop is the first child and lies behind them. It
// returns the same root it was given.
eng::GameObject& Layer(eng::GameObject& root) {
  UiKit::MakeFullScreen(root);
  eng::GameObject& dim = UiKit::Element(root, "Backdrop", {}, {});
  dim.rect.Stretch();
  // Unlike the icons made here, this image does not have raycastTarget cleared, as it is meant to
  // catch touches.
  dim.AddComponent<eng::Image>().SetColor(kPalette.backdrop);
  return root;
}

// The caption passed on to UiKit::Button is empty; the glyph is added as a child scaled from the
// button's height. A 40 x 40 "+" gets size 22 text raised by 1.6.
eng::Button& GlyphButton(eng::GameObject& parent, const std::string& name, const std::string& glyph, Vec2 position,
                         Vec2 size, Color color, std::function<void()> onClick) {
  eng::Button& b = UiKit::Button(parent, name, "", position, size, color, std::move(onClick));
  // The close cross is drawn; other glyphs ("+", "<") are text.
  if (glyph == "X") {
    UiKit::Picture(b.gameObject(), "Glyph", {0, size.y * 0.04f}, size * 0.62f, eng::SpriteRegistry::Find("UIMain/icon_close"))
        .raycastTarget = false;
    return b;
  }
  UiKit::Label(b.gameObject(), "Label", glyph, size.y * 0.55f, {0, size.y * 0.04f}, size - Vec2{8, 8}, Color::White(), true);
  return b;
}

// The icon's path must be registered by now. The amount takes the plain name; the box and icon add
// a suffix to it.
eng::Text& Counter(eng::GameObject& parent, const std::string& name, const std::string& icon, Vec2 position,
                   const std::string& addName, std::function<void()> onAdd) {
  // Across the 220 wide box, the icon covers x -107 to -63, the amount -55 to 65 and the "+" 68 to
  // 108, so a wider amount would run into its neighbours.
  eng::GameObject& box = UiKit::Panel(parent, name + "Box", position, {220, 52}, Color::Hex(0x141a21, 0.75f))
                             .gameObject();
  UiKit::Picture(box, name + "Icon", {-85, 0}, {44, 44}, eng::SpriteRegistry::Find(icon)).raycastTarget = false;
  eng::Text& amount = UiKit::Label(box, name, "0", 30, {5, 0}, {120, 44}, kPalette.text, true);
  GlyphButton(box, addName, "+", {88, 0}, {40, 40}, kPalette.claim, std::move(onAdd));
  return amount;
}

eng::GameObject& RedPoint(eng::GameObject& parent, const std::string& name, Vec2 position) {
  eng::Image& dot = UiKit::Picture(parent, name, position, {26, 26},
                                   UiKit::Shape(eng::SpriteShape::Circle, kPalette.red, {26, 26}, 0, 3,
                                                Color::White()));
  // Lets a touch on the dot through to the button it marks.
  dot.raycastTarget = false;
  return dot.gameObject();
}

eng::GameObject& SelectFrame(eng::GameObject& parent, const std::string& name, Vec2 size, float thickness, Color color) {
  eng::GameObject& frame = UiKit::Element(parent, name, {}, size);
  // Bar centres lie half a thickness inside the edge, so the outside matches size. For 118 x 140
  // and thickness 5, h is 67.5 and the top bar covers y 65 to 70. Bars run the full length and
  // overlap in the corners.
  const float h = (size.y - thickness) / 2, w = (size.x - thickness) / 2;
  const std::array<std::pair<Vec2, Vec2>, 4> bars = {{{{0, h}, {size.x, thickness}},
                                                      {{0, -h}, {size.x, thickness}},
                                                      {{-w, 0}, {thickness, size.y}},
                                                      {{w, 0}, {thickness, size.y}}}};
  for (const auto& [at, extent] : bars)
    UiKit::Picture(frame, "Bar", at, extent, UiKit::Shape(eng::SpriteShape::Rect, color, extent)).raycastTarget = false;
  return frame;
}

}  // namespace MetaArt
