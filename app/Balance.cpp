/*
 * Plays the game headless with the bot and reports the result, either as one row per stage or as
 * one long session from a new profile. Both ways follow the same order: reset the GameManager
 * statics, build an engine on a chosen data directory, add the services, load the first scene,
 * step until a goal or limit, then read the result. The profile lives in those statics, which
 * outlast each engine, so a missed reset would carry one run into the next. Each stage gets a
 * scratch directory, while a session may keep its own. Bad input ends a command with status 2
 * before anything is played.
 */
#include "app/Balance.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/autoplay/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/input/KeyBindings.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/store/SettingsStore.h"
#include "game/battle/BattleLaunch.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/TutorialController.h"
#include "game/battle/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "game/core/SaveGameController.h"
#include "game/core/TestGame.h"
#include "platform/Device.h"

namespace Balance {

namespace {

using G = GameManager;

// A battle that has not ended after this much game time is stopped and reported as "none".
constexpr double kBattleLimit = 600;
// The boot and the loading screens must bring the battle up within this much game time.
constexpr double kBootLimit = 60;

// ---- starting profiles ----

void SetAt(std::vector<int>& v, size_t i, int value) {
  // An index past the end is ignored, so a preset never changes the length of a level table.
  if (i < v.size()) v[i] = value;
}

// A brand-new player; past stage 1 the guided first battle is behind them, and the stage is the next one open.
void Fresh(int stageNumber) {
  // For stage 1 the tutorial value is left as the reset set it, so the guided battle is still
  // ahead.
  if (stageNumber > 1) G::Tutorial = TutorialController::kFinished;
  // key_stage counts from 0: stage 7 stores 6, which FromProfile reads back as stage 7.
  G::key_stage = stageNumber - 1;
}

// A player some weeks in: the second hero at level 15 and tier 3, the third sword and gun at level 10, both
// skills at level 5, a few potions, the first 30 stages open.
void Strong(int stageNumber) {
  G::Tutorial = TutorialController::kFinished;
  // The requested stage is open in either case: stage 12 gives 30, while stage 50 gives 49.
  G::key_stage = std::max(30, stageNumber - 1);
  // Ids count from 0, so 1 is the second hero and the 2s below are the third sword and gun.
  G::idHero = 1;
  SetAt(G::levelHero, 1, 15);
  SetAt(G::levelTierHero, 1, 3);
  G::idSword = 2;
  G::idGun = 2;
  // Swords and guns share this table: the third sword is at index 2 and the third gun at index 7,
  // five places further on.
  SetAt(G::levelWeapon, 2, 10);
  SetAt(G::levelWeapon, 7, 10);
  SetAt(G::levelSkillHero, 2, 5);
  SetAt(G::levelSkillHero, 3, 5);
  G::itemSupport = {3, 3, 1};
}

// A named starting point. The function writes straight into the GameManager statics and sets only
// some of them, so the profile must have been reset first.
struct Preset {
  const char* name;
  void (*apply)(int stageNumber);
};
constexpr Preset kPresets[] = {
    {"fresh", Fresh},
    {"strong", Strong},
};

// The result points into the constant table and stays valid for the whole run; an unknown name
// gives null.
const Preset* FindPreset(const std::string& name) {
  for (const Preset& p : kPresets)
    if (name == p.name) return &p;
  return nullptr;
}

// ---- one engine per stage ----

// A data directory of the stage's own, removed afterwards.
class TempDir {
 public:
  // The process id keeps two runs at the same time apart, and the stage number keeps the stages of
  // one run apart. Process ids come round again, so a leftover directory of the same name is
  // emptied first. Errors go into ec, so a failure here does not throw.
  explicit TempDir(int stage)
      : path_(std::filesystem::temp_directory_path() /
              ("dh-balance-" + std::to_string(::getpid()) + "-" + std::to_string(stage))) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
  }
  // The error_code form keeps a failed removal from throwing out of the destructor.
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the directory while the first object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// What the device reports, as the command line pins it.
bool ApplyDevice(const CommandLine& cl, std::string& error) {
  Device& device = Device::Get();
  if (!cl.deviceLanguage.empty()) device.SetLanguageCode(cl.deviceLanguage);
  if (!cl.date.empty()) {
    // CommandLine::Parse has checked only the shape of the text, so a date with a month 13 is
    // first refused here.
    auto date = LocalDateTime::ParseDate(cl.date);
    if (!date) {
      error = "--date: '" + cl.date + "' is not a real date (YYYY-MM-DD)";
      return false;
    }
    device.PinClock(*date);
  }
  // A headless run has no window to take a size from, so the reference view size is used.
  device.SetScreenSize(static_cast<int>(eng::View::kReferenceWidth), static_cast<int>(eng::View::kReferenceHeight));
  return true;
}

// Rounds to the nearest whole percent by adding a half before the cut: 2 of 3 is 66.67, then
// 67.17, shown as 67%. A negative part counts as 0. A whole of 0, as when no hero was ever found,
// gives a dash instead of a division by zero.
std::string Percent(float part, float whole) {
  if (whole <= 0) return "-";
  return std::to_string(static_cast<int>(std::max(0.f, part) * 100 / whole + 0.5f)) + "%";
}

}  // namespace

namespace {
// The first active hero, as FindObjectOfType finds it, looked for again only when the scenes changed: read
// every frame of a battle.
class HeroFinder {
 public:
  // Can return null when no active hero exists, so callers must test the result. The stamp is
  // taken after the search, which makes later calls reuse the reference until the scenes change
  // again.
  PlayerController* Find() {
    if (looked_.Changed()) {
      hero_ = eng::Ref<PlayerController>(eng::FindObjectOfType<PlayerController>());
      looked_.Take();
    }
    return hero_.Get();
  }

