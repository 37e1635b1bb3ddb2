#pragma once
// Desktop shortcuts: keys map to named actions, and a scene binds an action to one of its buttons (by object
// name) or to a function. A key bound to a button holds a finger on that button for as long as the key is
// down, so the button gets exactly what a touch would give it: the click, and the held notices of the
// attack and gun buttons, and only where a finger could: a button covered by a dialog or a shade is not
// pressed. Bindings belong to the scene that made them and end when it unloads. Escape first presses the
// back button of whatever lies on top (a window's close, the pause screen's continue), and only when none is
// in reach does its own binding run (the battle's pause, the hub's quit question).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace eng {

class Engine;
class GameObject;
class Input;

class KeyBindings : public EngineService {
 public:
  explicit KeyBindings(Engine& engine);
  ~KeyBindings() override;
  KeyBindings(const KeyBindings&) = delete;
  KeyBindings& operator=(const KeyBindings&) = delete;

  // The game's shortcuts, key name -> action.
  static constexpr const char* kJump = "jump";        // Space
  static constexpr const char* kAttack = "attack";    // J
  static constexpr const char* kGun = "gun";          // K
  static constexpr const char* kSkill1 = "skill1";    // U
  static constexpr const char* kSkill2 = "skill2";    // I
  static constexpr const char* kSpecial = "special";  // L
  static constexpr const char* kPause = "pause";      // Escape
  static constexpr const char* kPotionHp = "potion_hp";      // 1
  static constexpr const char* kPotionMana = "potion_mana";  // 2
  static constexpr const char* kAllyCall = "ally_call";      // 3

  // Names of the buttons Escape presses before its binding, in order of preference; they outlive scenes.
  void SetBackButtons(std::vector<std::string> names) { backButtons_ = std::move(names); }

  // Adds or replaces a key's action; an empty action removes the key.
  void MapKey(const std::string& key, const std::string& action);
  std::string ActionFor(const std::string& key) const;

  void BindButton(const std::string& action, const std::string& objectName);
  void BindFunction(const std::string& action, std::function<void()> press, std::function<void()> release = {});
  void Unbind(const std::string& action);
  bool IsBound(const std::string& action) const;

  // Raised for every mapped key, bound or not.
  Signal<const std::string&> OnActionPressed;
  Signal<const std::string&> OnActionReleased;

  // Virtual fingers of key presses start here, clear of the mouse (0) and of real touches.
  static constexpr int kFirstKeyFinger = 1000;

  void OnSceneUnload() override;

 private:
  struct Binding {
    std::string action;
    std::string objectName;  // empty: a function binding
    std::function<void()> press, release;
  };
  struct Press {
    std::string key;
    std::string action;
    int finger = -1;  // -1: no finger was put down
    Vec2 point{};
    std::function<void()> release;
  };
  const Binding* Find(const std::string& action) const;
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  int FreeFinger() const;
  void PressButton(const std::string& key, const std::string& action, GameObject& button);

  // Input is created before this service (the constructor asks for it) and so outlives it.
  Input& input_;
  int downSlot_ = 0, upSlot_ = 0;
  std::vector<std::pair<std::string, std::string>> keys_;
  std::vector<Binding> bindings_;
  std::vector<Press> presses_;
  std::vector<std::string> backButtons_;
};

}  // namespace eng
