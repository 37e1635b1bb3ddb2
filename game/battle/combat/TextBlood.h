#pragma once
// A floating damage number: it pops up, rises a little and fades, and is gone 0.9 s after SetValue.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/ports/DamageNumberPort.h"

namespace eng {
class Text;
}

class TextBlood : public eng::Component, public DamageNumberPort {
 public:
  // ---- set with the template ----
  eng::Ref<eng::Text> textMeshBlood;
  eng::Ref<eng::Text> textShadow;  // optional: a dark copy behind the number, so it reads over a bright sky

  // Shows "-" + blood and starts the pop, rise and fade.
  void SetValue(int blood) override;
  // Another hit adds into this number: it shows the new total, pops again and starts its rise and fade anew
  // from where it is now.
  void Merge(int total) override;
  int Value() const { return value_; }

  void OnCreate() override;

 private:
  void AfterScale();
  void ShowText(int value);

  eng::Ref<eng::GameObject> _trans;
  int value_ = 0;
  float shadowAlpha_ = 1;
};
