/*
 * Translates key notices into actions, and actions into virtual touches or function calls. KeyDown
 * raises the action, tries the back buttons for pause, then follows the binding and records a
 * press; KeyUp finds that press by key and undoes it. The press keeps its own finger, point and
 * release function, so rebinding an action while its key is held still ends the press properly.
 * Touches are injected into Input while it works through a batch, so they take effect in the next
 * frame's input phase.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/ButtonReach.h"
#include "engine/input/Input.h"

namespace eng {

KeyBindings::KeyBindings(Engine& engine) : input_(engine.Service<Input>()) {
  keys_ = {{"Space", kJump}, {"J", kAttack}, {"K", kGun},     {"U", kSkill1},
           {"I", kSkill2},   {"L", kSpecial}, {"Escape", kPause}, {"1", kPotionHp},
           {"2", kPotionMana}, {"3", kAllyCall}};
  downSlot_ = input_.OnKeyDown.Add([this](const std::string& k) { KeyDown(k); });
  upSlot_ = input_.OnKeyUp.Add([this](const std::string& k) { KeyUp(k); });
}

// The handlers capture this object, so they must leave Input's signals before it is gone.
KeyBindings::~KeyBindings() {
  input_.OnKeyDown.Remove(downSlot_);
  input_.OnKeyUp.Remove(upSlot_);
}

void KeyBindings::MapKey(const std::string& key, const std::string& action) {
  std::erase_if(keys_, [&key](const auto& kv) { return kv.first == key; });
  if (!action.empty()) keys_.emplace_back(key, action);
}

std::string KeyBindings::ActionFor(const std::string& key) const {
  for (auto& [k, a] : keys_) if (k == key) return a;
  return "";
}

void KeyBindings::BindButton(const std::string& action, const std::string& objectName) {
  if (action.empty() || objectName.empty()) {
    Log::Warn("KeyBindings::BindButton: needs an action and an object name");
    return;
  }
  // An action has one binding at most, so a button binding also replaces a function binding, and
  // the reverse.
  Unbind(action);
  bindings_.push_back({action, objectName, {}, {}});
}

void KeyBindings::BindFunction(const std::string& action, std::function<void()> press,
                               std::function<void()> release) {
  if (action.empty() || (!press && !release)) {
    Log::Warn("KeyBindings::BindFunction: needs an action and a function");
    return;
  }
  Unbind(action);
  bindings_.push_back({action, "", std::move(press), std::move(release)});
}

void KeyBindings::Unbind(const std::string& action) {
  std::erase_if(bindings_, [&action](const Binding& b) { return b.action == action; });
}

bool KeyBindings::IsBound(const std::string& action) const { return Find(action) != nullptr; }

const KeyBindings::Binding* KeyBindings::Find(const std::string& action) const {
  for (auto& b : bindings_) if (b.action == action) return &b;
  return nullptr;
}

int KeyBindings::FreeFinger() const {
  // Takes the lowest free id: with 1000 and 1002 in use it gives 1001. Function presses hold -1
  // and never get in the way.
  for (int id = kFirstKeyFinger;; ++id)
    if (std::none_of(presses_.begin(), presses_.end(), [id](const Press& p) { return p.finger == id; })) return id;
}

void KeyBindings::KeyDown(const std::string& key) {
  std::string action = ActionFor(key);
  if (action.empty()) return;
  OnActionPressed.Raise(action);
  if (action == kPause)
    for (const std::string& name : backButtons_)
      if (GameObject* back = ButtonReach::FirstReachable(name)) {
        PressButton(key, action, *back);
        return;
      }
  const Binding* b = Find(action);  // looked up after the raise: a listener may have rebound it
  if (!b) return;
  if (b->objectName.empty()) {
    // Both functions are copied and the press is stored before the call, because the function may
    // unbind its own action and leave b dangling.
    Press press{key, action, -1, {}, b->release};
    auto fn = b->press;
    presses_.push_back(std::move(press));
    if (fn) fn();
    return;
  }
  // Asked separately from FirstReachable so the log can tell a missing button from a covered one.
  std::vector<GameObject*> named = ButtonReach::Named(b->objectName);
  if (named.empty()) {
    Log::Warn("key ", key, " (", action, "): no active object named '", b->objectName, "'");
    return;
  }
  GameObject* target = ButtonReach::FirstReachable(b->objectName);
  if (!target) {
    // Something lies over the button (an outcome screen, a tutorial shade): a finger would not reach it either.
    Log::Info("key ", key, " (", action, "): '", b->objectName, "' is covered; dropped");
    return;
  }
  PressButton(key, action, *target);
}

void KeyBindings::PressButton(const std::string& key, const std::string& action, GameObject& button) {
  auto centre = ButtonReach::Centre(button);
  if (!centre) {
    Log::Warn("key ", key, " (", action, "): '", button.Name(), "' has no screen rectangle");
    return;
  }
  // The point is fixed now, so the finger lifts where it went down even if the button has moved
  // meanwhile.
  Press press{key, action, FreeFinger(), *centre, {}};
  input_.InjectFingerDown(press.finger, press.point);
  presses_.push_back(std::move(press));
}

void KeyBindings::KeyUp(const std::string& key) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&key](const Press& p) { return p.key == key; });
  if (it != presses_.end()) {
    Press p = std::move(*it);
    // Erased before the release function runs, since that function may itself change the list of
    // presses.
    presses_.erase(it);
    if (p.finger >= 0) input_.InjectFingerUp(p.finger, p.point);
    if (p.release) p.release();
  }
  std::string action = ActionFor(key);
  // Raised even when no press was recorded, as for an unbound action or a covered button. The
  // action comes from the key's mapping at this moment.
  if (!action.empty()) OnActionReleased.Raise(action);
}

void KeyBindings::OnSceneUnload() {
  // Lift the virtual fingers so no touch outlives the scene; functions of the old scene are not called.
  for (auto& p : presses_)
    if (p.finger >= 0) input_.InjectFingerUp(p.finger, p.point);
  // A key still held across the unload finds no press when it comes up, so it only raises
  // OnActionReleased. Key mappings and back button names stay.
  presses_.clear();
  bindings_.clear();
}

}  // namespace eng
