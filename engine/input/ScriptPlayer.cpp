/*
 * Turns script text into a list of commands and plays it as a small state machine. The whole text
 * is parsed before the player's state is replaced; then OnInput hands the current command to Run
 * each frame. Run returns false to give up the rest of the frame and true to let the next command
 * start at once. A screenshot spans two hooks: OnInput requests it and OnEndOfFrame saves it, so
 * the command must stay current in between. Failures, quit and the end of the list all pass
 * through Finish, which lifts whatever finger or key is still down.
 */
#include "engine/input/ScriptPlayer.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/ButtonReach.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBridge.h"

namespace eng {
namespace {

// Carriage returns count as blanks because Load reads in binary mode: a file with Windows line
// ends would otherwise yield the word "quit\r", which matches no command.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  // A blank string must leave here, since substr would throw with npos as its start.
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word has to be the number, so "1.5s" gives nullopt, as does "+1", which from_chars
// does not accept. "inf" and "nan" do parse and are turned away by the isfinite test.
std::optional<float> Number(const std::string& w) {
  float v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Slack for comparing clock times. A script's 0.1 is stored as a float, about 0.1000000015, so a
// clock standing at exactly 0.1 would miss the deadline and cost one more frame.
constexpr double kTimeEpsilon = 1e-6;

// A word of the script inside an error message: quoted, at most kQuoteLength characters, and bytes that
// are not printable text shown as '?', so a binary or huge file cannot flood or garble the terminal.
constexpr size_t kQuoteLength = 80;
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (size_t i = 0; i < s.size() && i < kQuoteLength; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  }
  if (s.size() > kQuoteLength) out += "...";
  return out + "'";
}

}  // namespace

ScriptPlayer::ScriptPlayer(Engine&) {}

bool ScriptPlayer::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "script " + file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  // An empty file inserts nothing and leaves a fail bit on the string stream, but str() is still
  // "", which loads as a script without commands.
  text << in.rdbuf();
  return LoadText(text.str(), error, file.string());
}

// Commands collect in a local list and members change only after the last line has parsed. A
// faulty text therefore leaves a previously loaded script, and its progress, as it was.
bool ScriptPlayer::LoadText(const std::string& text, std::string& error, const std::string& sourceName) {
  std::vector<Command> cmds;
  std::istringstream in(text);
  int lineNo = 0;
  auto bad = [&](const std::string& msg) {
    error = sourceName + ":" + std::to_string(lineNo) + ": " + msg;
    return false;
  };
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // a byte-order mark from an editor
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    size_t cut = line.find_first_of(" \t");
    std::string word = line.substr(0, cut);
    std::string rest = cut == std::string::npos ? "" : Trim(line.substr(cut));
    std::vector<std::string> args = Words(rest);
    // Quit is just a placeholder here; each branch that reaches push_back sets its own op. Seconds
    // start at 0, which the key command relies on when no duration is given.
    Command c{Op::Quit, lineNo};
    auto seconds = [&](const std::string& w, float& out) {
      auto v = Number(w);
      if (!v || *v < 0) return bad(Quote(w) + " is not a number of seconds");
      out = *v;
      return true;
    };
    if (word == "tap") {
      if (rest.empty()) return bad("tap needs an object name");
      c.op = Op::Tap;
      c.name = rest;
    } else if (word == "hold") {
      if (args.size() < 2) return bad("hold needs an object name and a number of seconds");
      c.op = Op::Hold;
      if (!seconds(args.back(), c.seconds)) return false;
      // The last word ends the trimmed text, so searching backwards finds that copy and not an
      // equal word inside the name. "Door 2 2" is cut at index 7, giving the name "Door 2" held
      // for 2 seconds.
      c.name = Trim(rest.substr(0, rest.rfind(args.back())));
    } else if (word == "swipe") {
      if (args.size() != 4) return bad("swipe needs four numbers: X1 Y1 X2 Y2");
      float v[4];
      for (int i = 0; i < 4; ++i) {
        auto n = Number(args[i]);
        if (!n) return bad(Quote(args[i]) + " is not a number");
        v[i] = *n;
      }
      c.op = Op::Swipe;
      c.from = {v[0], v[1]};
      c.to = {v[2], v[3]};
    } else if (word == "key") {
      if (args.empty() || args.size() > 2) return bad("key needs a key name and optionally a number of seconds");
      c.op = Op::Key;
      // Stored in the spelling the window bridge injects for a real key press, so "space" in a
      // script and the physical key reach Input under the same name.
      c.name = SdlInputBridge::CanonicalKeyName(args[0]);
      if (c.name.empty()) return bad(Quote(args[0]) + " is not a key name (Space, J, Left, Escape, ...)");
      if (args.size() == 2 && !seconds(args[1], c.seconds)) return false;
    } else if (word == "wait") {
      if (args.size() != 1) return bad("wait needs a number of seconds");
      c.op = Op::Wait;
      if (!seconds(args[0], c.seconds)) return false;
    } else if (word == "screenshot") {
      if (rest.empty()) return bad("screenshot needs a file name");
      c.op = Op::Screenshot;
      c.name = rest;
    } else if (word == "expect-scene") {
      if (rest.empty()) return bad("expect-scene needs a scene name");
      c.op = Op::ExpectScene;
      c.name = rest;
    } else if (word == "quit") {
      if (!args.empty()) return bad("quit takes no arguments");
      c.op = Op::Quit;
    } else {
      return bad("unknown command " + Quote(word));
    }
    cmds.push_back(std::move(c));
  }
  ReleaseHeld();  // a script replaced while it held something
  source_ = sourceName;
  commands_ = std::move(cmds);
  loaded_ = true;
  next_ = 0;
  running_ = false;
  shotPending_ = false;
  finished_ = false;
  exitCode_ = 0;
  error_.clear();
  return true;
}

