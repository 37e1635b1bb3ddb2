#pragma once
// The stage window of the map: the chosen stage's number, its gold and piece reward, a preview of the hero
// going into battle with arrows through the unlocked heroes (the choice is the profile's at once), and the
// battle button that goes through the loading scene to the battle.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class SkeletonAnim;
class Text;
}

class WindowStage : public eng::Component {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  eng::Ref<eng::SkeletonAnim> skeletonHero;
  eng::Ref<eng::Text> textStage, TextNumberCoin, TextNumberBonus;
  eng::Ref<eng::GameObject> BonusStage;  // the piece-reward block
  eng::Ref<eng::Image> ImageBonus;
  eng::Ref<eng::GameObject> btnBackHero, btnNextHero, btnBattle;
  eng::Ref<eng::GameObject> tu;
  // ---- given by the map ----
  eng::Ref<eng::GameObject> pointMid;

  int crrStage = 0;
  int idHr = 0;
  std::vector<int> listHeroUnlock;
  int countHeroUnlock = 0;

  // Icon of a piece id: weapon pieces 0-9, hero pieces 10-13, pet pieces 14 on; "" for -1.
  static std::string PieceIcon(int pieceId);

  void OnclickBattle();
  void OnclickBack();
  void OnclickBackHero();
  void OnclickNextHero();
  void SetBonus();

  void ProgressTutorial();
  void ShowTutorial(eng::GameObject& button);
  void TutorialBattle();

  void OnStart() override;

 private:
  void ShowHero();
  void checkHeroArrows();
  void StepHero(int delta);
  bool closing_ = false;
};
