// The hub at a desktop: Escape closes whatever window lies on top as its close button would, asks whether
// to leave when nothing is open, and answers that question with "stay"; a button whose page this build
// cannot show says so instead of doing nothing.
#include <functional>

#include "game/core/Notification.h"
#include "game/meta/MainController.h"
#include "game/meta/QuitConfirm.h"
#include "platform/NativeAlert.h"
#include "platform/PurchaseService.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

class HubDesktopTest : public MetaFixture {
 protected:
  HubDesktopTest() {
    G::Tutorial = 20;
    G::countDailyReward = 1;  // the calendar does not open by itself over the hub
  }
  void Escape() {
    eng::Input& input = engine_.Service<eng::Input>();
    input.InjectKey("Escape", true);
    engine_.StepFrames(2);
    input.InjectKey("Escape", false);
    engine_.StepSeconds(0.5f);  // the close animations run their course
  }
  bool Tap(const std::string& name) {
    eng::GameObject* o = Obj(name);
    auto r = o ? eng::UiSystem::ScreenRect(*o) : std::nullopt;
    if (!r) return false;
    eng::Input& input = engine_.Service<eng::Input>();
    input.InjectFingerDown(0, r->Center());
    engine_.StepFrames(1);
    input.InjectFingerUp(0, r->Center());
    engine_.StepFrames(2);
    return true;
  }
  static int Live(const char* component) {
    if (std::string(component) == "quit") return static_cast<int>(eng::FindObjectsOfType<QuitConfirm>().size());
    return static_cast<int>(eng::FindObjectsOfType<Notification>().size());
  }
};

TEST_F(HubDesktopTest, EscapeClosesTheTopWindowThenAsksToQuitAndAnswersStay) {
  Enter("Main");
  Find<MainController>()->OnclickSetting();
  engine_.StepSeconds(0.5f);
  ASSERT_NE(Obj("btnSound"), nullptr);

  Escape();  // the window's own close
  EXPECT_EQ(Obj("btnSound"), nullptr);
  EXPECT_EQ(Live("quit"), 0);
  EXPECT_FALSE(eng::Engine::IsQuitting());

  Escape();  // nothing open: the question
  EXPECT_EQ(Live("quit"), 1);
  Escape();  // a second Escape is "stay"
  EXPECT_EQ(Live("quit"), 0);
  EXPECT_FALSE(eng::Engine::IsQuitting());

  Escape();
  ASSERT_TRUE(Tap("btnQuitYes"));
  EXPECT_TRUE(engine_.QuitRequested());
}

TEST_F(HubDesktopTest, EscapeUnderAPlatformSheetAsksNothing) {
  StartServices();
  Enter("Main");
  NativeAlert::Get().Show("Defence Hero", "The purchase has completed successfully.");
  engine_.StepFrames(2);
  Escape();  // the alert has only its OK: the key must not open the question behind it
  EXPECT_EQ(Live("quit"), 0);
  NativeAlert::Get().DismissOldest();
  engine_.StepFrames(2);
  Escape();
  EXPECT_EQ(Live("quit"), 1) << "with the sheet gone the bare hub asks again";
}

TEST_F(HubDesktopTest, EscapeAnswersAPlatformSheetAsItsOwnWayOut) {
  StartServices();
  Enter("Main");
  struct Case {
    const char* sheet;
    std::function<void()> open;
    std::function<bool()> up;
  };
  PurchaseService& store = PurchaseService::Get();
  const Case cases[] = {
      {"alert", [] { NativeAlert::Get().Show("Defence Hero", "The purchase has completed successfully."); },
       [] { return NativeAlert::Get().OpenCount() > 0; }},
      {"store",
       [&store] {
         store.SetScript(StoreScript{});  // the sheet waits for a person
         if (!store.IsInitialized()) store.Init();
         ASSERT_TRUE(store.Purchase("80 Diamonds"));
       },
       [&store] { return store.IsPurchasePending(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    c.open();
    engine_.StepFrames(5);
    ASSERT_TRUE(c.up());
    Escape();  // as a phone's back key: the sheet's OK or Cancel
    EXPECT_FALSE(c.up());
    EXPECT_EQ(Live("quit"), 0);
  }
}

TEST_F(HubDesktopTest, AButtonWithNothingToShowSaysSo) {
  StartServices();
  Enter("Main");
  for (const char* button : {"btnRate", "btnGiftCode"}) {  // headless: no browser opens
    SCOPED_TRACE(button);
    int before = Live("notice");
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Live("notice"), before + 1);
  }
}

}  // namespace
