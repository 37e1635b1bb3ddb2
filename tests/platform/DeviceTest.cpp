/*
 * Checks the device's calendar arithmetic, date parsing, language codes and settable clock. The
 * last two go through the one shared Device and also touch the process environment, so those tests
 * end with Reset to leave later tests a fresh state.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"

#include <cstdlib>
#include <string>

TEST(Device, DayOfYearAcrossLeapYears) {
  // 1 March is day 31 + 29 + 1 = 61 in leap year 2024, but 31 + 28 + 1 = 60 in 2100, because a
  // century year is a leap year only when 400 divides it.
  struct Case { int y, m, d, expected; } cases[] = {
      {2026, 1, 1, 1}, {2026, 2, 9, 40}, {2026, 12, 31, 365}, {2024, 3, 1, 61}, {2024, 12, 31, 366}, {2100, 3, 1, 60},
  };
  for (auto& c : cases) EXPECT_EQ((LocalDateTime{c.y, c.m, c.d}).DayOfYear(), c.expected) << c.y << "-" << c.m;
}

TEST(Device, ParseDateRefusesMalformedAndImpossibleDates) {
  auto ok = LocalDateTime::ParseDate("2027-02-09");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->DayOfYear(), 40);
  // 2027-02-29 has the right shape but no such day exists; the same day in 2028 is accepted below.
  for (const char* bad : {"", "2027-2-9x", "2027-13-01", "2027-02-29", "20270209", "2027-02-09 10:00", "abcd-ef-gh"})
    EXPECT_FALSE(LocalDateTime::ParseDate(bad)) << bad;
  EXPECT_TRUE(LocalDateTime::ParseDate("2028-02-29"));
}

TEST(Device, EverySpellingOfALanguageMeansTheSameLanguage) {
  struct Case {
    const char* given;
    const char* code;
  };
  const Case cases[] = {{"TH", "th"}, {"th-TH", "th"}, {"th_TH.UTF-8", "th"}, {"th", "th"},
                        {"vi_VN", "vi"}, {"id-ID", "id"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"}};
  Device& d = Device::Get();
  const char* saved = std::getenv("LC_ALL");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string before = saved ? saved : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    d.SetLanguageCode(c.given);  // --device-language
    EXPECT_EQ(d.LanguageCode(), c.code);
    if (*c.given == 0) continue;
    setenv("LC_ALL", c.given, 1);  // the system locale
    d.Reset();
    if (std::string(c.code) != "en") {
      EXPECT_EQ(d.LanguageCode(), c.code);
    }
  }
  // A variable that was unset is removed again rather than left empty.
  if (saved) setenv("LC_ALL", before.c_str(), 1);
  else unsetenv("LC_ALL");
  d.Reset();
}

TEST(Device, PinnedClockAdvancesOnlyWhenTold) {
  Device& d = Device::Get();
  d.PinClock({2026, 12, 31, 23, 59, 0});
  EXPECT_EQ(d.Now(), (LocalDateTime{2026, 12, 31, 23, 59, 0}));
  // 120 s from 23:59:00 on 31 December crosses minute, day and year in one step.
  d.AdvanceClock(120);
  EXPECT_EQ(d.Now(), (LocalDateTime{2027, 1, 1, 0, 1, 0}));
  d.Reset();
  EXPECT_FALSE(d.LanguageCode().empty());
}
