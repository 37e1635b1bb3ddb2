#pragma once
// The skill screen, an overlay of the hub: the unlocked heroes, each hero's two skills with their icons, the
// hero playing the chosen skill with its effect, and the skill's level 1 to 10. A level takes a second off the
// skill's cooldown in battle, so the value shown is that cooldown. It also runs the tutorial's skill step.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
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

class SystemSkill : public eng::Component, public HubScreen, public TutorialUpgradeScreen {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;
  static constexpr int kHeroes = 4;
  static constexpr int kMaxLevel = 10;

  // By hero: the first and second skill's cooldown at level 1, and at level 10 (the full bar).
  static constexpr std::array<std::array<int, 2>, kHeroes> infoSkill = {{{20, 30}, {20, 30}, {20, 30}, {20, 30}}};
  static constexpr std::array<std::array<int, 2>, kHeroes> maxinfoSkill = {{{11, 21}, {11, 21}, {11, 21}, {11, 21}}};
  // Cost of the step from level L to L + 1, by skill (hero x 2 + skill): gold at L 1-4, diamonds at L 5-9.
  // Entry 0 and the last entry are never charged (a hero's skills start at level 1 and stop at 10).
  static constexpr std::array<std::array<int, 11>, 2 * kHeroes> price = {{
      {0, 3700, 4500, 6050, 8250, 8, 15, 22, 30, 42, 55},
      {0, 3700, 4500, 6050, 8250, 8, 15, 22, 30, 42, 55},
      {0, 7000, 8400, 11000, 15000, 12, 20, 32, 45, 60, 0},
      {0, 7000, 8400, 11000, 15000, 12, 20, 32, 45, 60, 0},
      {0, 12000, 14000, 19500, 27500, 15, 25, 39, 54, 72, 0},
      {0, 12000, 14000, 19500, 27500, 15, 25, 39, 54, 72, 0},
      {0, 15000, 18000, 25000, 37500, 18, 30, 45, 62, 80, 0},
      {0, 15000, 18000, 25000, 37500, 18, 30, 45, 62, 80, 0},
  }};

  // The level of skill k read for showing and selling: 1 to 10, whatever a stored profile holds.
  static int Level(int k);
  // The cooldown of hero h's skill s at level L, in seconds.
  static int Value(int h, int s, int L);
  static bool PaidInDiamonds(int L) { return L > 4; }

  // The skill effect the preview shows at an event of `animation`, by hero, and where (world units from the
  // preview); "" when that animation has none.
  struct Effect {
    std::string asset;
    eng::Vec2 offset;
  };
  static Effect EffectOf(const std::string& animation, int hero);

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> allHero;  // hero buttons by hero id, shown for unlocked heroes
  std::vector<eng::Ref<eng::GameObject>> allbtn;   // the same buttons, as parents of SelectHero
  eng::Ref<eng::GameObject> SelectHero;
  std::array<eng::Ref<eng::Image>, 2> ImgSkill;
  eng::Ref<eng::GameObject> selectSkill;
  eng::Ref<eng::Text> textNameHero, textLevel, textInfoCurrent;
  eng::Ref<eng::Image> clipStat;
  eng::Ref<eng::GameObject> btnUpgrade;
  eng::Ref<eng::Text> textUpgrade, textPrice;
  eng::Ref<eng::Image> ImgPrice;
  std::array<eng::SpriteRef, 2> spritePrice;  // 0 gold, 1 diamonds
  eng::Ref<eng::GameObject> btnClose;
  eng::Ref<eng::Text> textCoin, textGem;
  eng::Ref<eng::SkeletonAnim> skeletonHero;
  eng::Ref<UpgradeSuccess> _upgradeSuccess;  // the unlock / level-up feedback
  std::string SDA;              // skeleton data now loaded in the preview
  float effectUnit = 40;        // canvas units per world unit of an effect's offset
  // ---- given by the hub ----
  eng::Ref<MainController> _main;
  eng::Ref<eng::GameObject> pointParent;
  // ---- state ----
  int idHr = 0;          // hero on show
  int idSkill = 0;       // 0 or 1
  bool isSKill = false;  // a skill animation is playing
  eng::Ref<eng::GameObject> tu;

  void InitParam(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  // ---- button handlers ----
  void OnclickAllHeroes(int idHero);
  void OnclickSkill1();
  void OnclickSKill2();
  void OnclickUgrade();
  void OnclickClose();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();

  void SetInfoPlayer();

  // ---- tutorial ----
  void ProgressTutorial();
  void ShowTutorial(eng::GameObject& button);
  void AfterTutorialUpgrade() override;
  void OnclickCloseTut() override;

  bool IsClosing() const { return gate_.IsClosing(); }

  void OnStart() override;
  void Update() override;

 private:
  void ShowHero(int idHero);
  void PlaySkill(int skill);
  void OnPreviewEvent(const std::string& animation);
  void OnPreviewComplete();
  void SlideOut();
  void Feedback();

  UpgradeGate gate_;
  ScreenPointer pointer_;
  bool closeTut_ = false;
};
