/*
 * Works directly on the profile's arrays and keeps no state of its own. State is the
 * bounds-checked read that NextBox, Waiting and Collect go through, and Collect pays through
 * QuestBook for currency or RaiseLevel for a unit. No code here turns a locked box into a waiting
 * one; the hub does that on a new day, after calling Repair.
 */
#include "game/meta/DailyRewardBook.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/meta/QuestBook.h"

namespace {
using G = GameManager;

// One more level of a unit below its cap; a unit handed over this way (level 0 -> 1) starts at tier 1 like
// any unlocked unit. A profile array too short to hold the unit gives nothing.
void RaiseLevel(std::vector<int>& levels, std::vector<int>* tiers, int id, int cap) {
  if (id < 0 || id >= static_cast<int>(levels.size())) {
    eng::Log::Warn("DailyReward: the profile has no level for unit ", id);
    return;
  }
  int& level = levels[static_cast<size_t>(id)];
  // The cap is the last level that can still be raised: with cap 19 a unit at 19 goes to 20, and
  // one at 20 stays.
  if (level > cap) return;
  if (level == 0 && tiers && id < static_cast<int>(tiers->size()) && (*tiers)[static_cast<size_t>(id)] == 0)
    (*tiers)[static_cast<size_t>(id)] = 1;
  ++level;
}
}  // namespace

void DailyRewardBook::Repair() {
  std::vector<int>& days = G::BonusDailyRewards;
  std::vector<int> repaired(kDays, kLocked);
  for (int i = 0; i < kDays && i < static_cast<int>(days.size()); ++i) {
    int v = days[static_cast<size_t>(i)];
    // For example {2, 1, 5} becomes {2, 1, 2, 0, 0, 0, 0}.
    repaired[static_cast<size_t>(i)] = v == kLocked || v == kWaiting ? v : kCollected;
  }
  if (repaired == days) return;
  eng::Log::Warn("DailyReward: stored calendar of ", days.size(), " entries repaired");
  days = std::move(repaired);
}

int DailyRewardBook::State(int day) {
  const std::vector<int>& days = G::BonusDailyRewards;
  return day >= 0 && day < kDays && day < static_cast<int>(days.size()) ? days[static_cast<size_t>(day)] : kLocked;
}

int DailyRewardBook::NextBox() {
  int day = 0;
  while (day < kDays && State(day) == kCollected) ++day;
  return day;
}

int DailyRewardBook::Waiting() {
  int n = 0;
  for (int day = 0; day < kDays; ++day) n += State(day) == kWaiting ? 1 : 0;
  return n;
}

bool DailyRewardBook::Collect(int day, int multiplier) {
  if (State(day) != kWaiting) return false;
  // A waiting state proves the day is in range for both arrays, so the indexing needs no further
  // check.
  G::BonusDailyRewards[static_cast<size_t>(day)] = kCollected;
  const Gift& gift = kGifts[static_cast<size_t>(day)];
  // A multiplier below 1 pays the single amount. The product is taken in 64 bits and then clamped,
  // so it cannot overflow int.
  int64_t amount = static_cast<int64_t>(gift.value) * std::max(multiplier, 1);
  int pay = static_cast<int>(std::min<int64_t>(amount, INT32_MAX));
  switch (gift.kind) {
    case Kind::Gold: QuestBook::Pay(0, pay); break;
    case Kind::Gem: QuestBook::Pay(1, pay); break;
    case Kind::HeroLevel: RaiseLevel(G::levelHero, &G::levelTierHero, gift.value, kHeroLevelCap); break;
    case Kind::PetLevel: RaiseLevel(G::levelPet, &G::levelTierPet, gift.value, kPetLevelCap); break;
    case Kind::WeaponLevel: RaiseLevel(G::levelWeapon, nullptr, gift.value, kWeaponLevelCap); break;
  }
  return true;
}
