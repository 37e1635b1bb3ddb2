/*
 * Keeps the callback from SetData, runs it with the plain or doubled choice, then destroys the
 * dialog. Closing directly drops the choice without reporting it.
 */
#include "game/meta/QuestRewardConfirm.h"

#include "engine/core/Engine.h"
#include "game/core/AudioController.h"
#include "game/meta/MetaUi.h"

eng::GameObject* QuestRewardConfirm::SetData(const std::string& itemReward, std::function<void(bool)> onCollect) {
  // Stored before the early return, so the collect buttons still report when there is no picture
  // to show.
  m_OnCollect = std::move(onCollect);
  eng::GameObject* root = m_RewardRoot.Get();
  if (!root || itemReward.empty()) return nullptr;
  eng::GameObject* picture = eng::Assets::Instantiate(itemReward, root);
  if (picture) MetaUi::Place(*picture, root);
  return picture;
}

void QuestRewardConfirm::OnClickCollect() { Report(false); }
void QuestRewardConfirm::OnClickCollectX2() { Report(true); }

void QuestRewardConfirm::Report(bool doubled) {
  if (closed_) return;
  // Emptied before the call, so a callback that leads back into Report finds nothing to run again.
  auto collect = std::move(m_OnCollect);  // the dialog answers once
  m_OnCollect = nullptr;
  if (collect) collect(doubled);
  OnclickClose();
}

void QuestRewardConfirm::OnclickClose() {
  AudioController::ButtonClick();
  if (closed_) return;
  closed_ = true;
  eng::Destroy(gameObject());
}
