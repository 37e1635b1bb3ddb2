/*
 * Runs the title screen's start-up in a fixed order: term tables, language, quest data, quest
 * tracker, pulsing, then App::Init. Both ways out, the start button and a direct stage, write
 * GameManager::indexLoading before loading "Loading", since that scene picks its target from it.
 */
#include "game/core/MenuController.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/core/App.h"
#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "platform/Device.h"

namespace {
struct PulseStyle {
  float scale;
  float seconds;
};
constexpr PulseStyle kStartPulse{1.2f, 0.5f};  // the start button beats quickly
constexpr PulseStyle kHeroPulse{1.1f, 3.f};    // the heroes breathe slowly
}  // namespace

// The match is exact: "vi" gives Vietnamese, while "vi-VN", "VI" or an empty code falls through to
// English.
std::string MenuController::LanguageFor(const std::string& isoCode) {
  if (isoCode == "id") return "Indonesia";
  if (isoCode == "th") return "Thai";
  if (isoCode == "vi") return "Vietnamese";
  return "English";
}

void MenuController::EnsureTermTables() {
  eng::Localization& loc = eng::Localization::Global();
  if (loc.Languages().empty()) loc.LoadDirectory(eng::Assets::ContentDir() / "lang");
}

void MenuController::OnStart() {
  EnsureTermTables();
  eng::Localization::Global().SetLanguage(LanguageFor(Device::Get().LanguageCode()));
  DataController::LoadDataMission();
  // The quest tracker lives from here to the end of the run.
  if (startQuestTracker_) startQuestTracker_();
  else eng::Log::Once("Menu.noQuests", eng::LogLevel::Warning, "MenuController: no quest tracker in this build");
  Pulse();
  if (App* app = App::Instance()) app->Init();

  // Stage indexes start at 0, so 0 is a valid direct stage and only a negative value means a
  // normal title screen.
  if (directStage >= 0) {
    GameManager::stage = directStage;
    GameManager::indexLoading = 1;
    directStage = -1;  // once per launch
    eng::SceneManager::LoadScene("Loading");
  }
}

void MenuController::Pulse() {
  // Yoyo plays each loop back the other way, so a full beat takes two loops: 1 s for the button, 6
  // s for a hero.
  if (eng::GameObject* start = btnStart.Get())
    eng::Tweens::Scale(*start, kStartPulse.scale, kStartPulse.seconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
  for (auto& hero : allHero)
    if (eng::GameObject* h = hero.Get())
      eng::Tweens::Scale(*h, kHeroPulse.scale, kHeroPulse.seconds)
          .SetEase(eng::Ease::Linear)
          .SetLoops(-1, eng::LoopType::Yoyo);
}

void MenuController::OnclickStart() {
  GameManager::indexLoading = 0;
  eng::SceneManager::LoadScene("Loading");
}
