/*
 * A one-time delay starts a chain in which each fade step schedules the next; the flash is
 * destroyed about 2.5 s after creation, 0.5 s of waiting plus 40 intervals of 0.05 s.
 */
#include "game/battle/combat/EffItemDrop.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combat/FadeSteps.h"

namespace {
constexpr float kFadeDelay = 0.5f;  // the flash shows fully before it starts to fade
}

void EffItemDrop::OnCreate() {
  Img = GetComponent<eng::SpriteRenderer>();
  Schedule("changeColor", kFadeDelay, [this] { changeColor(); });
}

void EffItemDrop::changeColor() {
  a = FadeSteps::Alpha(++steps_);
  // Scheduled before the end test, so the last step has to cancel it.
  Schedule("changeColor", FadeSteps::kStepSeconds, [this] { changeColor(); });
  if (eng::SpriteRenderer* img = Img.Get()) img->SetColor({1, 1, 1, a});
  if (a < 0) {
    Cancel("changeColor");
    eng::Destroy(gameObject());
  }
}
