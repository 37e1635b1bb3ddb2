#include "app/GameApp.h"

#include "app/Balance.h"
#include "app/Bench.h"
#include "app/autoplay/AutoplayBot.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/WindowEvents.h"
#include "engine/store/ProfileLock.h"
#include "engine/store/SettingsStore.h"
#include "game/battle/BattleLaunch.h"
#include "game/core/MenuController.h"
#include "game/core/TestGame.h"
#include "platform/Device.h"

namespace {
constexpr const char* kWindowTitle = "Defence Hero";
constexpr int kWindowWidth = static_cast<int>(eng::View::kReferenceWidth);
constexpr int kWindowHeight = static_cast<int>(eng::View::kReferenceHeight);
constexpr double kMaxFrameSeconds = 0.1;  // a stall (debugger, window drag) must not become a huge game step
constexpr double kFallbackFrameSeconds = 1.0 / 60;  // frame pacing when the display gives no vsync

// A start refused for the profile's sake: said on stderr, and in a window also in a message box, since a
// player who started the game from a menu never sees stderr.
int Refuse(bool headless, const std::string& message) {
  std::cerr << "game: " << message << "\n";
  if (!headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kWindowTitle, message.c_str(), nullptr);
  return 3;
}
}  // namespace

int GameApp::Run() {
  if (!cl_.bench.empty()) return RunNamedBench(cl_);
  if (!cl_.balance.empty()) return Balance::Run(cl_);
  if (cl_.progress) return Balance::RunProgress(cl_);
  eng::EngineConfig cfg;
  cfg.headless = cl_.headless;
  cfg.fixedFrameDt = cl_.fixedDt;
  cfg.seed = cl_.seed;
  cfg.dataDir = cl_.dataDir.empty() ? eng::SettingsStore::DefaultDataDir() : std::filesystem::path(cl_.dataDir);

  // Two games on one profile would save over each other's progress: the second one does not start.
  std::error_code dirError;
  std::filesystem::create_directories(cfg.dataDir, dirError);
  const eng::ProfileLock lock(cfg.dataDir);
  if (!lock.Acquired()) {
    const std::string holder = lock.HolderPid() > 0 ? " (process " + std::to_string(lock.HolderPid()) + ")" : "";
    return Refuse(cl_.headless, "the profile in " + cfg.dataDir.string() + " is in use by another running game" +
                                    holder + "; close that game first");
  }
  eng::Engine engine(cfg);
  // A game that cannot keep the player's progress does not let them play as if it could.
  switch (const eng::SettingsStore& prefs = engine.Prefs(); prefs.GetState()) {
    case eng::SettingsStore::State::Locked:
      return Refuse(cl_.headless, prefs.Problem() + "; close the program that holds it and start again");
    case eng::SettingsStore::State::Unavailable:
      return Refuse(cl_.headless, "cannot keep a profile in " + cfg.dataDir.string() + ": " + prefs.Problem());
    case eng::SettingsStore::State::Ready:
    case eng::SettingsStore::State::ReadOnly:
      break;
  }

  // What the device reports: the command line may pin the language and the date.
  Device& device = Device::Get();
  if (!cl_.deviceLanguage.empty()) device.SetLanguageCode(cl_.deviceLanguage);
  if (!cl_.date.empty()) {
    auto date = LocalDateTime::ParseDate(cl_.date);
    if (!date) {
      std::cerr << "game: --date: '" << cl_.date << "' is not a real date (YYYY-MM-DD)\n";
      return 2;
    }
    device.PinClock(*date);
  }

  std::string first = eng::SceneManager::FirstScene();
  if (first.empty()) {
    std::cerr << "game: no scene is registered\n";
    return 1;
  }

  eng::ScriptPlayer* script = nullptr;
  if (!cl_.script.empty()) {
    script = &engine.Service<eng::ScriptPlayer>();
    std::string error;
    if (!script->Load(cl_.script, error)) {
      std::cerr << "game: " << error << "\n";
      return 2;
    }
  }

  eng::Renderer& renderer = engine.Service<eng::Renderer>();
  device.SetScreenSize(kWindowWidth, kWindowHeight);
  const bool wantsPictures = !cl_.screenshot.empty() || (script && script->TakesScreenshots());
  if (!cl_.headless) {
    if (!renderer.OpenWindow(kWindowTitle, kWindowWidth, kWindowHeight)) {
      std::cerr << "game: cannot open a window (" << SDL_GetError() << "); use --headless to run without one\n";
      return 1;
    }
  } else if (wantsPictures && !renderer.OpenOffscreen(kWindowWidth, kWindowHeight)) {
    std::cerr << "game: cannot create the offscreen renderer for screenshots\n";
    return 1;
  }
  eng::WindowEvents events(engine, engine.Service<eng::Input>(), &renderer);
  engine.Service<eng::KeyBindings>();  // keyboard shortcuts reach the buttons scenes bind them to
  if (cl_.autoplay) engine.Service<AutoplayBot>();
  if (script)
    script->SetScreenshotHook([&renderer](const std::string& file) { return renderer.SaveScreenshot(file); });

  TestGame::EnableTestAids(cl_.testGame);
  // Straight into one battle, through the normal boot so the profile loads and the services start.
  if (cl_.stage > 0) MenuController::directStage = cl_.stage - 1;
  eng::SceneManager::LoadScene(first);
  const auto wallStart = std::chrono::steady_clock::now();

  int64_t maxFrames = cl_.frames ? *cl_.frames : -1;
  double maxSeconds = cl_.seconds ? *cl_.seconds : -1;
  // A headless run always ends, even when game time stands still (a pause screen, a time scale of 0).
  const double capSeconds = std::max<double>(CommandLine::kHeadlessCapSeconds, 2 * maxSeconds);
  bool capped = false;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine.QuitRequested()) {
    if (cl_.headless) {
      engine.Step(cfg.fixedFrameDt);
    } else {
      events.Pump();
      if (engine.QuitRequested()) break;
      if (events.Paused()) {  // minimised or in the background: the game waits, as on a phone
        SDL_Delay(50);
        last = Clock::now();
        continue;
      }
      auto now = Clock::now();
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      engine.Step(static_cast<float>(std::clamp(dt, 0.0, kMaxFrameSeconds)));
      if (!renderer.VsyncActive()) {
        double spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (spent < kFallbackFrameSeconds) SDL_Delay(static_cast<Uint32>((kFallbackFrameSeconds - spent) * 1000));
      }
    }
    if (cl_.headless && script && script->Finished()) break;  // a headless scripted run ends with its script
    // A headless battle run ends one second of game time after its outcome screen opens.
    if (cl_.headless && cl_.stage > 0 && BattleLaunch::BattleOutcomeShownFor(1.f)) break;
    if (maxFrames >= 0 && engine.Clock().frameCount >= maxFrames) break;
    if (maxSeconds >= 0 && engine.Clock().time >= maxSeconds - 1e-6) break;
    if (cl_.headless && !cl_.frames && engine.Clock().unscaledTime >= capSeconds - 1e-6) {
      capped = true;
      break;
    }
  }
  if (capped && (maxSeconds >= 0 || script || cl_.stage > 0)) {
    std::cerr << "game: stopped by the headless cap of " << capSeconds << " s of unscaled time, with "
              << engine.Clock().time << " s of game time played";
    if (maxSeconds >= 0) std::cerr << " of the " << maxSeconds << " asked for";
    std::cerr << " (the game clock was stopped or slowed)\n";
  }

  int status = script ? script->ExitCode() : 0;
  if (script && !script->ErrorMessage().empty()) std::cerr << "game: " << script->ErrorMessage() << "\n";
  if (!cl_.screenshot.empty()) {
    if (renderer.SaveScreenshot(cl_.screenshot)) {
      std::cerr << "game: screenshot written to " << cl_.screenshot << "\n";
    } else {
      std::cerr << "game: could not write the screenshot " << cl_.screenshot << "\n";
      status = 1;
    }
  }
  engine.NotifyQuit();  // saves the profile
  if (cl_.report == "json") {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << BattleLaunch::BattleReport(wall).dump() << std::endl;
  }
  return status;
}
