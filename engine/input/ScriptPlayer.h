#pragma once
// Plays a file of scripted input through the same finger and key service a player uses, one command after
// another:
//
//   tap NAME              finger down on the named object's centre, up the next frame
//   hold NAME SECONDS     finger down on it for that long
//   swipe X1 Y1 X2 Y2     drag from one canvas point to another over a few frames
//   key NAME [SECONDS]    press a key (held for SECONDS, else released the next frame); NAME as the
//                         window names keys: Space, J, Left, Escape, ...
//   wait SECONDS          do nothing for that long
//   screenshot FILE       ask the application to save the frame just drawn
//   expect-scene NAME     fail the run unless NAME is the active scene
//   quit                  end the run
//   # ...                 comment (blank lines are ignored too)
//
// NAME is the name of an active object (the rest of the line for tap; for hold, everything before the last
// word). Durations count frame time of the engine clock unscaled by the time scale, so a wait on a pause
// screen (time scale 0) still ends. The whole file is checked before the first frame: an unknown command or
// a bad number is reported with its line and nothing runs.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;

class ScriptPlayer : public EngineService {
 public:
  explicit ScriptPlayer(Engine& engine);

  // Reads and checks a script. On a fault returns false with `error` set ("FILE:LINE: message").
  bool Load(const std::filesystem::path& file, std::string& error);
  bool LoadText(const std::string& text, std::string& error, const std::string& sourceName = "script");

  bool Loaded() const { return loaded_; }
  // True once the last command has run, after `quit`, or after a failure.
  bool Finished() const { return finished_; }
  // 0 while running or after a clean end; 1 after a failed command.
  int ExitCode() const { return exitCode_; }
  const std::string& ErrorMessage() const { return error_; }
  // The loaded script has a screenshot command (a headless run then needs an offscreen renderer).
  bool TakesScreenshots() const;
  // Line of the command being played (0 before the first and after the last).
  int CurrentLine() const;

  // Saves the frame just drawn to a file; returns false when it could not. Without a hook `screenshot` is
  // skipped with a warning.
  void SetScreenshotHook(std::function<bool(const std::string& file)> hook) { screenshot_ = std::move(hook); }
  // Screen point of a named object. The default asks the gesture service for the element's screen rectangle
  // (interface elements only).
  void SetLocator(std::function<std::optional<Vec2>(GameObject&)> locator) { locator_ = std::move(locator); }

  // Finger used for taps, holds and swipes: the mouse's.
  static constexpr int kFinger = 0;
  // Frames a swipe takes from down to up.
  static constexpr int kSwipeFrames = 8;

  void OnInput() override;
  void OnEndOfFrame() override;

 private:
  enum class Op { Tap, Hold, Swipe, Key, Wait, Screenshot, ExpectScene, Quit };
  struct Command {
    Op op;
    int line = 0;
    std::string name;  // object, key, file or scene
    float seconds = 0;
    Vec2 from{}, to{};
  };
  // Runs the current command for this frame; true when it is done and the next may start.
  bool Run(Command& c);
  std::optional<Vec2> Locate(const Command& c);
  void Fail(const Command& c, const std::string& message);
  void Finish();
  void ReleaseHeld();
  std::string Where(const Command& c) const;

  std::string source_;
  std::vector<Command> commands_;
  bool loaded_ = false;
  size_t next_ = 0;
  bool running_ = false;  // commands_[next_] has started
  int phase_ = 0;
  int step_ = 0;
  double until_ = 0;
  Vec2 point_{};
  bool fingerDown_ = false;
  std::string keyDown_;
  bool shotPending_ = false;
  bool finished_ = false;
  int exitCode_ = 0;
  std::string error_;
  std::function<bool(const std::string&)> screenshot_;
  std::function<std::optional<Vec2>(GameObject&)> locator_;
};

}  // namespace eng
