#pragma once
// The collect dialog of the calendar: the box's picture and number, a plain collect, a doubled collect
// (for a video) and close. It reports the choice once to the calendar and closes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class DailyRewardConfirm : public eng::Component {
 public:
  // ---- set with the template ----
  eng::Ref<eng::Image> m_RewardIcon;
  eng::Ref<eng::Text> m_RewardNum;
  eng::Ref<eng::GameObject> m_DailyReward;  // part of the template's look; not read

  std::function<void(bool doubled)> m_OnCollect;

  // Shows the picture (none: the icon stays empty) and the number, and keeps the callback.
  void SetData(eng::SpriteRef sprite, int number, std::function<void(bool doubled)> onCollect);
  void OnClickCollect();
  void OnClickCollectX2();
  void OnclickClose();

 private:
  void Report(bool doubled);
  bool closed_ = false;
};
