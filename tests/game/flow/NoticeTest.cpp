/*
 * Checks the short messages shown over the game: their text, slide and fade, lifetime, and
 * behaviour without a parent. Notices are created under a shared parent object, and Latest() finds
 * the newest one there. Text and motion need at least one stepped frame, and because lifetimes run
 * on game time, a stopped clock keeps notices on screen. References are used instead of raw
 * pointers where a test waits for an object to disappear.
 */
#include "game/core/Notification.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BonusToast.h"
#include "tests/game/flow/GameFixture.h"

namespace {

class NoticeTest : public GameFixture {
 protected:
  // Built in the initializer list, after the base fixture has been constructed. The object has no
  // parent and serves as the parent for the notices.
  NoticeTest() : screen_(eng::GameObject::CreateUi("pointMid", nullptr)) {}
  // Returns the last live child that has a Notification, so it relies on new notices being added
  // at the end. It gives null when there is none.
  Notification* Latest() {
    Notification* last = nullptr;
    for (eng::GameObject* child : screen_->Children())
      if (auto* n = child->GetComponent<Notification>(); n && !child->IsDestroyed()) last = n;
    return last;
  }
  eng::Ref<eng::GameObject> screen_;
};

TEST_F(NoticeTest, AFixedMessageShowsItsTermInTheCurrentLanguage) {
  eng::Localization::Global().SetLanguage("Vietnamese");
  GameManager::ShowNotification(4, screen_);
  Notification* n = Latest();
  ASSERT_NE(n, nullptr);
  // The position is already right before any frame, whereas the text is read only after one step.
  EXPECT_EQ(n->gameObject().rect.anchoredPosition, (eng::Vec2{0, 150}));
  engine_.StepFrames(1);
  EXPECT_EQ(n->textNotifice->GetText(),
            eng::Localization::Global().Get("Notification/Notifice_NoEnougnPieceToUnlock"));
  // Compared with the literal as well, because a missing term would give the same result on both
  // sides of the check above.
  EXPECT_EQ(n->textNotifice->GetText(), "Không đủ mảnh để mở khóa!");
}

TEST_F(NoticeTest, AGivenMessageIsShownAsItIs) {
  GameManager::ShowNotificationAds(screen_, "Gold +1000");
  engine_.StepFrames(1);
  EXPECT_EQ(Latest()->textNotifice->GetText(), "Gold +1000");
  // -1 marks a message given as text rather than picked by number.
  EXPECT_EQ(Latest()->typeNotifice, -1);
}

TEST_F(NoticeTest, AnEmptyMessageStaysTheUsualTime) {
  GameManager::ShowNotificationAds(screen_, "");
  eng::Ref<eng::GameObject> notice(&Latest()->gameObject());
  // Together the two waits bracket the lifetime: still there at 1.7 s, gone by 1.95 s.
  engine_.StepSeconds(1.7f);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->GetComponent<Notification>()->textNotifice->GetText(), "");
  engine_.StepSeconds(0.25f);
  EXPECT_FALSE(notice) << "gone after about 1.8 s";
}

TEST_F(NoticeTest, SlidesInThenOutFading) {
  GameManager::ShowNotification(0, screen_);
  Notification* n = Latest();
  engine_.StepFrames(1);
  eng::Ref<eng::GameObject> board = n->Board;
  ASSERT_TRUE(board);
  // The board enters from the left: x is negative at first, 0 once it rests, and positive as it
  // leaves to the right.
  EXPECT_LT(board->rect.anchoredPosition.x, 0);
  engine_.StepSeconds(0.5f);
  EXPECT_NEAR(board->rect.anchoredPosition.x, 0, 1e-3);
  engine_.StepSeconds(1.25f);  // 0.1 s into the slide out
  // The board is destroyed at the end of the slide, so it must be confirmed alive before it is
  // read.
  ASSERT_TRUE(board);
  EXPECT_GT(board->rect.anchoredPosition.x, 40);
  EXPECT_LT(board->GetComponent<eng::Image>()->Alpha(), 1);
}

TEST_F(NoticeTest, SeveralNoticesStackAndAStoppedClockKeepsThem) {
  GameManager::ShowNotification(0, screen_);
  GameManager::ShowNotification(1, screen_);
  eng::Time::SetTimeScale(0);
  // Far longer than the usual 1.8 s, so both notices surviving shows that their timers follow the
  // stopped clock.
  engine_.StepSeconds(5);
  EXPECT_EQ(CountActive(Notification::kTemplate), 2);
  eng::Time::SetTimeScale(1);
  engine_.StepSeconds(2);
  EXPECT_EQ(CountActive(Notification::kTemplate), 0);
}

TEST_F(NoticeTest, NoParentOrNoWindowDoesNothing) {
  GameManager::ShowNotification(1, nullptr);
  GameManager::ShowNotificationAds(nullptr, "x");
  EXPECT_EQ(CountActive(Notification::kTemplate), 0);

  size_t children = screen_->Children().size();
  // Only checked when the window's template is unavailable; the call must then add no child to the
  // screen.
  if (!eng::Assets::HasTemplate("UIMain/systemNotEnough")) {
    GameManager::ShowNotEnough("need_gold", 1, screen_);
    EXPECT_EQ(screen_->Children().size(), children);
  }
  // Nothing is asserted here: the call with a null parent and the frame after it just have to run
  // through.
  GameManager::ShowNotEnough("need_gem", 0, nullptr);
  engine_.StepFrames(1);
}

TEST_F(NoticeTest, GoldToastRisesAndGoes) {
  eng::GameObject* toast = eng::Assets::Instantiate("UISelectMap/BonusToast", screen_.Get());
  ASSERT_NE(toast, nullptr);
  // A known starting height, so that y above 200 after 0.9 s means a rise of more than 100. The
  // toast must then be gone by 1.1 s.
  toast->rect.anchoredPosition = {0, 100};
  toast->GetComponent<BonusToast>()->SetText(250);
  EXPECT_EQ(toast->GetComponent<BonusToast>()->textCoin->GetText(), "+250");
  eng::Ref<eng::GameObject> ref(toast);
  engine_.StepSeconds(0.9f);
  ASSERT_TRUE(ref);
  EXPECT_GT(ref->rect.anchoredPosition.y, 200);
  engine_.StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

}  // namespace
