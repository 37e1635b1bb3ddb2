/*
 * Keeps the interactable and pressed flags and derives from them whether a click runs its handlers
 * and which tint is shown.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Button::OnCreate() { Engine::Get().Service<UiSystem>(); }

void Button::SetInteractable(bool on) {
  interactable_ = on;
  // Otherwise a press held now would show again once re-enabled.
  if (!on) pressed_ = false;
}

bool Button::Click() {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

Graphic* Button::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

eng::Color Button::CurrentTint() const {
  if (!interactable_) return disabledTint;
  if (pressed_) return pressedTint;
  return eng::Color::White();
}

}  // namespace eng
