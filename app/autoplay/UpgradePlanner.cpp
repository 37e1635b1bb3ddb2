/*
 * Turns a snapshot of the player's profile into at most one next purchase. FromProfile copies
 * GameManager's values into fixed arrays and clamps them; Choose clamps its own copy, asks Free
 * first and falls back to Cheapest when nothing is free. Both rate units with HeroPower,
 * WeaponAttack and PetAttack, which read GameManager's stat tables. Choosing changes neither the
 * state nor the profile, so the same state gives the same answer until a caller passes in a newer
 * one.
 */
#include "app/autoplay/UpgradePlanner.h"

#include <algorithm>
#include <vector>

#include "game/core/GameManager.h"

namespace {

using G = GameManager;
using Action = Purchase::Action;
using Currency = Purchase::Currency;

// Entries the profile vector lacks become 0, which reads as locked or no pieces; entries past N
// are dropped.
template <size_t N>
void Copy(std::array<int, N>& to, const std::vector<int>& from) {
  for (size_t i = 0; i < N; ++i) to[i] = i < from.size() ? from[i] : 0;
}

template <size_t N>
void ClampAll(std::array<int, N>& a, int lo, int hi) {
  for (int& v : a) v = std::clamp(v, lo, hi);
}

// Indexed by the value of UpgradeScreen, so the order must follow that enum.
constexpr const char* kScreenNames[] = {"hero", "weapon", "skill", "pet"};

}  // namespace

// Weapon 7, Level, 30 diamonds gives "weapon 7: level for 30 diamonds"; a free step has no
// currency and stops after the action, as in "pet 2: pieces".
std::string Purchase::Describe() const {
  std::string text = std::string(kScreenNames[static_cast<int>(screen)]) + " " + std::to_string(unit) + ": ";
  switch (action) {
    case Action::Level: text += "level"; break;
    case Action::Pieces: text += "pieces"; break;
    case Action::Pick: text += "pick"; break;
  }
  if (currency != Currency::None)
    text += " for " + std::to_string(cost) + (currency == Currency::Gold ? " gold" : " diamonds");
  return text;
}

UpgradeState UpgradeState::FromProfile() {
  UpgradeState s;
  s.gold = G::totalCoin;
  s.diamonds = G::totalGem;
  Copy(s.levelHero, G::levelHero);
  Copy(s.tierHero, G::levelTierHero);
  Copy(s.pieceHero, G::pieceHero);
  Copy(s.levelWeapon, G::levelWeapon);
  Copy(s.pieceWeapon, G::pieceWeapon);
  Copy(s.levelSkill, G::levelSkillHero);
  Copy(s.levelPet, G::levelPet);
  Copy(s.tierPet, G::levelTierPet);
  Copy(s.piecePet, G::piecePet);
  s.idHero = G::idHero;
  s.idSword = G::idSword;
  s.idGun = G::idGun;
  s.idPet = G::idPet;
  s.Clamp();
  return s;
}

// Levels, tiers and ids serve as array indices later, so this must run before Free or Cheapest
// sees the state. The purse and the piece counts are left as they are.
void UpgradeState::Clamp() {
  ClampAll(levelHero, 0, UpgradePlanner::kHeroCap);
  ClampAll(tierHero, 0, UpgradePlanner::kTierCap);
  ClampAll(levelWeapon, 0, UpgradePlanner::kUnitCap);
  ClampAll(levelSkill, 1, UpgradePlanner::kUnitCap);  // skills start at level 1
  ClampAll(levelPet, 0, UpgradePlanner::kUnitCap);
  ClampAll(tierPet, 0, UpgradePlanner::kTierCap);
  idHero = std::clamp(idHero, 0, 3);
  idSword = std::clamp(idSword, 0, 4);
  idGun = std::clamp(idGun, 0, 4);
  // A bad pet id becomes "none" rather than the nearest pet, since -1 is a valid value here.
  if (idPet < -1 || idPet > 4) idPet = -1;
}

// Level 1 has the base stats and each further level adds one increase: base 100 with +10 a level
// is 120 at level 3. Level 0 is rated as level 1, which is how a locked unit can be compared
// before it is bought.
long long UpgradePlanner::HeroPower(int hero, int level) {
  const size_t h = static_cast<size_t>(std::clamp(hero, 0, 3));
  const int steps = std::max(level, 1) - 1;
  const long long health = G::infoPlayer[h][0] + G::IncreaseinfoPlayer[h][0] * steps;
  const long long damage = G::infoPlayer[h][1] + G::IncreaseinfoPlayer[h][1] * steps;
  // Multiplied as long long, because 60000 health times 50000 damage is already beyond a 32-bit
  // int.
  return health * damage;
}

