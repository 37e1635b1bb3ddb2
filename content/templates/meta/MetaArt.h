#pragma once
// Shared looks of the hub, the stage map and their overlays: the palette, the placeholder sprites they
// register (chapter backgrounds, stage buttons, stars, currency and piece icons), the hero preview skeletons,
// and small builders used by both scenes and the overlay templates.
#include <array>
#include <functional>
#include <string>

#include "content/templates/core/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class Text;
}

namespace MetaArt {

using eng::Color;
using eng::Vec2;

// The palette, one row per element kind.
struct Palette {
  Color backdrop = Color::Hex(0x05080c, 0.7f);  // dims the screen behind an overlay
  Color panel = Color::Hex(0x243447);
  Color panelLight = Color::Hex(0x31465c);
  Color row = Color::Hex(0x2c3e52);
  Color rowClaimable = Color::Hex(0x35573f);
  Color barBack = Color::Hex(0x16212c);
  Color bar = Color::Hex(0x4cc46a);
  Color title = Color::Hex(0xffd23f);
  Color text = Color::Hex(0xe8eef4);
  Color dim = Color::Hex(0x9aa8b6);
  Color gold = Color::Hex(0xf2b233);
  Color gem = Color::Hex(0x28c4e0);
  Color red = Color::Hex(0xe53935);
  Color play = Color::Hex(0xe0561f);      // the buttons that lead into battle
  Color claim = Color::Hex(0x2f9e44);
  Color video = Color::Hex(0xe07a1f);     // every "watch a video" button
  Color close = Color::Hex(0x8a3b3b);
  Color nav = Color::Hex(0x2f7fd1);
  Color tabOff = Color::Hex(0x3a4b5e);
  Color star = Color::Hex(0xffd23f);
  Color starOff = Color::Hex(0x55606b);
};
inline const Palette kPalette;

// Heroes by id, as the other screens draw them.
inline const std::array<Color, 4> kHeroColors = {Color::Hex(0x3d7dd8), Color::Hex(0xd8453d), Color::Hex(0x49a94a),
                                                 Color::Hex(0x9b59b6)};

// Sprite paths this family registers.
inline constexpr const char* kIconCoin = "UIMain/icon_coin";
inline constexpr const char* kIconGem = "UIMain/icon_gem";
inline constexpr const char* kStageLock = "UISelectMap/stage_lock";
inline constexpr const char* kStageOpen = "UISelectMap/stage_open";
inline constexpr const char* kStageBoss = "UISelectMap/stage_boss";
inline constexpr const char* kStageBonus = "UISelectMap/stage_bonus";
inline constexpr const char* kStageBonusGray = "UISelectMap/stage_bonus_gray";
inline constexpr const char* kStarOn = "UISelectMap/star_on";
inline constexpr const char* kStarOff = "UISelectMap/star_off";

// Registers every sprite and data item above (and the piece icons and hero previews others have not
// brought) once per run; builders call it first.
void EnsureArt();

// The stand-in of piece icon p (swords 0-4, guns 5-9, heroes 10-13, pets 14-18), drawn where its art cannot be
// read: a tile in the family's colour with the piece's name.
eng::Sprite PieceStandIn(int pieceId);

// A handler bound to a component through a Ref, so a destroyed screen's button does nothing.
template <class C>
std::function<void()> Call(C& screen, void (C::*handler)()) {
  eng::Ref<C> ref(&screen);
  return [ref, handler] {
    if (C* c = ref.Get()) (c->*handler)();
  };
}
template <class C>
std::function<void()> Call(C& screen, void (C::*handler)(int), int arg) {
  eng::Ref<C> ref(&screen);
  return [ref, handler, arg] {
    if (C* c = ref.Get()) (c->*handler)(arg);
  };
}

// A full-screen layer with a dimming backdrop that holds the touches of the screen below.
eng::GameObject& Layer(eng::GameObject& root);
// A button with a literal caption (glyphs such as "+", "<", "X").
eng::Button& GlyphButton(eng::GameObject& parent, const std::string& name, const std::string& glyph, Vec2 position,
                         Vec2 size, Color color, std::function<void()> onClick);
// A currency counter: icon, amount text (returned) and a "+" button that opens the shop.
eng::Text& Counter(eng::GameObject& parent, const std::string& name, const std::string& icon, Vec2 position,
                   const std::string& addName, std::function<void()> onAdd);
// A little red dot that marks something to collect.
eng::GameObject& RedPoint(eng::GameObject& parent, const std::string& name, Vec2 position);
// A selection frame: four bars around an empty middle, so it can lie over what it marks.
eng::GameObject& SelectFrame(eng::GameObject& parent, const std::string& name, Vec2 size, float thickness, Color color);

}  // namespace MetaArt
