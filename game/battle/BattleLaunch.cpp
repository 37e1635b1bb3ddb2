/*
 * Starts a battle by stage number and describes the run from the engine's BattleRecord.
 * StartStageDirect writes the stage into GameManager before it asks for the scene. The two readers
 * rely on what the battle has recorded, and BattleReport falls back to GameManager when no battle
 * has started.
 */
#include "game/battle/BattleLaunch.h"

#include "engine/core/Engine.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/SpawnEnemy.h"
#include "game/core/GameManager.h"

namespace BattleLaunch {

bool IsStageNumber(int stageNumber) { return stageNumber >= kFirstStage && stageNumber <= kLastStage; }

bool StartStageDirect(int stageNumber, std::string* error) {
  if (!IsStageNumber(stageNumber)) {
    std::string msg = "stage " + std::to_string(stageNumber) + " does not exist (stages are 1-105)";
    eng::Log::Error(msg);
    if (error) *error = msg;
    return false;
  }
  // GameManager counts stages from zero: stage 12 is stored as 11, and BattleReport adds the 1
  // back.
  GameManager::stage = stageNumber - 1;
  GameManager::indexLoading = 1;
  eng::SceneManager::LoadScene(eng::SceneManager::IsRegistered("Loading") ? "Loading" : "GamePlay");
  return true;
}

bool BattleOutcomeShownFor(float seconds) {
  if (!eng::Engine::Exists()) return false;
  const BattleRecord* record = eng::Engine::Get().FindService<BattleRecord>();
  if (!record || record->outcomeShownAt < 0) return false;
  // The small allowance keeps rounding from delaying the answer: shown at 12.0 and asked for 2.5,
  // this holds from 14.5.
  return eng::Time::Now() - record->outcomeShownAt >= seconds - 1e-6;
}

nlohmann::json BattleReport(double wallSeconds) {
  nlohmann::json j;
  eng::Engine& engine = eng::Engine::Get();
  const BattleRecord* record = engine.FindService<BattleRecord>();
  bool battle = record && record->started;
  int stageIndex = battle ? record->stageIndex : GameManager::stage;
  int mode = battle ? record->mode : SpawnEnemy::MissionOf(stageIndex);

  int alive = 0;
  // The list can still hold empty or destroyed entries, which must not count as alive.
  for (auto& e : GameManager::AllEnemies)
    if (e && !e->IsDestroyed()) ++alive;

  j["scene"] = eng::SceneManager::ActiveSceneName();
  j["stage"] = stageIndex + 1;
  j["mission"] = SpawnEnemy::MissionName(mode);
  j["mission_line"] = battle ? record->missionLine : "";
  j["outcome"] = battle ? record->outcome : "none";
  j["stars"] = battle ? record->stars : 0;
  j["kills"] = battle ? record->kills : 0;
  j["enemies_alive"] = alive;
  j["hero_health"] = battle ? record->heroHealth : 0.f;
  j["frames"] = engine.Clock().frameCount;
  j["sim_seconds"] = engine.Clock().time;
  j["wall_seconds"] = wallSeconds;
  j["totalCoin"] = GameManager::totalCoin;
  j["totalGem"] = GameManager::totalGem;
  return j;
}

}  // namespace BattleLaunch
