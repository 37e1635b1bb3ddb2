// The eleven battle backgrounds "UIGamePlay/bgForest" ... "UIGamePlay/bgGold": drawn scenery behind the battle
// field, three layers per theme (sky, far land, near land) from content/art/backgrounds. The five defence
// variants are the same lands at dusk behind a wooden palisade with red war banners, so a defend-the-base
// stage reads as one at a glance; the gold stage is a treasure vault. The land layers drift a little slower
// than the camera (parallax), the sky slowest of all.
//
// Coordinates are local to the driver's pointBg, which sits at the middle of the walkable stretch; the ground
// line is at y = -1 and the art spans x -18 .. 18 (a little wider than the stretch plus the bases).
#include <array>
#include <string>

#include "content/templates/battle/BattleArt.h"
#include "content/templates/battle/BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace battle_backgrounds {
namespace {

using eng::Vec2;
using namespace BattleArt;

struct Theme {
  const char* name;  // template name
  const char* art;   // file prefix under backgrounds/
};

constexpr float kGroundY = -1;

const std::array<Theme, 11> kThemes = {{
    {"bgForest", "forest"},
    {"bgKingdom", "kingdom"},
    {"bgIce", "ice"},
    {"bgDesert", "desert"},
    {"bgOldTower", "oldtower"},
    {"bgForestDefense", "forest_defense"},
    {"bgKingdomDefense", "kingdom_defense"},
    {"bgIceDefense", "ice_defense"},
    {"bgDesertDefense", "desert_defense"},
    {"bgOldTowerDefense", "oldtower_defense"},
    {"bgGold", "gold"},
}};

// Keeps a layer `follow` of the camera's sideways travel behind (0: fixed to the field, 1: fixed to the view).
class ParallaxLayer : public eng::Component {
 public:
  float follow = 0;
  Vec2 home;

  void LateUpdate() override {
    eng::Camera* cam = eng::Camera::Main();
    eng::GameObject* parent = gameObject().Parent();
    if (!cam || !parent) return;
    float dx = cam->transform().Position().x - parent->transform.Position().x;
    transform().SetLocalPosition({home.x + dx * follow, home.y});
  }
};

void Layer(eng::GameObject& root, const std::string& name, const std::string& file, Vec2 pos, Vec2 size, int order,
           float follow) {
  eng::SpriteRenderer& r = Sprite(root, name, std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art(
                                                  "backgrounds/" + file + ".svg", size * 100.f)),
                                  pos, size, order);
  auto& p = r.gameObject().AddComponent<ParallaxLayer>();
  p.follow = follow;
  p.home = pos;
}

void Build(eng::GameObject& root, const Theme& t) {
  const std::string a = t.art;
  Layer(root, "Sky", a + "_sky", {0, 3}, {36, 12}, kSky, 0.85f);
  Layer(root, "Far", a + "_far", {0, kGroundY + 3.5f - 0.4f}, {36, 7}, kFar, 0.5f);
  Layer(root, "Mid", a + "_mid", {0, kGroundY + 2.5f - 0.05f}, {36, 5}, kMid, 0.2f);
  BattleWorld::DressPlatforms(a.substr(0, a.find("_defense")));  // the defence lands keep their ledges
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
}  // namespace battle_backgrounds
