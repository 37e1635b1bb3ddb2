#pragma once
// A flash left behind by a breaking item piece: it waits half a second, then fades out and removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

class EffItemDrop : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> Img;
  float a = 1;

  void OnCreate() override;

 private:
  void changeColor();
  int steps_ = 0;
};
