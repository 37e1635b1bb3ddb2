#pragma once
// A pressable interface element. A click is a finger going down and coming up on the same button while it is
// interactable; the UI system routes touches here. Its target graphic shows a darker tint while pressed and a
// faded one while not interactable. A button that is not interactable still catches the touch, so nothing
// below it reacts either.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Button : public Component {
 public:
  ClickEvent onClick;
  Ref<Graphic> targetGraphic;  // unset: the Graphic on the button's own object
  eng::Color pressedTint{0.75f, 0.75f, 0.75f, 1};
  eng::Color disabledTint{0.6f, 0.6f, 0.6f, 0.55f};

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsPressed() const { return pressed_ && interactable_; }

  // Runs the click handlers if the button is live and interactable (what a completed touch does).
  // Returns whether it clicked.
  bool Click();

  Graphic* TargetGraphic() const;
  // The multiplier the target graphic is drawn with now.
  eng::Color CurrentTint() const;

  void OnCreate() override;
  void OnDisable() override { pressed_ = false; }

 private:
  friend class UiSystem;
  void SetPressed(bool on) { pressed_ = on; }

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng
