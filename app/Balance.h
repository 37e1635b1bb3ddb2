#pragma once
// `game --balance 1-15 [--profile fresh|strong] [--seed N] [--report json]`: the bot plays each stage of a
// range headless, each from the same starting profile in an engine of its own, and a table per stage says
// how it went: mission, outcome, stars, battle time, hero health left, kills. What a designer reads to tune
// the balance tables; the same seed always gives the same table.
//
// The starting profile is a named preset, or (without --profile) the profile stored in --data-dir, which is
// copied and never changed; with neither, a brand-new player.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace Balance {

struct Range {
  int first = 1, last = 1;
};
// "7" or "1-15", stage numbers 1-105, first <= last. nullopt (with `error`) otherwise.
std::optional<Range> ParseRange(const std::string& text, std::string& error);

// Names of the profile presets, for the help text and the error message.
std::vector<std::string> ProfileNames();

// One stage's row.
struct Row {
  int stage = 0;
  std::string mission;
  std::string outcome;  // "win", "lose", or "none" when the battle did not end in time
  int stars = 0;
  double battleSeconds = 0;  // game time from the battle's start to its end
  float heroHealth = 0, heroHealthMax = 0;
  int kills = 0;
  std::string missionLine;
  double wallSeconds = 0;    // real time of the battle scene
  double simSeconds = 0;     // game time of the battle scene
  int64_t frames = 0;        // frames of the battle scene

  nlohmann::json Json() const;
};

// Plays one stage and describes it; the caller's options give the seed, frame step, device and profile.
Row PlayStage(const CommandLine& cl, int stageNumber);

// The table as text (one line per row and a summary line).
std::string Table(const std::vector<Row>& rows, const std::string& profile);

// Runs the whole command; returns the exit status.
int Run(const CommandLine& cl);

// `game --progress MINUTES [--data-dir DIR] [--seed N] [--report json]`: the bot plays a new player's game
// from the title screen for that many minutes of game time (battles, the guided tour, the purchases between
// battles), and a report says how far it got. With --data-dir the played profile stays there (the directory
// must not hold a profile yet); without, it is played in a directory of its own and removed.
struct Progress {
  double minutes = 0;
  int stageReached = 0;   // the furthest open stage number
  int stagesCleared = 0;  // stages with at least one star
  int stars = 0;
  int tutorial = 0;
  int heroLevels = 0, weaponLevels = 0, skillLevels = 0, petLevels = 0;  // bought beyond a new profile's
  int heroTiers = 0, petTiers = 0;
  int idHero = 0, idSword = 0, idGun = 0, idPet = -1;
  int gold = 0, diamonds = 0;
  std::vector<int> levelHero, levelWeapon, levelSkill, levelPet;
  double wallSeconds = 0;

  // Read from the profile record as it stands; the levels and tiers count from `start` (raw sums without).
  static Progress FromProfile(double minutes, const Progress* start = nullptr);
  nlohmann::json Json() const;
  std::string Table() const;
};

int RunProgress(const CommandLine& cl);

}  // namespace Balance
