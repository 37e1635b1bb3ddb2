// Soak: battles entered through the boot and hammered with seeded random input (taps, holds, swipes, the
// joystick, keys, the pause screen and back, the application going to the background and back). Afterwards
// every profile member must be in its legal range and a save / load round trip must give the profile back
// whole. Short by default (a few battles of a few seconds); SOAK_BATTLES=50 (and SOAK_SECONDS) run it long.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "game/core/JsonHelper.h"
#include "game/core/MenuController.h"
#include "game/core/SaveGameController.h"
#include "game/core/TestGame.h"
#include "platform/Device.h"

namespace {

using G = GameManager;

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// ---- the profile's legal ranges, one row per member ----

struct IntRule {
  const char* name;
  const int* value;
  int min, max;
};
struct ArrayRule {
  const char* name;
  const std::vector<int>* value;
  size_t size;
  int min, max;
};
constexpr int kAny = 1 << 30;  // no upper bound that the game fixes

std::vector<IntRule> IntRules() {
  return {
      {"key_sound", &G::key_sound, 0, 1},     {"key_stage", &G::key_stage, 0, 104},
      {"key_rate", &G::key_rate, 0, 1},       {"idGun", &G::idGun, 0, 4},
      {"idSword", &G::idSword, 0, 4},         {"idHero", &G::idHero, 0, 3},
      {"idPet", &G::idPet, -1, 4},            {"totalGem", &G::totalGem, 0, kAny},
      {"totalCoin", &G::totalCoin, 0, kAny},  {"bonusStars", &G::bonusStars, 0, 9},
      {"Tutorial", &G::Tutorial, 0, 20},      {"checkPieceRefresh", &G::checkPieceRefresh, 0, 1},
      {"_saveDay", &G::_saveDay, 0, 366},
  };
}

std::vector<ArrayRule> ArrayRules() {
  return {
      {"pieceWeapon", &G::pieceWeapon, 10, 0, kAny},  {"piecePet", &G::piecePet, 5, 0, kAny},
      {"pieceHero", &G::pieceHero, 4, 0, kAny},       {"levelHero", &G::levelHero, 4, 0, kAny},
      {"levelTierHero", &G::levelTierHero, 4, 0, 5},  {"levelSkillHero", &G::levelSkillHero, 8, 1, kAny},
      {"levelWeapon", &G::levelWeapon, 10, 0, kAny},  {"levelPet", &G::levelPet, 5, 0, kAny},
      {"levelTierPet", &G::levelTierPet, 5, 0, 5},    {"itemSupport", &G::itemSupport, 3, 0, kAny},
      {"idPieceShop", &G::idPieceShop, 6, -1, 18},    {"soldOutPieceShop", &G::soldOutPieceShop, 6, 0, 1},
      {"_promoPack", &G::_promoPack, 6, 0, 1},        {"key_star", &G::key_star, 105, 0, 3},
      {"BonusStage", &G::BonusStage, 105, 0, 1},      {"BonusDailyRewards", &G::BonusDailyRewards, 7, 0, 2},
  };
}

int At(const std::vector<int>& v, int i) { return i >= 0 && static_cast<size_t>(i) < v.size() ? v[size_t(i)] : 0; }

void ExpectLegalProfile() {
  for (const IntRule& r : IntRules()) {
    EXPECT_GE(*r.value, r.min) << r.name;
    EXPECT_LE(*r.value, r.max) << r.name;
  }
  for (const ArrayRule& r : ArrayRules()) {
    EXPECT_EQ(r.value->size(), r.size) << r.name;
    for (size_t i = 0; i < r.value->size(); ++i) {
      EXPECT_GE((*r.value)[i], r.min) << r.name << "[" << i << "]";
      EXPECT_LE((*r.value)[i], r.max) << r.name << "[" << i << "]";
    }
  }
  // What is equipped is owned.
  EXPECT_GE(At(G::levelHero, G::idHero), 1) << "the selected hero is locked";
  EXPECT_GE(At(G::levelWeapon, G::idSword), 1) << "the equipped sword is locked";
  EXPECT_GE(At(G::levelWeapon, G::idGun + 5), 1) << "the equipped gun is locked";
  if (G::idPet != -1) {
    EXPECT_GE(At(G::levelPet, G::idPet), 1) << "the selected pet is locked";
  }
  // The quest lists: one record per quest, in id order.
  for (auto [list, size] : {std::pair{&DataController::ListSystemQuest, DataController::kSystemQuestCount},
                            std::pair{&DataController::ListQuestDaily, DataController::kDailyQuestCount}}) {
    ASSERT_EQ(static_cast<int>(list->size()), size);
    for (size_t i = 0; i < list->size(); ++i) {
      EXPECT_EQ((*list)[i].idQuest, static_cast<int>(i));
      EXPECT_GE((*list)[i].progress, 0);
      EXPECT_GE((*list)[i].starQuest, 0);
    }
  }
}

// Every saved member as text, to compare a profile before and after a round trip.
std::vector<std::string> Snapshot() {
  std::vector<std::string> out;
  for (const IntRule& r : IntRules()) out.push_back(std::string(r.name) + "=" + std::to_string(*r.value));
  for (const ArrayRule& r : ArrayRules()) {
    std::string s = std::string(r.name) + "=";
    for (int v : *r.value) s += std::to_string(v) + ",";
    out.push_back(s);
  }
  out.push_back("saveTimePieceShop=" + G::saveTimePieceShop);
  out.push_back("ListSystemQuest=" + JsonHelper::ToJson(DataController::ListSystemQuest));
  out.push_back("ListQuestDaily=" + JsonHelper::ToJson(DataController::ListQuestDaily));
  return out;
}

// ---- random fingers ----

class RandomPlayer {
 public:
  RandomPlayer(eng::Input& input, uint32_t seed) : input_(input), rng_(seed) {}

