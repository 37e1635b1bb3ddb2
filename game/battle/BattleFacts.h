#pragma once
// What the fighters, the bases and the spawner saw happen in a battle, told to the battle driver, whose
// mission rule alone decides whether that wins or loses the stage. A unit only reports; it never ends the
// battle, so "when is a stage won?" is answered in one place (UIGamePlay::MissionRule).
#include "engine/core/EngineService.h"
#include "engine/core/Signal.h"

namespace eng {
class Engine;
}

struct BattleFact {
  enum class Kind {
    KillCounted,      // the spawner counted a kill; `kills` holds the count so far
    ClockRanOut,      // the defence clock reached zero
    MonsterBaseFell,  // the monster base was destroyed
    BossDied,         // an enemy of a boss kind died
    HeroDied,
    BaseFell,         // the player's base was destroyed
    BossReleased,     // the boss came out (the HUD says so; it decides nothing)
  };
  Kind kind;
  int kills = 0;
};

// How a battle ended, with the reason when it was lost. No stage is lost on time: the defence clock running
// out wins it.
enum class BattleOutcome { None, Win, HeroFell, BaseFell };

class BattleFacts : public eng::EngineService {
 public:
  explicit BattleFacts(eng::Engine&) {}
  static BattleFacts& Get();
  // Tells every listener now, inside the call.
  static void Report(BattleFact fact);

  eng::Signal<const BattleFact&> onFact;
};
