#pragma once
// A heavy blow holds the battle for a few frames (hit-stop), so it lands with weight. The hold is a time
// scale near zero for a short stretch of real time. It starts only over normal play (time scale 1, battle
// running), and it hands the time scale back only if nothing else changed it meanwhile: a pause, the end of
// the battle or a tutorial stop opened during the hold keeps its own. Blows close together get one hold.
#include "engine/core/Component.h"

class HitStop : public eng::Component {
 public:
  float scale = 0.05f;     // the time scale during a hold
  float cooldown = 0.3f;   // real seconds from the end of one hold before the next may start

  // Holds the battle for `seconds` of real time; false when it does not (see above).
  bool Trigger(float seconds);
  bool Holding() const { return holding_; }

  void Update() override;
  void OnDisable() override;

 private:
  void Release();
  bool holding_ = false;
  double endsAt_ = 0;
  double nextAllowed_ = 0;
};
