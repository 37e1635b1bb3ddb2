#pragma once
// The engine's log. Everything goes through here so tests can capture it and headless runs can silence it.
#include <functional>
#include <sstream>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... A> static void Info(const A&... a) { Write(LogLevel::Info, Join(a...)); }
  template <class... A> static void Warn(const A&... a) { Write(LogLevel::Warning, Join(a...)); }
  template <class... A> static void Error(const A&... a) { Write(LogLevel::Error, Join(a...)); }
  // Logs only the first time this key is seen (for faults that would otherwise repeat every frame).
  template <class... A> static void Once(const std::string& key, LogLevel lvl, const A&... a) {
    if (FirstTime(key)) Write(lvl, Join(a...));
  }

  static void Write(LogLevel level, const std::string& msg);
  // Replaces the sink (nullptr restores stderr). Returns the previous one.
  static Sink SetSink(Sink sink);
  static void SetMinLevel(LogLevel lvl);
  static void ResetOnce();

 private:
  static bool FirstTime(const std::string& key);
  template <class... A> static std::string Join(const A&... a) {
    std::ostringstream os;
    (os << ... << a);
    return os.str();
  }
};

// Collects log lines while alive; used by tests to check that a fault was reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Contains(const std::string& part) const;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  Log::Sink previous_;
};

}  // namespace eng
