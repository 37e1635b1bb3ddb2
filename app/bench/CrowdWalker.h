#pragma once
// A crowd walker's one behaviour: steers its body by the WalkerBrain every frame and, on a repeating timer,
// hops now and then with a one-step force, as the game's fighters do.
#include "app/bench/WalkerBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Body;
}

class CrowdWalker : public eng::Component {
 public:
  WalkerBrain brain;
  float firstHop = 0.8f;  // seconds until the hop clock first ticks

  void OnStart() override;
  void Update() override;

  int Hops() const { return hops_; }

 private:
  void MaybeHop();

  eng::Ref<eng::Body> body_;
  int hops_ = 0;
};
