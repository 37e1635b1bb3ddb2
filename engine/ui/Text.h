#pragma once
// An interface label. It shows its string, or, when a localised term is set, that term's text in the current
// language (looked up each frame, so a language change shows at once).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
 public:
  TextLayout layout;  // font size, alignment, wrapping, best fit, bold

  Text() { raycastTarget = false; }  // labels let touches reach the button under them

  const std::string& GetText() const { return text_; }
  // Sets the literal string; it replaces any localised term.
  void SetText(std::string s) {
    text_ = std::move(s);
    localizedTerm_.clear();
  }
  const std::string& LocalizedTerm() const { return localizedTerm_; }
  void SetLocalizedTerm(std::string term) { localizedTerm_ = std::move(term); }
  // What is drawn: the term's text if a term is set, else the string.
  std::string DisplayedText() const;

  float FontSize() const { return layout.fontSize; }
  void SetFontSize(float s) { layout.fontSize = s; }
  void SetAlignment(TextAlign a) { layout.align = a; }

  void Paint(Painter& painter, const Affine& toCanvas, const Rect& rect, eng::Color tint) const override;
  // The box of the text's visible pixels in the last frame drawn (canvas units, after wrapping and
  // shrinking), or nothing if it was not drawn then.
  std::optional<Rect> DrawnRect() const;

 private:
  mutable Rect drawn_{};
  mutable int64_t drawnFrame_ = -1;
  std::string text_;
  std::string localizedTerm_;
};

}  // namespace eng
