#pragma once
// The quest screen, an overlay of the hub with a tab for each list (0 system, 1 daily). Claimable quests are
// listed first; quest 30 follows them until it is claimed. Each tab carries a red point while one of its
// quests can be claimed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Text;
}
class MainController;

class SystemQuest : public eng::Component, public HubScreen {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;
  static constexpr int kPinnedQuest = 30;  // listed right after the claimable quests until claimed

  int id = 0;  // claimable system rows placed so far
  std::string quest = "UIMain/QuestRow";  // row template

  // ---- set with the template ----
  std::vector<eng::Ref<eng::GameObject>> btnOn, btnOFF;  // tab buttons, selected and unselected looks
  std::vector<eng::Ref<eng::GameObject>> systemAll;      // tab pages
  eng::Ref<eng::GameObject> pointRedQuestSystem, pointRedQuestDaily;
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> content;  // row containers: 0 system, 1 daily
  eng::Ref<eng::Text> textCoin, textGem;
  // ---- given by the hub ----
  eng::Ref<eng::GameObject> pointParent;
  eng::Ref<MainController> _main;

  void InitParam(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  void OnclickBtnAll(int tab);
  void OnclickAddShopGem();
  void OnclickAddShopCoin();
  void OnclickClose();
  void SetPointRedAgain();

  // Where the claim dialog goes (through the hub) and where claim toasts show.
  void PlaceDialog(eng::GameObject& dialog);
  eng::Ref<eng::GameObject> ToastParent() const;

  void OnStart() override;
  void Update() override;

 private:
  void BuildRows();
  eng::GameObject* MakeRow(int typeQuest, int idQuest);
  bool closing_ = false;
};
