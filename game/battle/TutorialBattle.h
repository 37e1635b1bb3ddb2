#pragma once
// The tutorial's companion in a battle, on the battle driver's object. It notes that a battle's first guided
// step has been shown (so the first battle begins at the jump however it was entered), and in the battles
// after the first it points at the two buttons the first battle does not show: the special attack once it is
// ready (Tutorial 5), then the second skill once the special attack's hold is over (Tutorial 6). A pointer
// waits while another overlay is up, while the game is stopped, and for good once the battle is decided.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class UIGamePlay;

class TutorialBattle : public eng::Component {
 public:
  // The companion on this driver's object, added on first use.
  static TutorialBattle& Of(UIGamePlay& driver);

  bool firstStepsBegun = false;  // the first battle's jump pointer has been handed over

  void Update() override;

 private:
  // The button the step now waiting wants pointed at, when it can be pressed; nullptr otherwise.
  eng::GameObject* ButtonToPoint(UIGamePlay& driver) const;
};
