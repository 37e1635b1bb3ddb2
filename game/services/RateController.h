#pragma once
// Asks the player to rate the game (App::Rate): shows the store-review prompt and acts on the choice, and
// opens the game's store page directly for the home screen's rate button. Choosing to rate remembers it in
// the profile (key_rate), which ends the periodic prompt after stages.
#include "game/core/Singleton.h"
#include "platform/ReviewPrompt.h"

namespace eng {
class GameObject;
}

class RateController : public Singleton<RateController> {
 public:
  bool Refuse = false;    // refused in this run
  bool Postpone = false;  // postponed in this run
  bool Rate = false;      // kept for the settings screen of the package; unused

  // Called once at boot by App::Init: registers as App::Rate and, given a parent, moves under it.
  void Init(eng::GameObject* parent);

  // The store's app-details page of this application.
  void OpenStore();
  void ShowPrompt();
  // What each answer of the prompt does.
  void OnChoice(ReviewChoice choice);
};
