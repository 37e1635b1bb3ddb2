#pragma once
// The one shared state record of the game: the saved player profile, the unsaved run and battle state, and the
// constant balance tables. Every screen and fighter reads and writes these members in place.
//
// Profile arrays are std::vector because a load replaces them wholesale with what the store holds (a longer
// saved array keeps its length). Reach them through GameManager every time; never keep a reference across a
// load.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class GameManager {
 public:
  // ---- Player profile (saved; declaration order is the save order of the record) ----
  static inline int key_sound = 1;          // 1 sound on, 0 off
  static inline int key_stage = 0;          // highest unlocked stage index
  static inline int key_rate = 0;           // 1 once the player rated or agreed to rate
  static inline int idGun = 0;              // equipped gun 0-4 (weapon id idGun + 5)
  static inline int idSword = 0;            // equipped sword 0-4 (weapon id)
  static inline int idHero = 0;             // selected hero
  static inline int idPet = -1;             // selected pet; -1 = none
  static inline int totalGem = 10;          // diamonds
  static inline int totalCoin = 22000;      // gold
  static inline int bonusStars = 0;         // star-reward chests claimed on the map
  static inline int Tutorial = 0;           // saved tutorial step; 0 = not begun
  static inline int checkPieceRefresh = 0;  // 1 once the piece shop rolled its first stock
  static inline int _saveDay = 0;           // day of the year of the last daily reset
  static inline std::vector<int> pieceWeapon = std::vector<int>(10, 0);  // by weapon id
  static inline std::vector<int> piecePet = std::vector<int>(5, 0);      // by pet id
  static inline std::vector<int> pieceHero = std::vector<int>(4, 0);     // by hero id
  static inline std::vector<int> levelHero = {1, 0, 0, 0};               // 0 = locked
  static inline std::vector<int> levelTierHero = {1, 0, 0, 0};           // tier 0-5
  static inline std::vector<int> levelSkillHero = std::vector<int>(8, 1);  // hero id * 2 + skill
  static inline std::vector<int> levelWeapon = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0};  // first sword and gun owned
  static inline std::vector<int> levelPet = std::vector<int>(5, 0);      // 0 = locked
  static inline std::vector<int> levelTierPet = std::vector<int>(5, 0);  // tier 0-5
  static inline std::vector<int> itemSupport = {1, 1, 0};  // [0] health, [1] mana potions, [2] ally calls
  static inline std::vector<int> idPieceShop = std::vector<int>(6, -1);  // piece id per slot; -1 empty
  static inline std::vector<int> soldOutPieceShop = std::vector<int>(6, 0);
  static inline std::vector<int> _promoPack = std::vector<int>(6, 0);    // 1 = pack bought
  static inline std::vector<int> key_star = std::vector<int>(105, 0);    // best stars by stage index
  static inline std::vector<int> BonusStage = std::vector<int>(105, 0);  // 1 = first-clear bonus paid
  static inline std::vector<int> BonusDailyRewards = std::vector<int>(7, 0);  // 0 not reached, 1 ready, 2 taken
  static inline std::string saveTimePieceShop;  // packed local date-time as decimal text (DateTimePack)

  // ---- Run and battle state (never saved) ----
  static inline std::vector<eng::Ref<eng::GameObject>> AllEnemies;  // enemies alive in this battle
  static inline std::vector<eng::Ref<eng::GameObject>> Allies;      // the hero, for enemy area attacks
  static inline bool isStop = false;        // battle held during the special attack
  static inline bool isWin = false;         // battle has ended, won or lost
  static inline bool isMSGamePlay = false;  // a battle scene is running (battle music)
  static inline int countDailyReward = 0;   // 1 once the daily window opened by itself this run
  static inline int countAds = 0;           // interstitial / rating cadence
  static inline int countLevelComplete = 0;  // automatic pack offer cadence
  static inline int TutorialNoSave = 0;     // unsaved tutorial sub-step
  static inline int stage = 0;              // stage index of the battle
  static inline int BonusGift = 0;          // free gift kind now offered: 0 gold, 1 diamonds
  static inline int indexLoading = 0;       // loading scene target: 0 "Main", 1 "GamePlay"
  static inline int indexMain = -1;         // screen the hub opens on arrival: 0 hero, 1 weapon, -1 none
  static inline bool isTestGame = false;    // test fixture and test panel switch (developer setting; --test-game)

  // ---- Balance tables (constant) ----
  // Magazine size by gun 0-4; the sixth entry is not reached by a gun id.
  static constexpr std::array<float, 6> maxBulletGun = {60, 70, 80, 100, 120, 150};
  // Pieces to unlock (tier 0) or to awaken from tiers 1-5, by hero id.
  static constexpr std::array<std::array<int, 6>, 4> maxPieceHero = {{
      {0, 5, 10, 15, 20, 25},
      {10, 10, 20, 30, 40, 50},
      {50, 15, 30, 45, 60, 75},
      {100, 20, 40, 60, 80, 100},
  }};
  // Level-1 stats by hero id: health, damage, armour.
  static constexpr std::array<std::array<int, 3>, 4> infoPlayer = {{
      {420, 65, 20},
      {900, 255, 54},
      {1740, 525, 80},
      {3960, 1250, 150},
  }};
  // Gain per level above 1, same columns as infoPlayer.
  static constexpr std::array<std::array<int, 3>, 4> IncreaseinfoPlayer = {{
      {80, 20, 10},
      {144, 60, 18},
      {245, 102, 25},
      {516, 206, 32},
  }};
  // Weapon tables: 0-4 swords, 5-9 guns; 10-12 are beyond the ten-slot weapon profile.
  static constexpr std::array<int, 13> maxPieceWeapon = {0, 2, 10, 50, 100, 0, 2, 10, 50, 100, 1, 50, 100};
  static constexpr std::array<int, 13> attackWeapon = {40,  350,  1500, 3000, 5000, 32,  280,
                                                       1200, 2400, 4000, 1200, 3300, 6400};
  static constexpr std::array<int, 13> IncreaseWeapon = {30, 60, 120, 240, 360, 24, 48, 96, 192, 288, 200, 300, 400};
  // Pieces to unlock (tier 0) or to awaken from tiers 1-5, by pet id.
  static constexpr std::array<std::array<int, 6>, 5> maxPiecePet = {{
      {1, 2, 4, 6, 8, 10},
      {5, 5, 10, 15, 20, 25},
      {10, 10, 20, 30, 40, 50},
      {50, 15, 30, 45, 60, 75},
      {100, 20, 40, 60, 80, 100},
  }};
  static constexpr std::array<int, 5> attackPet = {515, 1038, 1983, 3853, 5120};
  static constexpr std::array<int, 5> IncreasePet = {81, 115, 234, 295, 1024};
  // By enemy type 0-18: 12-18 bosses, 10 the coin carrier.
  static constexpr std::array<int, 19> damageAllEnemy = {90,  90,  105, 125, 105, 115, 125, 115, 160, 150,
                                                         75,  450, 220, 220, 220, 220, 220, 260, 260};
  static constexpr std::array<int, 19> healthAllEnemy = {300,  300,  260,  400,  1000, 600,  600,
                                                         700,  340,  600,  700,  650,  4500, 4500,
                                                         4500, 4500, 4500, 5000, 4500};
  // Enemy health multiplier by stage index; one line per fifteen stages.
  static constexpr std::array<float, 105> hesoMau = {
      1,    1.2f, 1.5f, 2,    2.5f, 3,    4,    4.5f, 5,    5.5f, 6,    6.5f, 7,    8,    9,
      10,   11,   12,   13,   14,   15,   16,   17,   19,   19,   20,   20,   21,   22,   22,
      24,   25,   26,   28,   30,   31,   32,   34,   36,   38,   40,   44,   48,   52,   58,
      70,   80,   100,  120,  150,  170,  190,  210,  240,  280,  320,  350,  380,  400,  420,
      450,  480,  500,  520,  550,  600,  620,  650,  700,  750,  800,  820,  850,  880,  900,
      900,  940,  960,  1000, 1040, 1080, 1100, 1120, 1150, 1180, 1200, 1240, 1280, 1320, 1350,
      1400, 1440, 1480, 1520, 1560, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000, 2000,
  };
  // Enemy damage multiplier by stage index; one line per fifteen stages.
  static constexpr std::array<float, 105> hesoDamage = {
      0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  0.95f, 1,
      1.1f, 1.2f,  1.3f, 1.4f,  1.5f, 1.6f,  1.7f,  1.8f,  1.9f, 2,     2.1f, 2.2f,  2.3f,  2.4f,  2.5f,
      2.6f, 2.7f,  2.8f, 2.9f,  3,    3.15f, 3.3f,  3.45f, 3.6f, 3.75f, 3.9f, 4,     4.15f, 4.3f,  4.45f,
      4.6f, 4.75f, 4.9f, 5,     5.1f, 5.2f,  5.3f,  5.4f,  5.5f, 5.6f,  5.6f, 5.7f,  5.7f,  5.8f,  5.8f,
      5.8f, 5.9f,  5.9f, 6,     6.1f, 6.1f,  6.2f,  6.2f,  6.3f, 6.3f,  6.4f, 6.5f,  6.5f,  6.6f,  6.8f,
      6.8f, 6.9f,  6.9f, 7,     7.1f, 7.1f,  7.2f,  7.2f,  7.3f, 7.3f,  7.4f, 7.5f,  7.5f,  7.6f,  7.8f,
      7.8f, 7.9f,  7.9f, 8,     8.1f, 8.1f,  8.2f,  8.2f,  8.3f, 8.3f,  8.4f, 8.5f,  8.5f,  8.6f,  8.8f,
  };
  // Enemy types of each stage (1 to 4 entries); an entry of 12 or more is the stage's boss.
  static const std::array<std::vector<int>, 105> DataEnemy;
  // Daily quests 0-5: reward kind (0 gold, 1 diamonds), amount, target.
  static constexpr std::array<int, 6> idbonusDailyQuest = {0, 0, 0, 0, 0, 1};
  static constexpr std::array<int, 6> bonusDailyQuest = {1200, 2400, 2400, 1200, 1200, 10};
  // System quests 0-30: reward kind, amount, target.
  static constexpr std::array<int, 31> idbonusSystemQuest = {0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0,
                                                             0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1};
  static constexpr std::array<int, 31> bonusSystemQuest = {
      10000, 50,    100,   10000, 50,    100,   150,  200,   15000, 150,   250,  2000, 5000, 10000, 20000, 50000,
      10000, 20000, 150,   100,   3000,  10000, 20000, 100,  300,   2000,  5000, 10000, 20000, 50000, 200};
  static constexpr std::array<int, 31> maxProgressSystemMission = {
      10, 10, 10, 15, 30, 45, 60, 75, 100, 500, 1000, 500, 1000, 5000, 10000, 40000,
      8,  10, 10, 12, 15, 45, 100, 150, 225, 5,  10,  50,  100,  400,  1};
  static constexpr std::array<int, 6> maxProgressDailyission = {10, 5, 100, 50, 1, 5};
  // Gold for winning, by stage index; one line per fifteen stages.
  static constexpr std::array<int, 105> goldStage = {
      500,  550,  600,  1000,  750,  650,  700,  750,  1500,  900,  800,  850,  900,  2000,  1050,
      950,  1000, 1050, 2500,  1200, 1100, 1150, 1200, 3000,  1350, 1250, 1300, 1350, 3500,  1500,
      1400, 1450, 1500, 4000,  1650, 1550, 1600, 1650, 4500,  1800, 1700, 1750, 1800, 5000,  1950,
      1850, 1900, 1950, 5500,  2100, 2000, 2050, 2100, 6000,  2250, 2150, 2200, 2250, 6500,  2400,
      2300, 2350, 2400, 7000,  2550, 2450, 2500, 2550, 7500,  2700, 2600, 2700, 2800, 8000,  3000,
      2300, 2350, 2400, 8500,  3300, 2450, 2500, 2550, 9000,  3600, 2600, 2700, 2800, 9500,  4000,
      2300, 2350, 2400, 10000, 4400, 2450, 2500, 2550, 11000, 4800, 2600, 2700, 3000, 12000, 5500,
  };
  // Piece paid for winning, by stage index; -1 none. Every fifth stage pays one piece.
  static constexpr std::array<int, 105> idDropStage = {
      -1, -1, -1, -1, 14, -1, -1, -1, -1, 1,  -1, -1, -1, -1, 6,
      -1, -1, -1, -1, 10, -1, -1, -1, -1, 2,  -1, -1, -1, -1, 15,
      -1, -1, -1, -1, 7,  -1, -1, -1, -1, 11, -1, -1, -1, -1, 8,
      -1, -1, -1, -1, 3,  -1, -1, -1, -1, 16, -1, -1, -1, -1, 12,
      -1, -1, -1, -1, 9,  -1, -1, -1, -1, 4,  -1, -1, -1, -1, 17,
      -1, -1, -1, -1, 13, -1, -1, -1, -1, 4,  -1, -1, -1, -1, 18,
      -1, -1, -1, -1, 9,  -1, -1, -1, -1, 13, -1, -1, -1, -1, 18,
  };

  // Kill target of each stage index (the spawner's kill mission); one line per fifteen stages.
  static constexpr std::array<int, 105> MaxEnemy = {
      18,  20,  22,  20, 24,  24,  26,  26,  20, 28,  28,  30,  32,  20, 32,
      34,  36,  36,  24, 38,  40,  40,  42,  24, 44,  46,  48,  50,  24, 52,
      54,  54,  56,  28, 58,  58,  60,  60,  28, 62,  62,  65,  65,  28, 68,
      68,  70,  72,  30, 72,  75,  78,  80,  30, 82,  82,  85,  86,  30, 88,
      88,  92,  95,  32, 96,  100, 102, 105, 32, 110, 112, 115, 118, 32, 120,
      120, 122, 125, 36, 125, 128, 128, 130, 36, 130, 132, 132, 135, 36, 135,
      135, 138, 138, 40, 140, 140, 142, 142, 40, 145, 145, 148, 148, 40, 150,
  };
  // The stage map's star-reward ladder: stars needed and gold paid by the (r + 1)-th chest.
  static constexpr std::array<int, 9> starsMaxBonus = {24, 36, 55, 75, 120, 175, 200, 250, 300};
  static constexpr std::array<int, 9> bonusCoin = {5000, 7500, 10000, 12000, 18000, 20000, 25000, 30000, 40000};

  // ---- Notices (toasts and the not-enough window) ----
  static void ShowNotification(int type, const eng::Ref<eng::GameObject>& pointParent);
  static void ShowNotificationAds(const eng::Ref<eng::GameObject>& parent, const std::string& message);
  static void ShowNotEnough(const std::string& placementId, int type, const eng::Ref<eng::GameObject>& parent);

  // ---- Boot and test helpers ----
  // Puts every profile member (and both quest lists) back to what a brand-new player starts with.
  static void ResetProfile();
  // Puts the run and battle members back to their start-of-run values.
  static void ResetRun();
  // The fresh-profile value of a profile array (empty if `member` is not one); used to pad short loads.
  static const std::vector<int>& InitialArray(const std::vector<int>& member);
};