int UpgradePlanner::WeaponAttack(int weapon, int level) {
  const size_t w = static_cast<size_t>(std::clamp(weapon, 0, 9));
  return G::attackWeapon[w] + G::IncreaseWeapon[w] * (std::max(level, 1) - 1);
}

int UpgradePlanner::PetAttack(int pet, int level) {
  const size_t p = static_cast<size_t>(std::clamp(pet, 0, 4));
  return G::attackPet[p] + G::IncreasePet[p] * (std::max(level, 1) - 1);
}

std::optional<Purchase> UpgradePlanner::Choose(const UpgradeState& raw) const {
  UpgradeState s = raw;
  s.Clamp();
  if (auto free = Free(s)) return free;
  return Cheapest(s);
}

// Returns the first match, so pieces go before picks, and heroes before weapons before pets.
std::optional<Purchase> UpgradePlanner::Free(const UpgradeState& s) const {
  // Currency and cost keep their defaults, None and 0, which mark the step as free.
  auto pieces = [](UpgradeScreen screen, int unit) { return Purchase{screen, unit, Action::Pieces}; };
  auto pick = [](UpgradeScreen screen, int unit) { return Purchase{screen, unit, Action::Pick}; };

  // ---- enough pieces to unlock or awaken ----
  for (size_t h = 0; h < 4; ++h)
    if (s.tierHero[h] < kTierCap && s.pieceHero[h] >= G::maxPieceHero[h][static_cast<size_t>(s.tierHero[h])])
      return pieces(UpgradeScreen::Hero, static_cast<int>(h));
  // Weapons have no tiers: pieces count only while the weapon is locked.
  for (size_t w = 0; w < 10; ++w)
    if (s.levelWeapon[w] == 0 && s.pieceWeapon[w] >= G::maxPieceWeapon[w])
      return pieces(UpgradeScreen::Weapon, static_cast<int>(w));
  // The cap is tested before the lookup, so the tier used as an index stays within 0 to 4.
  for (size_t p = 0; p < 5; ++p)
    if (s.tierPet[p] < kTierCap && s.piecePet[p] >= G::maxPiecePet[p][static_cast<size_t>(s.tierPet[p])])
      return pieces(UpgradeScreen::Pet, static_cast<int>(p));

  // ---- something better already owned ----
  int hero = s.idHero;
  // Only a strictly stronger hero replaces the current one, so equals cause no switching back and
  // forth. An owned hero also replaces a locked one whatever their powers.
  for (int h = 0; h < 4; ++h)
    if (s.levelHero[h] > 0 && (s.levelHero[hero] == 0 || HeroPower(h, s.levelHero[h]) > HeroPower(hero, s.levelHero[hero])))
      hero = h;
  if (hero != s.idHero) return pick(UpgradeScreen::Hero, hero);
  // Swords are weapons 0-4 and guns 5-9, so idGun 2 is weapon 7. Each kind is compared only within
  // itself.
  for (int first : {0, 5}) {
    const int current = first == 0 ? s.idSword : s.idGun + 5;
    int best = current;
    for (int w = first; w < first + 5; ++w)
      if (s.levelWeapon[w] > 0 &&
          (s.levelWeapon[best] == 0 || WeaponAttack(w, s.levelWeapon[w]) > WeaponAttack(best, s.levelWeapon[best])))
        best = w;
    if (best != current) return pick(UpgradeScreen::Weapon, best);
  }
  int pet = s.idPet;
  // The test for pet < 0 must come first, or levelPet would be indexed with -1 when no pet is
  // picked.
  for (int p = 0; p < 5; ++p)
    if (s.levelPet[p] > 0 && (pet < 0 || s.levelPet[pet] == 0 || PetAttack(p, s.levelPet[p]) > PetAttack(pet, s.levelPet[pet])))
      pet = p;
  if (pet != s.idPet && pet >= 0) return pick(UpgradeScreen::Pet, pet);
  return std::nullopt;
}

