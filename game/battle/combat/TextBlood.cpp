#include "game/battle/combat/TextBlood.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void TextBlood::OnCreate() { _trans = &gameObject(); }

void TextBlood::SetValue(int blood) {
  value_ = blood;
  if (eng::Text* text = textMeshBlood.Get()) text->SetText("-" + std::to_string(blood));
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
  if (eng::Text* text = textMeshBlood.Get())
    eng::Tweens::Fade(*text, 0.f, 0.25f).SetDelay(0.4f).SetEase(eng::Ease::Linear);
}

void TextBlood::Merge(int total) {
  eng::GameObject* self = _trans.Get();
  if (!self) return;
  eng::Tweens::KillAll(*self);
  value_ = total;
  if (eng::Text* text = textMeshBlood.Get()) {
    eng::Tweens::KillAll(*text);
    text->SetText("-" + std::to_string(total));
    text->SetAlpha(1);
  }
  self->transform.SetLocalScale(1);
  eng::Tweens::Scale(*self, 1.2f, 0.2f).SetEase(eng::Ease::OutBack).OnComplete([this] { AfterScale(); });
}
