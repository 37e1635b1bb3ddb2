#pragma once
// The seven-day login calendar, an overlay of the hub. Each day box shows its gift and a locked or collected
// mark; a frame sits on the box to collect next and the collect button shows while that box is waiting.
// Collecting opens a dialog that offers the gift plainly or doubled for a video.
//
// A dialog's answer and a video's result collect the box the dialog was opened for, through
// DailyRewardBook, so each box pays once whatever happens first, even after the calendar has closed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Text;
}
class MainController;

class DailyReward : public eng::Component, public HubScreen {
 public:
  static constexpr const char* kConfirm = "UIMain/DailyRewardConfirm";
  static constexpr const char* kDayTerm = "UIText/Main_UI_Day";
  static constexpr float kSmallScale = 0.3f;
  static constexpr float kOpenSeconds = 0.5f, kCloseSeconds = 0.25f;

  int idCollect = 0;  // the box to collect next

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  eng::Ref<eng::GameObject> Selected;               // frame over the next box
  std::vector<eng::Ref<eng::GameObject>> boxBonus;  // children "Image" (gift picture) and "TextBonus" (its number)
  eng::Ref<eng::GameObject> btnCollect;
  std::vector<eng::Ref<eng::GameObject>> Ticked, Locked;
  std::vector<eng::Ref<eng::Text>> textDay;
  // ---- given by the hub ----
  eng::Ref<MainController> _main;

  void OpenFrom(const HubScreenParams& params) override;

  void OnclickCollect();
  void OnclickClose();
  // The marks, the frame and the collect button from the profile.
  void Refresh();

  void OnStart() override;

 private:
  eng::Ref<eng::GameObject> ToastParent();
  bool closing_ = false;
};
