#pragma once
// The star-reward dialog of the map: the amount, a plain collect and a doubled collect (for a video). It
// reports the choice to whoever opened it and closes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}

class StarRewardConfirm : public eng::Component {
 public:
  // ---- set with the template ----
  eng::Ref<eng::Text> m_RewardNum;
  eng::Ref<eng::Image> m_RewardIcon;  // a scene picture; left as it is

  std::function<void(bool doubled)> m_OnCollect;

  void SetData(int number, std::function<void(bool doubled)> onCollect);
  void OnClickCollect();
  void OnClickCollectX2();
  void OnclickClose();

 private:
  void Report(bool doubled);
  bool closed_ = false;
};