  // One frame of input; `now` is unscaled time.
  void Frame(double now) {
    for (auto it = fingers_.begin(); it != fingers_.end();) {
      if (now >= it->until) {
        input_.InjectFingerUp(it->id, it->at);
        it = fingers_.erase(it);
        continue;
      }
      if (it->drag) {
        it->at = it->at + it->drag(rng_);
        input_.InjectFingerMove(it->id, it->at);
      }
      ++it;
    }
    if (pendingKeyUp_ && now >= keyUpAt_) {
      input_.InjectKey(*pendingKeyUp_, false);
      pendingKeyUp_.reset();
    }
    if (Chance(0.12)) Act(now);
  }

  // Lifts every finger and key.
  void LiftAll() {
    for (const Finger& f : fingers_) input_.InjectFingerUp(f.id, f.at);
    fingers_.clear();
    if (pendingKeyUp_) input_.InjectKey(*pendingKeyUp_, false);
    pendingKeyUp_.reset();
  }

  int actions = 0;

 private:
  struct Finger {
    int id;
    eng::Vec2 at;
    double until;
    std::function<eng::Vec2(std::mt19937&)> drag;  // movement per frame; empty for a still finger
  };

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::optional<eng::Vec2> CentreOf(const char* name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    auto rect = o ? eng::UiSystem::ScreenRect(*o) : std::nullopt;
    if (!rect) return std::nullopt;
    return rect->Center();
  }

  void Put(eng::Vec2 at, double now, double seconds, std::function<eng::Vec2(std::mt19937&)> drag = {}) {
    if (fingers_.size() >= 4) return;  // at most four fingers on the glass
    int id = 3000 + nextId_++ % 64;
    input_.InjectFingerDown(id, at);
    fingers_.push_back({id, at, now + seconds, std::move(drag)});
  }

  void Act(double now) {
    static const char* kButtons[] = {"btnAtk",       "btnGun",          "btnJump",         "btnSkill1",
                                     "btnSkill2",    "btnSpecial",      "btnItemSupport0", "btnItemSupport1",
                                     "btnPause",     "btnContinue",     "btnBooster",      "btnCancel",
                                     "btnWatch",     "AdClose",         "btnReplay"};
    static const char* kKeys[] = {"Space", "J", "K", "U", "I", "L", "Left", "Right", "A", "D", "Escape"};
    ++actions;
    switch (Pick(8)) {
      case 0:  // tap a control
      case 1: {
        if (auto at = CentreOf(kButtons[Pick(static_cast<int>(std::size(kButtons)))])) Put(*at, now, 1.0 / 60);
        break;
      }
      case 2: {  // hold a control
        if (auto at = CentreOf(kButtons[Pick(4)])) Put(*at, now, Uniform(0.1f, 1.5f));
        break;
      }
      case 3: {  // swipe across the screen
        eng::Vec2 dir{Uniform(-40, 40), Uniform(-25, 25)};
        Put({Uniform(100, 1180), Uniform(100, 620)}, now, Uniform(0.1f, 0.6f), [dir](std::mt19937&) { return dir; });
        break;
      }
      case 4: {  // the joystick, pushed about
        if (auto at = CentreOf("Joytick"))
          Put(*at, now, Uniform(0.3f, 2.f), [](std::mt19937& r) {
            return eng::Vec2{std::uniform_real_distribution<float>(-30, 30)(r),
                             std::uniform_real_distribution<float>(-8, 8)(r)};
          });
        break;
      }
      case 5:  // a tap anywhere
        Put({Uniform(0, 1280), Uniform(0, 720)}, now, Uniform(0.02f, 0.3f));
        break;
      case 6:  // a key
        if (!pendingKeyUp_) {
          pendingKeyUp_ = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
          input_.InjectKey(*pendingKeyUp_, true);
          keyUpAt_ = now + Uniform(0.05f, 1.f);
        }
        break;
      case 7: {  // the pause screen, then back to the battle
        if (auto at = CentreOf(Chance(0.5) ? "btnPause" : "btnContinue")) Put(*at, now, 1.0 / 60);
        break;
      }
    }
  }

