#pragma once
// The description block of one bundle page: writes the bundle's two content lines in the current language
// when it starts ("Diamonds x300", ...). The price labels beside it belong to the bundle window.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class SetValuePack : public eng::Component {
 public:
  int idPack = 0;
  // ---- set with the template ----
  eng::Ref<eng::Text> textDesOne, textDesTwo;
  eng::Ref<eng::Text> textPriceSale, textPrice;

  // The two lines of bundle `id`; empty for an id that is not a bundle.
  static std::string LineOne(int id);
  static std::string LineTwo(int id);

  void OnStart() override;
};
