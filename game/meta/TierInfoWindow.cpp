/*
 * Scales the panel in when the window starts and out again before the window is destroyed, and
 * gives derived windows two helpers that fill in the bonus lines and the piece count. Closing is a
 * one-way step held in closing_. A missing panel skips the animation but not the destruction.
 */
#include "game/meta/TierInfoWindow.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/meta/MetaUi.h"

namespace {
const eng::Color kReached{0, 1, 0, 1};
const eng::Color kNotReached{1, 1, 1, 1};
}  // namespace

void TierInfoWindow::OnStart() {
  if (eng::GameObject* panel = board.Get()) {
    panel->transform.SetLocalScale(kOpenFrom);
    eng::Tweens::Scale(*panel, 1.f, kOpenSeconds).SetEase(eng::Ease::OutSine);
  }
}

void TierInfoWindow::SetTextTier(int tier) {
  for (size_t j = 0; j < textDesThreeTier.size(); ++j)
    if (eng::Text* line = textDesThreeTier[j].Get()) line->SetColor(tier > static_cast<int>(j) + 1 ? kReached : kNotReached);
}

void TierInfoWindow::SetImageBook(const std::string& icon, int held, int need, int tier) {
  if (eng::Image* image = imagePiece.Get()) {
    image->SetSprite(eng::SpriteRegistry::Find(icon));
    if (image->GetSprite()) image->SetNativeSize();
  }
  // With 12 held and 20 needed, tier 4 shows "12/20" and tier 5 just "12".
  MetaUi::SetText(textPiece, tier < kMaxTier ? std::to_string(held) + "/" + std::to_string(need) : std::to_string(held));
}

void TierInfoWindow::OnclickClose() {
  AudioController::ButtonClick();
  if (closing_) return;
  closing_ = true;
  // The closing tween can outlast the window, so the callback holds a Ref and checks it, not a
  // bare pointer.
  eng::Ref<eng::GameObject> self(&gameObject());
  auto gone = [self] {
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  };
  eng::GameObject* panel = board.Get();
  if (!panel) {
    gone();
    return;
  }
  eng::Tweens::KillAll(*panel);  // a close during the opening scale-up
  eng::Tweens::Scale(*panel, kOpenFrom, kCloseSeconds).SetEase(eng::Ease::Linear).OnComplete(gone);
}
