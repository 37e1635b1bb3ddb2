#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/ShapeGeometry.h"

using namespace eng;

namespace {
const Rect kSquare{0, 0, 100, 100};

float FilledArea(const Polygon& shape, const Fill& fill) {
  float a = 0;
  for (auto& p : ShapeGeometry::ApplyFill(shape, kSquare, fill)) a += ShapeGeometry::Area(p);
  return a;
}
bool Shows(const Polygon& shape, const Fill& fill, Vec2 p) {
  for (auto& piece : ShapeGeometry::ApplyFill(shape, kSquare, fill))
    if (ShapeGeometry::Contains(piece, p)) return true;
  return false;
}
}  // namespace

TEST(ShapeGeometry, FillShowsTheRightShareOfASquare) {
  const Polygon square = ShapeGeometry::Outline(SpriteShape::Rect, kSquare);
  // Radial shares of a square are exact at multiples of 1/8 (its diagonals and middle lines cut it in eighths).
  const struct { Fill fill; float area; } cases[] = {
      {{FillMethod::Horizontal, 0, true, 0.25f}, 2500},
      {{FillMethod::Horizontal, 1, true, 0.6f}, 6000},
      {{FillMethod::Vertical, 0, true, 0.5f}, 5000},
      {{FillMethod::Radial360, 2, true, 0.125f}, 1250},
      {{FillMethod::Radial360, 2, true, 0.5f}, 5000},
      {{FillMethod::Radial360, 0, false, 0.625f}, 6250},
      {{FillMethod::Radial360, 2, true, 0.875f}, 8750},
      {{FillMethod::Radial360, 2, true, 1.f}, 10000},
      {{FillMethod::None, 0, true, 0.1f}, 10000},  // no fill method: the whole shape
      {{FillMethod::Horizontal, 0, true, 0}, 0},
      {{FillMethod::Horizontal, 0, true, std::numeric_limits<float>::quiet_NaN()}, 0},
      {{FillMethod::Vertical, 0, true, 3}, 10000},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.fill.method) << " origin " << c.fill.origin
                                    << " amount " << c.fill.amount);
    EXPECT_NEAR(FilledArea(square, c.fill), c.area, 0.5f);
  }
}

TEST(ShapeGeometry, FillStartsAtItsOriginAndTurnsTheRightWay) {
  const Polygon square = ShapeGeometry::Outline(SpriteShape::Rect, kSquare);
  Fill left{FillMethod::Horizontal, 0, true, 0.3f}, right{FillMethod::Horizontal, 1, true, 0.3f};
  EXPECT_TRUE(Shows(square, left, {10, 50}));
  EXPECT_FALSE(Shows(square, left, {90, 50}));
  EXPECT_TRUE(Shows(square, right, {90, 50}));
  Fill top{FillMethod::Vertical, 1, true, 0.3f};
  EXPECT_TRUE(Shows(square, top, {50, 90}));
  EXPECT_FALSE(Shows(square, top, {50, 10}));

  // A quarter sweep from the top: clockwise covers the top-right, anticlockwise the top-left.
  Fill cw{FillMethod::Radial360, 2, true, 0.25f}, ccw{FillMethod::Radial360, 2, false, 0.25f};
  EXPECT_TRUE(Shows(square, cw, {75, 75}));
  EXPECT_FALSE(Shows(square, cw, {25, 75}));
  EXPECT_TRUE(Shows(square, ccw, {25, 75}));
  EXPECT_FALSE(Shows(square, ccw, {75, 25}));
  // Past half a turn the sweep comes in two pieces that together cover three quarters.
  Fill most{FillMethod::Radial360, 2, true, 0.75f};
  EXPECT_EQ(ShapeGeometry::ApplyFill(square, kSquare, most).size(), 2u);
  EXPECT_TRUE(Shows(square, most, {25, 25}));
  EXPECT_FALSE(Shows(square, most, {25, 75}));
}

TEST(ShapeGeometry, ShapesFitTheirRectangle) {
  const float full = 100 * 100;
  const float pi = 3.14159265f;
  EXPECT_NEAR(ShapeGeometry::Area(ShapeGeometry::Outline(SpriteShape::Circle, kSquare)), pi * 2500, 0.01f * pi * 2500);
  EXPECT_NEAR(ShapeGeometry::Area(ShapeGeometry::Outline(SpriteShape::Triangle, kSquare)), full / 2, 0.01f);
  EXPECT_NEAR(ShapeGeometry::Area(ShapeGeometry::Outline(SpriteShape::Diamond, kSquare)), full / 2, 0.01f);
  Polygon rounded = ShapeGeometry::Outline(SpriteShape::RoundedRect, kSquare, 20);
  EXPECT_NEAR(ShapeGeometry::Area(rounded), full - (4 - pi) * 400, 10);
  EXPECT_FALSE(ShapeGeometry::Contains(rounded, {2, 2}));  // the corner is cut off
  EXPECT_TRUE(ShapeGeometry::Contains(rounded, {50, 2}));
  // A radius larger than the shape becomes a capsule, not a broken outline.
  Polygon capsule = ShapeGeometry::Outline(SpriteShape::RoundedRect, {0, 0, 100, 20}, 500);
  EXPECT_NEAR(ShapeGeometry::Area(capsule), 80 * 20 + pi * 100, 5);
}
