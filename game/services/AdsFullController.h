#pragma once
// Decides, each time a stage-outcome screen opens, whether it brings an interstitial or the rating prompt.
// Once four stages are cleared, every second outcome screen shows an interstitial, except that every seventh
// asks for a rating instead until the player has gone to rate.
#include "engine/core/Component.h"

class AdsFullController : public eng::Component {
 public:
  enum class Decision { Nothing, RatePrompt, Interstitial };
  // What an outcome screen shows for the counters as they are once it has counted itself.
  static Decision Decide(int countAds, int keyStage, int keyRate);

  void OnCreate() override;
  void OnStart() override;

 private:
  // key_stage as the screen opened: the win screen raises it in its own first frame, and a stage cleared
  // just now must not count toward the ads yet.
  int keyStageAtOpen_ = 0;
};
