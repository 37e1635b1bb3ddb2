/*
 * Moves the panel in on start and out on Close, whose finishing step runs the callback and then
 * destroys the overlay.
 */
#include "game/battle/OverlaySlide.h"

#include "engine/tween/Tweens.h"

void OverlaySlide::OnStart() {
  eng::GameObject* panel = board.Get();
  // An overlay closed before it started must not begin sliding in against its own exit.
  if (!panel || closing_) return;
  panel->rect.anchoredPosition.x = kGoneX;
  eng::Tweens::AnchorPosX(*panel, 0, kSeconds).SetEase(eng::Ease::Linear).SetUnscaled();
}

void OverlaySlide::Close(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  eng::GameObject* panel = board.Get();
  // Held as a Ref because the overlay may be gone by the time the slide ends or `then` returns.
  eng::Ref<eng::GameObject> self(gameObject());
  auto finish = [self, then = std::move(then)] {
    if (then) then();
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  };
  if (!panel) {
    finish();
    return;
  }
  eng::Tweens::AnchorPosX(*panel, kGoneX, kSeconds).SetEase(eng::Ease::Linear).SetUnscaled().OnComplete(finish);
}

void OverlaySlide::CloseOverlay(eng::GameObject& overlay, std::function<void()> then) {
  if (OverlaySlide* slide = overlay.GetComponent<OverlaySlide>()) {
    slide->Close(std::move(then));
    return;
  }
  if (then) then();
  eng::Destroy(overlay);
}
