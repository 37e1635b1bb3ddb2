#pragma once
// The red low-health overlay. It pulses between its scene colour and transparent for as long as it lives; the
// battle driver shows and hides its object as the hero's health crosses 30 %.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class WarningRed : public eng::Component {
 public:
  eng::Ref<eng::Image> img;  // the overlay, taken from its own object at creation

  static constexpr float kPulseSeconds = 0.5f;  // one way of the pulse

  void OnCreate() override;
  void OnStart() override;
};
