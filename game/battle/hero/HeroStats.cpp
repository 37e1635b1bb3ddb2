/*
 * Computes battle numbers from the tables in GameManager: level growth first, then the tier
 * bonuses, then weapon damage and hit bounds from the boosted values. Divisions drop their
 * fractions, so the order of these steps affects the result. FromProfile merely feeds Compute with
 * the selected ids.
 */
#include "game/battle/hero/HeroStats.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace {
constexpr int kMaxWeaponLevel = 10;
int ProfileAt(const std::vector<int>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0; }
}  // namespace

int HeroStats::WeaponDamage(int baseDamage, int weaponId) {
  if (weaponId < 0 || size_t(weaponId) >= GameManager::attackWeapon.size()) {
    eng::Log::Once("HeroStats.weapon" + std::to_string(weaponId), eng::LogLevel::Warning, "no weapon ", weaponId);
    return baseDamage;
  }
  const size_t w = size_t(weaponId);
  // Levels run 1-10 (0 for a weapon tried without owning it); a stored profile beyond the top fights as the
  // top level, as the weapon screen shows it.
  const int level = std::clamp(ProfileAt(GameManager::levelWeapon, weaponId), 0, kMaxWeaponLevel);
  // Level 1 is the table value alone: with base 100, attack 50 and increase 5, level 3 gives 100 +
  // 50 + 2 * 5 = 160.
  return baseDamage + GameManager::attackWeapon[w] + (level - 1) * GameManager::IncreaseWeapon[w];
}

HeroStats HeroStats::Compute(int h, int L, int T, int s, int g) {
  HeroStats out;
  if (h < 0 || size_t(h) >= GameManager::infoPlayer.size()) {
    eng::Log::Once("HeroStats.hero" + std::to_string(h), eng::LogLevel::Warning, "no hero ", h, "; using hero 0");
    h = 0;
  }
  const auto& base = GameManager::infoPlayer[size_t(h)];
  const auto& inc = GameManager::IncreaseinfoPlayer[size_t(h)];
  float hp = static_cast<float>(base[0] + inc[0] * (L - 1));
  int damage = base[1] + inc[1] * (L - 1);
  int armor = base[2] + inc[2] * (L - 1);

  // At tier 5, health 1234 becomes 1357, armour 57 becomes 62, and damage 105 becomes 125, because
  // its tenth counts as 10 both times.
  if (T >= 2) hp += static_cast<float>(static_cast<int>(hp / 10));
  if (T >= 3) armor += armor / 10;
  const int tenth = damage / 10;  // both damage bonuses are a tenth of the damage before either
  if (T >= 4) damage += tenth;
  if (T >= 5) damage += tenth;

  out.hp = hp;
  out.damage = damage;
  out.armor = armor;
  out.damageSword = WeaponDamage(damage, s);
  // Gun ids follow the five sword ids in the weapon tables, so gun 2 is weapon 7.
  out.damageGun = WeaponDamage(damage, g + 5);
  // With 1500 health the bounds are 15 and 75 and the recovery is 5; a maximum below 300 recovers
  // nothing.
  out.damageRateMin = static_cast<int>(hp / 100);
  out.damageRateMax = static_cast<int>(hp / 20);
  out.hpBuffPerSecond = static_cast<int>(hp / 300);
  return out;
}

HeroStats HeroStats::FromProfile() {
  const int h = GameManager::idHero;
  return Compute(h, ProfileAt(GameManager::levelHero, h), ProfileAt(GameManager::levelTierHero, h),
                 GameManager::idSword, GameManager::idGun);
}