 private:
  eng::Ref<PlayerController> hero_;
  eng::HierarchyStamp looked_;
};

// One to three digits at `at`; moves `at` past them.
std::optional<int> StageDigits(const std::string& text, size_t& at) {
  // The loop reads up to four digits so that a fourth one is noticed and refused: "1050" fails
  // here instead of passing as 105 with a 0 left over. The cap also keeps the value below 10000,
  // so it cannot overflow.
  int value = 0;
  size_t digits = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4; ++at, ++digits)
    value = value * 10 + (text[at] - '0');
  if (digits == 0 || digits > 3) return std::nullopt;
  return value;
}
}  // namespace

// Works in two steps, first the form and then the bounds, each with its own message. For "1-15"
// the first number ends at the dash at position 1, the second is read from position 2, and the
// position ends at 4, the length of the text.
std::optional<Range> ParseRange(const std::string& text, std::string& error) {
  size_t at = 0;
  // A single number is a range of one stage, so last starts as a copy of first.
  std::optional<int> first = StageDigits(text, at), last = first;
  // The position moves past the dash before the digits are read. With nothing after it, as in
  // "5-", last becomes empty and the text is refused.
  if (first && at < text.size() && text[at] == '-') last = StageDigits(text, ++at);
  // Comparing the position with the length catches trailing text such as "7x".
  if (!first || !last || at != text.size()) {
    error = "--balance: expected a stage number or a range such as 1-15, got '" + text + "'";
    return std::nullopt;
  }
  Range r;
  r.first = *first;
  r.last = *last;
  // A well-formed but reversed range such as 15-1 is refused here too.
  if (!BattleLaunch::IsStageNumber(r.first) || !BattleLaunch::IsStageNumber(r.last) || r.first > r.last) {
    error = "--balance: '" + text + "' is not a range of stages within 1-105";
    return std::nullopt;
  }
  return r;
}

std::vector<std::string> ProfileNames() {
  std::vector<std::string> names;
  for (const Preset& p : kPresets) names.emplace_back(p.name);
  return names;
}

