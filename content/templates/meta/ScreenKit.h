#pragma once
// Pieces the hero and pet screens and the tier windows share: the heading row (title, currencies, close), a
// stat row with its bar, a row of stars, a price line inside a buy button and a lock mark.
#include <functional>
#include <string>
#include <vector>

#include "content/templates/meta/MetaArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace ScreenKit {

using eng::Color;
using eng::Vec2;

// Sprite paths of the family (registered by EnsureArt).
inline constexpr const char* kLock = "UIMain/icon_lock";

void EnsureArt();

struct Heading {
  eng::Text* coin = nullptr;
  eng::Text* gem = nullptr;
};
// Title at the top left, the two counters and the close button at the top right of a board of `boardSize`.
Heading AddHeading(eng::GameObject& board, Vec2 boardSize, const std::string& titleTerm, std::function<void()> onCoin,
                   std::function<void()> onGem, std::function<void()> onClose);

struct StatRow {
  eng::Text* value = nullptr;
  eng::Image* bar = nullptr;
};
// A stat's caption, its bar (filled 0..1 by the screen) and its value on the bar.
StatRow AddStatRow(eng::GameObject& parent, const std::string& valueName, const std::string& barName,
                   const std::string& captionTerm, Vec2 at, float width, Color barColor);

// The stars of a tier row, named `allStars0`...
std::vector<eng::Image*> AddStars(eng::GameObject& parent, Vec2 at, int count, float gap);
std::vector<eng::SpriteRef> StarSprites();
std::vector<eng::SpriteRef> PriceSprites();

// A buy button with its caption on top and an icon and amount below; returns the caption, icon and amount.
struct BuyButton {
  eng::GameObject* button = nullptr;
  eng::Text* caption = nullptr;
  eng::Image* icon = nullptr;
  eng::Text* amount = nullptr;
};
// The icon is drawn at iconScale of the natural size the screen gives it.
BuyButton AddBuyButton(eng::GameObject& parent, const std::string& name, const std::string& captionName,
                       const std::string& iconName, const std::string& amountName, Vec2 at, Vec2 size, Color color,
                       float iconScale, std::function<void()> onClick);

// Icon scales for the natural sizes of the registered pictures: currency icons and piece icons.
inline constexpr float kCurrencyIconScale = 0.65f;
inline constexpr float kPieceIconScale = 0.32f;

// A dark lock mark over a locked portrait.
eng::GameObject& AddLock(eng::GameObject& portrait, const std::string& name);
// The selection frame: an outline of `size` the screen moves onto the chosen portrait.
eng::GameObject& AddSelectFrame(eng::GameObject& parent, const std::string& name, Vec2 size);

// An animated preview figure (the screen loads its data).
eng::GameObject& AddPreview(eng::GameObject& parent, const std::string& name, Vec2 at, Vec2 size);

}  // namespace ScreenKit
