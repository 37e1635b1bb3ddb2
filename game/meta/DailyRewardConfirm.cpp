/*
 * SetData fills the dialog and stores the callback; both collect buttons go through Report, which
 * calls it and then closes. Closing without a choice never calls it, so the box stays uncollected.
 */
#include "game/meta/DailyRewardConfirm.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"

void DailyRewardConfirm::SetData(eng::SpriteRef sprite, int number, std::function<void(bool)> onCollect) {
  m_OnCollect = std::move(onCollect);
  if (eng::Image* icon = m_RewardIcon.Get()) {
    icon->SetSprite(std::move(sprite));
    icon->gameObject().SetActive(icon->GetSprite() != nullptr);
  }
  if (eng::Text* num = m_RewardNum.Get()) num->SetText("+" + std::to_string(number));
}

void DailyRewardConfirm::OnClickCollect() { Report(false); }
void DailyRewardConfirm::OnClickCollectX2() { Report(true); }

void DailyRewardConfirm::Report(bool doubled) {
  if (closed_) return;
  // The callback is taken out before the call, so a tap arriving while it runs finds nothing to
  // call again.
  auto collect = std::move(m_OnCollect);  // the dialog answers once
  m_OnCollect = nullptr;
  if (collect) collect(doubled);
  OnclickClose();
}

void DailyRewardConfirm::OnclickClose() {
  if (closed_) return;
  AudioController::ButtonClick();
  closed_ = true;
  eng::Destroy(gameObject());
}