// The values go out as they are, so a hero health below 0 stays visible here, while Table shows it
// as 0.
nlohmann::json Row::Json() const {
  return {{"stage", stage},
          {"mission", mission},
          {"outcome", outcome},
          {"stars", stars},
          {"battle_seconds", battleSeconds},
          {"hero_health", heroHealth},
          {"hero_health_max", heroHealthMax},
          {"kills", kills},
          {"mission_line", missionLine},
          {"sim_seconds", simSeconds},
          {"wall_seconds", wallSeconds},
          {"frames", frames}};
}

// Runs one battle from boot to outcome and leaves the profile in --data-dir untouched. Calls must
// not overlap, since the profile and the direct stage are static. A battle that never starts still
// gives a row, with its timings at 0.
Row PlayStage(const CommandLine& cl, int stageNumber) {
  // Declared before the engine, so it is destroyed after it: the directory goes only once the
  // engine is gone.
  TempDir dir(stageNumber);
  // Each stage starts from the same record: the statics outlive the engines.
  G::ResetProfile();
  G::ResetRun();
  TestGame::EnableTestAids(false);
  MenuController::directStage = -1;
  const Preset* preset = FindPreset(cl.profile.empty() ? "fresh" : cl.profile);
  // A named preset wins over --data-dir; the stored profile is used only when no preset is named.
  const bool stored = cl.profile.empty() && !cl.dataDir.empty();
  if (stored) {
    std::error_code ec;
    // The battle is played and saved on this copy. If copying fails, stored stays true and no
    // preset is applied, so the boot finds an empty directory.
    std::filesystem::copy_file(std::filesystem::path(cl.dataDir) / "profile.db", dir.Path() / "profile.db", ec);
    if (ec) eng::Log::Warn("balance: no profile in ", cl.dataDir, " (", ec.message(), "); playing a new one");
  }

  eng::EngineConfig cfg;
  cfg.headless = true;
  cfg.fixedFrameDt = cl.fixedDt;
  cfg.seed = cl.seed;
  cfg.dataDir = dir.Path();
  eng::Engine engine(cfg);
  // This needs the engine's settings store, so it comes after the engine is built, and before the
  // boot scene reads the profile.
  if (!stored && preset) {
    preset->apply(stageNumber);
    SaveGameController::SaveGame(engine.Prefs());  // the boot loads it like any saved profile
  }
  engine.Service<eng::Renderer>();
  engine.Service<eng::KeyBindings>();
  // Asking for the service is enough to have the bot play; the returned reference is not needed.
  engine.Service<AutoplayBot>();
  // Counts from 0, so stage 7 is passed as 6. It must be set before the first scene is loaded.
  MenuController::directStage = stageNumber - 1;
  eng::SceneManager::LoadScene(eng::SceneManager::FirstScene());

  using Clock = std::chrono::steady_clock;
  Clock::time_point wallStart{};
  // A negative value means the battle scene has not been seen yet; it selects the time limit below
  // and whether timings are reported.
  double simStart = -1;
  int64_t frameStart = 0;
  float healthMax = 0;
  HeroFinder heroes;
  while (!engine.QuitRequested()) {
    engine.Step(cfg.fixedFrameDt);
    const double now = engine.Clock().time;
    // Timing starts once, at the end of the first step with the battle scene active, so boot and
    // loading are left out of all three measures.
    if (simStart < 0 && eng::SceneManager::ActiveSceneName() == "GamePlay") {
      simStart = now;
      frameStart = engine.Clock().frameCount;
      wallStart = Clock::now();
    }
    // Frames without an active hero leave the last maximum in place, so it is still known after
    // the hero is gone.
    if (simStart >= 0)
      if (auto* hero = heroes.Find()) healthMax = hero->healthMax;
    // The outcome screen gets one second of game time before the run stops.
    if (BattleLaunch::BattleOutcomeShownFor(1.f)) break;
    // The battle limit counts from the scene's start, not from the boot: a battle that begins at 8
    // s may run until 608 s.
    if (simStart < 0 ? now > kBootLimit : now - simStart > kBattleLimit) break;
  }

  Row row;
  row.stage = stageNumber;
  // Read while the engine is still alive. The second argument of each value call below stands in
  // for a key the report lacks, so a battle without an outcome becomes "none".
  const nlohmann::json report = BattleLaunch::BattleReport(0);
  const BattleRecord* record = engine.FindService<BattleRecord>();
  row.mission = report.value("mission", "");
  row.outcome = report.value("outcome", "none");
  row.stars = report.value("stars", 0);
  row.kills = report.value("kills", 0);
  row.missionLine = report.value("mission_line", "");
  row.heroHealth = report.value("hero_health", 0.f);
  row.heroHealthMax = healthMax;
  if (simStart >= 0) {
    row.simSeconds = engine.Clock().time - simStart;
    row.frames = engine.Clock().frameCount - frameStart;
    row.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    // The end time stamped by the record leaves out the wait on the outcome screen: start 8, end
    // 98, stop at 99 gives 90 s of battle and 91 s of scene. Without a stamped end, the whole
    // scene time is used.
    row.battleSeconds = record && record->endedAt >= 0 ? record->endedAt - simStart : row.simSeconds;
  }
  engine.NotifyQuit();
  return row;
}

