// The upgrade feedback: burst and badges at the component's spot, under the opener's container, their timing
// and their removal.
#include <gtest/gtest.h>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/UpgradeFeedback.h"
#include "game/meta/ItemSuccess.h"
#include "game/meta/UpgradeSuccess.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

class UpgradeFeedbackTest : public MetaFixture {
 protected:
  // The board and the container share the canvas's centre, so a spot given on the board has the
  // same coordinates in the container. `pointParent` is set before the first frame, and that frame
  // lets the components start.
  UpgradeFeedbackTest() {
    eng::GameObject& root = UiKit::CanvasRoot("Canvas");
    eng::GameObject& board = UiKit::Element(root, "board", {}, {800, 600});
    container_ = &UiKit::Element(root, "pointParent", {}, {});
    container_->rect.Stretch();
    feedback_ = &UpgradeFeedback::Add(board, {120, -40});
    feedback_->pointParent = eng::Ref<eng::GameObject>(container_);
    engine_.StepFrames(1);
  }
  static std::vector<ItemSuccess*> Badges() { return eng::FindObjectsOfType<ItemSuccess>(); }
  // Anything live in the container that is not a badge counts as a burst, so nothing else may be
  // put in there.
  size_t Bursts() const {
    size_t n = 0;
    for (eng::GameObject* c : container_->Children())
      if (!c->IsDestroyed() && !c->GetComponent<ItemSuccess>()) ++n;
    return n;
  }
  eng::GameObject* container_ = nullptr;
  UpgradeSuccess* feedback_ = nullptr;
};

TEST_F(UpgradeFeedbackTest, BurstAloneSitsAtTheSpotAndGoesAfterItsLife) {
  feedback_->InstanceEff();
  engine_.StepFrames(1);
  ASSERT_EQ(Bursts(), 1u);
  eng::GameObject* burst = container_->Children().front();
  EXPECT_EQ(burst->rect.anchoredPosition, (eng::Vec2{120, -40}));
  EXPECT_TRUE(Badges().empty());
  // With the frame above, the burst is seen just after 0.6 s and is gone by just after 0.7 s,
  // which brackets its life.
  engine_.StepSeconds(0.6f);
  EXPECT_EQ(Bursts(), 1u);
  engine_.StepSeconds(0.1f);
  EXPECT_EQ(Bursts(), 0u);
}

TEST_F(UpgradeFeedbackTest, ThreeBadgesComeOneByOneInStatOrderAndRiseAway) {
  feedback_->InstanceEffSuccessThree({23, 7, 3});
  engine_.StepFrames(1);
  EXPECT_TRUE(Badges().empty()) << "the first badge waits 0.15 s";
  engine_.StepSeconds(0.16f);
  ASSERT_EQ(Badges().size(), 1u);
  // About 0.46 s in, the last badge has appeared and the first has not yet gone. This is the
  // moment when all three can be seen together.
  engine_.StepSeconds(0.30f);
  std::vector<ItemSuccess*> badges = Badges();
  ASSERT_EQ(badges.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Badges are matched by type because the search promises no order. Type 0 must carry 23, type
    // 1 carries 7 and type 2 carries 3.
    auto it = std::find_if(badges.begin(), badges.end(), [i](ItemSuccess* b) { return b->type == i; });
    ASSERT_NE(it, badges.end());
    EXPECT_EQ((*it)->increase, (std::array<int, 3>{23, 7, 3})[static_cast<size_t>(i)]);
    EXPECT_EQ((*it)->gameObject().Parent(), container_);
  }
  ItemSuccess* first = *std::find_if(badges.begin(), badges.end(), [](ItemSuccess* b) { return b->type == 0; });
  EXPECT_EQ(first->textIncrease->GetText(), "23");
  EXPECT_GT(first->gameObject().rect.anchoredPosition.y, -40.f) << "rising";
  engine_.StepSeconds(0.5f);
  EXPECT_TRUE(Badges().empty());
}

TEST_F(UpgradeFeedbackTest, QuickUpgradesOverlapAndAClosedScreenStopsItsBadges) {
  // A single badge has no starting delay, unlike the three: one frame later both calls have left a
  // burst and a badge.
  feedback_->InstanceEffSuccessOne(1, 81);
  feedback_->InstanceEffSuccessOne(1, 81);
  engine_.StepFrames(1);
  EXPECT_EQ(Bursts(), 2u);
  EXPECT_EQ(Badges().size(), 2u);
  EXPECT_EQ(Badges().front()->type, 1);

  // This clears the earlier badges, so the final check is about the three requested next.
  engine_.StepSeconds(1);
  feedback_->InstanceEffSuccessThree({1, 2, 3});
  // Only the feedback object is destroyed. The container lives on and could still take badges, so
  // their absence shows that the pending ones were dropped. The 0.6 s that follows is longer than
  // all three need to appear.
  eng::Destroy(feedback_->gameObject());  // the screen closes before the badges are due
  engine_.StepSeconds(0.6f);
  EXPECT_TRUE(Badges().empty());
}

}  // namespace
