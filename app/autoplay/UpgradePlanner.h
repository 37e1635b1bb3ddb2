#pragma once
// What the bot buys between battles, decided from plain numbers so the choice is easy to follow and to test.
// A player who wants to get on uses what is free first (pieces enough to unlock or awaken something, a better
// hero, weapon or pet already owned but not picked), and then buys the cheapest thing that makes the next
// battle easier: a level of the hero, of the equipped sword or gun, of one of the hero's skills or of the pet,
// or the unlock of a unit better than the one in use. Gold and diamonds are compared at a fixed rate; only
// what the purse covers is bought. The pressing is MenuPilot's: this class only says what.
#include <array>
#include <optional>
#include <string>

// The four upgrade screens of the hub.
enum class UpgradeScreen { Hero, Weapon, Skill, Pet };

struct Purchase {
  enum class Action {
    Level,   // buy the next level (level 0 -> 1 is the unlock with diamonds)
    Pieces,  // unlock or awaken with pieces
    Pick,    // pick the hero or pet, equip the weapon
  };
  enum class Currency { None, Gold, Diamonds };

  UpgradeScreen screen = UpgradeScreen::Hero;
  int unit = 0;  // hero id, weapon id, skill index (hero id * 2 + skill) or pet id
  Action action = Action::Level;
  Currency currency = Currency::None;
  int cost = 0;  // in `currency`

  bool operator==(const Purchase&) const = default;
  // "hero 0 level for 2400 gold": for the log.
  std::string Describe() const;
};

// The profile as far as buying goes, read once per decision. Out-of-range stored values are clamped into
// the caps, so a unit stored beyond its cap counts as maxed and is offered nothing.
struct UpgradeState {
  int gold = 0, diamonds = 0;
  std::array<int, 4> levelHero{}, tierHero{}, pieceHero{};
  std::array<int, 10> levelWeapon{}, pieceWeapon{};
  std::array<int, 8> levelSkill{};
  std::array<int, 5> levelPet{}, tierPet{}, piecePet{};
  int idHero = 0;
  int idSword = 0;  // sword number 0-4 (weapon id)
  int idGun = 0;    // gun number 0-4 (weapon id idGun + 5)
  int idPet = -1;   // -1 = none

  // The running profile (GameManager).
  static UpgradeState FromProfile();
  // Levels, tiers and ids into their ranges.
  void Clamp();
};

// What each step costs: `hero[h][L]` is the step from level L (0 = locked) to L + 1, and so on. The screens
// own these tables; UpgradePrices::FromScreens() reads them there.
struct UpgradePrices {
  std::array<std::array<int, 20>, 4> hero{};
  std::array<std::array<int, 11>, 10> weapon{};
  std::array<std::array<int, 11>, 8> skill{};
  std::array<std::array<int, 11>, 5> pet{};

  static const UpgradePrices& FromScreens();
};

class UpgradePlanner {
 public:
  static constexpr int kHeroCap = 20;  // the screens' level and tier caps
  static constexpr int kUnitCap = 10;  // weapons, skills, pets
  static constexpr int kTierCap = 5;
  // Diamonds are worth this much gold when two purchases are compared.
  static constexpr int kGoldPerDiamond = 100;

  explicit UpgradePlanner(const UpgradePrices& prices) : prices_(prices) {}

  // The next thing to buy or pick, or nullopt when nothing useful is free or affordable.
  std::optional<Purchase> Choose(const UpgradeState& state) const;

  // Which currency a level step is paid in, by screen and current level (the screens' own rule).
  static Purchase::Currency CurrencyOf(UpgradeScreen screen, int level);

  // How strong a unit is at a level, for "is this one better": the hero's health times its damage, a
  // weapon's or pet's attack.
  static long long HeroPower(int hero, int level);
  static int WeaponAttack(int weapon, int level);
  static int PetAttack(int pet, int level);

 private:
  std::optional<Purchase> Free(const UpgradeState& s) const;
  std::optional<Purchase> Cheapest(const UpgradeState& s) const;

  const UpgradePrices& prices_;
};
