#pragma once
// What the last battle of this run came to, kept by the engine across scene changes so that a report written
// after the battle scene has gone still describes it. The driver and the spawner fill it in as the battle goes.
#include <string>

#include "engine/core/EngineService.h"

namespace eng {
class Engine;
}

class BattleRecord : public eng::EngineService {
 public:
  explicit BattleRecord(eng::Engine&) {}
  static BattleRecord& Get();

  bool started = false;      // a battle scene has set itself up in this run
  int stageIndex = -1;
  int mode = 0;              // SpawnEnemy's idMode
  std::string missionLine;
  std::string outcome = "none";  // "win", "lose" or "none"
  int stars = 0;
  int kills = 0;
  float heroHealth = 0;
  double endedAt = -1;        // game time of the first Win / Lose / LoseHouse
  double outcomeShownAt = -1;  // game time the outcome screen was asked for
  int outcomeScreens = 0;      // how many outcome screens were asked for (one per battle)

  // A fresh record for a battle that is starting.
  void Begin(int stage);
};
