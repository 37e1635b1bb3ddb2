/*
 * Draws one quest row from its record and carries a claim from the button to the payment. Display
 * chooses between a claimed and an open look. OnclickReceive opens the dialog with a callback that
 * holds the quest's ids and Refs, and the answer arrives in Collect, which is static so that it
 * can still pay after the row is gone. A plain collect claims at once, a doubled one when the
 * video reports back; a successful claim then redraws the row and the red points.
 */
#include "game/meta/QuestController.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/core/Placement.h"
#include "game/meta/MetaUi.h"
#include "game/meta/QuestBook.h"
#include "game/meta/QuestRewardConfirm.h"
#include "game/meta/SystemQuest.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"

namespace {
void ShowLine(const eng::Ref<eng::Text>& text, bool on) {
  if (eng::Text* t = text.Get()) t->gameObject().SetActive(on);
}
}  // namespace

QuestMain* QuestController::Quest() const { return QuestBook::Find(typeQuest, idQuest); }

void QuestController::OnStart() { Display(); }

void QuestController::Display() {
  const QuestMain* q = Quest();
  // Set before the null check, so a row whose record is not found still shows its name while the
  // rest keeps its current look.
  if (eng::Text* name = textNameMission.Get()) name->SetLocalizedTerm(QuestBook::Term(typeQuest, idQuest));
  if (!q) return;
  bool system = typeQuest == QuestBook::kSystem;
  eng::Image* bar = clipProgress.Get();
  // The early return matters: the code below would switch the count, the reward and the icon on
  // again.
  if (QuestBook::IsClaimed(*q)) {
    MetaUi::SetActive(btnReceive, false);
    if (bar) bar->SetFillAmount(1);
    ShowLine(textProgress, false);
    ShowLine(textBonus, false);
    if (eng::Image* icon = ImageBonus.Get()) icon->gameObject().SetActive(false);
    MetaUi::SetActive(Collected, system);
    return;
  }
  int target = QuestBook::Target(typeQuest, idQuest);
  bool claimable = QuestBook::IsClaimable(*q, target);
  MetaUi::SetActive(Collected, false);
  MetaUi::SetActive(btnReceive, claimable);
  // An open quest shows its fraction, so 3 of 10 fills 0.3. The target test avoids a division by
  // zero for an id without a table row, whose bar stays empty.
  if (bar) bar->SetFillAmount(claimable ? 1.f : target > 0 ? static_cast<float>(q->progress) / static_cast<float>(target) : 0.f);
  ShowLine(textProgress, true);
  ShowLine(textBonus, true);
  MetaUi::SetText(textProgress, std::to_string(q->progress) + "/" + std::to_string(target));
  MetaUi::SetText(textBonus, "+" + std::to_string(QuestBook::RewardAmount(typeQuest, idQuest)));
  if (eng::Image* icon = ImageBonus.Get()) {
    int kind = QuestBook::RewardKind(typeQuest, idQuest);
    // A redraw may find the icon hidden, so it is switched on again. A kind without a sprite, such
    // as -1 for an unknown id, leaves the current picture.
    icon->gameObject().SetActive(true);
    if (kind >= 0 && kind < static_cast<int>(SpriteBonus.size()) && SpriteBonus[static_cast<size_t>(kind)]) {
      icon->SetSprite(SpriteBonus[static_cast<size_t>(kind)]);
      icon->SetNativeSize();
    }
  }
}

void QuestController::OnclickReceive() {
  AudioController::ButtonClick();
  SystemQuest* screen = _systemQuest.Get();
  eng::GameObject* dialog = eng::Assets::Instantiate(kConfirm);
  if (!dialog) return;
  // The screen decides where its dialogs go; a row without a screen puts the dialog beside itself,
  // under its own parent.
  if (screen) screen->PlaceDialog(*dialog);
  else MetaUi::Place(*dialog, gameObject().Parent());
  auto* confirm = dialog->GetComponent<QuestRewardConfirm>();
  if (!confirm) return;
  // Copied into locals so the callback does not capture `this`: the row may be destroyed while the
  // dialog is open or a video plays.
  int type = typeQuest, questId = idQuest;
  eng::Ref<QuestController> row(this);
  eng::Ref<SystemQuest> screenRef(screen);
  eng::Ref<eng::GameObject> toastParent = screen ? screen->ToastParent() : eng::Ref<eng::GameObject>();
  eng::GameObject* picture = confirm->SetData(itemReward, [type, questId, row, screenRef, toastParent](bool doubled) {
    Collect(type, questId, doubled, row, screenRef, toastParent);
  });
  if (picture) FillRewardPicture(*picture);
}

void QuestController::FillRewardPicture(eng::GameObject& picture) const {
  int kind = QuestBook::RewardKind(typeQuest, idQuest);
  // The size is left alone here, unlike the row's icon in Display, so the picture keeps the size
  // of its template.
  if (auto* icon = picture.GetComponent<eng::Image>();
      icon && kind >= 0 && kind < static_cast<int>(SpriteBonus.size()) && SpriteBonus[static_cast<size_t>(kind)])
    icon->SetSprite(SpriteBonus[static_cast<size_t>(kind)]);
  if (eng::GameObject* line = picture.FindDeep("textBonus"))
    if (auto* text = line->GetComponent<eng::Text>())
      text->SetText("+" + std::to_string(QuestBook::RewardAmount(typeQuest, idQuest)));
}

void QuestController::Collect(int typeQuest, int idQuest, bool doubled, eng::Ref<QuestController> row,
                              eng::Ref<SystemQuest> screen, eng::Ref<eng::GameObject> toastParent) {
  auto redraw = [row, screen] {
    if (QuestController* r = row.Get()) r->Display();
    if (SystemQuest* s = screen.Get()) s->SetPointRedAgain();
  };
  if (!doubled) {
    // A refused claim has changed nothing, so there is nothing to redraw.
    if (QuestBook::Claim(typeQuest, idQuest, 1)) redraw();
    return;
  }
  auto result = [typeQuest, idQuest, redraw, toastParent](bool watched) {
    if (!watched) {
      GameManager::ShowNotificationAds(toastParent, kAdFailed);
      return;
    }
    // The quest may have been claimed plainly from another dialog while the video played.
    if (!QuestBook::Claim(typeQuest, idQuest, 2)) return;
    redraw();
    // Used for the message alone, since Claim has already paid. A reward of 50 reads as the
    // currency name followed by "+100".
    int amount = QuestBook::RewardAmount(typeQuest, idQuest) * 2;
    std::string currency = eng::Localization::Global().Get(QuestBook::CurrencyTerm(QuestBook::RewardKind(typeQuest, idQuest)));
    GameManager::ShowNotificationAds(toastParent, MetaUi::Format("{0} +{1}", {currency, std::to_string(amount)}));
  };
  // Without an ads service the doubled choice ends like an unwatched video: the failure notice
  // shows, nothing is claimed, and the quest can still be collected.
  if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(Placement::QUEST_REWARD, result);
  else result(false);
}