bool ScriptPlayer::TakesScreenshots() const {
  for (const auto& c : commands_) if (c.op == Op::Screenshot) return true;
  return false;
}

int ScriptPlayer::CurrentLine() const {
  return (loaded_ && !finished_ && next_ < commands_.size()) ? commands_[next_].line : 0;
}

std::string ScriptPlayer::Where(const Command& c) const { return source_ + ":" + std::to_string(c.line); }

// A false from Run means either "come back next frame" or "the script has ended"; next_ stays put
// in both cases. An empty script ends cleanly on its first call.
void ScriptPlayer::OnInput() {
  if (!loaded_ || finished_) return;
  // Commands that take no frame (expect-scene, a zero wait) run back to back.
  while (!finished_) {
    if (next_ >= commands_.size()) { Finish(); return; }
    Command& c = commands_[next_];
    // until_ is not reset here because each command that reads it sets it in phase 0.
    if (!running_) { running_ = true; phase_ = 0; step_ = 0; }
    if (!Run(c)) return;
    running_ = false;
    ++next_;
  }
}

void ScriptPlayer::OnEndOfFrame() {
  if (!shotPending_ || finished_) return;
  shotPending_ = false;
  // next_ still names the screenshot command: Run returned false when it made the request, so
  // OnInput did not move on.
  const Command& c = commands_[next_];
  if (!screenshot_(c.name)) Fail(c, "screenshot " + Quote(c.name) + " could not be saved");
}

// Each nullopt returned from here comes after Fail, so the script is already over and the caller
// has only to return.
std::optional<Vec2> ScriptPlayer::Locate(const Command& c) {
  std::vector<GameObject*> named = ButtonReach::Named(c.name);
  if (named.empty()) {
    Fail(c, "no active object named " + Quote(c.name));
    return std::nullopt;
  }
  auto place = [this](GameObject& obj) -> std::optional<Vec2> {
    // An installed locator replaces the gesture lookup completely; when it finds no place, the
    // screen rectangle is not tried.
    if (locator_) return locator_(obj);
    if (auto r = Engine::Get().Service<Gestures>().ScreenRectOf(obj)) return r->Center();
    return std::nullopt;
  };
  // Of several objects with that name, the one a finger on its centre would reach (a dialog's button over
  // the same-named button of the screen below it); else the first.
  std::optional<Vec2> p = place(*named.front());
  if (named.size() > 1) {
    for (GameObject* obj : named) {
      std::optional<Vec2> at = place(*obj);
      if (at && ButtonReach::LandsOn(*obj, *at)) {
        p = at;
        break;
      }
    }
  }
  if (!p) Fail(c, Quote(c.name) + " has no position on the screen");
  return p;
}

