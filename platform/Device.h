#pragma once
// What the device reports about itself: its language, the local clock, the screen, network reachability and
// the application identifier. One object for the whole run; tests and the command line set it.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

struct LocalDateTime {
  int year = 2026, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int DayOfYear() const;                // 1-366
  static bool IsLeapYear(int year);
  // Parses "YYYY-MM-DD" (time 00:00:00); nullopt if malformed or not a real date.
  static std::optional<LocalDateTime> ParseDate(const std::string& text);
  static LocalDateTime FromSystemClock();
  // From the C library's broken-down time (a leap second reads as second 59).
  static LocalDateTime FromTm(const std::tm& tm);
  bool operator==(const LocalDateTime&) const = default;
};

class Device {
 public:
  static Device& Get();

  // ISO 639-1 code of the system language ("en", "th", "id", "vi", ...).
  const std::string& LanguageCode() const { return languageCode_; }
  // Takes any common spelling ("TH", "th-TH", "th_TH.UTF-8"); one that names no language reads as "en".
  void SetLanguageCode(const std::string& code);
  // The lower-case language part of a code or locale name: "th" for all of the above; "" for none ("C").
  static std::string NormalizeLanguageCode(const std::string& code);

  // The local date-time now: the system clock, unless a test or --date pinned it. A pinned clock stands still
  // until AdvanceClock moves it, so hourly and daily rules can be tested exactly.
  LocalDateTime Now() const;
  void PinClock(const LocalDateTime& t);
  void UnpinClock() { pinned_.reset(); }
  // Advances a pinned clock by whole seconds (tests).
  void AdvanceClock(int64_t seconds);

  int ScreenWidth() const { return screenW_; }
  int ScreenHeight() const { return screenH_; }
  void SetScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

  bool InternetReachable() const { return reachable_; }
  void SetInternetReachable(bool r) { reachable_ = r; }

  const std::string& ApplicationId() const { return appId_; }
  const std::string& DisplayName() const { return displayName_; }

  // Back to what the machine reports (tests call this between cases).
  void Reset();

 private:
  Device();
  std::string languageCode_;
  std::optional<LocalDateTime> pinned_;
  int64_t pinnedOffset_ = 0;
  int screenW_ = 1280, screenH_ = 720;
  bool reachable_ = true;
  std::string appId_ = "com.defencehero.game";
  std::string displayName_ = "Defence Hero";
};