  eng::Input& input_;
  std::mt19937 rng_;
  std::vector<Finger> fingers_;
  int nextId_ = 0;
  std::optional<std::string> pendingKeyUp_;
  double keyUpAt_ = 0;
};

std::filesystem::path NewDir(const std::string& tag) {
  static int counter = 0;
  auto p = std::filesystem::temp_directory_path() /
           ("dh-soak-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

// One battle: boot straight into a stage, random input for `seconds`, then the checks.
void SoakOneBattle(uint32_t seed, float seconds) {
  std::mt19937 pick(seed);
  const int stage = 1 + static_cast<int>(pick() % 30);
  const bool tutorialDone = pick() % 3 != 0;  // a third of the runs meet the guided first battle
  SCOPED_TRACE("seed " + std::to_string(seed) + ", stage " + std::to_string(stage) +
               (tutorialDone ? "" : ", guided"));

  G::ResetProfile();
  G::ResetRun();
  Device::Get().Reset();
  TestGame::EnableTestAids(false);
  MenuController::EnsureTermTables();
  eng::Localization::Global().SetLanguage("English");
  const auto data = NewDir("data"), spare = NewDir("spare");
  {
    eng::EngineConfig cfg;
    cfg.headless = true;
    cfg.seed = seed;
    cfg.dataDir = data;
    eng::Engine engine(cfg);
    if (tutorialDone) G::Tutorial = 20;
    G::key_stage = stage - 1;
    SaveGameController::SaveGame(engine.Prefs());  // the boot loads it as any stored profile
    MenuController::directStage = stage - 1;
    eng::SceneManager::LoadScene(eng::SceneManager::FirstScene());
    for (int i = 0; i < 60 * 30 && eng::SceneManager::ActiveSceneName() != "GamePlay"; ++i) engine.StepFrames(1);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");

    RandomPlayer player(engine.Service<eng::Input>(), seed * 7919u + 1);
    std::mt19937 life(seed + 17);
    const double end = engine.Clock().unscaledTime + seconds;
    while (engine.Clock().unscaledTime < end && !engine.QuitRequested()) {
      player.Frame(engine.Clock().unscaledTime);
      if (life() % 600 == 0) {  // now and then the player leaves the game for a moment
        engine.NotifyPause(true);
        engine.StepFrames(3);
        engine.NotifyPause(false);
      }
      engine.StepFrames(1);
    }
    player.LiftAll();
    engine.StepFrames(5);
    EXPECT_GT(player.actions, 0);

    ExpectLegalProfile();
    // A save and a load give the same profile back.
    const std::vector<std::string> before = Snapshot();
    {
      eng::SettingsStore store(spare);
      ASSERT_TRUE(SaveGameController::SaveGame(store));
    }
    G::ResetProfile();
    {
      eng::SettingsStore store(spare);
      SaveGameController::LoadGame(store);
    }
    EXPECT_EQ(Snapshot(), before);
    engine.NotifyQuit();
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  std::filesystem::remove_all(spare, ec);
}

TEST(Soak, RandomInputBattlesLeaveTheProfileLegalAndWhole) {
  const int battles = EnvInt("SOAK_BATTLES", 3);
  const float seconds = static_cast<float>(EnvInt("SOAK_SECONDS", battles > 3 ? 40 : 4));
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  for (int b = 0; b < battles; ++b) {
    SoakOneBattle(static_cast<uint32_t>(1000 + b), seconds);
    if (HasFatalFailure()) break;
  }
  eng::Log::SetMinLevel(eng::LogLevel::Info);
  G::ResetProfile();
  G::ResetRun();
  MenuController::directStage = -1;
}

}  // namespace
