/*
 * Turns what is on screen into finger commands at the end of a frame. The scene name and the
 * pilot's check for screens covering the battle choose between two paths: the brain's intent is
 * spread over stick, held buttons, tap and swipe, or the fingers are lifted and the pilot names
 * one button. Both paths act through the same hand. A new scene name clears the brain before
 * either path runs.
 */
#include "app/autoplay/AutoplayBot.h"

#include <cstdio>
#include <cstdlib>

#include "app/autoplay/BattleView.h"
#include "app/autoplay/UiProbe.h"
#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace {

// GAME_AUTOPLAY_TRACE=1 prints what the bot sees and does four times a second of game time (to stderr).
bool Tracing() {
  // Read once, on the first call: changing the variable while the game runs has no effect.
  static const bool on = std::getenv(AutoplayBot::kTraceVariable) != nullptr;
  return on;
}

void Trace(const BattleView& v, const BattleIntent& i, double time) {
  std::fprintf(stderr, "autoplay t=%.2f hero=(%.2f,%.2f) hp=%.0f/%.0f %s%s%s%s ammo=%d | move=%+.0f%s%s%s%s |",
               time, v.hero.x, v.hero.y, v.health, v.healthMax, v.gunForm ? "gun" : "sword",
               v.attacking ? " swinging" : "", v.inSkill ? " skill" : "", v.airborne ? " air" : "", v.ammo, i.move,
               i.attack ? " attack" : "", i.gun ? " gun" : "", i.tap.empty() ? "" : " tap=", i.tap.c_str());
  for (const auto& e : v.enemies)
    std::fprintf(stderr, " (%.1f,%.1f%s %.0f)", e.pos.x, e.pos.y, e.boss ? " boss" : "", e.health);
  std::fprintf(stderr, "\n");
}

}  // namespace

AutoplayBot::AutoplayBot(eng::Engine& engine) : engine_(engine), hand_(engine.Service<eng::Input>()) {
  // Touches reach buttons through the interface module and the joystick through the gestures: both must run.
  engine.Service<eng::Gestures>();
  engine.Service<eng::UiSystem>();
}

// A scene reloaded under the same name passes the name check in OnEndOfFrame unnoticed, so the
// brain is cleared here too.
void AutoplayBot::OnSceneUnload() {
  hand_.LiftAll();
  brain_.Reset();
}

// False when no button is named, none is pressable or the hand refuses the tap, so the caller logs
// only presses that went through.
bool AutoplayBot::Press(const std::string& button) {
  if (button.empty()) return false;
  eng::GameObject* b = UiProbe::FindPressable(button);
  return b && hand_.Tap(*b);
}

void AutoplayBot::OnEndOfFrame() {
  // The bot only reads the screen and queues touches for the next frame: nothing moves while it looks.
  eng::UiSystem::SteadyScope steady(engine_.Service<eng::UiSystem>());
  hand_.BeginFrame();
  const double now = engine_.Clock().unscaledTime;
  const std::string& scene = eng::SceneManager::ActiveSceneName();
  if (scene != scene_) {
    scene_ = scene;
    sceneSince_ = now;
    brain_.Reset();
    pilot_.SceneStarted(scene);
  }
  if (scene == "GamePlay" && !MenuPilot::CoversBattle()) {
    Fight(now);
    return;
  }
  // Stick and holds are updated only in Fight, so fingers left down by a battle must be lifted
  // before a menu button is pressed.
  hand_.LiftAll();
  const std::string button = pilot_.Next(scene, now, sceneSince_);
  if (Press(button)) eng::Log::Info("autoplay: ", scene, ": press ", button);
}

void AutoplayBot::Fight(double now) {
  const BattleView view = BattleView::Read();
  const BattleIntent intent = brain_.Decide(view, now);
  if (Tracing() && engine_.Clock().frameCount % 15 == 0) Trace(view, intent, engine_.Clock().time);
  static const ObjectIndex::NameKey joystick = ObjectIndex::Shared().KeyOf("Joytick"),
                                    attack = ObjectIndex::Shared().KeyOf("btnAtk"),
                                    gun = ObjectIndex::Shared().KeyOf("btnGun");
  // Passed on in every battle frame, even when idle: an intent that ended reaches the hand as a
  // zero move or a null button.
  hand_.Stick(UiProbe::FindActive(joystick), intent.move);
  hand_.Hold(0, intent.attack ? UiProbe::FindPressable(attack) : nullptr);
  hand_.Hold(1, intent.gun ? UiProbe::FindPressable(gun) : nullptr);
  Press(intent.tap);
  eng::Camera* cam = eng::Camera::Main();
  // Without a main camera the world point has no screen position, so the swipe finger is lifted
  // instead.
  if (intent.swipeAt && cam) hand_.Swipe(cam->WorldToScreen(*intent.swipeAt));
  else hand_.Swipe(std::nullopt);
}
