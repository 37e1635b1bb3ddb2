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

namespace game_play_scene {
namespace {

using eng::Vec2;

// The camera: at size 5.4 the view is 10.8 units tall (19.2 wide), so a fighter stands about a sixth of its
// height and two thirds of the field are in sight. The room spans the field and both bases, from the soil under the
// ground line (where the bottom buttons sit) to the top of the sky. The view keeps to the level the hero
// stands on and moves there softly, so jumps do not rock the picture.
constexpr float kCameraSize = 5.4f;
const eng::Rect kFieldRoom{-10, -4.4f, 30, 13.4f};
constexpr Vec2 kCameraLook{0, 2.7f};  // the view centre sits above the hero's feet: the ground shows low on screen
constexpr float kCameraSmooth = 0.15f;
constexpr float kCameraSmoothY = 0.35f;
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
  rig.smoothTimeY = kCameraSmoothY;
  rig.settleY = true;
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
  spawner._CamRoom = rig;
  spawner.textCount = hud.textCount;
  if (bases.monster) bases.monster->_SpawnEnemy = spawner;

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
}  // namespace game_play_scene
