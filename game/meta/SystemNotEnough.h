#pragma once
// The not-enough window: opened by GameManager::ShowNotEnough wherever a purchase in the home scene lacks gold
// or diamonds. It says which is missing, offers a video for a little of it (1000 gold or 10 diamonds) and
// leads to the matching shop tab through the hub (the shop button does nothing outside the home scene).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/NotEnoughWindow.h"

namespace eng {
class Text;
}
class MainController;

class SystemNotEnough : public eng::Component, public NotEnoughWindow {
 public:
  static constexpr int kVideoGem = 10;
  static constexpr int kVideoCoin = 1000;

  // ---- set with the template ----
  eng::Ref<eng::Text> txtMessage;
  eng::Ref<eng::GameObject> btnGoldAds, btnGemAds;

  int m_Type = 0;  // 1 gold missing, 0 diamonds missing
  std::string m_PlacementId;
  eng::Ref<MainController> m_MainController;  // found at set-up; empty outside the home scene

  void SetData(int type, const std::string& placementId) override;

  void OnClickClose();
  void OnClickShop();
  void OnClickGoldAds();
  void OnClickGemAds();

 private:
  void WatchFor(bool gold);
  // The parent the window lies under: its toasts then draw above it (under the hub's pointMid a failure, which
  // leaves the window open, would lie beneath it and the screen that opened it).
  eng::Ref<eng::GameObject> ToastParent() const;
};
