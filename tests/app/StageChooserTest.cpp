// Which stage the bot plays: the furthest open one, until it has lost there a few times in a row; then a few
// won battles on an earlier stage (further back when that one is lost too) before the next try.
#include <gtest/gtest.h>

#include "app/autoplay/StageChooser.h"

namespace {

TEST(StageChooser, GoesForTheFurthestStageAndEarnsGoldBehindItAfterLosses) {
  StageChooser c;
  EXPECT_EQ(c.Next(0), 0);
  EXPECT_EQ(c.Next(9), 9);
  c.Ended(9, 9, false);
  EXPECT_EQ(c.Next(9), 9) << "one loss is bad luck";
  c.Ended(9, 9, false);
  ASSERT_EQ(c.Next(9), 8) << "two in a row: earn on the stage before";
  c.Ended(8, 9, true);
  EXPECT_EQ(c.Next(9), 8);
  c.Ended(8, 9, true);
  EXPECT_EQ(c.Next(9), 9) << "earned enough: try again";
  c.Ended(9, 9, false);
  EXPECT_EQ(c.Next(9), 8) << "still too hard: earn again at once";
  // A win on the furthest stage ends the earning; the next stage starts afresh.
  c.Ended(8, 9, true);
  c.Ended(8, 9, true);
  c.Ended(9, 9, true);
  EXPECT_EQ(c.Next(10), 10);
  c.Ended(10, 10, false);
  EXPECT_EQ(c.Next(10), 10);
  EXPECT_EQ(c.LossesInARow(), 1);
}

TEST(StageChooser, AnEarningStageThatIsLostMovesFurtherBackButNeverBelowTheFirst) {
  StageChooser c;
  c.Ended(2, 2, false);
  c.Ended(2, 2, false);
  ASSERT_EQ(c.Next(2), 1);
  c.Ended(1, 2, false);
  EXPECT_EQ(c.Next(2), 0);
  c.Ended(0, 2, false);
  c.Ended(0, 2, false);
  EXPECT_EQ(c.Next(2), 0);
  // With nothing behind the first stage, there is only the first stage.
  StageChooser first;
  first.Ended(0, 0, false);
  first.Ended(0, 0, false);
  EXPECT_EQ(first.Next(0), 0);
  EXPECT_EQ(first.Next(-4), 0);
}

}  // namespace
