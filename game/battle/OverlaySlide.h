#pragma once
// The slide of a battle overlay's panel (pause, booster offer, win, lose): in from anchored x -2000 to 0 over
// 0.25 s when the overlay starts, and out again before it goes. It runs on the real clock, because the game
// clock is stopped under most of these screens.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OverlaySlide : public eng::Component {
 public:
  static constexpr float kSeconds = 0.25f;
  static constexpr float kGoneX = -2000;

  eng::Ref<eng::GameObject> board;  // the panel that slides (set with the template)

  void OnStart() override;
  // Slides the panel out, then runs `then` and destroys the overlay. A second call while it slides is ignored.
  void Close(std::function<void()> then = {});
  bool Closing() const { return closing_; }

  // Closes `overlay` through its slide, or destroys it at once when it has none.
  static void CloseOverlay(eng::GameObject& overlay, std::function<void()> then = {});

 private:
  bool closing_ = false;
};
