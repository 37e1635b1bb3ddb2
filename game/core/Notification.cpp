/*
 * Sets the notice's text once, then drives its board through a chain: slide in, hold, slide out
 * with a fade, destroy. Each step is started by the end of the one before, through a tween
 * callback or a routine.
 */
#include "game/core/Notification.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Fixed messages by type.
constexpr std::array<const char*, 5> kTerms = {
    "Notification/Notifice_DontHaveGem",            // 0 not enough diamonds
    "Notification/Notifice_DontHaveCoin",           // 1 not enough gold
    "Notification/Notifice_NoEnougnPieceToAwake",   // 2 too few pieces to awaken
    "Notification/Notifice_NoBookToLearn",          // 3 no skill book
    "Notification/Notifice_NoEnougnPieceToUnlock",  // 4 too few pieces to unlock
};

struct Motion {
  float enterFromX = -80;   // the board starts left of its spot...
  float leaveToX = 80;      // ...and leaves to the right
  float slideSeconds = 0.15f;
  float holdSeconds = 1.5f;
  float fadeToAlpha = 0.6f;
};
constexpr Motion kMotion;

}  // namespace

std::string Notification::TermOf(int type) {
  // The lower bound also catches -1, the type of a notice that brings its own text.
  if (type < 0 || type >= static_cast<int>(kTerms.size())) return "";
  return kTerms[static_cast<size_t>(type)];
}

void Notification::OnStart() {
  std::string term = TermOf(typeNotifice);
  // An empty term skips this, so a text set before OnStart survives.
  if (!term.empty())
    if (eng::Text* text = textNotifice.Get()) text->SetText(eng::Localization::Global().Get(term));

  eng::GameObject* board = Board.Get();
  if (!board) {
    eng::Log::Warn("Notification: no board; the notice goes away at once");
    eng::Destroy(gameObject());
    return;
  }
  board->rect.anchoredPosition = {kMotion.enterFromX, 0};
  // The callback holds a Ref rather than a bare pointer because the notice can be destroyed during
  // the slide, for instance along with its parent.
  eng::Tweens::AnchorPosX(*board, 0, kMotion.slideSeconds)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([self = eng::Ref<Notification>(this)] {
        if (Notification* n = self.Get()) n->StartRoutine(n->HoldThenLeave());
      });
}

eng::Routine Notification::HoldThenLeave() {
  co_await eng::Wait(kMotion.holdSeconds);
  SlideOut();
}

void Notification::SlideOut() {
  eng::GameObject* board = Board.Get();
  if (!board) {
    eng::Destroy(gameObject());
    return;
  }
  // The Ref is to the whole notice, since destroying the board alone would leave its owner behind.
  eng::Ref<eng::GameObject> self(&gameObject());
  eng::Tweens::AnchorPosX(*board, kMotion.leaveToX, kMotion.slideSeconds)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([self] {
        if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
      });
  // The fade lasts as long as the slide, so the board's image has only reached alpha 0.6 when the
  // slide's end removes the notice.
  if (eng::Image* image = board->GetComponent<eng::Image>())
    eng::Tweens::Fade(*image, kMotion.fadeToAlpha, kMotion.slideSeconds).SetEase(eng::Ease::Linear);
}
