// The hub's hero carousel, driven by real swipes through the input service.
#include <gtest/gtest.h>

#include "game/meta/DragHeroMain.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

class DragHeroMainTest : public MetaFixture {
 protected:
  void SetUp() override {
    G::idHero = 2;
    G::Tutorial = 20;  // no tutorial pointer holding the screen's touches
    G::countDailyReward = 1;  // nor the day's calendar opening over the carousel
    Enter("Main");
    drag_ = Find<DragHeroMain>();
    ASSERT_NE(drag_, nullptr);
    auto r = eng::UiSystem::ScreenRect(drag_->gameObject());
    ASSERT_TRUE(r);
    centre_ = r->Center();
  }
  void SwipeOver(eng::Vec2 by) { Swipe(centre_ - by * 0.5f, centre_ + by * 0.5f); }
  // Every portrait stands in the slot of its place in the turn order, the front one drawn last.
  void ExpectSettled() {
    for (int h = 0; h < DragHeroMain::kHeroes; ++h) {
      eng::GameObject& p = *drag_->allHero[static_cast<size_t>(h)];
      size_t slot = static_cast<size_t>((h - drag_->idHero + 4) % 4);
      EXPECT_EQ(p.rect.anchoredPosition.x, drag_->posHero[slot].x) << "hero " << h;
      EXPECT_EQ(p.rect.anchoredPosition.y, drag_->posHero[slot].y) << "hero " << h;
      EXPECT_FLOAT_EQ(p.transform.LocalScale().x, drag_->scaleHero[slot]) << "hero " << h;
    }
    eng::GameObject& front = *drag_->allHero[static_cast<size_t>(drag_->idHero)];
    EXPECT_EQ(front.SiblingIndex(), static_cast<int>(front.Parent()->Children().size()) - 1);
  }
  DragHeroMain* drag_ = nullptr;
  eng::Vec2 centre_;
};

TEST_F(DragHeroMainTest, StartsWithTheSelectedHeroInFront) {
  EXPECT_EQ(drag_->idHero, 2);
  ExpectSettled();
}

TEST_F(DragHeroMainTest, SwipesTurnTheCarouselAndFourLeftsComeBack) {
  SwipeOver({-240, 0});
  EXPECT_EQ(drag_->idHero, 3);
  EXPECT_FALSE(drag_->Eff->ActiveSelf()) << "the effect hides while turning";
  engine_.StepSeconds(0.6f);
  EXPECT_TRUE(drag_->Eff->ActiveSelf());
  ExpectSettled();

  for (int i = 0; i < 3; ++i) {
    SwipeOver({-240, 0});
    engine_.StepSeconds(0.6f);
  }
  EXPECT_EQ(drag_->idHero, 2);
  ExpectSettled();

  for (int expected : {1, 0, 3}) {
    SwipeOver({240, 0});
    EXPECT_EQ(drag_->idHero, expected);
  }
  engine_.StepSeconds(0.6f);
  ExpectSettled();
  EXPECT_EQ(G::idHero, 2) << "the carousel only shows the heroes";
}

TEST_F(DragHeroMainTest, SwipesEndingOutsideOrVerticalDoNothing) {
  Swipe(centre_, {centre_.x - 340, 150});  // leftwards, but it ends below the carousel
  SwipeOver({0, 200});
  SwipeOver({0, -200});
  EXPECT_EQ(drag_->idHero, 2);
  EXPECT_TRUE(drag_->Eff->ActiveSelf());
}

TEST_F(DragHeroMainTest, ADisabledCarouselHearsNoSwipes) {
  drag_->SetEnabled(false);
  SwipeOver({-240, 0});
  EXPECT_EQ(drag_->idHero, 2);
  drag_->SetEnabled(true);
  SwipeOver({-240, 0});
  EXPECT_EQ(drag_->idHero, 3);
}

}  // namespace
