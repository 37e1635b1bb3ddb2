#pragma once
// Developer fixture: a rich, finished-tutorial profile with the first fifteen stages cleared, in Vietnamese,
// for trying later screens quickly. It only exists in a run started with the test aids on (--test-game),
// and only acts while the test switch (isTestGame) is set, so a player's profile is never overwritten.
#include "engine/core/Component.h"

class TestGame : public eng::Component {
 public:
  // The command line's --test-game: puts the fixture and the test panel into the title screen.
  static void EnableTestAids(bool on);
  static bool TestAidsEnabled() { return s_enabled; }

  // Writes the fixture's values into the profile.
  static void ApplyFixture();

  void OnStart() override;

 private:
  static inline bool s_enabled = false;
};
