#pragma once
// Developer panel of the test aids: a check box for the test switch (isTestGame, its tick sits in the right
// box) and a button that restarts the game from the boot scene with the switch as set.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class QuestionTest : public eng::Component {
 public:
  // ---- set with the scene ----
  eng::Ref<eng::GameObject> tick;
  std::array<eng::Ref<eng::GameObject>, 2> posBox;  // [0] off, [1] on

  void OnclickCheckBox();
  void OnclickStart();
  void OnStart() override;

 private:
  void PlaceTick();
};
