/*
 * Turns the environment's locale and clock into the language code and local time that Device hands
 * out, with values set by a caller taking precedence. Now reads the system clock until PinClock
 * stores a time; from then on it works from that time plus the seconds AdvanceClock has gathered.
 * Both paths end in FromTm, so calendar fields follow one convention. The code keeps one shared
 * Device, which Reset returns to its starting state.
 */
#include "platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace {
// Days before each month in a common year; DayOfYear adds the leap day itself.
const int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

std::string SystemLanguageCode() {
  // LANG looks like "th_TH.UTF-8"; the part before the region is the language.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An unset variable, or one naming a neutral locale such as "C.UTF-8", falls through to the
    // next one.
    const char* v = std::getenv(var);
    if (!v) continue;
    std::string code = Device::NormalizeLanguageCode(v);
    if (!code.empty()) return code;
  }
  return "en";
}

// Reverses FromTm's bases: std::tm counts years from 1900 and months from 0, so 2026-01 becomes
// 126 and 0.
std::tm ToTm(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  return tm;
}

}  // namespace

std::string Device::NormalizeLanguageCode(const std::string& code) {
  std::string out;
  for (char ch : code) {
    if (!std::isalpha(static_cast<unsigned char>(ch))) break;  // "_TH", "-TH", ".UTF-8", "@euro" follow it
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  }
  if (out == "c" || out == "posix") return "";  // the neutral locales say nothing about the language
  return out;
}

void Device::SetLanguageCode(const std::string& code) {
  languageCode_ = NormalizeLanguageCode(code);
  if (languageCode_.empty()) languageCode_ = "en";
}

LocalDateTime LocalDateTime::FromTm(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec < 59 ? tm.tm_sec : 59};
}

bool LocalDateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int LocalDateTime::DayOfYear() const {
  if (month < 1 || month > 12) return 1;
  // For 2024-03-01 this gives 59 + 1 + 1 = 61. The day itself is not checked.
  return kDaysBefore[month - 1] + day + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

std::optional<LocalDateTime> LocalDateTime::ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2026-01-05x" converts four fields instead of three and is
  // rejected.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  static const int kLen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1970 || y > 9999 || m < 1 || m > 12 || d < 1) return std::nullopt;
  int len = kLen[m - 1] + (m == 2 && IsLeapYear(y) ? 1 : 0);
  if (d > len) return std::nullopt;
  return LocalDateTime{y, m, d, 0, 0, 0};
}

LocalDateTime LocalDateTime::FromSystemClock() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return LocalDateTime::FromTm(tm);
}

Device& Device::Get() {
  static Device d;
  return d;
}

Device::Device() { Reset(); }

// Reads the locale variables again; the application id and display name keep their values.
void Device::Reset() {
  languageCode_ = SystemLanguageCode();
  pinned_.reset();
  pinnedOffset_ = 0;
  screenW_ = 1280;
  screenH_ = 720;
  reachable_ = true;
}

void Device::PinClock(const LocalDateTime& t) {
  pinned_ = t;
  pinnedOffset_ = 0;
}

void Device::AdvanceClock(int64_t seconds) { pinnedOffset_ += seconds; }

LocalDateTime Device::Now() const {
  if (!pinned_) return LocalDateTime::FromSystemClock();
  std::tm tm = ToTm(*pinned_);
  // -1 lets mktime work out whether daylight saving applies; the zero left by ToTm would declare
  // standard time.
  tm.tm_isdst = -1;
  std::time_t base = std::mktime(&tm);
  // Adding in time_t lets the carry run through the calendar: 2026-01-31 23:59:30 plus 45 seconds
  // becomes 2026-02-01 00:00:15.
  std::time_t t = base + static_cast<std::time_t>(pinnedOffset_);
  std::tm out{};
  localtime_r(&t, &out);
  return LocalDateTime::FromTm(out);
}
