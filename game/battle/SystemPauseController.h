#pragma once
// The pause screen ("UIGamePlay/systemPause"), opened with the game clock stopped: carry on, start the stage
// again, or go home. Leaving puts the clock back to normal speed first.
#include "engine/core/Component.h"

class SystemPauseController : public eng::Component {
 public:
  void OnclickContinue();
  void OnclickHome();
  void OnclickReplay();

 private:
  void Leave(int indexLoading);
};
