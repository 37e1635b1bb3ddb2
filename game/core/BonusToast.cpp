/*
 * Floats a coin amount 150 canvas units upward in one second, slowing towards the end. The rise
 * starts by itself in OnStart.
 */
#include "game/core/BonusToast.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kRise = 150;        // canvas units
constexpr float kRiseSeconds = 1;
}  // namespace

void BonusToast::SetText(int coin) {
  if (eng::Text* text = textCoin.Get()) text->SetText("+" + std::to_string(coin));
}

void BonusToast::OnStart() {
  eng::GameObject& obj = gameObject();
  // The object may be gone before the tween ends, so the callback checks a reference.
  eng::Ref<eng::GameObject> self(&obj);
  eng::Tweens::AnchorPosY(obj, obj.rect.anchoredPosition.y + kRise, kRiseSeconds)
      .SetEase(eng::Ease::OutSine)
      .OnComplete([self] {
        if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
      });
}
