#include "content/templates/battle/BattleWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/templates/battle/BattleArt.h"
#include "content/templates/battle/BaseDamageLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"

namespace BattleWorld {
namespace {

using eng::Color;
using eng::SpriteShape;
using eng::Vec2;
using namespace BattleArt;

// The floating platforms, one row each: centre x, top y, width. Their heights are within one jump of the
// ground or of a neighbour (a hero jump rises about 2 units, an enemy jump a little more).
struct PlatformRow {
  float x, top, width;
};
constexpr std::array<PlatformRow, 5> kPlatforms = {{
    {-3.5f, 0.6f, 3.0f},   // over the player's side
    {1.5f, 1.4f, 3.0f},    // the high step in the middle
    {6.5f, 0.6f, 3.5f},
    {11.0f, 1.5f, 3.0f},
    {14.6f, 0.7f, 2.4f},   // before the monster base
}};
constexpr float kPlatformThickness = 0.3f;
// Ledge art: an end cap (mirrored at the right end) and middle tiles, 0.6 tall, the walking surface 0.1 under
// its top edge; the middle tiles stretch a little so that whole ones fill the ledge.
// Neighbouring tiles overlap by this much: a picture's edge lands on a whole pixel, and butted edges left a
// line of sky between them.
constexpr float kTileOverlap = 0.04f;
constexpr Vec2 kLedgeCap{0.5f, 0.6f};
constexpr float kLedgeTile = 1.0f;
constexpr float kLedgeTop = 0.1f;
constexpr const char* kDefaultLedge = "forest";
// Ground art: tiles 3 wide across the 36 of the field, 4 tall, their top edge the ground line. They cover
// every pixel, so they are copied without blending, the cheapest draw there is.
constexpr Vec2 kGroundTile{3.0f, 4.0f};
constexpr int kGroundTiles = 12;
constexpr float kGroundTileTop = 0;

// The bases, one row each: where it stands, its collider (standing on the ground line, shifted by
// colliderX so that it ends where the fighters' walk begins), the bar's place, its colours, the bar's name.
struct BaseLook {
  float x;
  Vec2 collider;
  float colliderX;
  Vec2 bar;
  Vec2 art;      // world size of its pictures, standing on the ground line
  float artX;    // the pictures' centre, from the base's x
  Color barFill;
  const char* label;  // term of the name over the bar
};
// The player's base stands at the left end of the walk (x -7.5), just inside the view of the narrowed
// defence room (x -8 .. 9); its collider stops short of the hero's box there.
const BaseLook kMyHouse{-8.4f, {1.0f, 2.2f}, -0.1f, {0.3f, 3.7f}, {2.6f, 3.4f}, -0.1f, Color::Hex(0x48d058),
                        "UIText/GamePlay_BaseOurs"};
const BaseLook kMonsterHouse{18.3f, {2.2f, 2.6f}, 0, {0, 3.6f}, {2.9f, 3.3f}, 0, Color::Hex(0xe04848),
                             "UIText/GamePlay_BaseMonster"};
constexpr std::array<const char*, 3> kDamageNames = {"intact", "damaged", "ruined"};
constexpr Vec2 kBarSize{220, 26};    // canvas units of the world-space bar (about 2.2 x 0.26 units)
constexpr Vec2 kLabelSize{300, 34};  // the base's name just over its bar
constexpr float kBarScale = 0.01f;   // canvas unit -> world unit

void SolidTop(eng::GameObject& obj, Vec2 size, bool oneWay) {
  // The object sits at its top surface (shadows are placed at the hit object's own y); the box hangs below it.
  eng::BoxCollider& box = obj.AddComponent<eng::BoxCollider>();
  box.SetSize(size);
  box.SetOffset({0, -size.y / 2});
  box.SetOneWay(oneWay);
  obj.SetLayer(eng::Layers::Platform);
}

void Ledge(eng::GameObject& plat, float width) {
  const float y = kLedgeTop - kLedgeCap.y / 2;
  const float inner = std::max(0.f, width - 2 * kLedgeCap.x);
  const int tiles = std::max(1, static_cast<int>(std::lround(inner / kLedgeTile)));
  const float tileW = inner / static_cast<float>(tiles);
  Sprite(plat, "LedgeCap", nullptr, {-width / 2 + kLedgeCap.x / 2, y}, kLedgeCap, kGround + 2);
  for (int i = 0; i < tiles && inner > 0; ++i)
    Sprite(plat, "LedgeMid", nullptr, {-inner / 2 + tileW * (static_cast<float>(i) + 0.5f), y},
           {tileW + kTileOverlap, kLedgeCap.y}, kGround + 2);
  Sprite(plat, "LedgeCap", nullptr, {width / 2 - kLedgeCap.x / 2, y}, kLedgeCap, kGround + 2).flipX = true;
}

eng::Image& HealthBar(eng::GameObject& base, Vec2 at, Color fill, const char* label) {
  eng::GameObject& canvasObj = eng::GameObject::Create("canvasHp", &base);
  canvasObj.transform.SetLocalPosition(at);
  canvasObj.transform.SetLocalScale(kBarScale);
  canvasObj.rect.sizeDelta = kBarSize;
  eng::Canvas& canvas = canvasObj.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::Canvas::Mode::WorldSpace;
  canvas.sortingOrder = 20;
  eng::GameObject& back = eng::GameObject::CreateUi("Back", &canvasObj);
  back.rect.Stretch();
  back.AddComponent<eng::Image>().SetColor(Color::Hex(0x141a21, 0.85f));
  eng::GameObject& clip = eng::GameObject::CreateUi("clipHealthHouse", &canvasObj);
  clip.rect.anchorMin = {0, 0};
  clip.rect.anchorMax = {1, 1};
  clip.rect.sizeDelta = {-4, -4};
  eng::Image& bar = clip.AddComponent<eng::Image>();
  bar.SetColor(fill);
  bar.fillMethod = eng::FillMethod::Horizontal;
  eng::GameObject& name = eng::GameObject::CreateUi("textBaseName", &canvasObj);
  name.rect.anchorMin = name.rect.anchorMax = {0.5f, 1};
  name.rect.pivot = {0.5f, 0};
  name.rect.anchoredPosition = {0, 4};
  name.rect.sizeDelta = kLabelSize;
  eng::Text& text = name.AddComponent<eng::Text>();
  text.SetText(eng::Localization::Global().Get(label));
  text.SetFontSize(26);
  text.SetColor(Color::Hex(0xf4f6f8));
  text.layout.bold = true;
  text.layout.bestFit = true;
  return bar;
}

eng::GameObject& BaseObject(const std::string& name, const std::string& tag, int layer, const BaseLook& look) {
  eng::GameObject& base = eng::GameObject::Create(name);
  base.SetTag(tag);
  base.SetLayer(layer);
  base.transform.SetPosition({look.x, BattleWorld::kGroundY});
  eng::BoxCollider& box = base.AddComponent<eng::BoxCollider>();
  box.SetSize(look.collider);
  box.SetOffset({look.colliderX, look.collider.y / 2});
  return base;
}

// The base's picture, swapped for its damaged and ruined ones as its health goes ("World/base_<who>_<state>").
BaseDamageLook& DrawnBase(eng::GameObject& base, const std::string& who, const BaseLook& look) {
  BaseDamageLook& damage = base.AddComponent<BaseDamageLook>();
  for (size_t i = 0; i < kDamageNames.size(); ++i)
    damage.pictures[i] = eng::SpriteRegistry::Find("World/base_" + who + "_" + kDamageNames[i]);
  damage.picture = &Sprite(base, "Picture", damage.pictures[0], {look.artX, look.art.y / 2}, look.art, kBase);
  return damage;
}

}  // namespace

eng::GameObject& BuildField() {
  eng::GameObject& field = eng::GameObject::Create("Field");

  eng::GameObject& ground = eng::GameObject::Create("Ground", &field);
  ground.SetTag("Platform");
  ground.transform.SetPosition({kFieldCentreX, kGroundY});
  SolidTop(ground, {34, 0.6f}, false);
  // Drawn ground tiles, every other one mirrored so the repeat reads less; plain soil until a land dresses them.
  const eng::SpriteRef soil = MakeGradient(SpriteShape::Rect, Color::Hex(0x4a3422), Color::Hex(0x7a5634));
  for (int i = 0; i < kGroundTiles; ++i) {
    const float x = -kGroundTile.x * static_cast<float>(kGroundTiles) / 2 + kGroundTile.x * (static_cast<float>(i) + 0.5f);
    const Vec2 size{kGroundTile.x + kTileOverlap, kGroundTile.y};
    Sprite(ground, "GroundTile", soil, {x, kGroundTileTop - kGroundTile.y / 2}, size, kGround).flipX = i % 2 == 1;
  }

  // Bedrock under the ground: catches anything that drops through it (an enemy hopping down, a flung piece).
  eng::GameObject& bedrock = eng::GameObject::Create("Bedrock", &field);
  bedrock.SetTag("Ground");
  bedrock.transform.SetPosition({kFieldCentreX, kGroundY - 2});
  SolidTop(bedrock, {40, 1}, false);

  for (size_t i = 0; i < kPlatforms.size(); ++i) {
    const PlatformRow& p = kPlatforms[i];
    eng::GameObject& plat = eng::GameObject::Create("Platform" + std::to_string(i + 1), &field);
    plat.SetTag("Platform");
    plat.transform.SetPosition({p.x, p.top});
    SolidTop(plat, {p.width, kPlatformThickness}, true);
    Ledge(plat, p.width);
  }
  DressPlatforms(kDefaultLedge);
  return field;
}

void DressPlatforms(const std::string& theme) {
  eng::GameObject* field = eng::GameObject::Find("Field");
  if (!field) return;
  if (const eng::SpriteRef ground = eng::SpriteRegistry::Find("World/ground_" + theme)) {
    if (eng::GameObject* g = field->FindChild("Ground"))
      for (eng::GameObject* tile : g->Children())
        if (tile->Name() == "GroundTile")
          if (auto* r = tile->GetComponent<eng::SpriteRenderer>()) r->SetSprite(ground);
  }
  const eng::SpriteRef cap = eng::SpriteRegistry::Find("World/ledge_" + theme + "_cap");
  const eng::SpriteRef mid = eng::SpriteRegistry::Find("World/ledge_" + theme + "_mid");
  if (!cap || !mid) return;  // logged by the registry; the ledges keep the look they have
  for (eng::GameObject* plat : field->Children())
    for (eng::GameObject* tile : plat->Children()) {
      const bool isMid = tile->Name() == "LedgeMid";
      if (!isMid && tile->Name() != "LedgeCap") continue;
      if (auto* r = tile->GetComponent<eng::SpriteRenderer>()) r->SetSprite(isMid ? mid : cap);
    }
}

Bases BuildBases() {
  Bases out;

  // The player's base: a blue-roofed stone keep.
  const BaseLook& m = kMyHouse;
  eng::GameObject& mine = BaseObject("MyHouse", "MyHouse", eng::Layers::Allies, m);
  BaseDamageLook& mineLook = DrawnBase(mine, "mine", m);
  out.mine = &mine.AddComponent<MyHouse>();
  out.mine->clipHealthHouse = &HealthBar(mine, m.bar, m.barFill, m.label);
  mineLook.mine = out.mine;

  // The monster base: a horned lair with a glaring eye over a fanged gate.
  const BaseLook& k = kMonsterHouse;
  eng::GameObject& monster = BaseObject("MonsterHouse", "MonsterHouse", eng::Layers::Enemy, k);
  BaseDamageLook& monsterLook = DrawnBase(monster, "monster", k);
  out.monster = &monster.AddComponent<MonsterHouse>();
  out.monster->clipHealthHouse = &HealthBar(monster, k.bar, k.barFill, k.label);
  monsterLook.monster = out.monster;
  return out;
}

}  // namespace BattleWorld
