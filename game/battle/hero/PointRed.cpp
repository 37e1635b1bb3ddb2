/*
 * Caches its own object at creation because the start step launches the endless yoyo rotation
 * through that reference; an empty one launches nothing.
 */
#include "game/battle/hero/PointRed.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void PointRed::OnCreate() { _trans = eng::Ref<eng::GameObject>(gameObject()); }

void PointRed::OnStart() {
  if (eng::GameObject* self = _trans.Get())
    eng::Tweens::Rotate(*self, kWobbleDegrees, kWobbleSeconds, eng::RotateMode::Shortest)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
}
