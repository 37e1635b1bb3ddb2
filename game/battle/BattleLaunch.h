#pragma once
// Entry points the executable uses to go straight into one battle (--stage) and to describe it afterwards
// (--report json).
#include <string>

#include <nlohmann/json.hpp>

namespace BattleLaunch {

constexpr int kFirstStage = 1;
constexpr int kLastStage = 105;

bool IsStageNumber(int stageNumber);

// Sets up the profile for the battle of `stageNumber` (1-105) and loads it through the loading scene ("GamePlay"
// directly while there is no loading scene). A number outside 1-105 changes nothing, fills `error` and returns
// false.
bool StartStageDirect(int stageNumber, std::string* error = nullptr);

// True once the battle's outcome screen has been open for `seconds` of game time.
bool BattleOutcomeShownFor(float seconds);

// One object describing the run and its last battle: scene, stage, mission, mission_line, outcome, stars,
// kills, enemies_alive, hero_health, frames, sim_seconds, wall_seconds, totalCoin, totalGem. The caller
// measures the real time of the run.
nlohmann::json BattleReport(double wallSeconds);

}  // namespace BattleLaunch
