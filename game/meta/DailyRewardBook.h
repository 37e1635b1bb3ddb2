#pragma once
// The rules of the seven-day login calendar on the profile's BonusDailyRewards (0 locked, 1 waiting,
// 2 collected): which box comes next, what each day gives, and collecting a box exactly once.
//
// The stored array may come back from an old or damaged profile too short, too long or holding other
// values; Repair() brings it to seven known states before anything reads it, so no box is paid that the
// player did not earn and the calendar never stalls.
#include <array>

class DailyRewardBook {
 public:
  static constexpr int kDays = 7;
  static constexpr int kLocked = 0, kWaiting = 1, kCollected = 2;

  // What a day gives: an amount of gold or diamonds (doubled by the video), or one level of one unit.
  enum class Kind { Gold, Gem, HeroLevel, PetLevel, WeaponLevel };
  struct Gift {
    Kind kind;
    int value;  // the amount for gold and diamonds; the unit's id for a level
  };
  // By day index; owned by the calendar.
  static constexpr std::array<Gift, kDays> kGifts = {{
      {Kind::Gold, 4000},
      {Kind::Gem, 50},
      {Kind::HeroLevel, 1},
      {Kind::Gold, 12000},
      {Kind::PetLevel, 1},
      {Kind::Gem, 150},
      {Kind::WeaponLevel, 2},
  }};
  // A level gift raises the unit only while it is at most this level.
  static constexpr int kHeroLevelCap = 19, kPetLevelCap = 9, kWeaponLevelCap = 9;

  // Exactly kDays entries: extra ones dropped, missing ones locked, any other value read as collected
  // (it is shown collected and never paid). Logs one line when it had to change something.
  static void Repair();

  // State of a day; kLocked outside the calendar.
  static int State(int day);
  // The box to collect next: the first one not collected (kDays when all are). Boxes are collected in
  // order, so with a sound array this is also the number of collected boxes.
  static int NextBox();
  static int Waiting();  // boxes unlocked and not collected

  // Collects a waiting box: marks it collected and pays its gift, amounts times `multiplier` (level gifts
  // are never multiplied; a unit already at its cap gets nothing). False, and nothing changes, when the
  // box is not waiting, so a box is paid once whatever order the taps and video results come in.
  static bool Collect(int day, int multiplier);
};
