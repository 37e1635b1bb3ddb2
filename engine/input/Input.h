#pragma once
// Raw pointer and key state for one frame. Backends (the SDL window, the script player, tests) inject events
// at any time; they take effect in the frame's input phase, in order, and raise the finger notices. Screen
// points are canvas units of the 1280 x 720 reference, origin bottom-left, y up.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {

class Engine;

struct Finger {
  int id = 0;
  Vec2 position{};        // current screen point
  Vec2 startPosition{};   // where it went down
  Vec2 delta{};           // movement since last frame
  double downTime = 0;    // unscaled time of the down
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  Ref<GameObject> pickedAtDown;  // topmost interface element under the finger when it went down
  Ref<GameObject> picked;        // topmost interface element under it now
};

class Input : public EngineService {
 public:
  explicit Input(Engine& engine);

  // ---- feeding ----
  void InjectFingerDown(int id, Vec2 screen);
  void InjectFingerMove(int id, Vec2 screen);
  void InjectFingerUp(int id, Vec2 screen);
  // Key names: "Left", "Right", "Up", "Down", "A", "D", "W", "S", "Space", "J", "K", "U", "I", "L", "Escape", "F11"...
  void InjectKey(const std::string& name, bool down);

  // The interface's topmost-element hit test (installed by the UI module).
  void SetPicker(std::function<GameObject*(Vec2)> picker) { picker_ = std::move(picker); }
  GameObject* Pick(Vec2 screen) const { return picker_ ? picker_(screen) : nullptr; }
  // Told before (true) and after (false) a run of picks with nothing else run in between (the held fingers'
  // picks each frame), so the picker may check its layout once for the whole run.
  void SetPickRun(std::function<void(bool starting)> run) { pickRun_ = std::move(run); }

  // ---- reading (valid for the current frame) ----
  const std::vector<Finger>& Fingers() const { return fingers_; }  // down now, or released this frame
  const Finger* FindFinger(int id) const;
  bool KeyHeld(const std::string& name) const;
  bool AnyKeyHeld() const { return !held_.empty(); }
  bool KeyPressed(const std::string& name) const;   // went down this frame
  bool KeyReleased(const std::string& name) const;  // went up this frame

  // Finger notices, raised in the input phase: down and up once, held every frame while down.
  Signal<const Finger&> OnFingerDown;
  Signal<const Finger&> OnFingerHeld;
  Signal<const Finger&> OnFingerUp;
  Signal<const std::string&> OnKeyDown;
  Signal<const std::string&> OnKeyUp;

  void OnInput() override;

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp };
  struct Event { Kind kind; int id; Vec2 pos; std::string key; };
  Finger* Get(int id);

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<std::string> held_, pressed_, released_;
  std::function<GameObject*(Vec2)> picker_;
  std::function<void(bool)> pickRun_;
};

}  // namespace eng
