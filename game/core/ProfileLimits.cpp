/*
 * Looks up the legal range of a stored number by its key and pulls values back into it. Both Clamp
 * overloads go through Find, which walks the rows of Table in order, and a key without a row
 * passes through untouched. Several upper bounds come from the sizes of GameManager's arrays, so
 * resizing one of those moves the range with it. AddCurrency does not consult the table; it rests
 * on SaturatingAdd with fixed limits.
 */
#include "game/core/ProfileLimits.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace {

using G = GameManager;
constexpr int kStages = static_cast<int>(G::goldStage.size());      // stage indexes 0-104
constexpr int kHeroes = static_cast<int>(G::infoPlayer.size());     // hero ids 0-3
constexpr int kPets = static_cast<int>(G::attackPet.size());        // pet ids 0-4
constexpr int kGuns = 5;                                             // gun 0-4 = weapon ids 5-9
constexpr int kSwords = 5;                                           // sword 0-4 = weapon ids 0-4
constexpr int kPieces = 19;                                          // piece ids 0-18
// The size of one hero's row less one, because tier 0 takes a cell too: six cells give a top tier
// of 5.
constexpr int kTiers = static_cast<int>(G::maxPieceHero[0].size()) - 1;  // tiers 0-5
constexpr int kStarChests = static_cast<int>(G::starsMaxBonus.size());
constexpr int kHeroLevelCap = 20;
constexpr int kLevelCap = 10;  // weapons, skills and pets
constexpr int kTutorialDone = 20;

}  // namespace

const std::vector<ProfileRange>& ProfileLimits::Table() {
  // Built on the first call and then shared. Find hands out pointers into this vector, so it must
  // stay constant for the whole run.
  static const std::vector<ProfileRange> kTable = {
      {"key_sound", 0, 1},
      // One past the last index once the last stage is won.
      {"key_stage", 0, kStages},
      {"key_rate", 0, 1},
      {"idGun", 0, kGuns - 1},
      {"idSword", 0, kSwords - 1},
      {"idPet", -1, kPets - 1},
      {"idHero", 0, kHeroes - 1},
      {"totalGem", 0, kMaxCurrency},
      {"totalCoin", 0, kMaxCurrency},
      {"bonusStars", 0, kStarChests},
      {"Tutorial", 0, kTutorialDone},
      {"_saveDay", 0, 366},
      {"checkPieceRefresh", 0, 1},
      {"pieceWeapon", 0, kMaxCount},
      {"piecePet", 0, kMaxCount},
      {"pieceHero", 0, kMaxCount},
      {"levelHero", 0, kHeroLevelCap},
      {"levelSkillHero", 1, kLevelCap},
      {"levelTierHero", 0, kTiers},
      {"levelWeapon", 0, kLevelCap},
      {"levelPet", 0, kLevelCap},
      {"levelTierPet", 0, kTiers},
      {"itemSupport", 0, kMaxCount},
      {"key_star", 0, 3},
      {"BonusStage", 0, 1},
      {"BonusDailyRewards", 0, 2},
      {"idPieceShop", -1, kPieces - 1},
      {"soldOutPieceShop", 0, 1},
      {"_promoPack", 0, 1},
  };
  return kTable;
}

const ProfileRange* ProfileLimits::Find(const std::string& key) {
  for (const ProfileRange& r : Table()) {
    // Compares the text, not the pointers. The first match wins, so a second row with the same key
    // would have no effect.
    if (key == r.key) return &r;
  }
  return nullptr;
}

bool ProfileLimits::Clamp(const std::string& key, int& value) {
  const ProfileRange* r = Find(key);
  // Both bounds are legal values, so a number exactly on one is left alone and logs nothing.
  if (!r || (value >= r->lo && value <= r->hi)) return false;
  // For "levelHero" with 0..20, a stored 35 becomes 20 and a stored -3 becomes 0.
  const int fixed = std::clamp(value, r->lo, r->hi);
  eng::Log::Warn("ProfileLimits: \"", key, "\" ", value, " is outside ", r->lo, "..", r->hi, "; using ", fixed);
  value = fixed;
  return true;
}

bool ProfileLimits::Clamp(const std::string& key, std::vector<int>& values) {
  const ProfileRange* r = Find(key);
  if (!r) return false;
  int changed = 0;
  size_t first = 0;
  int firstValue = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] >= r->lo && values[i] <= r->hi) continue;
    // Only the first bad element is remembered, before it is overwritten, so that one warning can
    // describe the array. With the range 1..10, {0, 5, 12} becomes {1, 5, 10} and is logged as 2
    // values, first [0] = 0.
    if (changed++ == 0) {
      first = i;
      firstValue = values[i];
    }
    values[i] = std::clamp(values[i], r->lo, r->hi);
  }
  if (changed == 0) return false;
  eng::Log::Warn("ProfileLimits: \"", key, "\" has ", changed, " value(s) outside ", r->lo, "..", r->hi,
                 " (first: [", first, "] = ", firstValue, "); brought into range");
  return true;
}

int ProfileLimits::SaturatingAdd(int value, int64_t delta, int lo, int hi) {
  // Both operands fit in 33 bits, so the 64-bit sum is exact unless delta itself is near its limits.
  const int64_t d = std::clamp<int64_t>(delta, -(int64_t{1} << 40), int64_t{1} << 40);
  // Cutting delta at 2^40 cannot alter the result, since that is far wider than the int range and
  // the sum ends on a bound anyway. Needs lo <= hi, as std::clamp does.
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + d, lo, hi));
}

// A charge larger than the balance leaves 0 and reports nothing: 50 with delta -80 becomes 0. A
// caller that must refuse such a purchase compares the price first.
void ProfileLimits::AddCurrency(int& currency, int64_t delta) {
  currency = SaturatingAdd(currency, delta, 0, kMaxCurrency);
}
