#pragma once
// Packs a local date-time into one signed 64-bit integer and back: the count of 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian), the usual binary form of a date-time without a time zone. The
// save controller stamps the piece shop's clock with it and the piece shop reads it back; both go through
// here so the two can never disagree.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Device.h"

class DateTimePack {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  // nullopt (logged) when a field is out of its calendar range.
  static std::optional<std::int64_t> Pack(const LocalDateTime& t);
  // nullopt when the value is outside 0001-01-01 .. 9999-12-31 23:59:59. Sub-second ticks are dropped.
  static std::optional<LocalDateTime> Unpack(std::int64_t packed);

  // Decimal text of the packed value, as stored in the profile; empty when `t` does not pack.
  static std::string ToText(const LocalDateTime& t);
  // The packed value in stored text; nullopt (logged) for text that is not a decimal integer in range.
  static std::optional<std::int64_t> Parse(const std::string& text);

  // Whole seconds from one packed moment to another (negative when `to` is earlier).
  static std::int64_t SecondsBetween(std::int64_t from, std::int64_t to);
};
