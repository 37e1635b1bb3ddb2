#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// The system installs the touch picker, so it must exist as soon as anything can be touched.
void Graphic::OnCreate() { Engine::Get().Service<UiSystem>(); }

}  // namespace eng
