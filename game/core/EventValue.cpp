/*
 * Stores an event value and reads it back through text. Object, transform and pointer constructors
 * all end in a reference to a GameObject. TryInt and TryBool parse what ToString gives, and ToInt
 * and ToBool add a logged fallback, so a new kind of value needs a text form to be readable as
 * either.
 */
#include "game/core/EventValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

std::string Trimmed(const std::string& s) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto b = std::find_if_not(s.begin(), s.end(), blank);
  // The backward search stops at b, so an all-blank string yields an empty range.
  auto e = std::find_if_not(s.rbegin(), std::string::const_reverse_iterator(b), blank).base();
  return std::string(b, e);
}

}  // namespace

EventValue::EventValue(eng::GameObject& obj) : value_(eng::Ref<eng::GameObject>(obj)) {}

EventValue::EventValue(eng::Transform& transform)
    : value_(eng::Ref<eng::GameObject>(transform.gameObject())) {}

EventValue::EventValue(eng::GameObject* obj) {
  // A null pointer leaves the value empty, so IsNone is true and IsObject false.
  if (obj) value_ = eng::Ref<eng::GameObject>(obj);
}

eng::GameObject* EventValue::AsObject() const {
  const auto* ref = std::get_if<eng::Ref<eng::GameObject>>(&value_);
  return ref ? ref->Get() : nullptr;
}

std::string EventValue::ToString() const {
  if (const int* i = std::get_if<int>(&value_)) return std::to_string(*i);
  if (const bool* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
  if (const eng::GameObject* obj = AsObject()) return obj->Name();
  return {};
}

std::optional<int> EventValue::TryInt() const {
  std::string text = Trimmed(ToString());
  // from_chars does not accept a leading plus sign, so "+5" is read as "5". An object goes by its
  // name: one called "12" reads as 12.
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  int v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

// Only the two words count: an integer 1 has the text "1" and gives nullopt, not true.
std::optional<bool> EventValue::TryBool() const {
  std::string text = Trimmed(ToString());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

int EventValue::ToInt() const {
  if (std::optional<int> v = TryInt()) return *v;
  eng::Log::Warn("EventValue: \"", ToString(), "\" is not an integer; reading 0");
  return 0;
}

bool EventValue::ToBool() const {
  if (std::optional<bool> v = TryBool()) return *v;
  eng::Log::Warn("EventValue: \"", ToString(), "\" is not a boolean; reading false");
  return false;
}
