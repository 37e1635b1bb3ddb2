#pragma once
// The hub of a player past the tutorial, with the ad and store stand-ins scripted, for the shop, piece-shop
// and bundle tests.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/core/Notification.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemNotEnough.h"
#include "platform/PurchaseService.h"
#include "tests/game/meta/MetaFixture.h"

class ShopFixture : public MetaFixture {
 protected:
  static StoreScript Store(StoreScript::Answer answer = StoreScript::Answer::Buy) {
    StoreScript s;
    s.answer = answer;
    return s;
  }
  void OpenHub(const StoreScript& store = Store(), const AdScript& ads = {}) {
    G::_saveDay = 40;
    G::Tutorial = 20;
    G::countLevelComplete = 0;
    PurchaseService::Get().SetScript(store);
    StartServices(ads);
    Enter("Main");
    engine_.StepSeconds(0.6f);  // a video becomes available
  }
  MainController& Hub() { return *Find<MainController>(); }
  // Opens an overlay through the hub as its button would, and lets it slide in.
  template <class Screen>
  Screen& Open(void (MainController::*open)()) {
    (Hub().*open)();
    engine_.StepSeconds(0.6f);
    Screen* s = Find<Screen>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (Notification* n : eng::FindObjectsOfType<Notification>())
      if (!n->gameObject().IsDestroyed()) out.push_back(n->textNotifice->GetText());
    return out;
  }
  // The live toast that reads `text`, or nullptr.
  static eng::GameObject* ToastReading(const std::string& text) {
    for (Notification* n : eng::FindObjectsOfType<Notification>())
      if (!n->gameObject().IsDestroyed() && n->textNotifice->GetText() == text) return &n->gameObject();
    return nullptr;
  }
  // Whether `top` draws over `below`: later in their canvas's depth-first order, and not inside it.
  static bool DrawnAbove(const eng::GameObject& top, const eng::GameObject& below) {
    auto path = [](const eng::GameObject* o) {
      std::vector<size_t> at;
      for (; o->Parent(); o = o->Parent()) {
        const std::vector<eng::GameObject*>& siblings = o->Parent()->Children();
        at.insert(at.begin(), static_cast<size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
      }
      return at;
    };
    const std::vector<size_t> t = path(&top), b = path(&below);
    if (t.size() >= b.size() && std::equal(b.begin(), b.end(), t.begin())) return false;
    return t > b;
  }
  static SystemNotEnough* NotEnough() {
    for (SystemNotEnough* w : eng::FindObjectsOfType<SystemNotEnough>())
      if (!w->gameObject().IsDestroyed()) return w;
    return nullptr;
  }
  // What the profile file holds now (a second connection sees only committed saves).
  int SavedInt(const std::string& key) { return eng::SettingsStore(dataDir_).GetInt(key, -12345); }
  std::vector<int> SavedArray(const std::string& key) {
    return eng::SettingsStore(dataDir_).FindIntArray(key).value_or(std::vector<int>{});
  }
};
