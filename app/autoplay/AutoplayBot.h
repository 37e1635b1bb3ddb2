#pragma once
// `--autoplay`: a bot that plays the game through the same touches a player has. Once per frame, after the
// world has moved, it reads the screen and puts its fingers down for the next frame: in a battle the fighting
// brain drives the joystick and the HUD buttons, everywhere else (and on the battle's pause and outcome
// screens) the pilot presses the next sensible button. It never calls game code that a touch would not.
#include <string>

#include "app/autoplay/BattleBrain.h"
#include "app/autoplay/BotHand.h"
#include "app/autoplay/MenuPilot.h"
#include "engine/core/EngineService.h"

namespace eng {
class Engine;
}

class AutoplayBot : public eng::EngineService {
 public:
  // Set (to anything) in the environment, the bot prints what it sees and does in battle to stderr.
  static constexpr const char* kTraceVariable = "GAME_AUTOPLAY_TRACE";

  explicit AutoplayBot(eng::Engine& engine);

  void OnEndOfFrame() override;
  void OnSceneUnload() override;

 private:
  void Fight(double now);
  bool Press(const std::string& button);

  eng::Engine& engine_;
  BotHand hand_;
  BattleBrain brain_;
  MenuPilot pilot_;
  std::string scene_;
  double sceneSince_ = 0;
};
