#pragma once
// The claim dialog of a quest: the reward picture, a plain collect, a doubled collect (for a video) and close.
// It reports the choice to the row that opened it and closes.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class QuestRewardConfirm : public eng::Component {
 public:
  // ---- set with the template ----
  eng::Ref<eng::GameObject> m_RewardRoot;   // where the reward picture goes
  eng::Ref<eng::GameObject> m_DailyReward;  // part of the template's look; not read

  std::function<void(bool doubled)> m_OnCollect;

  // Copies the reward picture template under m_RewardRoot and keeps the callback. Returns the copy (nullptr
  // without one), for the row to show its own reward on it.
  eng::GameObject* SetData(const std::string& itemReward, std::function<void(bool doubled)> onCollect);
  void OnClickCollect();
  void OnClickCollectX2();
  void OnclickClose();

 private:
  void Report(bool doubled);
  bool closed_ = false;
};
