#pragma once
// One row of the quest screen: the quest's text, its progress bar and count, its reward, and the claim button
// that opens the reward dialog (plain or doubled by a video). A claimed system quest shows its "claimed" mark.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/QuestMain.h"

namespace eng {
class Image;
class Text;
}
class SystemQuest;

class QuestController : public eng::Component {
 public:
  static constexpr const char* kConfirm = "UIMain/QuestRewardConfirm";

  int idQuest = 0;
  int typeQuest = 0;  // 0 system, 1 daily
  eng::Ref<SystemQuest> _systemQuest;

  // ---- set with the template ----
  std::string itemReward;  // template of the reward picture in the claim dialog
  eng::Ref<eng::GameObject> btnReceive, Collected;
  eng::Ref<eng::Image> ImageBonus, clipProgress;
  eng::Ref<eng::Text> textNameMission, textBonus, textProgress;
  std::array<eng::SpriteRef, 2> SpriteBonus;  // by reward kind: 0 gold, 1 diamonds

  // The record shown, looked up by id each time (the lists may grow while the screen is open).
  QuestMain* Quest() const;

  void Display();
  // Shows this quest's reward (icon by kind, "+amount") on a copy of the reward picture: an Image on its
  // root and a Text named "textBonus" below it.
  void FillRewardPicture(eng::GameObject& picture) const;
  void OnclickReceive();
  void OnStart() override;

  // What the claim dialog reports for quest (typeQuest, idQuest): pays once, plainly or doubled after a video.
  // The row and the screen are redrawn if they are still there; the payment does not depend on them.
  static void Collect(int typeQuest, int idQuest, bool doubled, eng::Ref<QuestController> row,
                      eng::Ref<SystemQuest> screen, eng::Ref<eng::GameObject> toastParent);
};
