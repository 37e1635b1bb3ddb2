#pragma once
// The legal range of every stored profile number, in one table. A profile is outside input: a file edited
// by hand, left by an older build or damaged on disk can hold any 32-bit value, and screens and fighters
// index tables and multiply by these numbers without checking. The load brings each value into its range
// (one warning per key), and currency arithmetic goes through Add so that no sum wraps around.
//
// A screen that adds a saved member adds its row to Table() in ProfileLimits.cpp.
#include <cstdint>
#include <string>
#include <vector>

struct ProfileRange {
  const char* key;  // the member's stored key
  int lo;
  int hi;  // inclusive; an array has the same range for every element
};

class ProfileLimits {
 public:
  // Gold and diamonds: far above anything the game pays out, far below where int arithmetic wraps.
  static constexpr int kMaxCurrency = 1'000'000'000;
  // Pieces, potions and other things held.
  static constexpr int kMaxCount = 1'000'000;

  static const std::vector<ProfileRange>& Table();
  // The row of `key`, or nullptr for a key without a numeric range (strings, quest lists).
  static const ProfileRange* Find(const std::string& key);

  // Brings the value(s) into the key's range; logs one warning naming the key when anything changed.
  // Returns true when something changed. A key without a row is left alone.
  static bool Clamp(const std::string& key, int& value);
  static bool Clamp(const std::string& key, std::vector<int>& values);

  // value + delta, held to lo..hi instead of overflowing.
  static int SaturatingAdd(int value, int64_t delta, int lo, int hi);
  // Pays (delta > 0) or charges (delta < 0) gold or diamonds, held to 0..kMaxCurrency.
  static void AddCurrency(int& currency, int64_t delta);
};
