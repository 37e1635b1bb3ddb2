#pragma once
// The hero screen, an overlay of the hub: the four heroes, the one on show as an animated preview with its
// name, skill icons and three stats, and the ways to unlock it (diamonds or pieces), level it up (gold to level
// 10, diamonds to the cap at 20), awaken its tier with pieces (up to 5) and pick it for battle. It also opens
// the tier information window and runs the guided tutorial's upgrade and close steps.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/TutorialScreens.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Image;
class SkeletonAnim;
class Text;
}  // namespace eng
class MainController;
class UpgradeSuccess;

class SystemHero : public eng::Component, public HubScreen, public TutorialUpgradeScreen {
 public:
  static constexpr int kHeroes = 4;
  static constexpr int kMaxLevel = 20;
  static constexpr int kFirstDiamondLevel = 10;  // from this level on a step costs diamonds
  static constexpr int kMaxTier = 5;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;

  // Cost of the step from level L (0 = locked) to L + 1: L = 0 and 10-19 in diamonds, 1-9 in gold.
  static constexpr std::array<std::array<int, kMaxLevel>, kHeroes> price = {{
      {0, 2400, 5880, 6050, 8250, 10500, 12000, 14000, 16500, 18500, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140},
      {300, 7200, 8400, 11000, 15000, 19000, 23000, 27000, 32000, 35000, 90, 110, 130, 150, 170, 190, 210, 230, 250,
       270},
      {500, 12000, 14700, 24750, 27500, 35000, 42500, 49500, 57000, 60500, 170, 200, 240, 270, 310, 340, 370, 410,
       440, 480},
      {800, 15000, 20700, 30750, 37500, 45000, 55500, 62500, 72000, 80500, 200, 220, 260, 300, 330, 360, 400, 450,
       480, 500},
  }};
  // The stats at level 20 (health, damage, armour): the full length of each stat bar.
  static constexpr std::array<std::array<int, 3>, kHeroes> maxinfoPlayer = {{
      {1940, 442, 210},
      {3636, 1395, 396},
      {6395, 2463, 555},
      {13764, 5164, 758},
  }};

  // The price of hero h's next level step and whether it is paid in diamonds; {0, false} when there is none.
  struct Price {
    int cost = 0;
    bool gem = false;
  };
  static Price NextPrice(int h, int level);
  // Stat s of hero h at level L as the screen shows it (a locked hero shows level 1; the cap shows the max row).
  static int StatAt(int h, int s, int level);

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> allbtn;    // by hero id
  std::vector<eng::Ref<eng::GameObject>> LockHero;  // LockHero[i] marks hero i + 1
  eng::Ref<eng::GameObject> SelectHero;
  eng::Ref<eng::Text> textNameHero, textLevel;
  std::vector<eng::Ref<eng::Text>> textInfoCurrent;  // health, damage, armour
  std::vector<eng::Ref<eng::Image>> clipStat;        // their bars
  std::vector<eng::Ref<eng::Image>> ImgSkill;        // the two skill icons
  eng::Ref<eng::Text> textPrice;
  eng::Ref<eng::Image> ImgPrice;
  std::vector<eng::SpriteRef> spritePrice;  // 0 gold, 1 diamond
  eng::Ref<eng::GameObject> btnUpgrade;
  eng::Ref<eng::Text> textUpgrade;
  eng::Ref<eng::GameObject> btnUpgradeTier;
  eng::Ref<eng::Text> textUpgradeTier;
  eng::Ref<eng::Image> ImgBook;
  eng::Ref<eng::Text> textExpTier;
  std::vector<eng::Ref<eng::Image>> allStars;
  std::vector<eng::SpriteRef> spriteStar;  // 0 reached, 1 not
  eng::Ref<eng::GameObject> btnPick, btnClose;
  eng::Ref<eng::Text> textCoin, textGem;
  eng::Ref<eng::SkeletonAnim> skeletonHero;
  eng::Ref<UpgradeSuccess> _upgradeSuccess;
  // ---- given by the hub ----
  eng::Ref<MainController> _main;
  eng::Ref<eng::GameObject> pointParent;
  // ---- state ----
  int idHr = 0;          // hero on show
  bool isSKill = false;  // a skill preview is playing
  eng::Ref<eng::GameObject> tu;

  void SetMainAndPointParent(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  // ---- button handlers ----
  void OnclickAllHeroes(int idHero);
  void OnclickUgrade();
  void OnclickUpgradeTier();
  void OnclickShowInfoTier();
  void OnclickPickHero();
  void OnclickSkill1();
  void OnclickSKill2();
  void OnclickClose();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();

  void SetInfoPlayer();
  void SetInfoTier();

  // ---- tutorial ----
  void ProgressTutorial();
  void ShowTutorial(eng::GameObject& button);
  void AfterTutorialUpgrade() override;
  void OnclickCloseTut() override;

  bool Closing() const { return closing_; }

  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetSkeletonHero();
  void PlayPreview(const char* name, bool loop);
  void Close(bool thenTutorial);
  // One purchase per frame: a second press landing in the same frame (a double tap) buys nothing.
  bool MayPay();

  bool closing_ = false;
  bool tutorialAfterClose_ = false;
  int completeListener_ = 0, eventListener_ = 0;
  eng::Ref<eng::SkeletonAnim> listenedSkeleton_;
  eng::Ref<eng::GameObject> upgradeHome_;  // where the upgrade button lives when no pointer holds it
  long long lastPayFrame_ = -1;
};
