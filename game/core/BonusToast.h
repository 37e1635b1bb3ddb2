#pragma once
// The gold text that rises from a claimed star reward on the stage map and then removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class BonusToast : public eng::Component {
 public:
  eng::Ref<eng::Text> textCoin;  // set with the template

  void SetText(int coin);
  void OnStart() override;
};
