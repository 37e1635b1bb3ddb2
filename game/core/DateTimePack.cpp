/*
 * Converts calendar fields to ticks and back through a day number. Pack checks the fields, counts
 * days from 0001-01-01, adds the time of day and scales to ticks; Unpack undoes those steps.
 * ToText relies on Pack's check, while Parse only reads an integer and leaves the date range to
 * Unpack.
 */
#include "game/core/DateTimePack.h"

#include <charconv>

#include "engine/core/Log.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a civil date (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day comes last.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives 0, 1 January gives 306. For 1970-01-01, era is 4,
  // yoe 369 and doe 135080, so the result is 584388 + 135080 - 719468 = 0.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The civil date of a day count since 1970-01-01 (the inverse of DaysFromCivil).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999, which gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March, 0 to 11: doy 306 gives 10, which becomes January of the next civil year.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr std::int64_t kEpochDay = DaysFromCivil(1, 1, 1);  // 0001-01-01 as a day since 1970
constexpr std::int64_t kMaxTicks =
    ((DaysFromCivil(9999, 12, 31) - kEpochDay + 1) * kSecondsPerDay) * DateTimePack::kTicksPerSecond - 1;

// The month test must come before DaysInMonth, which indexes its table with month - 1.
bool Valid(const LocalDateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

std::optional<std::int64_t> DateTimePack::Pack(const LocalDateTime& t) {
  if (!Valid(t)) {
    eng::Log::Warn("DateTimePack: not a calendar date-time: ", t.year, "-", t.month, "-", t.day, " ", t.hour, ":",
                   t.minute, ":", t.second);
    return std::nullopt;
  }
  const std::int64_t days =
      DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) - kEpochDay;
  // 0001-01-02 00:00:01 is 1 day and 1 second: 86401 seconds, or 864010000000 ticks.
  const std::int64_t seconds = days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
  return seconds * kTicksPerSecond;
}

std::optional<LocalDateTime> DateTimePack::Unpack(std::int64_t packed) {
  if (packed < 0 || packed > kMaxTicks) return std::nullopt;
  const std::int64_t seconds = packed / kTicksPerSecond;
  const std::int64_t days = seconds / kSecondsPerDay;
  const auto inDay = static_cast<int>(seconds % kSecondsPerDay);
  LocalDateTime t;
  CivilFromDays(days + kEpochDay, t.year, t.month, t.day);
  t.hour = inDay / 3600;
  t.minute = inDay / 60 % 60;
  t.second = inDay % 60;
  return t;
}

std::string DateTimePack::ToText(const LocalDateTime& t) {
  const std::optional<std::int64_t> packed = Pack(t);
  return packed ? std::to_string(*packed) : std::string();
}

std::optional<std::int64_t> DateTimePack::Parse(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12a" and "12 " fail. "-5" parses here and is refused by
  // Unpack.
  if (text.empty() || ec != std::errc() || ptr != end) {
    eng::Log::Warn("DateTimePack: stored moment \"", text, "\" is not a decimal integer");
    return std::nullopt;
  }
  return value;
}

// Each moment is cut to whole seconds by itself, so 9000000 to 11000000 ticks counts as 0 to 1,
// one second, though the gap is shorter.
std::int64_t DateTimePack::SecondsBetween(std::int64_t from, std::int64_t to) {
  // Divide first: any two stored values, even damaged ones, then subtract without overflow.
  return to / kTicksPerSecond - from / kTicksPerSecond;
}
