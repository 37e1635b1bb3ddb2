#include "game/meta/StarRewardConfirm.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/meta/MetaUi.h"

void StarRewardConfirm::SetData(int number, std::function<void(bool)> onCollect) {
  MetaUi::SetText(m_RewardNum, std::to_string(number));
  m_OnCollect = std::move(onCollect);
}

void StarRewardConfirm::OnClickCollect() { Report(false); }
void StarRewardConfirm::OnClickCollectX2() { Report(true); }

void StarRewardConfirm::Report(bool doubled) {
  if (closed_) return;
  // Taken out first: the dialog answers once, even if the callback opens something that presses it again.
  auto collect = std::move(m_OnCollect);
  m_OnCollect = nullptr;
  if (collect) collect(doubled);
  OnclickClose();
}

void StarRewardConfirm::OnclickClose() {
  AudioController::ButtonClick();
  if (closed_) return;
  closed_ = true;
  eng::Destroy(gameObject());
}
