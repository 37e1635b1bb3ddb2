#pragma once
// How the placeholder drawer should paint a skeleton until real art exists: a few typed fields that every
// figure has, plus the whole JSON object for anything a drawer wants beyond them. Content authors fill it in
// the "figure" object of a skeleton file; a skin may override any of it.
#include <string>

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace eng {

struct FigureStyle {
  std::string kind = "humanoid";  // body plan: "humanoid", "beast", "flyer", "blob", "effect", ...
  Color body = Color::Hex(0x8a8a8a);
  Color accent = Color::Hex(0xffffff);
  float width = 0.8f;   // world units
  float height = 1.6f;  // world units, from the feet (the object's origin) up
  std::string weapon = "none";  // "sword", "gun", "bow", "staff", "claw", ... or "none"
  std::string label;            // short text drawn on the figure ("B12", "Pet 3")
  // Every field as written, merged with the skin's (shared: styles are copied per figure, rarely read).
  std::shared_ptr<const nlohmann::json> raw;

  // Reads the fields present in `j` over this style (absent ones keep their value). Colours are "#rrggbb" or
  // "#rrggbbaa" strings or [r, g, b(, a)] arrays of 0..1; a malformed field is logged under `where` and kept.
  void Apply(const nlohmann::json& j, const std::string& where);
};

}  // namespace eng
