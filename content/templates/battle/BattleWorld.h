#pragma once
// The battle field of the "GamePlay" scene: the ground, the platforms, and both bases with their world-space
// health bars. The walkable stretch is x -7.5 .. 16.5; the ground line is y = -1.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Image;
}
class MonsterHouse;
class MyHouse;

namespace BattleWorld {

constexpr float kGroundY = -1;
constexpr float kLeftEdge = -7.5f;   // the fighters' left limit
constexpr float kRightEdge = 16.5f;  // the fighters' default right limit
// The middle of the field: the background and the camera's normal room are centred here.
constexpr float kFieldCentreX = (kLeftEdge + kRightEdge) / 2;
constexpr eng::Vec2 kHeroStart{-5, kGroundY + 0.05f};

// Ground (tag "Platform": every fighter lands on it and coins are collected on it), the bedrock under it
// (tag "Ground") and the floating platforms, all on layer "Platform". Returns the field's root.
eng::GameObject& BuildField();
// Gives the ground and the platforms the look of a battle theme ("forest", "kingdom", "ice", "desert", "oldtower",
// "gold"): its ground tiles and its ledges.
void DressPlatforms(const std::string& theme);

struct Bases {
  MyHouse* mine = nullptr;
  MonsterHouse* monster = nullptr;
};
Bases BuildBases();

}  // namespace BattleWorld
