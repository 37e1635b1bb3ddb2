#pragma once
// One payload value of an event: nothing, a scene object, an integer or a boolean. Receivers read numbers and
// flags through the text form ("12" -> 12, "True" -> true), so a raiser may pass either kind.
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Transform;
}

class EventValue {
 public:
  EventValue() = default;
  EventValue(int v) : value_(v) {}
  EventValue(bool v) : value_(v) {}
  EventValue(eng::GameObject& obj);
  EventValue(eng::GameObject* obj);
  EventValue(eng::Transform& transform);  // carries the transform's object
  EventValue(const eng::Ref<eng::GameObject>& obj) : value_(obj) {}
  EventValue(const char*) = delete;  // would silently become a bool

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsInt() const { return std::holds_alternative<int>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsObject() const { return std::holds_alternative<eng::Ref<eng::GameObject>>(value_); }

  // The object carried, or nullptr (no object, or it has been destroyed since the raise).
  eng::GameObject* AsObject() const;

  // Integers in decimal, booleans as "True"/"False", an object as its name; nothing (or a destroyed object)
  // as "".
  std::string ToString() const;
  // The text form parsed as an integer / a boolean (case and surrounding blanks ignored). Text that does not
  // parse gives nullopt from the Try forms, and 0 / false (logged) from the plain forms.
  std::optional<int> TryInt() const;
  std::optional<bool> TryBool() const;
  int ToInt() const;
  bool ToBool() const;

 private:
  std::variant<std::monostate, eng::Ref<eng::GameObject>, int, bool> value_;
};
