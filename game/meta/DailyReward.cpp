/*
 * Runs the daily reward calendar: it draws each box from DailyRewardBook, marks the next one and
 * offers it for collection. Collecting opens a confirm dialog whose answer arrives later through a
 * callback, either paying the plain reward or first showing a video for the double one. The book
 * holds the state, and Refresh redraws everything from it after a payment. The callbacks hold
 * Refs, because the calendar may be closed before they run.
 */
#include "game/meta/DailyReward.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/core/Placement.h"
#include "game/meta/DailyRewardBook.h"
#include "game/meta/DailyRewardConfirm.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"

namespace {
using Book = DailyRewardBook;

constexpr eng::Vec2 kSelectedAt{0, 3};

// Gives null for an index outside the list as well as for an empty reference, so callers need one
// check.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

// The whole caption as an integer ("+4000" -> 4000); 0 when it is not one.
int ParseNumber(const std::string& text) {
  // A blank caption returns here, so the search for the last character below always finds one.
  size_t from = text.find_first_not_of(' ');
  if (from == std::string::npos) return 0;
  // std::from_chars does not accept a leading plus sign, so it is stepped over.
  if (text[from] == '+') ++from;
  size_t to = text.find_last_not_of(' ') + 1;
  int value = 0;
  auto [end, error] = std::from_chars(text.data() + from, text.data() + to, value);
  // Requires the number to reach the end of the caption: "4000 x" gives 0, and so does a number
  // too large for int.
  return error == std::errc() && end == text.data() + to ? value : 0;
}

// Collects `day` and redraws the calendar if it is still open; true when the box was paid now.
bool CollectAndShow(int day, int multiplier, const eng::Ref<DailyReward>& calendar) {
  // The book decides whether the box is paid, so the payment goes through even when the calendar
  // is gone; only the redraw needs it.
  if (!Book::Collect(day, multiplier)) return false;
  if (DailyReward* c = calendar.Get()) c->Refresh();
  return true;
}
}  // namespace

void DailyReward::OpenFrom(const HubScreenParams& params) { _main = params.main; }

void DailyReward::OnStart() {
  // Repairs the records before Refresh reads them.
  Book::Repair();
  if (eng::GameObject* panel = board.Get()) {
    panel->transform.SetLocalScale(kSmallScale);
    eng::Tweens::Scale(*panel, 1.f, kOpenSeconds).SetEase(eng::Ease::Linear);
  }
  Refresh();
  const std::string day = eng::Localization::Global().Get(kDayTerm);
  for (size_t i = 0; i < textDay.size(); ++i) MetaUi::SetText(textDay[i], day + " " + std::to_string(i + 1));
}

void DailyReward::Refresh() {
  for (int i = 0; i < Book::kDays; ++i) {
    int state = Book::State(i);
    if (eng::GameObject* mark = At(Locked, i)) mark->SetActive(state == Book::kLocked);
    // Any state other than locked or waiting shows the tick.
    if (eng::GameObject* mark = At(Ticked, i)) mark->SetActive(state != Book::kLocked && state != Book::kWaiting);
  }
  idCollect = Book::NextBox();
  eng::GameObject* frame = Selected.Get();
  eng::GameObject* box = At(boxBonus, idCollect);
  // An index past the last day, or a box the scene lacks, leaves nothing to collect, so both frame
  // and button are hidden.
  if (idCollect >= Book::kDays || !box) {
    if (frame) frame->SetActive(false);
    MetaUi::SetActive(btnCollect, false);
    return;
  }
  if (frame) {
    // One frame serves all boxes and is moved to the current one; its position and scale are reset
    // after the move because they are relative to the parent.
    frame->SetParent(box, false);
    frame->SetAsLastSibling();  // over the box's picture and marks
    frame->transform.SetLocalPosition({});
    frame->transform.SetLocalScale(1);
    frame->rect.anchoredPosition = kSelectedAt;
    frame->SetActive(true);
  }
  // Only a waiting next box can be collected, whatever later boxes say.
  MetaUi::SetActive(btnCollect, Book::State(idCollect) == Book::kWaiting);
}

eng::Ref<eng::GameObject> DailyReward::ToastParent() {
  if (MainController* main = _main.Get()) return main->pointMid;
  return eng::Ref<eng::GameObject>(gameObject().Parent());
}

void DailyReward::OnclickCollect() {
  AudioController::ButtonClick();
  if (closing_) return;
  // Copied because a later Refresh can move idCollect on while the dialog is open; the answer must
  // still apply to the box that was clicked.
  const int day = idCollect;
  eng::GameObject* box = At(boxBonus, day);
  // Checked again at the click, since the button's visibility dates from the last Refresh.
  if (!box || Book::State(day) != Book::kWaiting) return;

  eng::SpriteRef sprite;
  if (eng::GameObject* image = box->FindChild("Image"))
    if (auto* i = image->GetComponent<eng::Image>()) sprite = i->GetSprite();
  // Read from the box's caption for the dialog. Collect receives only the day and the multiplier,
  // and stays 0 here when there is no caption.
  int number = 0;
  if (eng::GameObject* caption = box->FindChild("TextBonus"))
    if (auto* t = caption->GetComponent<eng::Text>()) number = ParseNumber(t->GetText());

  eng::GameObject* dialog = eng::Assets::Instantiate(kConfirm);
  if (!dialog) return;
  if (MainController* main = _main.Get()) main->SetChild(*dialog);
  else MetaUi::Place(*dialog, gameObject().Parent());
  auto* confirm = dialog->GetComponent<DailyRewardConfirm>();
  if (!confirm) return;

  eng::Ref<DailyReward> self(this);
  // Resolved now, while this object and its parent are at hand; the video's result may come after
  // the calendar has closed.
  eng::Ref<eng::GameObject> toastParent = ToastParent();
  confirm->SetData(sprite, number, [day, self, toastParent](bool doubled) {
    if (!doubled) {
      CollectAndShow(day, 1, self);
      return;
    }
    auto result = [day, self, toastParent](bool watched) {
      if (!watched) {
        GameManager::ShowNotificationAds(toastParent, kAdFailed);
        return;
      }
      // The box may have been collected plainly while the video played: then this video pays nothing.
      if (CollectAndShow(day, 2, self)) GameManager::ShowNotificationAds(toastParent, kGiftReceived);
    };
    // Without an ads controller the offer ends like an unwatched video: the failure message
    // appears and the box stays uncollected.
    if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(Placement::DAILY_REWARD, result);
    else result(false);
  });
}

void DailyReward::OnclickClose() {
  AudioController::ButtonClick();
  if (closing_) return;
  // Set before the closing animation, so that further clicks on collect or close are ignored while
  // it plays.
  closing_ = true;
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return eng::Tweens::Scale(panel, kSmallScale, kCloseSeconds).SetEase(eng::Ease::Linear);
  });
}
