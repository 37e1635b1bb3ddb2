/*
 * Applies the same reset of process-wide state before and after a test case, so a case neither
 * inherits run state nor passes it on. The constructor notes the current language first, and the
 * destructor compares against it. Engine cases reset once more while their engine is alive, then
 * the base destructor repeats the reset after the engine is gone.
 */
#include "tests/support/GameTestBase.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "game/core/TestGame.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"

namespace {
// mkdtemp: unique across the processes ctest runs side by side, not only within one.
std::filesystem::path MakeDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dh-test-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
  // buffer. On failure the case is marked failed and gets an empty path, which the destructor
  // skips.
  if (!::mkdtemp(pattern.data())) {
    ADD_FAILURE() << "cannot create a data directory under " << std::filesystem::temp_directory_path();
    return {};
  }
  return pattern;
}
}  // namespace

GameTestBase::GameTestBase() : dataDir_(MakeDataDir()), language_(eng::Localization::Global().CurrentLanguage()) {
  ResetGameState();
  Device::Get().Reset();
}

GameTestBase::~GameTestBase() {
  ResetGameState();
  Device::Get().Reset();
  if (adTimings_) ServiceSettings::Reload();
  // Back to the language the case found, or to the game's default if none was chosen yet.
  eng::Localization& terms = eng::Localization::Global();
  const std::string language = language_.empty() ? "English" : language_;
  const auto& known = terms.Languages();
  // A language absent from the loaded tables is not selected, so the current one stays.
  if (terms.CurrentLanguage() != language && std::find(known.begin(), known.end(), language) != known.end())
    terms.SetLanguage(language);
  // The error_code overload reports failures without throwing a filesystem_error, which would end
  // the process if it left a destructor.
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

eng::EngineConfig GameTestBase::EngineConfigFor(float frameDt, uint64_t seed) const {
  eng::EngineConfig c;
  c.headless = true;
  c.fixedFrameDt = frameDt;
  c.seed = seed;
  c.dataDir = dataDir_;
  return c;
}

void GameTestBase::ResetGameState() {
  GameManager::ResetProfile();
  GameManager::ResetRun();
  MenuController::directStage = -1;
  TestGame::EnableTestAids(false);
}

void GameTestBase::UseShippedTerms() {
  eng::Localization& terms = eng::Localization::Global();
  terms.LoadDirectory(eng::Assets::ContentDir() / "lang");
  terms.SetLanguage("English");
}

void GameTestBase::UseAdTimings(float rewardedReadySeconds, float videoSeconds, float interstitialLoadSeconds) {
  ServiceSettings s;
  s.rewardedReadySeconds = rewardedReadySeconds;
  s.videoSeconds = videoSeconds;
  s.interstitialLoadSeconds = interstitialLoadSeconds;
  ServiceSettings::Override(s);
  adTimings_ = true;
}

// The base is constructed before engine_, so dataDir_ is already set when the config copies it.
EngineTestBase::EngineTestBase(float frameDt, uint64_t seed) : engine_(EngineConfigFor(frameDt, seed)) {}

EngineTestBase::~EngineTestBase() {
  // Reset while the engine still holds the objects the run lists point at.
  eng::Time::SetTimeScale(1);
  ResetGameState();
}
