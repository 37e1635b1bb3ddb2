#pragma once
// The game's command line: parsed once into plain options, checked before anything starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  std::string dataDir;
  uint64_t seed = 1;
  float fixedDt = 1.f / 60.f;
  std::string deviceLanguage;
  std::string date;             // YYYY-MM-DD
  int stage = 0;                // 1-105, 0 = none
  bool autoplay = false;
  std::string script;
  std::optional<float> seconds;
  std::optional<int> frames;
  std::string screenshot;
  std::string report;           // "json"
  bool testGame = false;
  std::string bench;
  int count = 0;
  std::string balance;          // stage range of the balance report ("1-15"), "" = none
  std::string profile;          // the balance report's starting profile preset
  std::optional<float> progress;  // minutes of game time of the progression report

  // A headless run stops after this much unscaled frame time (or twice --seconds, if longer) whatever its
  // goal: a script that pauses the game would otherwise hold game time still for ever.
  static constexpr int kHeadlessCapSeconds = 600;

  // Parses argv. On bad input returns false and fills `error`; on --help returns false with `helpText` set.
  bool Parse(int argc, char** argv, std::string& error, std::string& helpText);
};