// phase_ says which part of the command comes next. For a tap, frame 1 presses, frame 2 releases,
// and frame 3 returns true, so the following command starts in frame 3.
bool ScriptPlayer::Run(Command& c) {
  Input& in = Engine::Get().Service<Input>();
  const double now = Time::UnscaledNow();
  // Each command that injects something leaves its last frame to that event, so two taps in a row never
  // share a frame.
  switch (c.op) {
    case Op::Tap:
    case Op::Hold:
      if (phase_ == 0) {
        auto p = Locate(c);
        if (!p) return false;
        // The point is fixed at the press and used again for the release, so an object that moves
        // during a hold is not followed.
        point_ = *p;
        in.InjectFingerDown(kFinger, point_);
        fingerDown_ = true;
        // For a tap the deadline is already met on the next frame. With frames of 1/60 s, a hold
        // of 0.05 releases on the third frame after the press.
        until_ = now + (c.op == Op::Hold ? c.seconds : 0);
        phase_ = 1;
        return false;
      }
      if (phase_ == 1) {
        if (now + kTimeEpsilon < until_) return false;
        in.InjectFingerUp(kFinger, point_);
        fingerDown_ = false;
        phase_ = 2;
        return false;
      }
      return true;
    case Op::Swipe:
      if (phase_ == 0) {
        point_ = c.from;
        in.InjectFingerDown(kFinger, point_);
        fingerDown_ = true;
        phase_ = 1;
        return false;
      }
      if (phase_ == 1) {
        ++step_;
        // Steps run from 1 to 8, so a swipe from x = 0 to x = 80 moves to 10, 20 and so on up to
        // 80. The cast matters: integer division would give 0 until the last step.
        point_ = Vec2::Lerp(c.from, c.to, static_cast<float>(step_) / kSwipeFrames);
        in.InjectFingerMove(kFinger, point_);
        if (step_ >= kSwipeFrames) phase_ = 2;
        return false;
      }
      if (phase_ == 2) {
        // The finger goes up one frame after the last move, at the script's exact end point and
        // not at an interpolated one.
        in.InjectFingerUp(kFinger, c.to);
        fingerDown_ = false;
        phase_ = 3;
        return false;
      }
      return true;
    case Op::Key:
      if (phase_ == 0) {
        in.InjectKey(c.name, true);
        // Remembered so that ReleaseHeld can let go of the key if the script ends or is replaced
        // during the press.
        keyDown_ = c.name;
        until_ = now + c.seconds;
        phase_ = 1;
        return false;
      }
      if (phase_ == 1) {
        if (now + kTimeEpsilon < until_) return false;
        in.InjectKey(c.name, false);
        keyDown_.clear();
        phase_ = 2;
        return false;
      }
      return true;
    case Op::Wait:
      if (phase_ == 0) { until_ = now + c.seconds; phase_ = 1; }
      // Tested in the starting frame too, which is why a zero wait takes no frame. When time is
      // up, the next command starts in that same frame.
      return now + kTimeEpsilon >= until_;
    case Op::Screenshot:
      if (phase_ == 0) {
        if (!screenshot_) {
          Log::Warn(Where(c), ": screenshot skipped, this run cannot save pictures");
          return true;
        }
        shotPending_ = true;  // taken at the end of this frame, after it is drawn
        phase_ = 1;
        return false;
      }
      // Reached a frame later and only if the save succeeded, since a failed one has already
      // finished the script.
      return true;
    case Op::ExpectScene: {
      // Compared once, without waiting, so a scene change that takes several frames needs a wait
      // before this command.
      const std::string& active = SceneManager::ActiveSceneName();
      if (active == c.name) return true;
      Fail(c, "expected scene " + Quote(c.name) + ", but " + Quote(active) + " is active");
      return false;
    }
    case Op::Quit:
      // Leaves the exit code at 0 and skips any commands after this one.
      Finish();
      Engine::Get().RequestQuit();
      return false;
  }
  return true;
}

void ScriptPlayer::Fail(const Command& c, const std::string& message) {
  error_ = Where(c) + ": " + message;
  exitCode_ = 1;
  Log::Error(error_);
  Finish();
  Engine::Get().RequestQuit();
}

void ScriptPlayer::Finish() {
  finished_ = true;
  shotPending_ = false;
  ReleaseHeld();
}

// Clearing both records makes a second call harmless. The finger is lifted at point_, the last
// place it was put, so its release does not jump.
void ScriptPlayer::ReleaseHeld() {
  // Nothing scripted stays pressed after the script.
  Input& in = Engine::Get().Service<Input>();
  if (fingerDown_) in.InjectFingerUp(kFinger, point_);
  if (!keyDown_.empty()) in.InjectKey(keyDown_, false);
  fingerDown_ = false;
  keyDown_.clear();
}

}  // namespace eng
