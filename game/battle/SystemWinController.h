#pragma once
// The win screen ("UIGamePlay/systemWin"): records the stars, unlocks the next stage, pays the stage's gold,
// diamonds and piece, offers to triple the gold or the diamonds for a rewarded video, and leaves through the
// loading screen to the hub, the same stage or the next one.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/ports/WinScreenPort.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class SystemWinController : public eng::Component, public WinScreenPort {
 public:
  // What a win of stage index `stageIndex` pays, before any video offer.
  struct Reward {
    int gold = 0;
    int gem = 0;
    int piece = -1;  // piece id, -1 none
    bool firstWin = false;
  };
  // First win when BonusStage[stageIndex] is 0; nothing for an index outside 0..104.
  static Reward RewardOf(int stageIndex, bool firstWin);
  // "IconPiece/..." sprite path of a piece id.
  static std::string PieceIcon(int pieceId);

  // The battle driver hands over the stars and its overlay anchor right after creating the screen.
  static void HandOver(eng::GameObject& screen, int stars, eng::GameObject* pointMid);
  void TakeResult(int stars, eng::GameObject* pointMid) override;

  int stars = 0;
  int crrStage = 0;
  int _bnsCoin = 0;
  int _bnsGem = 0;
  eng::Ref<eng::GameObject> pointMid;

  // ---- set with the template ----
  std::array<eng::Ref<eng::GameObject>, 3> StarsAll;
  eng::Ref<eng::GameObject> lightAfter;
  eng::Ref<eng::GameObject> btnHome, btnNext, btnReplay;
  eng::Ref<eng::GameObject> btnWatchGoldX3, btnWatchGemX3;
  eng::Ref<eng::GameObject> BonusStage;
  eng::Ref<eng::Image> ImageBonus;
  eng::Ref<eng::Text> TextNumberBonus;
  eng::Ref<eng::Text> textBonusCoin, textBonusGem, textStage;
  eng::Ref<eng::Image> ImageHero;
  std::vector<eng::SpriteRef> spriteHero;  // by hero id
  eng::Ref<eng::GameObject> tu;            // the tutorial overlay shown by this screen

  // ---- buttons ----
  void OnclickHome();
  void OnclickReplay();
  void OnclickNext();
  void OnclickWatchVideoDoubleBonusGoldX3();
  void OnclickWatchVideoDoubleBonusGemX3();
  // Pays the reward once more and shows the doubled amounts (available to the scene).
  void WatchVideoSuccess();

  void SetBonus();
  void ShowTutorial(eng::GameObject& btn);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  eng::Routine PopStars();
  void Leave(int indexLoading, int nextStage);
  static void Alert(const std::string& message);
  void WatchTripleOffer(const char* placement, eng::Ref<eng::GameObject> SystemWinController::*button,
                        eng::Ref<eng::Text> SystemWinController::*text, int SystemWinController::*bonus,
                        int& total);
  static void Hide(const eng::Ref<eng::GameObject>& obj);

  bool leaving_ = false;
};
