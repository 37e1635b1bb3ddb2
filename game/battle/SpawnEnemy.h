#pragma once
// The battle's spawner and mission keeper. At set-up it picks the stage's mission (kill a number of enemies,
// defend the player's base for 90 s, kill the boss), writes the mission line, and then releases enemies
// ("Enemies/" + type) on named timers until the battle ends. It counts kills through "EnemyKiller" and runs
// the defence clock, and reports both to the driver (BattleFacts), whose mission rule decides the win.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"

namespace eng {
class CameraRig;
class Text;
}  // namespace eng
struct BattleFact;
struct EventParam;

class SpawnEnemy : public eng::Component {
 public:
  // Missions, as idMode holds them.
  static constexpr int kModeKill = 0;
  static constexpr int kModeDefend = 1;
  static constexpr int kModeBoss = 2;
  static constexpr int kModeCoin = 3;

  // The mission of a stage index. Stages 76-105 repeat the five-stage rotation of 1-75 (their enemy lists
  // hold a boss only on multiples of 5), so every stage can be won: number mod 5 = 0 boss, 3 defence, 4 coin,
  // else kill.
  static int MissionOf(int stageIndex);
  // A stage whose fallen monster base releases the boss instead of winning.
  static bool IsBossStage(int stageIndex) { return MissionOf(stageIndex) == kModeBoss; }
  // "kill", "defend", "boss" or "coin".
  static const char* MissionName(int mode);

  // Kill target by stage index (the table lives with the other balance data).
  static constexpr const std::array<int, 105>& MaxEnemy = GameManager::MaxEnemy;

  // ---- set with the scene ----
  eng::Ref<eng::GameObject> _MyHouse;
  eng::Ref<eng::GameObject> _Player;
  eng::Ref<eng::CameraRig> _CamRoom;  // the camera's room list; defence and coin stages narrow it
  eng::Ref<eng::Text> textCount;   // the mission line
  // Where enemy templates live; tests point it at stand-ins.
  std::string enemyAssetPrefix = "Enemies/";

  // ---- state ----
  eng::Ref<eng::GameObject> enemy;  // the enemy created last
  int countEnemyOneStage = 0;
  int enemys = 0;  // type of the enemy created last
  int IDBoss = 0;
  int timeProtect = 90;
  int countEnemyDie = 0;
  int countEnemyInstance = 0;
  int crrstage = 0;
  int idMode = kModeKill;
  float minClamp = -7;
  float maxClamp = 16;
  bool win = false;  // one of this spawner's reports won the battle

  // ---- called by other parts ----
  void StopInstance();
  void ContinueInstance();
  void AfterMonterHouseExplode();
  eng::GameObject* SinhPlus(int idEne, eng::Vec2 pos);

  // ---- timer methods ----
  void Instance();
  void Instance1();
  void SinhBoss();
  void STogetherBoss();
  void RunTimeInvokeShop();
  void RunTimeSingle();

  // The mission text as it shows now.
  std::string MissionLine() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void EnemyKiller(const EventParam& param);
  void Report(const BattleFact& fact);
  void SinhCon();
  void SinhCon2Ben();
  void FixCameraRooms();
  void DestroyHouse();
  void ShowKillLine();
  void ShowProtectLine();
  void SetText(const std::string& line);
  // Creates one enemy of `type` at `pos`, sets it up and lists it in AllEnemies; nullptr when the template
  // is missing.
  eng::GameObject* Release(int type, eng::Vec2 pos);
  int RandomOrdinaryType() const;
  static int LiveEnemies();

  std::string line_;
};
