// The eleven battle backgrounds "UIGamePlay/bgForest" ... "UIGamePlay/bgGold": placeholder scenery behind the
// battle field, one look per theme. The five defence variants are the same lands at dusk behind a wooden
// palisade with red war banners, so a defend-the-base stage reads as one at a glance; the gold stage is a
// treasure vault.
//
// Coordinates are local to the driver's pointBg, which sits at the middle of the walkable stretch; the ground
// line is at y = -1 and the art spans x -17 .. 17 (a little wider than the stretch plus the bases).
#include <array>
#include <cmath>
#include <string>

#include "content/templates/battle/BattleArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Color;
using eng::SpriteShape;
using eng::Vec2;
using namespace BattleArt;

enum class Land { Forest, Kingdom, Ice, Desert, OldTower, Gold };

// One row per background: the land and its palette.
struct Theme {
  const char* name;
  Land land;
  bool defence;
  Color skyLow, skyHigh;  // sky gradient, horizon to top
  Color far;              // distant silhouettes
  Color mid;              // the land's own features
  Color accent;           // sun, roofs, crystals, cactus flowers, windows, coins
};

constexpr float kGroundY = -1;
constexpr float kLeft = -17;
[[maybe_unused]] constexpr float kRight = 17;  // the right edge, for scenery that reaches it

const std::array<Theme, 11> kThemes = {{
    {"bgForest", Land::Forest, false, Color::Hex(0xcfeefa), Color::Hex(0x5db4e8), Color::Hex(0x5f9a58),
     Color::Hex(0x2f6b34), Color::Hex(0xffe27a)},
    {"bgKingdom", Land::Kingdom, false, Color::Hex(0xf3e6ff), Color::Hex(0x7d8fe6), Color::Hex(0x8b8fb4),
     Color::Hex(0xc9c2d6), Color::Hex(0x3a5bc7)},  // accent: the towers' blue roofs
    {"bgIce", Land::Ice, false, Color::Hex(0xf2fbff), Color::Hex(0x9fd3f2), Color::Hex(0xbcd8ea),
     Color::Hex(0x7fd0f0), Color::Hex(0xffffff)},
    {"bgDesert", Land::Desert, false, Color::Hex(0xffe7b0), Color::Hex(0xf5a04a), Color::Hex(0xe0b070),
     Color::Hex(0x3f8f4a), Color::Hex(0xfff4a0)},
    {"bgOldTower", Land::OldTower, false, Color::Hex(0xb9a6c9), Color::Hex(0x4d3f6b), Color::Hex(0x5d5866),
     Color::Hex(0x77717f), Color::Hex(0xf2ecd0)},
    {"bgForestDefense", Land::Forest, true, Color::Hex(0xf4b27a), Color::Hex(0x6a4f7a), Color::Hex(0x3f5a3c),
     Color::Hex(0x1f3f24), Color::Hex(0xff8a4a)},
    {"bgKingdomDefense", Land::Kingdom, true, Color::Hex(0xf0a88a), Color::Hex(0x4a4a84), Color::Hex(0x5e5f80),
     Color::Hex(0x8f8aa0), Color::Hex(0x2a3f8f)},
    {"bgIceDefense", Land::Ice, true, Color::Hex(0xd8c2e0), Color::Hex(0x4f6a9a), Color::Hex(0x8aa6c0),
     Color::Hex(0x4fa0c8), Color::Hex(0xe8f4ff)},
    {"bgDesertDefense", Land::Desert, true, Color::Hex(0xf2905a), Color::Hex(0x7a3f58), Color::Hex(0xa86f4a),
     Color::Hex(0x2f6a38), Color::Hex(0xffc070)},
    {"bgOldTowerDefense", Land::OldTower, true, Color::Hex(0x9a6a7a), Color::Hex(0x241c36), Color::Hex(0x3c3846),
     Color::Hex(0x55505e), Color::Hex(0xff6a4a)},
    {"bgGold", Land::Gold, false, Color::Hex(0xfff2b8), Color::Hex(0xc98a1c), Color::Hex(0xb07a28),
     Color::Hex(0x8a5a1c), Color::Hex(0xffd23f)},
}};

// ---- the lands ----

void Forest(eng::GameObject& root, const Theme& t) {
  for (int i = 0; i < 7; ++i)  // rolling hills
    Shape(root, "Hill", SpriteShape::Circle, t.far, {kLeft + 2 + i * 5.5f, kGroundY - 0.3f}, {8, 3.6f}, kFar);
  for (int i = 0; i < 11; ++i) {  // pines
    float x = kLeft + 1.5f + i * 3.1f, h = 2.2f + 0.5f * static_cast<float>(i % 3);
    Shape(root, "Trunk", SpriteShape::Rect, Color::Hex(0x6a4a2a), {x, kGroundY + 0.35f}, {0.3f, 0.7f}, kMid);
    Shape(root, "Pine", SpriteShape::Triangle, t.mid, {x, kGroundY + 0.6f + h / 2}, {1.5f, h}, kMid);
  }
}

