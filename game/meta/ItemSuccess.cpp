/*
 * Reads its type and amount once, in OnStart, so whoever creates the badge must set both before
 * then; later changes are not shown.
 */
#include "game/meta/ItemSuccess.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemSuccess::OnStart() {
  eng::GameObject& self = gameObject();
  eng::Ref<eng::GameObject> ref(&self);
  eng::Tweens::AnchorPosY(self, self.rect.anchoredPosition.y + kRise, kRiseSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([ref] {
        // The object may have been destroyed before the rise ends, so the callback looks it up
        // again through the reference instead of keeping a pointer.
        if (eng::GameObject* o = ref.Get()) eng::Destroy(*o);
      });
  if (eng::Image* icon = IconType.Get()) {
    // An unknown type shows the badge without an icon rather than a wrong one.
    bool known = type >= 0 && type < static_cast<int>(spriteSuccess.size());
    icon->SetSprite(known ? spriteSuccess[static_cast<size_t>(type)] : nullptr);
    if (icon->GetSprite()) icon->SetNativeSize();
  }
  if (eng::Text* text = textIncrease.Get()) text->SetText(std::to_string(increase));
}
