// "GamePlay", the battle scene: the field with its platforms and both bases, the background anchor, the hero,
// the spawner, the camera with its room list and shakes, the battle music and the HUD. The driver's object is
// made first so that it clears the battle lists before the hero adds itself to them.
#include <string>

#include "content/templates/battle/BattleHud.h"
#include "content/templates/battle/BattleWorld.h"
#include "content/templates/hero/HeroHud.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"
#include "game/battle/SpawnEnemy.h"
#include "game/battle/UIGamePlay.h"

namespace {

using eng::Vec2;

// The camera: at size 2 the view is 4 units tall (about 7.1 wide), close on the hero; the closing zoom from
// 2 to 3 then widens the view. The normal room spans the whole field and the bases, from just under the ground
// line to the top of the highest platform with the hero on it.
constexpr float kCameraSize = 2;
const eng::Rect kFieldRoom{-9.5f, -1.6f, 28, 6};
constexpr Vec2 kCameraLook{0, 1.2f};  // the view centre sits above the hero's feet
constexpr float kCameraSmooth = 0.15f;
const eng::Color kCameraBackground = eng::Color::Hex(0x1b2430);

// Paths of the damage numbers and of the support plane.
constexpr const char* kNumberEnemy = "UIGamePlay/textBloodEnemies";
constexpr const char* kNumberEnemyCrit = "UIGamePlay/textBloodEnemiesCrit";
constexpr const char* kNumberHero = "UIGamePlay/textBlood";
constexpr const char* kPlaneSupport = "UIGamePlay/PlaneSupport";

void Build(eng::Scene&) {
  // ---- the driver first (see above) ----
  eng::GameObject& canvasObj = eng::GameObject::CreateUi("CanvasGamePlay", nullptr);
  canvasObj.rect.Stretch();
  canvasObj.AddComponent<eng::Canvas>().sortingOrder = 0;
  eng::GameObject& hudObj = eng::GameObject::CreateUi("UIGamePlay", &canvasObj);
  hudObj.rect.Stretch();
  UIGamePlay& ui = hudObj.AddComponent<UIGamePlay>();

  // ---- camera ----
  eng::GameObject& camObj = eng::GameObject::Create("Main Camera");
  camObj.SetTag("MainCamera");
  eng::Camera& camera = camObj.AddComponent<eng::Camera>();
  camera.SetOrthographicSize(kCameraSize);
  camera.backgroundColor = kCameraBackground;
  eng::CameraRig& rig = camObj.AddComponent<eng::CameraRig>();
  rig.SetRooms({kFieldRoom});
  rig.targetOffset = kCameraLook;
  rig.smoothTime = kCameraSmooth;
  camObj.transform.SetPosition(HeroHud::kHeroStart + kCameraLook);

  // ---- world ----
  BattleWorld::BuildField();
  eng::GameObject& pointBg = eng::GameObject::Create("pointBg");
  pointBg.transform.SetPosition({BattleWorld::kFieldCentreX, 0});
  eng::GameObject& pointCanvasText = eng::GameObject::Create("pointCanvasText");
  BattleWorld::Bases bases = BattleWorld::BuildBases();

  // ---- HUD, hero, spawner ----
  BattleHud::Controls hud = BattleHud::Build(hudObj, ui);
  eng::GameObject* hero = eng::Assets::Instantiate(HeroHud::kHeroTemplate, HeroHud::kHeroStart);
  ui._PlayerCon = hero;
  rig.SetTarget(hero);

  eng::GameObject& spawnerObj = eng::GameObject::Create("SpawnEnemy");
  SpawnEnemy& spawner = spawnerObj.AddComponent<SpawnEnemy>();
  spawner._MyHouse = bases.mine ? &bases.mine->gameObject() : nullptr;
  spawner._Player = hero;
  spawner._UIGamePlay = ui;
  spawner._CamRoom = rig;
  spawner.textCount = hud.textCount;
  if (bases.mine) bases.mine->_UIGamePlay = ui;
  if (bases.monster) {
    bases.monster->_UIGamePlay = ui;
    bases.monster->_SpawnEnemy = spawner;
  }

  // ---- battle music ----
  eng::GameObject& musicObj = eng::GameObject::Create("AudioGamePlay");
  eng::AudioSource& music = musicObj.AddComponent<eng::AudioSource>();
  music.SetClip("music_battle");
  music.SetLoop(true);

  // ---- the driver's remaining fields ----
  ui.textBloodEnemies = kNumberEnemy;
  ui.textBloodEnemiesCrit = kNumberEnemyCrit;
  ui.textBlood = kNumberHero;
  ui.planeSupport = kPlaneSupport;
  ui.pointBg = pointBg;
  ui.pointCanvasText = pointCanvasText;
  ui._SpawnEnemy = spawner;
  ui.AudioGamePlay = music;

  // The hero's own controls: joystick, held buttons, skill bar, health bar, ammunition, overlay, shortcuts.
  HeroHud::WireHeroHud(hudObj);
}

eng::SceneRegistrar reg("GamePlay", Build);

}  // namespace