void Kingdom(eng::GameObject& root, const Theme& t) {
  // The castle on the horizon: a curtain wall, towers with pointed roofs and a keep.
  Shape(root, "Wall", SpriteShape::Rect, t.far, {0, kGroundY + 1.1f}, {22, 2.2f}, kFar);
  for (int i = 0; i < 6; ++i) {
    float x = -10 + i * 4.f, h = i == 2 || i == 3 ? 4.5f : 3.2f;
    Shape(root, "Tower", SpriteShape::Rect, t.far, {x, kGroundY + h / 2}, {1.6f, h}, kFar);
    Shape(root, "Roof", SpriteShape::Triangle, t.accent, {x, kGroundY + h + 0.6f}, {2, 1.2f}, kFar);
    Shape(root, "Window", SpriteShape::RoundedRect, Color::Hex(0xffe27a), {x, kGroundY + h - 0.8f}, {0.35f, 0.6f},
          kMid);
  }
  for (int i = 0; i < 8; ++i) {  // village houses before the wall
    float x = kLeft + 2 + i * 4.3f;
    Shape(root, "House", SpriteShape::Rect, t.mid, {x, kGroundY + 0.5f}, {1.6f, 1}, kMid);
    Shape(root, "HouseRoof", SpriteShape::Triangle, Color::Hex(0xb0483a), {x, kGroundY + 1.35f}, {2, 0.7f}, kMid);
  }
}

void Ice(eng::GameObject& root, const Theme& t) {
  for (int i = 0; i < 6; ++i) {  // snow-capped peaks
    float x = kLeft + 2.5f + i * 6.2f, h = 4.5f + static_cast<float>(i % 2) * 1.5f;
    Shape(root, "Peak", SpriteShape::Triangle, t.far, {x, kGroundY + h / 2}, {6, h}, kFar);
    Shape(root, "Snowcap", SpriteShape::Triangle, t.accent, {x, kGroundY + h * 0.85f}, {1.8f, h * 0.3f}, kFar);
  }
  for (int i = 0; i < 10; ++i) {  // ice crystals
    float x = kLeft + 1.8f + i * 3.5f, h = 1.2f + 0.4f * static_cast<float>(i % 3);
    Shape(root, "Crystal", SpriteShape::Diamond, t.mid, {x, kGroundY + h / 2}, {0.8f, h}, kMid);
  }
  for (int i = 0; i < 24; ++i)  // falling snow
    Shape(root, "Snow", SpriteShape::Circle, Color::Hex(0xffffff, 0.8f),
          {kLeft + 0.7f + i * 1.45f, 1.2f + 2.6f * std::fabs(std::sin(i * 1.7f))}, {0.12f, 0.12f}, kNear);
}

void Desert(eng::GameObject& root, const Theme& t) {
  Shape(root, "Pyramid", SpriteShape::Triangle, t.far, {-6, kGroundY + 2.2f}, {7, 4.4f}, kFar);
  Shape(root, "Pyramid", SpriteShape::Triangle, t.far, {8, kGroundY + 1.6f}, {5, 3.2f}, kFar);
  for (int i = 0; i < 6; ++i)  // dunes
    Shape(root, "Dune", SpriteShape::Circle, Color::Hex(0xeec488), {kLeft + 3 + i * 6.f, kGroundY - 0.2f},
          {9, 2}, kMid);
  for (int i = 0; i < 6; ++i) {  // cacti with two arms
    float x = kLeft + 3.5f + i * 5.8f;
    Shape(root, "Cactus", SpriteShape::RoundedRect, t.mid, {x, kGroundY + 0.9f}, {0.45f, 1.8f}, kNear);
    Shape(root, "CactusArm", SpriteShape::RoundedRect, t.mid, {x - 0.4f, kGroundY + 1.1f}, {0.3f, 0.8f}, kNear);
    Shape(root, "CactusArm", SpriteShape::RoundedRect, t.mid, {x + 0.4f, kGroundY + 1.3f}, {0.3f, 0.7f}, kNear);
    Shape(root, "Flower", SpriteShape::Circle, Color::Hex(0xff6a8a), {x, kGroundY + 1.85f}, {0.25f, 0.25f}, kNear);
  }
}

