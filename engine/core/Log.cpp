/*
 * Sends each message to the installed sink or, failing that, to stderr. The sink, minimum level
 * and set of seen keys are shared by the process and guarded by one mutex.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>
#include <set>

namespace eng {
namespace {
std::mutex& Mutex() { static std::mutex m; return m; }
Log::Sink& CurrentSink() { static Log::Sink s; return s; }
LogLevel& MinLevel() { static LogLevel l = LogLevel::Info; return l; }
std::set<std::string>& OnceKeys() { static std::set<std::string> k; return k; }
}  // namespace

void Log::Write(LogLevel level, const std::string& msg) {
  Sink sink;
  {
    std::lock_guard lock(Mutex());
    // Copied under the lock and called after it is released, so a sink may itself log without
    // deadlock.
    sink = CurrentSink();
    // The minimum level filters only stderr output; a sink gets everything.
    if (!sink && level < MinLevel()) return;
  }
  if (sink) { sink(level, msg); return; }
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  std::cerr << "[" << tag << "] " << msg << "\n";
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(Mutex());
  Sink old = CurrentSink();
  CurrentSink() = std::move(sink);
  return old;
}

void Log::SetMinLevel(LogLevel lvl) { std::lock_guard lock(Mutex()); MinLevel() = lvl; }

void Log::ResetOnce() { std::lock_guard lock(Mutex()); OnceKeys().clear(); }

bool Log::FirstTime(const std::string& key) {
  std::lock_guard lock(Mutex());
  return OnceKeys().insert(key).second;
}

LogCapture::LogCapture() {
  // Forgets seen keys so that a Once message logged earlier can be captured again.
  Log::ResetOnce();
  previous_ = Log::SetSink([this](LogLevel, const std::string& m) { text_ += m; text_ += "\n"; });
}
LogCapture::~LogCapture() { Log::SetSink(previous_); }
bool LogCapture::Contains(const std::string& part) const { return text_.find(part) != std::string::npos; }

}  // namespace eng
