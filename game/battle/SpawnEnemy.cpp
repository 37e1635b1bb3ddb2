#include "game/battle/SpawnEnemy.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleFacts.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/ports/EnemyPort.h"
#include "game/battle/ports/HeroPort.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace {
constexpr float kFirstRelease = 2;      // seconds from set-up to the first release of every mission
constexpr float kBossDelay = 5;         // seconds from set-up to the boss
constexpr float kNarrowClamp = 8;       // right limit of hero, spawner and enemies on narrowed stages
constexpr float kNarrowRoomWidth = 19.2f;  // the camera's first room on narrowed stages: one view wide ...
constexpr float kNarrowRoomCentre = -0.2f;  // ... from the player's base to past the lowered limit
constexpr float kNearHero = 3;          // how far from the hero a near release appears
constexpr int kKillCrowd = 8;           // kill mission: release only while fewer are alive
constexpr int kEdgeCrowd = 7;           // edge releases: only while at most this many are alive
constexpr int kBossCrowd = 5;           // boss companions: only while at most this many are alive
constexpr int kFirstBossType = 12;
}  // namespace

int SpawnEnemy::MissionOf(int stageIndex) {
  switch ((stageIndex + 1) % 5) {
    case 0: return kModeBoss;
    case 3: return kModeDefend;
    case 4: return kModeCoin;
    default: return kModeKill;
  }
}

const char* SpawnEnemy::MissionName(int mode) {
  switch (mode) {
    case kModeDefend: return "defend";
    case kModeBoss: return "boss";
    case kModeCoin: return "coin";
    default: return "kill";
  }
}

void SpawnEnemy::OnEnable() { EventManager::RegisterListener("EnemyKiller", *this, &SpawnEnemy::EnemyKiller); }

void SpawnEnemy::OnDisable() { EventManager::RemoveListener("EnemyKiller", *this, &SpawnEnemy::EnemyKiller); }

void SpawnEnemy::OnStart() {
  crrstage = GameManager::stage;
  const int last = static_cast<int>(GameManager::DataEnemy.size()) - 1;
  if (crrstage < 0 || crrstage > last) {
    // Every table lookup below needs a real stage: play the nearest one rather than read past the tables.
    eng::Log::Error("SpawnEnemy: stage index ", crrstage, " has no enemy list; using ", std::clamp(crrstage, 0, last));
    crrstage = std::clamp(crrstage, 0, last);
  }
  for (int type : GameManager::DataEnemy[crrstage]) {
    if (type < kFirstBossType) ++countEnemyOneStage;
    else IDBoss = type;
  }

  idMode = MissionOf(crrstage);
  BattleRecord::Get().mode = idMode;
  switch (idMode) {
    case kModeKill:
    case kModeCoin:
      DestroyHouse();  // only the hero can lose this battle
      if (idMode == kModeCoin) FixCameraRooms();
      ShowKillLine();
      if (GameManager::Tutorial > 0) Schedule("Instance", kFirstRelease, [this] { Instance(); });
      break;
    case kModeDefend:
      FixCameraRooms();
      ShowProtectLine();
      Schedule("Instance1", kFirstRelease, [this] { Instance1(); });
      Schedule("RunTimeInvokeShop", kFirstRelease, [this] { RunTimeInvokeShop(); });
      break;
    case kModeBoss:
      Schedule("SinhBoss", kBossDelay, [this] { SinhBoss(); });
      SetText(eng::Localization::Global().Get("UIText/GamePlay_Mission_KillBoss"));
      DestroyHouse();
      Schedule("Instance1", kFirstRelease, [this] { Instance1(); });
      break;
  }
}

// ---- kill mission ----

void SpawnEnemy::Instance() {
  if (countEnemyInstance >= MaxEnemy[crrstage]) {
    Cancel("Instance");
    return;
  }
  if (LiveEnemies() < kKillCrowd) SinhCon();
  Schedule("Instance", eng::Random::Range(1.4f, 2.2f), [this] { Instance(); });
}

void SpawnEnemy::SinhCon() {
  eng::GameObject* hero = _Player.Get();
  float heroX = hero ? hero->transform.Position().x : 0;
  int side = eng::Random::Range(0, 2);
  int type = RandomOrdinaryType();
  float x = eng::Clamp(side == 1 ? heroX + kNearHero : heroX - kNearHero, minClamp, maxClamp);
  if (Release(type, {x, 0})) ++countEnemyInstance;
}

void SpawnEnemy::EnemyKiller(const EventParam&) {
  ++countEnemyDie;
  BattleRecord::Get().kills = countEnemyDie;
  if (idMode != kModeKill && idMode != kModeCoin) return;
  ShowKillLine();
  Report({BattleFact::Kind::KillCounted, countEnemyDie});
}

void SpawnEnemy::Report(const BattleFact& fact) {
  const bool over = GameManager::isWin;
  BattleFacts::Report(fact);
  if (!over && GameManager::isWin) win = true;
}

void SpawnEnemy::ShowKillLine() {
  SetText(eng::Localization::Global().Get("UIText/GamePlay_Mission_KillEnemies") + ": " +
          std::to_string(countEnemyDie) + "/" + std::to_string(MaxEnemy[crrstage]));
}

