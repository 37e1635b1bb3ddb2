#pragma once
// The weapon screen, an overlay of the hub: five swords and five guns on two tabs, the weapon on show worn by
// the current hero, its attack now and after the next level, and the ways to get it stronger: unlock with
// diamonds or with pieces, levels 1 to 10 (gold up to level 5, diamonds after), and equip it as the hero's
// sword or gun. It also runs the tutorial's weapon steps: the first upgrade, and the unlock tour after stage 5.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/TutorialScreens.h"
#include "game/meta/HubScreen.h"
#include "game/meta/ScreenPointer.h"
#include "game/meta/UpgradeGate.h"

namespace eng {
class Image;
class SkeletonAnim;
class Text;
}  // namespace eng
class MainController;
class UpgradeSuccess;

class SystemWeapon : public eng::Component, public HubScreen, public TutorialWeaponScreen {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;
  static constexpr int kWeapons = 10;
  static constexpr int kSwords = 5;  // ids 0-4 swords, 5-9 guns
  static constexpr int kMaxLevel = 10;

  // Cost of the step from level L (0 = locked) to L + 1, by weapon id: diamonds at L 0 and 5-9, gold at
  // L 1-4. The last entry (L 10) is never charged.
  static constexpr std::array<std::array<int, 11>, kWeapons> price = {{
      {0, 3500, 5700, 10000, 14000, 36, 54, 78, 96, 110, 128},
      {220, 4100, 6800, 12000, 18000, 42, 66, 90, 110, 130, 150},
      {300, 7900, 16000, 24000, 36000, 84, 120, 160, 210, 250, 300},
      {500, 13000, 24000, 40000, 58000, 120, 210, 280, 360, 430, 500},
      {800, 15000, 26000, 50000, 70000, 180, 270, 360, 450, 540, 630},
      {0, 2900, 4800, 8400, 12000, 30, 45, 65, 80, 95, 115},
      {200, 4100, 6800, 11000, 16000, 42, 66, 90, 110, 130, 150},
      {280, 7900, 12000, 20000, 30000, 84, 120, 160, 210, 250, 300},
      {400, 13000, 20000, 36000, 52000, 120, 210, 280, 360, 430, 500},
      {750, 15000, 24000, 48000, 68000, 180, 270, 360, 450, 540, 630},
  }};
  // The attack at level 10, and the full length of the attack bar.
  static constexpr std::array<int, 13> maxAttackWeapon = {310,  890,  2580, 5160, 8240, 248, 712,
                                                          2138, 3564, 7029, 3000, 6000, 10000};

  // The profile's level of weapon w read for showing and selling: 0 (locked) to 10, whatever a stored
  // profile holds.
  static int Level(int w);
  // The attack of weapon w at level L (1-10), as the battle adds it.
  static int Attack(int w, int L);
  static bool PaidInDiamonds(int L) { return L == 0 || L > 4; }
  static bool IsGun(int w) { return w >= kSwords; }

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> SwordAndGun;  // tab pages: 0 swords, 1 guns
  std::vector<eng::Ref<eng::GameObject>> btnTab;       // tab buttons, by tab
  std::vector<eng::Ref<eng::GameObject>> allbtn;       // by weapon id
  std::vector<eng::Ref<eng::GameObject>> LockWeapon;   // by weapon id, shown while locked
  eng::Ref<eng::GameObject> Select;
  eng::Ref<eng::Text> textName, textLevel, textAttack;
  eng::Ref<eng::Image> clipStat;
  eng::Ref<eng::GameObject> btnUpgrade;
  eng::Ref<eng::Text> textUpgrade, textPrice;
  eng::Ref<eng::Image> ImgPrice;
  std::array<eng::SpriteRef, 2> spritePrice;  // 0 gold, 1 diamonds
  eng::Ref<eng::GameObject> btnUnlock;
  eng::Ref<eng::Text> textPiece;
  eng::Ref<eng::Image> IconWeapon;
  eng::Ref<eng::GameObject> pointBtnAll;  // home of btnUnlock
  eng::Ref<eng::GameObject> btnPick, btnClose;
  eng::Ref<eng::Text> textCoin, textGem;
  eng::Ref<eng::SkeletonAnim> skeletonHero;
  eng::Ref<UpgradeSuccess> _upgradeSuccess;  // the unlock / level-up feedback
  std::string SDA;  // skeleton data now loaded in the preview
  // ---- given by the hub ----
  eng::Ref<MainController> _main;
  eng::Ref<eng::GameObject> pointParent;
  // ---- state ----
  int idbtnWeapon = 0;  // weapon on show
  int idHr = 0;         // the hero wearing it
  bool isGun = false;   // the preview shows the gun skeleton
  eng::Ref<eng::GameObject> tu;

  void InitParam(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  // ---- button handlers ----
  void OnclickBtnAll(int idbtn);
  void OnclickWeapon(int idbtn);
  void OnclickUpgradeWeapon();
  void OnclickUnlock();
  void OnclickPick();
  void OnclickClose();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();

  void SetInfoWeapon();
  void SetBtnPick();

  // ---- tutorial ----
  void ProgressTutorial();
  void ShowTutorial(eng::GameObject& button);
  void AfterTutorialUpgrade() override;
  void AfterTutorialUnlock() override;
  void TutorialShowWeapon(int weaponId) override;
  void OnclickCloseTut() override;

  bool IsClosing() const { return gate_.IsClosing(); }

  void OnStart() override;
  void Update() override;

 private:
  void ShowTab(int tab);
  void ShowWeapon(int idbtn);
  void ShowPreview();
  void SlideOut();
  void Feedback(bool burstOnly, int increase);

  UpgradeGate gate_;
  ScreenPointer pointer_;
  bool closeTut_ = false;  // the tutorial's close: the hub points on once the screen is gone
};
