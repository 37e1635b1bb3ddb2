/*
 * Turns the JSON description of a placeholder figure into typed fields. Apply passes each known
 * key to a reader that leaves its field alone when the key is absent or the value is malformed, so
 * applying a base object and then a skin's object layers one over the other. The raw JSON is
 * merged along with them, for keys that have no typed field.
 */
#include "engine/anim/FigureStyle.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {
namespace {
bool ParseColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    if (*end != '\0') return false;
    // With alpha, all eight digits are read as one number: "#3a7bd580" gives 0x3a7bd580, the shift
    // leaves the colour 0x3a7bd5, and the low byte 0x80 becomes an alpha of about 0.5.
    if (s.size() == 9) out = Color::Hex(static_cast<unsigned>(v >> 8), (v & 0xff) / 255.f);
    else out = Color::Hex(static_cast<unsigned>(v));
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1, so [1, 0, 0] is opaque red. The result is assigned only after every
    // element proved to be a number.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      c[i] = j[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

void ReadColor(const nlohmann::json& j, const char* key, Color& field, const std::string& where) {
  if (!j.contains(key)) return;
  if (!ParseColor(j[key], field)) Log::Warn(where, ": figure '", key, "' is not a colour; kept the default");
}

void ReadSize(const nlohmann::json& j, const char* key, float& field, const std::string& where) {
  if (!j.contains(key)) return;
  const auto& v = j[key];
  if (v.is_number() && v.get<float>() > 0 && std::isfinite(v.get<float>())) field = v.get<float>();
  else Log::Warn(where, ": figure '", key, "' must be a positive number; kept ", field);
}

void ReadText(const nlohmann::json& j, const char* key, std::string& field, const std::string& where) {
  if (!j.contains(key)) return;
  if (j[key].is_string()) field = j[key].get<std::string>();
  else Log::Warn(where, ": figure '", key, "' must be text");
}
}  // namespace

void FigureStyle::Apply(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) {
    if (!j.is_null()) Log::Warn(where, ": figure must be an object");
    return;
  }
  ReadText(j, "kind", kind, where);
  ReadColor(j, "body", body, where);
  ReadColor(j, "accent", accent, where);
  ReadSize(j, "width", width, where);
  ReadSize(j, "height", height, where);
  ReadText(j, "weapon", weapon, where);
  ReadText(j, "label", label, where);
  // Builds a new object because copied styles share the old one. merge_patch merges nested objects
  // key by key, and a null in j removes that key.
  auto merged = std::make_shared<nlohmann::json>(raw ? *raw : nlohmann::json::object());
  merged->merge_patch(j);
  raw = std::move(merged);
}

}  // namespace eng
