/*
 * Checks the conversion of calendar moments to tick counts and text and back, the refusal of
 * invalid input, and the elapsed seconds computed from two counts. Pack, Unpack and Parse answer
 * with an optional that stays empty on bad input, while ToText gives an empty text.
 */
#include "game/core/DateTimePack.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(DateTimePack, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTimePack::Pack({1, 1, 1, 0, 0, 0}), 0);
  // 719,162 days lie before this date; times 86,400 seconds and 10,000,000 ticks per second that
  // gives the number here.
  EXPECT_EQ(DateTimePack::Pack({1970, 1, 1, 0, 0, 0}), 621'355'968'000'000'000LL);
  EXPECT_EQ(DateTimePack::Pack({1, 1, 2, 0, 0, 1}), (86'400LL + 1) * DateTimePack::kTicksPerSecond);
}

TEST(DateTimePack, RoundTripsCalendarMoments) {
  // Covers both ends of the range and the century rule: 2000 has a February 29, 1900 does not.
  const LocalDateTime cases[] = {
      {1, 1, 1, 0, 0, 0},          {2024, 2, 29, 23, 59, 59}, {2023, 12, 31, 12, 30, 5},
      {2000, 3, 1, 0, 0, 0},       {1900, 2, 28, 1, 2, 3},    {9999, 12, 31, 23, 59, 59},
  };
  for (const LocalDateTime& t : cases) {
    const std::string text = DateTimePack::ToText(t);
    const auto packed = DateTimePack::Parse(text);
    ASSERT_TRUE(packed.has_value()) << text;
    EXPECT_EQ(DateTimePack::Unpack(*packed), t) << text;
  }
}

TEST(DateTimePack, RefusesWhatIsNotACalendarMoment) {
  const LocalDateTime bad[] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},
                               {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {0, 1, 1, 0, 0, 0}};
  for (const LocalDateTime& t : bad) {
    eng::LogCapture log;
    EXPECT_FALSE(DateTimePack::Pack(t).has_value());
    EXPECT_EQ(DateTimePack::ToText(t), "");
    EXPECT_TRUE(log.Contains("DateTimePack"));
  }
  EXPECT_FALSE(DateTimePack::Unpack(-1).has_value());
  EXPECT_FALSE(DateTimePack::Unpack(*DateTimePack::Pack({9999, 12, 31, 23, 59, 59}) + DateTimePack::kTicksPerSecond));
  // The long number is 2^63, one more than a signed 64-bit integer can hold.
  for (const char* text : {"", "12a", " 5", "9223372036854775808", "-"}) {
    eng::LogCapture log;
    EXPECT_FALSE(DateTimePack::Parse(text).has_value()) << text;
  }
}

TEST(DateTimePack, ElapsedSecondsAcrossDaysAndBackwards) {
  const auto shopStamp = *DateTimePack::Pack({2024, 12, 31, 23, 30, 0});
  const auto later = *DateTimePack::Pack({2025, 1, 1, 0, 29, 30});
  EXPECT_EQ(DateTimePack::SecondsBetween(shopStamp, later), 59 * 60 + 30);
  EXPECT_EQ(DateTimePack::SecondsBetween(later, shopStamp), -(59 * 60 + 30));  // clock set back
  EXPECT_EQ(DateTimePack::SecondsBetween(INT64_MIN, INT64_MAX) > 0, true);     // damaged values do not overflow
}

TEST(LocalDateTime, FromBrokenDownTime) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so 124 and 1 mean February 2024.
  tm.tm_year = 124;
  tm.tm_mon = 1;
  tm.tm_mday = 29;
  tm.tm_hour = 7;
  tm.tm_min = 8;
  tm.tm_sec = 60;  // leap second
  EXPECT_EQ(LocalDateTime::FromTm(tm), (LocalDateTime{2024, 2, 29, 7, 8, 59}));
}

}  // namespace