std::optional<Purchase> UpgradePlanner::Cheapest(const UpgradeState& s) const {
  std::vector<Purchase> offers;
  // Takes the currency from the same current level that selected the price, so the two describe
  // one step.
  auto level = [&](UpgradeScreen screen, int unit, int current, int price) {
    offers.push_back({screen, unit, Action::Level, CurrencyOf(screen, current), price});
  };
  const auto h = static_cast<size_t>(s.idHero);
  const bool heroOwned = s.levelHero[h] > 0;

  // ---- levels of what goes into battle ----
  if (heroOwned && s.levelHero[h] < kHeroCap)
    level(UpgradeScreen::Hero, s.idHero, s.levelHero[h], prices_.hero[h][static_cast<size_t>(s.levelHero[h])]);
  // A locked weapon gets no level offer here; it can only come up among the unlocks below.
  for (int w : {s.idSword, s.idGun + 5}) {
    const auto wi = static_cast<size_t>(w);
    if (s.levelWeapon[wi] > 0 && s.levelWeapon[wi] < kUnitCap)
      level(UpgradeScreen::Weapon, w, s.levelWeapon[wi], prices_.weapon[wi][static_cast<size_t>(s.levelWeapon[wi])]);
  }
  // Hero 2 has skills 4 and 5. Clamp keeps skill levels at 1 or more, so a skill is never offered
  // as an unlock.
  if (heroOwned)
    for (int k : {s.idHero * 2, s.idHero * 2 + 1}) {
      const auto ki = static_cast<size_t>(k);
      if (s.levelSkill[ki] < kUnitCap)
        level(UpgradeScreen::Skill, k, s.levelSkill[ki], prices_.skill[ki][static_cast<size_t>(s.levelSkill[ki])]);
    }
  if (s.idPet >= 0) {
    const auto p = static_cast<size_t>(s.idPet);
    if (s.levelPet[p] > 0 && s.levelPet[p] < kUnitCap)
      level(UpgradeScreen::Pet, s.idPet, s.levelPet[p], prices_.pet[p][static_cast<size_t>(s.levelPet[p])]);
  }

  // ---- unlocks of units better than the ones in use ----
  const long long heroPower = heroOwned ? HeroPower(s.idHero, s.levelHero[h]) : 0;
  // A locked hero at level 1 must beat the hero in use at its present level. If the hero in use is
  // itself locked, the bar is 0 and it can be offered too.
  for (size_t i = 0; i < 4; ++i)
    if (s.levelHero[i] == 0 && HeroPower(static_cast<int>(i), 1) > heroPower)
      level(UpgradeScreen::Hero, static_cast<int>(i), 0, prices_.hero[i][0]);
  for (int first : {0, 5}) {
    const int current = first == 0 ? s.idSword : s.idGun + 5;
    const auto ci = static_cast<size_t>(current);
    const int attack = s.levelWeapon[ci] > 0 ? WeaponAttack(current, s.levelWeapon[ci]) : 0;
    for (int w = first; w < first + 5; ++w)
      if (s.levelWeapon[static_cast<size_t>(w)] == 0 && WeaponAttack(w, 1) > attack)
        level(UpgradeScreen::Weapon, w, 0, prices_.weapon[static_cast<size_t>(w)][0]);
  }
  const int petAttack = s.idPet >= 0 && s.levelPet[static_cast<size_t>(s.idPet)] > 0
                            ? PetAttack(s.idPet, s.levelPet[static_cast<size_t>(s.idPet)])
                            : 0;
  for (size_t p = 0; p < 5; ++p)
    if (s.levelPet[p] == 0 && PetAttack(static_cast<int>(p), 1) > petAttack)
      level(UpgradeScreen::Pet, static_cast<int>(p), 0, prices_.pet[p][0]);

  // ---- the cheapest the purse covers; on a tie the earlier offer (what is in use before an unlock) ----
  std::optional<Purchase> best;
  long long bestValue = 0;
  for (const Purchase& o : offers) {
    const int have = o.currency == Currency::Gold ? s.gold : s.diamonds;
    // Skipped offers never become best, so a cheap diamond step that the purse can't cover doesn't
    // block a dearer gold one.
    if (o.cost < 0 || o.cost > have) continue;
    // 30 diamonds compare as 3000, so a step for 2400 gold wins. The 1LL widens the product before
    // it can overflow an int.
    const long long value = o.currency == Currency::Diamonds ? 1LL * o.cost * kGoldPerDiamond : o.cost;
    if (!best || value < bestValue) {
      best = o;
      bestValue = value;
    }
  }
  return best;
}
