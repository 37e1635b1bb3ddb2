/*
 * Paint stores the box it drew and the frame number, and DrawnRect uses both to reject stale or
 * empty boxes.
 */
#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"

namespace eng {

std::string Text::DisplayedText() const {
  if (!localizedTerm_.empty()) return Localization::Global().Get(localizedTerm_);
  return text_;
}

void Text::Paint(Painter& painter, const Affine& toCanvas, const Rect& rect, eng::Color tint) const {
  drawn_ = painter.DrawText(DisplayedText(), layout, toCanvas, rect, Multiply(color_, tint));
  drawnFrame_ = drawn_.w > 0 && drawn_.h > 0 ? Time::FrameCount() : -1;
}

std::optional<Rect> Text::DrawnRect() const {
  // Drawn in frame 10, the box still answers in frame 11 but not in 12.
  if (drawnFrame_ < 0 || drawnFrame_ + 1 < Time::FrameCount()) return std::nullopt;
  return drawn_;
}

}  // namespace eng
