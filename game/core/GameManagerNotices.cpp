// The three notice operations of GameManager: the sliding notices and the entry to the not-enough window.
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/NotEnoughWindow.h"
#include "game/core/Notification.h"

namespace {

// Both toast operations open their notice here, so this offset applies to fixed messages and to
// given texts alike.
constexpr eng::Vec2 kNoticeSpot{0, 150};  // above the middle of the screen it is shown on

// The notice template under parent, placed; nullptr (logged) when either is missing.
Notification* OpenNotice(const eng::Ref<eng::GameObject>& parent) {
  eng::GameObject* at = parent.Get();
  if (!at) {
    eng::Log::Warn("ShowNotification: no parent to show the notice under");
    return nullptr;
  }
  // From here on the notice exists under the parent, so the callers only fill it in and never
  // destroy it; Notification removes itself when its slides are over.
  eng::GameObject* notice = eng::Assets::Instantiate(Notification::kTemplate, at);
  if (!notice) return nullptr;
  notice->transform.SetLocalPosition({0, 0});
  notice->transform.SetLocalScale(1);
  notice->rect.anchoredPosition = kNoticeSpot;
  Notification* n = notice->GetComponent<Notification>();
  if (!n) eng::Log::Warn("ShowNotification: the notice template has no Notification");
  return n;
}

}  // namespace

void GameManager::ShowNotification(int type, const eng::Ref<eng::GameObject>& pointParent) {
  // The type is set after the notice is created because Notification reads it in OnStart. It has
  // to be in place by then: a later change would not alter the text shown.
  if (Notification* n = OpenNotice(pointParent)) n->typeNotifice = type;
}

void GameManager::ShowNotificationAds(const eng::Ref<eng::GameObject>& parent, const std::string& message) {
  if (Notification* n = OpenNotice(parent)) {
    // With -1, TermOf gives an empty term and OnStart leaves the text alone. A type from 0 to 4
    // would make it replace the message set here with a fixed one.
    n->typeNotifice = -1;
    if (eng::Text* text = n->textNotifice.Get()) text->SetText(message);
  }
}

void GameManager::ShowNotEnough(const std::string& placementId, int type, const eng::Ref<eng::GameObject>& parent) {
  eng::GameObject* at = parent.Get();
  if (!at) {
    eng::Log::Warn("ShowNotEnough: no parent to show the window under");
    return;
  }
  eng::GameObject* window = eng::Assets::Instantiate("UIMain/systemNotEnough", at);
  if (!window) return;
  window->transform.SetLocalPosition({0, 0});
  window->transform.SetLocalScale(1);
  // The window is found through the NotEnoughWindow interface, so this code needs no knowledge of
  // the concrete component.
  if (NotEnoughWindow* w = window->GetComponent<NotEnoughWindow>()) w->SetData(type, placementId);
  else eng::Log::Warn("ShowNotEnough: the window has no not-enough component (", placementId, ", ", type, ")");
}
