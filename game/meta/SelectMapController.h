#pragma once
// The stage map ("SelectMap"): seven chapter pages of fifteen stage buttons, paged with two arrows up to the
// chapter of the furthest open stage; the star total out of 315 and a ladder of nine star rewards paid in gold
// (doubled by a video); the stage window that starts the chosen battle.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/TutorialScreens.h"
#include "game/core/GameManager.h"

namespace eng {
class Image;
class Text;
}

class SelectMapController : public eng::Component, public TutorialMapScreen {
 public:
  static constexpr int kPages = 7;
  static constexpr int kStagesPerPage = 15;
  static constexpr int kStages = kPages * kStagesPerPage;
  static constexpr int kMaxStars = 3 * kStages;
  static constexpr float kPageOffset = 1500;  // anchored x of the pages left and right of the one on show
  static constexpr float kPageSeconds = 0.5f;
  static constexpr const char* kWindowStage = "UISelectMap/windowStage";
  static constexpr const char* kStarReward = "UISelectMap/StarRewardConfirm";
  static constexpr const char* kShop = "UIMain/systemShop";

  // The star-reward ladder: stars needed and gold paid by the (r + 1)-th reward (balance data, in GameManager).
  static constexpr const std::array<int, 9>& starsMaxBonus = GameManager::starsMaxBonus;
  static constexpr const std::array<int, 9>& bonusCoin = GameManager::bonusCoin;

  int idMap = 0;     // page on show
  int crridMap = 0;  // page of the furthest open stage
  int countStars = 0;

  // ---- set with the scene ----
  std::vector<eng::Ref<eng::GameObject>> Map;  // chapter pages, index = chapter
  eng::Ref<eng::Image> bgMap;
  eng::Ref<eng::GameObject> btnBackMap, btnNextMap, btnReceive;
  eng::Ref<eng::Text> textStars, textReward, textCoin, textGem;
  eng::Ref<eng::GameObject> pointMid;  // parent of windows and toasts
  eng::Ref<eng::GameObject> btnStage1, btnStage2;
  eng::Ref<eng::GameObject> tu;
  std::string Eff = "UISelectMap/EffStage";         // marker template of the furthest open stage
  std::string bonusToast = "UISelectMap/BonusToast";  // gold toast template
  eng::SpriteRef spriteLock, spriteLight, spriteBoss, spriteBonus, spriteBonusGray, starGray, starLight;

  // The page a profile opens on: key_stage / 15, the last page from stage index 90 on.
  static int PageOf(int keyStage);
  static std::string Background(int page);

  void OnclickBack();
  void OnclickBackMap();
  void OnclickNextMap();
  void OnclickReceiveBonus();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();
  // Chooses the stage and opens its window (no sound; the tutorial calls it too).
  void OnclickStage(int idStage);
  void ShowInfoStage();
  void SetChild(eng::GameObject& child);
  void ShowShop(int idShop);
  void InstanceBonusToast(int coin);
  bool checkStar(int maxstar) const { return countStars >= maxstar; }
  void SetBonusStars();
  void SettextRewardStars();
  void checkBtnNextBack();

  void ShowTutorial(eng::GameObject& button);
  void TutorialStage1();
  void TutorialStage2();
  std::vector<eng::Ref<eng::GameObject>> TutorialStageButtons() const override;

  void OnStart() override;
  void Update() override;

 private:
  void SlidePages(int from, int to, float fromX);
  void LoadBackground();
  // What the star-reward dialog reports; `tier` is the reward it was opened for.
  void OnCollectStars(bool doubled, int tier);
  void PayStars(int tier, int coin);
};