// Builds the heading, the rows and the summary with matching column widths, so a change to one
// format must be made in the other.
std::string Table(const std::vector<Row>& rows, const std::string& profile) {
  std::ostringstream out;
  char line[160];
  std::snprintf(line, sizeof line, "%5s  %-7s %-7s %5s %8s  %-15s %5s\n", "stage", "mission", "outcome", "stars",
                "time s", "hero health", "kills");
  out << "profile " << profile << "\n" << line;
  int wins = 0, threeStars = 0;
  double time = 0;
  for (const Row& r : rows) {
    wins += r.outcome == "win";
    threeStars += r.stars == 3;
    time += r.battleSeconds;
    // Health is cut to whole numbers, but the percentage uses the exact values: 37 of 80 reads
    // "37/80 46%".
    std::string health = std::to_string(static_cast<int>(std::max(0.f, r.heroHealth))) + "/" +
                         std::to_string(static_cast<int>(r.heroHealthMax)) + " " +
                         Percent(r.heroHealth, r.heroHealthMax);
    std::snprintf(line, sizeof line, "%5d  %-7s %-7s %5d %8.1f  %-15s %5d\n", r.stage, r.mission.c_str(),
                  r.outcome.c_str(), r.stars, r.battleSeconds, health.c_str(), r.kills);
    out << line;
  }
  // The mean divides by the number of rows, so an empty list gets no summary.
  if (!rows.empty()) {
    std::snprintf(line, sizeof line, "won %d of %zu, 3 stars on %d, mean battle time %.1f s\n", wins, rows.size(),
                  threeStars, time / static_cast<double>(rows.size()));
    out << line;
  }
  return out.str();
}

namespace {

int Sum(const std::vector<int>& v) {
  int total = 0;
  for (int x : v) total += x;
  return total;
}

}  // namespace

