/*
 * Registers the canvas with the UiSystem while it is enabled, and tells root canvases by walking
 * up the parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace eng {

bool Canvas::IsRoot() const {
  for (GameObject* p = gameObject().Parent(); p; p = p->Parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnCreate() { Engine::Get().Service<UiSystem>(); }

void Canvas::OnEnable() { Engine::Get().Service<UiSystem>().Register(*this); }

void Canvas::OnDisable() {
  // The lookup may give null, and then there is nothing to unregister from.
  if (auto* ui = Engine::Get().FindService<UiSystem>()) ui->Unregister(*this);
}

void Canvas::OnDestroy() {
  if (auto* ui = Engine::Get().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace eng
