#include "app/autoplay/MenuPilot.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/autoplay/UiProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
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
// The pause and outcome screens of a battle, in order of preference: home after a battle, to spend its pay.
// The booster offer (also dropped by the support plane) is declined.
constexpr const char* kBattleScreens[] = {"btnContinue", "btnHome", "btnNext", "btnCancel"};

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

std::string MenuPilot::StageButton(int stage) {
  const int last = static_cast<int>(GameManager::key_star.size()) - 1;
  return "btnStage" + std::to_string(std::clamp(stage, 0, std::max(last, 0)) + 1);
}

std::string MenuPilot::FurthestStageButton() { return StageButton(GameManager::key_stage); }

void MenuPilot::SceneStarted(const std::string& scene) {
  if (scene != "GamePlay") return;
  battleStage_ = GameManager::stage;
  battleKeyStage_ = GameManager::key_stage;
  battleCounted_ = false;
}

bool MenuPilot::TourOnHub(int tutorial) { return tutorial <= 4 || tutorial == 11 || tutorial == 12; }

namespace {
bool SameProfile(const UpgradeState& a, const UpgradeState& b) {
  return a.gold == b.gold && a.diamonds == b.diamonds && a.levelHero == b.levelHero && a.tierHero == b.tierHero &&
         a.levelWeapon == b.levelWeapon && a.levelSkill == b.levelSkill && a.levelPet == b.levelPet &&
         a.tierPet == b.tierPet && a.idHero == b.idHero && a.idSword == b.idSword && a.idGun == b.idGun &&
         a.idPet == b.idPet;
}
}  // namespace

std::string MenuPilot::Shop(double now, double sceneSince) {
  if (visit_ != sceneSince) {
    visit_ = sceneSince;
    errands_ = 0;
    doneShopping_ = false;
  }
  auto pressable = [](const std::string& name) { return UiProbe::FindPressable(name) != nullptr; };
  if (errand_.Active()) {
    std::string press = errand_.Next(now, pressable);
    if (errand_.Active()) return press;
    // Ended: a purchase that changed nothing (refused, or the screen sold something else) ends the shopping.
    const UpgradeState after = UpgradeState::FromProfile();
    if (errand_.Failed() || SameProfile(before_, after)) {
      eng::Log::Warn("autoplay: could not buy ", errand_.Current().Describe(), errand_.Failed() ? " (a button did not come up)" : " (nothing changed)");
      doneShopping_ = true;
    }
    return press;
  }
  if (doneShopping_ || TourOnHub(GameManager::Tutorial) || errands_ >= kErrandsPerVisit) return "";
  before_ = UpgradeState::FromProfile();
  const std::optional<Purchase> next = planner_.Choose(before_);
  if (!next) {
    doneShopping_ = true;
    return "";
  }
  eng::Log::Info("autoplay: buy ", next->Describe(), " (game time ", static_cast<int>(eng::Engine::Get().Clock().time), " s)");
  ++errands_;
  errand_.Start(*next, now);
  return errand_.Next(now, pressable);
}

namespace {
// The names a battle frame checks, kept in the shared index (CoversBattle runs every frame of a battle).
template <size_t N>
std::array<ObjectIndex::NameKey, N> KeysOf(const char* const (&names)[N]) {
  std::array<ObjectIndex::NameKey, N> keys;
  for (size_t i = 0; i < N; ++i) keys[i] = ObjectIndex::Shared().KeyOf(names[i]);
  return keys;
}

template <size_t N>
bool AnyPressable(const std::array<ObjectIndex::NameKey, N>& keys) {
  for (const ObjectIndex::NameKey& k : keys)
    if (UiProbe::FindPressable(k)) return true;
  return false;
}
}  // namespace

bool MenuPilot::CoversBattle() {
  static const auto battleScreens = KeysOf(kBattleScreens);
  static const auto dismiss = KeysOf(kDismiss);
  return AnyPressable(battleScreens) || AnyPressable(dismiss);
}

std::string MenuPilot::Next(const std::string& scene, double now, double sceneSince) {
  if (now - sceneSince < kSettle || now - lastPress_ < kGap) return "";
  std::string press = FirstPressable(kDismiss);
  // The guided tutorial waits for the button it points at; it covers everything else.
  if (eng::GameObject* pointed = press.empty() ? UiProbe::TutorialButton() : nullptr) press = pointed->Name();
  if (press.empty()) {
    if (scene == "Menu") {
      press = FirstPressable({"btnStart"});
    } else if (scene == "Main") {
      // A purchase under way owns the hub's buttons (its screen's close is one of the windows' buttons).
      if (!errand_.Active()) press = FirstPressable(kWindows);
      if (press.empty()) press = Shop(now, sceneSince);
      const bool shopped = doneShopping_ || errands_ >= kErrandsPerVisit || TourOnHub(GameManager::Tutorial);
      if (press.empty() && !errand_.Active() && shopped) press = FirstPressable({"btnStart"});
    } else if (scene == "SelectMap") {
      press = FirstPressable({"btnBattle"});
      if (press.empty()) press = FirstPressable(kWindows);
      // The chosen stage, or the nearest playable one before it (a spent gold stage cannot be replayed), or
      // the furthest when those are on another page.
      const int want = stages_.Next(GameManager::key_stage);
      for (int stage = want; press.empty() && stage >= 0 && (stage == want || want < GameManager::key_stage); --stage)
        press = FirstPressable({StageButton(stage)});
      if (press.empty()) press = FirstPressable({FurthestStageButton(), "btnNextMap"});
    } else if (scene == "GamePlay") {
      press = FirstPressable(kBattleScreens);
    }
  }
  if (scene == "GamePlay" && (UiProbe::FindActive("btnNext") || UiProbe::FindActive("btnReplay"))) {
    // An outcome screen: look at it first.
    if (outcomeSeen_ < 0) outcomeSeen_ = now;
    if (!battleCounted_) {
      battleCounted_ = true;
      const bool won = UiProbe::FindActive("btnNext") != nullptr;
      stages_.Ended(battleStage_, battleKeyStage_, won);
      eng::Log::Info("autoplay: stage ", battleStage_ + 1, won ? " won" : " lost", "; next ",
                     stages_.Next(GameManager::key_stage) + 1);
    }
    if (now - outcomeSeen_ < kOutcomeDwell) return "";
  } else {
    outcomeSeen_ = -1;
  }
  if (press.empty()) return "";
  lastPress_ = now;
  return press;
}
