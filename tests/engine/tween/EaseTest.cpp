/*
 * Checks the easing curves as plain functions of progress. A table pairs curves with their value
 * at one half, and one loop runs the same end, middle and clamp checks over its rows, so a new row
 * brings a curve under all of them. A second test samples the curve that rises above 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using eng::ApplyEase;
using eng::Ease;

namespace {
struct EaseCase {
  Ease ease;
  float atHalf;
};
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1 - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::OutBack, 1.0876975f},  // already past the end at half time
};
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
  for (const auto& c : kEases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(ApplyEase(c.ease, 0), 0.f);
    EXPECT_EQ(ApplyEase(c.ease, 1), 1.f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    // Out of range and NaN progress clamp instead of extrapolating.
    EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.f);
    EXPECT_EQ(ApplyEase(c.ease, 2.f), 1.f);
    // NaN compares false with everything, so the clamp has to be written to catch it.
    EXPECT_EQ(ApplyEase(c.ease, NAN), 0.f);
  }
}

TEST(Ease, OutBackOvershootsByAboutTenPercentAndComesBack) {
  float peak = 0;
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, ApplyEase(Ease::OutBack, i / 1000.f));
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.99f), 1.f);  // still above when it lands
}