void OldTower(eng::GameObject& root, const Theme& t) {
  // One tall ruined tower with lit windows and broken battlements, and fallen pillars around it.
  Shape(root, "Tower", SpriteShape::Rect, t.far, {2, kGroundY + 3}, {3, 6}, kFar);
  for (int i = 0; i < 3; ++i)
    Shape(root, "Battlement", SpriteShape::Rect, t.far, {0.9f + i * 1.1f, kGroundY + 6.2f + 0.2f * (i % 2)},
          {0.6f, 0.6f + 0.4f * (i % 2)}, kFar);
  for (int i = 0; i < 3; ++i)
    Shape(root, "TowerWindow", SpriteShape::RoundedRect, t.accent, {2, kGroundY + 1.5f + i * 1.5f}, {0.4f, 0.7f},
          kFar);
  for (int i = 0; i < 8; ++i) {
    float x = kLeft + 2 + i * 4.4f, h = 1 + 0.7f * static_cast<float>((i * 5) % 3);
    Shape(root, "Pillar", SpriteShape::Rect, t.mid, {x, kGroundY + h / 2}, {0.7f, h}, kMid);
    Shape(root, "PillarTop", SpriteShape::Rect, t.mid, {x, kGroundY + h + 0.1f}, {1, 0.2f}, kMid);
  }
}

void Gold(eng::GameObject& root, const Theme& t) {
  // A treasure vault: arches on the back wall, heaps of coins and open chests.
  for (int i = 0; i < 6; ++i)
    Shape(root, "Arch", SpriteShape::RoundedRect, t.far, {kLeft + 3 + i * 6.f, kGroundY + 2.5f}, {3.2f, 5}, kFar);
  for (int i = 0; i < 7; ++i) {
    float x = kLeft + 2.5f + i * 5.f;
    Shape(root, "CoinHeap", SpriteShape::Circle, t.accent, {x, kGroundY}, {3, 1.6f}, kMid);
    for (int c = 0; c < 3; ++c)
      Shape(root, "Coin", SpriteShape::Circle, Color::Hex(0xfff08a), {x - 0.6f + c * 0.6f, kGroundY + 0.8f},
            {0.4f, 0.4f}, kMid);
  }
  for (int i = 0; i < 4; ++i) {
    float x = kLeft + 5 + i * 8.f;
    Shape(root, "Chest", SpriteShape::RoundedRect, t.mid, {x, kGroundY + 0.45f}, {1.4f, 0.9f}, kNear);
    Shape(root, "ChestBand", SpriteShape::Rect, t.accent, {x, kGroundY + 0.5f}, {1.4f, 0.15f}, kNear);
  }
  for (int i = 0; i < 16; ++i)  // sparkles
    Shape(root, "Sparkle", SpriteShape::Diamond, Color::Hex(0xffffff, 0.85f),
          {kLeft + 1 + i * 2.1f, 1 + 2.5f * std::fabs(std::cos(i * 2.3f))}, {0.18f, 0.3f}, kNear);
}

// The defence look: a palisade of sharpened stakes across the back and red war banners on poles.
void Palisade(eng::GameObject& root) {
  const Color wood = Color::Hex(0x7a5230), banner = Color::Hex(0xd0302a);
  for (int i = 0; i < 46; ++i) {
    float x = kLeft + 0.4f + i * 0.74f;
    Shape(root, "Stake", SpriteShape::Rect, wood, {x, kGroundY + 0.8f}, {0.55f, 1.6f}, kNear);
    Shape(root, "StakeTip", SpriteShape::Triangle, wood, {x, kGroundY + 1.8f}, {0.55f, 0.4f}, kNear);
  }
  for (int i = 0; i < 6; ++i) {
    float x = kLeft + 3 + i * 6.2f;
    Shape(root, "Pole", SpriteShape::Rect, Color::Hex(0x3a2a1a), {x, kGroundY + 2}, {0.12f, 4}, kNear);
    Shape(root, "Banner", SpriteShape::Triangle, banner, {x + 0.55f, kGroundY + 3.5f}, {1.2f, 0.9f}, kNear, -90);
  }
}

void Build(eng::GameObject& root, const Theme& t) {
  Sprite(root, "Sky", MakeGradient(SpriteShape::Rect, t.skyLow, t.skyHigh), {0, 3}, {36, 12}, kSky);
  bool night = t.land == Land::OldTower || t.defence;
  Color sun = t.land == Land::Gold ? t.accent : Color::Hex(0xffe27a);
  Shape(root, night ? "Moon" : "Sun", SpriteShape::Circle, night ? Color::Hex(0xf4efd8) : sun,
        {t.defence ? 9.f : -9.f, 4.2f}, {1.6f, 1.6f}, kSky + 1);
  switch (t.land) {
    case Land::Forest: Forest(root, t); break;
    case Land::Kingdom: Kingdom(root, t); break;
    case Land::Ice: Ice(root, t); break;
    case Land::Desert: Desert(root, t); break;
    case Land::OldTower: OldTower(root, t); break;
    case Land::Gold: Gold(root, t); break;
  }
  if (t.defence) Palisade(root);
}

struct Registrar {
  Registrar() {
    for (const Theme& t : kThemes)
      eng::Assets::RegisterTemplate(std::string("UIGamePlay/") + t.name,
                                    [&t](eng::GameObject& root) { Build(root, t); });
  }
};
const Registrar registrar;

}  // namespace
