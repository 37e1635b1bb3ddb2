#pragma once
// The pet screen, an overlay of the hub: the five pets, the one on show as an animated preview with its name
// and attack, and the ways to unlock it (diamonds or pieces), level it up (gold to level 5, diamonds to the cap
// at 10), awaken its tier with pieces (up to 5) and pick it to follow the hero into battle. It also opens the
// pet tier window.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Image;
class SkeletonAnim;
class Text;
}  // namespace eng
class MainController;
class UpgradeSuccess;

class SystemPet : public eng::Component, public HubScreen {
 public:
  static constexpr int kPets = 5;
  static constexpr int kMaxLevel = 10;
  static constexpr int kFirstDiamondLevel = 5;  // from this level on a step costs diamonds
  static constexpr int kMaxTier = 5;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;

  // Cost of the step from level L (0 = locked) to L + 1: L = 0 and 5-9 in diamonds, 1-4 in gold. The last
  // entry (level 10) is never charged.
  static constexpr std::array<std::array<int, kMaxLevel + 1>, kPets> price = {{
      {100, 3500, 5700, 10000, 14000, 36, 54, 78, 96, 110, 128},
      {180, 4100, 6800, 12000, 18000, 42, 66, 90, 110, 130, 150},
      {300, 7900, 16000, 24000, 36000, 84, 120, 160, 210, 250, 300},
      {500, 13000, 24000, 40000, 58000, 120, 210, 280, 360, 430, 500},
      {1200, 15000, 26000, 50000, 70000, 180, 270, 360, 450, 540, 630},
  }};
  // The attack at level 10: the full length of the attack bar.
  static constexpr std::array<int, kPets> maxAttackPet = {1244, 2073, 4089, 6508, 14336};

  struct Price {
    int cost = 0;
    bool gem = false;
  };
  // The price of pet p's next level step and whether it is paid in diamonds; {0, false} when there is none.
  static Price NextPrice(int p, int level);
  // Pet p's attack as the screen shows it (a locked pet shows level 1; the cap shows the max).
  static int AttackAt(int p, int level);

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> allbtn;   // by pet id
  std::vector<eng::Ref<eng::GameObject>> LockPet;  // by pet id
  eng::Ref<eng::GameObject> SelectPet;
  eng::Ref<eng::Text> textName, textLevel, textAttack;
  eng::Ref<eng::Image> clipStat;
  eng::Ref<eng::GameObject> btnUpgrade;
  eng::Ref<eng::Text> textUpgrade, textPrice;
  eng::Ref<eng::Image> ImgPrice;
  std::vector<eng::SpriteRef> spritePrice;  // 0 gold, 1 diamond
  eng::Ref<eng::GameObject> btnUnlock;
  eng::Ref<eng::Text> textUpgradeTier;
  eng::Ref<eng::Image> IconPet;
  eng::Ref<eng::Text> textPiece;
  std::vector<eng::Ref<eng::Image>> allStars;
  std::vector<eng::SpriteRef> spriteStar;  // 0 reached, 1 not
  eng::Ref<eng::GameObject> btnPick;
  eng::Ref<eng::Text> textCoin, textGem;
  eng::Ref<eng::SkeletonAnim> skeletonPet;
  eng::Ref<UpgradeSuccess> _upgradeSuccess;
  // ---- given by the hub ----
  eng::Ref<MainController> _main;
  eng::Ref<eng::GameObject> pointParent;
  // ---- state ----
  int idPet = 0;  // pet on show (the profile's picked pet is GameManager::idPet)

  void InitParam(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  // ---- button handlers ----
  void OnclickPet(int idbtn);
  void OnclickUpgradePet();
  void OnclickUnlock();
  void OnclickPick();
  void OnclickShowInfoTier();
  void OnclickClose();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();

  void SetInfoPet();
  void SetInfoTier();

  bool Closing() const { return closing_; }

  void OnStart() override;
  void Update() override;

 private:
  // One purchase per frame: a second press landing in the same frame (a double tap) buys nothing.
  bool MayPay();

  bool closing_ = false;
  long long lastPayFrame_ = -1;
};
