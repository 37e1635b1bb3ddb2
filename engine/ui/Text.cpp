#include "engine/ui/Text.h"

#include "engine/i18n/Localization.h"

namespace eng {

std::string Text::DisplayedText() const {
  if (!localizedTerm_.empty()) return Localization::Global().Get(localizedTerm_);
  return text_;
}

void Text::Paint(Painter& painter, const Affine& toCanvas, const Rect& rect, eng::Color tint) const {
  painter.DrawText(DisplayedText(), layout, toCanvas, rect, Multiply(color_, tint));
}

}  // namespace eng
