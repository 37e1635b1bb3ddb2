#pragma once
// What the units and overlays of a battle ask of its driver (UIGamePlay): the hero, the booster offer, the
// low-health warning and the parent of notices. They report what happens through BattleFacts and never end
// the battle themselves.
namespace eng {
class GameObject;
}

class BattleDriverPort {
 public:
  virtual ~BattleDriverPort() = default;
  virtual eng::GameObject* HeroObject() const = 0;  // nullptr when the hero is gone
  virtual void ShowUIAdsVideo() = 0;
  virtual void WatchVideoSuccess(int idBonus) = 0;
  virtual void ShowHideWarningRed(bool isShow) = 0;
  virtual eng::GameObject* OverlayParent() const = 0;  // pointMid
};
