#include "game/battle/hero/BarHpController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void BarHpController::SetHpMax(float _hpMax) {
  HpMax = _hpMax;
  SetClipHp(_hpMax);
}

void BarHpController::SetClipHp(float currentHP) {
  // A bar that was never given a maximum would divide by zero; it shows empty instead.
  lastFill_ = HpMax > 0 ? currentHP / HpMax : 0.f;
  if (eng::Image* img = clipHP.Get())
    img->SetFillAmount(lastFill_);
  else
    eng::Log::Once("BarHpController.clipHP", eng::LogLevel::Warning, "BarHpController on '", gameObject().Name(),
                   "' has no fill image");
}
