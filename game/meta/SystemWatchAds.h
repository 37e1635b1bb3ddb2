#pragma once
// The free gift of the hub: 2000 gold or 10 diamonds (as the hub chose in BonusGift) for a video, offered a
// second time after the first. The dismiss button appears only after a short random delay on the real
// clock, so the offer is seen before it can be waved away.
//
// Each of the two gifts is paid once, by the result of its own video; a result that arrives after the
// window closed still pays what that video earned.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Text;
}
class MainController;

class SystemWatchAds : public eng::Component, public HubScreen {
 public:
  static constexpr int kGold = 2000, kGem = 10;
  static constexpr float kDismissMin = 0.5f, kDismissMax = 1.f;  // seconds of real time

  // ---- set with the template ----
  std::vector<eng::Ref<eng::GameObject>> bonus;  // one gift picture per BonusGift value
  eng::Ref<eng::Text> txtDesc;                   // may be absent
  eng::Ref<eng::GameObject> btnOk, btnOk_X2, btnNoThanks;
  eng::Ref<eng::GameObject> board;  // the panel, scaled in
  // ---- given by the hub ----
  eng::Ref<eng::GameObject> pointParent;
  eng::Ref<MainController> _main;

  void OpenFrom(const HubScreenParams& params) override;

  void OnclickWatch();
  void OnclickWatchX2();
  void OnclickCancel();

  void OnStart() override;

 private:
  // Which gifts have been paid; shared with the video callbacks, which may outlive the window.
  struct Paid {
    bool first = false, second = false;
  };
  static void Grant(const eng::Ref<eng::GameObject>& toastParent);
  void ShowSecondOffer();
  void StartDismissDelay();
  eng::Routine ShowDismissAfter(float seconds);
  eng::Ref<eng::GameObject> ToastParent() const;

  std::shared_ptr<Paid> paid_ = std::make_shared<Paid>();
  eng::RoutineId dismissRoutine_ = 0;
};
