/*
 * Takes the overlay's image at creation and, at start, gives it an endless tween that fades it to
 * transparent and back, so no per-frame code is needed.
 */
#include "game/battle/hero/WarningRed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void WarningRed::OnCreate() { img = eng::Ref<eng::Image>(GetComponent<eng::Image>()); }

void WarningRed::OnStart() {
  eng::Image* image = img.Get();
  if (!image) {
    eng::Log::Warn("WarningRed on '", gameObject().Name(), "' has no image to pulse");
    return;
  }
  eng::Tweens::Color(*image, eng::Color{1, 1, 1, 0}, kPulseSeconds)
      .SetEase(eng::Ease::Linear)
      .SetLoops(-1, eng::LoopType::Yoyo);
}