// Gains are today's sums minus those of start: hero levels adding up to 9 against 5 at the start
// count as 4 bought. Without start, base is all zeros and the raw sums remain.
Progress Progress::FromProfile(double minutes, const Progress* start) {
  Progress base;
  if (start) base = *start;
  Progress p;
  p.minutes = minutes;
  const int last = static_cast<int>(G::key_star.size());
  // key_stage counts from 0, hence the 1 added. With 105 stages, a key_stage of 105 would give 106
  // and is held at 105. The inner max keeps the upper bound at 1 or more when the star table is
  // empty, as clamp requires.
  p.stageReached = std::clamp(G::key_stage + 1, 1, std::max(last, 1));
  // A negative entry counts neither as cleared nor towards the stars.
  for (int s : G::key_star) {
    p.stagesCleared += s > 0;
    p.stars += std::max(s, 0);
  }
  p.tutorial = G::Tutorial;
  p.heroLevels = Sum(G::levelHero) - base.heroLevels;
  p.weaponLevels = Sum(G::levelWeapon) - base.weaponLevels;
  p.skillLevels = Sum(G::levelSkillHero) - base.skillLevels;
  p.petLevels = Sum(G::levelPet) - base.petLevels;
  p.heroTiers = Sum(G::levelTierHero) - base.heroTiers;
  p.petTiers = Sum(G::levelTierPet) - base.petTiers;
  p.idHero = G::idHero;
  p.idSword = G::idSword;
  p.idGun = G::idGun;
  p.idPet = G::idPet;
  p.gold = G::totalCoin;
  p.diamonds = G::totalGem;
  // These are the full levels as they stand, not the gains computed above.
  p.levelHero = G::levelHero;
  p.levelWeapon = G::levelWeapon;
  p.levelSkill = G::levelSkillHero;
  p.levelPet = G::levelPet;
  return p;
}

nlohmann::json Progress::Json() const {
  return {{"minutes", minutes},
          {"stage_reached", stageReached},
          {"stages_cleared", stagesCleared},
          {"stars", stars},
          {"tutorial", tutorial},
          {"levels_bought", {{"hero", heroLevels}, {"weapon", weaponLevels}, {"skill", skillLevels}, {"pet", petLevels}}},
          {"tiers_gained", {{"hero", heroTiers}, {"pet", petTiers}}},
          {"picked", {{"hero", idHero}, {"sword", idSword}, {"gun", idGun}, {"pet", idPet}}},
          {"level_hero", levelHero},
          {"level_weapon", levelWeapon},
          {"level_skill", levelSkill},
          {"level_pet", levelPet},
          {"gold", gold},
          {"diamonds", diamonds},
          {"wall_seconds", wallSeconds}};
}

std::string Progress::Table() const {
  // The comma goes in front of each number but the first, so 3, 1, 2 becomes "3,1,2" and an empty
  // list gives empty text.
  auto list = [](const std::vector<int>& v) {
    std::string text;
    for (int x : v) text += (text.empty() ? "" : ",") + std::to_string(x);
    return text;
  };
  std::ostringstream out;
  char line[200];
  std::snprintf(line, sizeof line, "after %.1f minutes of play from a new profile\n", minutes);
  out << line;
  std::snprintf(line, sizeof line, "%-16s %d (%d cleared, %d stars)\n", "stage reached", stageReached, stagesCleared,
                stars);
  out << line;
  std::snprintf(line, sizeof line, "%-16s %d\n", "tutorial", tutorial);
  out << line;
  std::snprintf(line, sizeof line, "%-16s hero %d, weapon %d, skill %d, pet %d\n", "levels bought", heroLevels,
                weaponLevels, skillLevels, petLevels);
  out << line;
  std::snprintf(line, sizeof line, "%-16s hero %d, pet %d\n", "tiers gained", heroTiers, petTiers);
  out << line;
  std::snprintf(line, sizeof line, "%-16s hero %d, sword %d, gun %d, pet %d\n", "picked", idHero, idSword, idGun,
                idPet);
  out << line;
  // Streamed instead of formatted into line, because the lists have no fixed length that the
  // buffer could be sized for.
  out << "levels           hero " << list(levelHero) << " | weapon " << list(levelWeapon) << " | skill "
      << list(levelSkill) << " | pet " << list(levelPet) << "\n";
  std::snprintf(line, sizeof line, "%-16s %d gold, %d diamonds\n", "left", gold, diamonds);
  out << line;
  return out.str();
}

