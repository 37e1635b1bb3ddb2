// The bot's price list is the screens' own: their tables and where they switch to diamonds.
#include "app/autoplay/UpgradePlanner.h"

#include "game/meta/SystemHero.h"
#include "game/meta/SystemPet.h"
#include "game/meta/SystemSkill.h"
#include "game/meta/SystemWeapon.h"

// The caps bound the planner's price lookups, so a cap changed on one side only stops the build.
static_assert(UpgradePlanner::kHeroCap == SystemHero::kMaxLevel && UpgradePlanner::kTierCap == SystemHero::kMaxTier);
static_assert(UpgradePlanner::kUnitCap == SystemWeapon::kMaxLevel && UpgradePlanner::kUnitCap == SystemSkill::kMaxLevel &&
              UpgradePlanner::kUnitCap == SystemPet::kMaxLevel && UpgradePlanner::kTierCap == SystemPet::kMaxTier);

namespace {

// Row by row, so a screen's table of another shape still fills what both have.
template <class To, class From>
void Fill(To& to, const From& from) {
  // Cells that the screen's table lacks keep the zero they were initialised with.
  for (size_t i = 0; i < to.size() && i < from.size(); ++i)
    for (size_t j = 0; j < to[i].size() && j < from[i].size(); ++j) to[i][j] = from[i][j];
}

}  // namespace

// The level is the one being left, so the first diamond level itself is already paid in diamonds.
Purchase::Currency UpgradePlanner::CurrencyOf(UpgradeScreen screen, int level) {
  bool diamonds = false;
  switch (screen) {
    // Level 0 is the unlock, paid in diamonds although the levels right after it may cost gold.
    case UpgradeScreen::Hero: diamonds = level == 0 || level >= SystemHero::kFirstDiamondLevel; break;
    case UpgradeScreen::Weapon: diamonds = SystemWeapon::PaidInDiamonds(level); break;
    case UpgradeScreen::Skill: diamonds = SystemSkill::PaidInDiamonds(level); break;
    case UpgradeScreen::Pet: diamonds = level == 0 || level >= SystemPet::kFirstDiamondLevel; break;
  }
  return diamonds ? Purchase::Currency::Diamonds : Purchase::Currency::Gold;
}

const UpgradePrices& UpgradePrices::FromScreens() {
  // Filled once, on the first call, and kept until the program ends, so a planner may hold a
  // reference to it.
  static const UpgradePrices prices = [] {
    UpgradePrices p;
    Fill(p.hero, SystemHero::price);
    Fill(p.weapon, SystemWeapon::price);
    Fill(p.skill, SystemSkill::price);
    Fill(p.pet, SystemPet::price);
    return p;
  }();
  return prices;
}
