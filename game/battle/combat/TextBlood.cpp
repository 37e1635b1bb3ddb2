/*
 * Runs one damage number through chained tweens on its own object: SetValue pops it up, AfterScale
 * settles, lifts and fades it, and the end of the lift destroys the object. Merge cuts that chain
 * wherever it has got to and enters it again at the pop.
 */
#include "game/battle/combat/TextBlood.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void TextBlood::OnCreate() { _trans = &gameObject(); }

void TextBlood::ShowText(int value) {
  value_ = value;
  const std::string shown = "-" + std::to_string(value);
  if (eng::Text* text = textMeshBlood.Get()) text->SetText(shown);
  if (eng::Text* shadow = textShadow.Get()) shadow->SetText(shown);
}

void TextBlood::SetValue(int blood) {
  ShowText(blood);
  // Kept so that Merge can bring a half-faded shadow back to the strength it had here.
  if (eng::Text* shadow = textShadow.Get()) shadowAlpha_ = shadow->Alpha();
  eng::GameObject* self = _trans.Get();
  if (!self) return;
  eng::Tweens::Scale(*self, 1.2f, 0.3f).SetDelay(0.1f).SetEase(eng::Ease::OutBack).OnComplete([this] { AfterScale(); });
}

void TextBlood::AfterScale() {
  eng::GameObject* self = _trans.Get();
  if (!self) return;
  eng::Tweens::Scale(*self, 1.f, 0.25f).SetEase(eng::Ease::Linear);
  float rise = eng::Random::Range(0.8f, 1.0f);
  eng::Tweens::MoveY(*self, self->transform.Position().y + rise, 0.5f)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this] { eng::Destroy(gameObject()); });
  for (eng::Text* text : {textMeshBlood.Get(), textShadow.Get()})
    if (text) eng::Tweens::Fade(*text, 0.f, 0.25f).SetDelay(0.4f).SetEase(eng::Ease::Linear);
}

void TextBlood::Merge(int total) {
  eng::GameObject* self = _trans.Get();
  if (!self) return;
  // This also drops a pending rise, whose completion would destroy the number while it shows the
  // new total.
  eng::Tweens::KillAll(*self);
  ShowText(total);
  if (eng::Text* text = textMeshBlood.Get()) {
    eng::Tweens::KillAll(*text);
    text->SetAlpha(1);
  }
  if (eng::Text* shadow = textShadow.Get()) {
    eng::Tweens::KillAll(*shadow);
    shadow->SetAlpha(shadowAlpha_);
  }
  // The old pop may have been cut halfway, so the new one starts from a known size.
  self->transform.SetLocalScale(1);
  eng::Tweens::Scale(*self, 1.2f, 0.2f).SetEase(eng::Ease::OutBack).OnComplete([this] { AfterScale(); });
}