// Needs cl.progress to be set, as it is read without a test. Returns 2 when the device options or
// the directory are refused, otherwise 0, however far the bot got.
int RunProgress(const CommandLine& cl) {
  std::string error;
  if (!ApplyDevice(cl, error)) {
    std::cerr << "game: " << error << "\n";
    return 2;
  }
  // Filled only when no directory was named. It lives outside the engine's block, so the directory
  // is removed after the engine has saved and closed.
  std::optional<TempDir> temp;
  std::filesystem::path dir;
  if (cl.dataDir.empty()) {
    temp.emplace(0);
    dir = temp->Path();
  } else {
    dir = cl.dataDir;
    std::error_code ec;
    // Loading an existing profile would make the gains, which count from a new one, meaningless.
    if (std::filesystem::exists(dir / "profile.db", ec)) {
      std::cerr << "game: --progress plays a new profile; " << cl.dataDir << " already holds one\n";
      return 2;
    }
    std::filesystem::create_directories(dir, ec);
  }
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  G::ResetProfile();
  G::ResetRun();
  TestGame::EnableTestAids(false);
  MenuController::directStage = -1;
  // Must be taken after the reset and before play, as it is the zero point for all bought levels
  // and tiers.
  const Progress start = Progress::FromProfile(0);

  eng::EngineConfig cfg;
  cfg.headless = true;
  cfg.fixedFrameDt = cl.fixedDt;
  cfg.seed = cl.seed;
  cfg.dataDir = dir;
  // Game time, so 2.5 minutes are 150 s. The loop stops a millionth of a second early, so that
  // rounding in the summed steps does not cost an extra frame.
  const double seconds = *cl.progress * 60.0;
  const auto wallStart = std::chrono::steady_clock::now();
  {
    eng::Engine engine(cfg);
    engine.Service<eng::Renderer>();
    engine.Service<eng::KeyBindings>();
    engine.Service<AutoplayBot>();
    eng::SceneManager::LoadScene(eng::SceneManager::FirstScene());
    while (!engine.QuitRequested() && engine.Clock().time < seconds - 1e-6) engine.Step(cfg.fixedFrameDt);
    engine.NotifyQuit();  // saves the profile
  }
  // The engine is gone by now, but the profile statics still hold what the bot reached.
  Progress p = Progress::FromProfile(*cl.progress, &start);
  p.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (cl.report == "json") std::cout << p.Json().dump() << std::endl;
  else std::cout << p.Table();
  return 0;
}

// Checks the range, the preset name and the device before the first battle, so a typing error in
// any of them costs no playing time. Stages then run one after another in rising order.
int Run(const CommandLine& cl) {
  std::string error;
  std::optional<Range> range = ParseRange(cl.balance, error);
  if (!range) {
    std::cerr << "game: " << error << "\n";
    return 2;
  }
  if (!cl.profile.empty() && !FindPreset(cl.profile)) {
    std::string names;
    for (const std::string& n : ProfileNames()) names += (names.empty() ? "" : ", ") + n;
    std::cerr << "game: --profile: unknown profile '" << cl.profile << "' (known: " << names << ")\n";
    return 2;
  }
  if (!ApplyDevice(cl, error)) {
    std::cerr << "game: " << error << "\n";
    return 2;
  }
  // The table is the output; the game's own chatter would drown it.
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  std::vector<Row> rows;
  for (int stage = range->first; stage <= range->last; ++stage) {
    rows.push_back(PlayStage(cl, stage));
    // Progress goes to stderr, which leaves stdout with nothing but the table.
    if (cl.report != "json") std::cerr << "balance: stage " << stage << " " << rows.back().outcome << "\n";
  }
  // The label follows the same order of choice as PlayStage: preset, then data directory, then
  // "fresh".
  const std::string profile = !cl.profile.empty() ? cl.profile : !cl.dataDir.empty() ? cl.dataDir : "fresh";
  if (cl.report == "json") {
    nlohmann::json out;
    out["profile"] = profile;
    out["seed"] = cl.seed;
    // Set to an array explicitly, so the key has that type whatever is added later.
    out["stages"] = nlohmann::json::array();
    for (const Row& r : rows) out["stages"].push_back(r.Json());
    std::cout << out.dump() << std::endl;
  } else {
    std::cout << Table(rows, profile);
  }
  return 0;
}

}  // namespace Balance
