#pragma once
// Placeholder world art for the battle scene: coloured shapes placed in world units under a parent.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}

namespace BattleArt {

// Sorting orders of the battle's world layers (higher draws on top).
constexpr int kSky = -100;
constexpr int kFar = -90;
constexpr int kMid = -80;
constexpr int kNear = -70;
constexpr int kGround = -20;
constexpr int kBase = -10;

eng::SpriteRef MakeSprite(eng::SpriteShape shape, eng::Color color);
eng::SpriteRef MakeGradient(eng::SpriteShape shape, eng::Color bottom, eng::Color top);

// A shape of world size `size` centred at `pos` (local to parent).
eng::SpriteRenderer& Shape(eng::GameObject& parent, const std::string& name, eng::SpriteShape shape,
                           eng::Color color, eng::Vec2 pos, eng::Vec2 size, int order, float rotation = 0);
eng::SpriteRenderer& Sprite(eng::GameObject& parent, const std::string& name, eng::SpriteRef sprite,
                            eng::Vec2 pos, eng::Vec2 size, int order, float rotation = 0);

}  // namespace BattleArt