// ---- defence mission ----

void SpawnEnemy::RunTimeInvokeShop() {
  Cancel("RunTimeSingle");
  RunTimeSingle();
  ScheduleRepeating("RunTimeSingle", 1, 1, [this] { RunTimeSingle(); });
}

void SpawnEnemy::RunTimeSingle() {
  if (!GameManager::isStop) --timeProtect;
  if (timeProtect < 0) timeProtect = 0;
  ShowProtectLine();
  if (timeProtect <= 0) Report({BattleFact::Kind::ClockRanOut});
}

void SpawnEnemy::ShowProtectLine() {
  char clock[16];
  std::snprintf(clock, sizeof clock, " %d:%02d", (timeProtect / 60) % 60, timeProtect % 60);
  SetText(eng::Localization::Global().Get("UIText/GamePlay_Mission_Protect") + " " + clock);
}

// ---- edge releases (defence and boss missions) ----

void SpawnEnemy::Instance1() {
  if (GameManager::isWin) {
    Cancel("Instance1");
    return;
  }
  if (LiveEnemies() <= kEdgeCrowd && !GameManager::isStop) SinhCon2Ben();
  Schedule("Instance1", eng::Random::Range(2.f, 3.f), [this] { Instance1(); });
}

void SpawnEnemy::SinhCon2Ben() {
  int type = RandomOrdinaryType();
  int side = eng::Random::Range(0, 2);
  Release(type, {side == 1 ? maxClamp : minClamp, 0});
}

// ---- boss mission ----

void SpawnEnemy::SinhBoss() {
  Cancel("Instance1");
  STogetherBoss();
  Release(IDBoss, {0, 0});
  BattleFacts::Report({BattleFact::Kind::BossReleased});
}

void SpawnEnemy::STogetherBoss() {
  if (GameManager::isWin) {
    Cancel("STogetherBoss");
    return;
  }
  if (LiveEnemies() <= kBossCrowd && !GameManager::isStop) SinhCon();
  Schedule("STogetherBoss", eng::Random::Range(2.f, 3.f), [this] { STogetherBoss(); });
}

void SpawnEnemy::AfterMonterHouseExplode() {
  Cancel("SinhBoss");
  SinhBoss();
}

// ---- called by the driver and the tutorial ----

void SpawnEnemy::StopInstance() {
  Cancel("Instance");
  Cancel("Instance1");
}

void SpawnEnemy::ContinueInstance() { Instance(); }

eng::GameObject* SpawnEnemy::SinhPlus(int idEne, eng::Vec2 pos) { return Release(idEne, pos); }

// ---- helpers ----

void SpawnEnemy::DestroyHouse() {
  eng::Destroy(_MyHouse.Get());
  _MyHouse.Reset();
}

void SpawnEnemy::FixCameraRooms() {
  if (eng::CameraRig* rig = _CamRoom.Get()) {
    // The view stands still over x -9.8 .. 9.4: the player's base and the hero's whole range up to the limit.
    eng::Rect room = rig->Room(0);
    room.w = kNarrowRoomWidth;
    room.x = kNarrowRoomCentre - kNarrowRoomWidth / 2;
    rig->SetRoom(0, room);
  }
  if (eng::GameObject* hero = _Player.Get())
    if (auto* port = hero->GetComponent<HeroPort>()) port->SetMaxClamp(kNarrowClamp);
  maxClamp = kNarrowClamp;
}

eng::GameObject* SpawnEnemy::Release(int type, eng::Vec2 pos) {
  eng::GameObject* created = eng::Assets::Instantiate(enemyAssetPrefix + std::to_string(type), pos);
  if (!created) return nullptr;
  enemy = created;
  enemys = type;
  eng::GameObject* house = _MyHouse.Get();
  if (house && house->IsDestroyed()) house = nullptr;
  if (auto* port = created->GetComponent<EnemyPort>()) {
    port->InitParam(_Player.Get(), house);
    if (idMode == kModeDefend || idMode == kModeCoin) port->SetMaxClamp(kNarrowClamp);
  }
  GameManager::AllEnemies.emplace_back(created);
  return created;
}

int SpawnEnemy::RandomOrdinaryType() const {
  const auto& list = GameManager::DataEnemy[crrstage];
  if (countEnemyOneStage <= 0) return list.empty() ? 0 : list.front();
  return list[eng::Random::Range(0, countEnemyOneStage)];
}

int SpawnEnemy::LiveEnemies() {
  // An enemy destroyed without leaving the list no longer counts toward the crowd limits.
  auto& all = GameManager::AllEnemies;
  std::erase_if(all, [](const eng::Ref<eng::GameObject>& e) { return !e || e->IsDestroyed(); });
  return static_cast<int>(all.size());
}

std::string SpawnEnemy::MissionLine() const { return line_; }

void SpawnEnemy::SetText(const std::string& line) {
  line_ = line;
  BattleRecord::Get().missionLine = line;
  if (eng::Text* t = textCount.Get()) t->SetText(line);
}
