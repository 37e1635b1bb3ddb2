#include "app/autoplay/MenuPilot.h"

#include <algorithm>
#include <initializer_list>

#include "app/autoplay/UiProbe.h"
#include "game/core/GameManager.h"

namespace {

// Notices and offers any screen may show over itself; each is answered the quickest way out.
constexpr const char* kDismiss[] = {
    "AdClose",         // a test advert
    "AlertOk",         // a native alert
    "ReviewPostpone",  // the review prompt
};
// Reward and offer windows of the hub and the map: take the reward, or close the offer.
constexpr const char* kWindows[] = {"btnCollect", "btnClose", "btnCancel"};
// The pause and outcome screens of a battle, in order of preference.
constexpr const char* kBattleScreens[] = {"btnContinue", "btnNext", "btnHome"};

std::string FirstPressable(std::initializer_list<std::string> names) {
  for (const std::string& n : names)
    if (UiProbe::FindPressable(n)) return n;
  return "";
}

template <size_t N>
std::string FirstPressable(const char* const (&names)[N]) {
  for (const char* n : names)
    if (UiProbe::FindPressable(n)) return n;
  return "";
}

}  // namespace

std::string MenuPilot::FurthestStageButton() {
  const int last = static_cast<int>(GameManager::key_star.size()) - 1;
  return "btnStage" + std::to_string(std::clamp(GameManager::key_stage, 0, last) + 1);
}

bool MenuPilot::CoversBattle() { return !FirstPressable(kBattleScreens).empty() || !FirstPressable(kDismiss).empty(); }

std::string MenuPilot::Next(const std::string& scene, double now, double sceneSince) {
  if (now - sceneSince < kSettle || now - lastPress_ < kGap) return "";
  std::string press = FirstPressable(kDismiss);
  // The guided tutorial waits for the button it points at; it covers everything else.
  if (eng::GameObject* pointed = press.empty() ? UiProbe::TutorialButton() : nullptr) press = pointed->Name();
  if (press.empty()) {
    if (scene == "Menu") {
      press = FirstPressable({"btnStart"});
    } else if (scene == "Main") {
      press = FirstPressable(kWindows);
      if (press.empty()) press = FirstPressable({"btnStart"});
    } else if (scene == "SelectMap") {
      press = FirstPressable({"btnBattle"});
      if (press.empty()) press = FirstPressable(kWindows);
      if (press.empty()) press = FirstPressable({FurthestStageButton(), "btnNextMap"});
    } else if (scene == "GamePlay") {
      press = FirstPressable(kBattleScreens);
    }
  }
  if (scene == "GamePlay" && (UiProbe::FindActive("btnNext") || UiProbe::FindActive("btnReplay"))) {
    // An outcome screen: look at it first.
    if (outcomeSeen_ < 0) outcomeSeen_ = now;
    if (now - outcomeSeen_ < kOutcomeDwell) return "";
  } else {
    outcomeSeen_ = -1;
  }
  if (press.empty()) return "";
  lastPress_ = now;
  return press;
}
