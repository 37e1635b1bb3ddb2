/*
 * Checks how images and labels behave on elements placed under the fixture's root canvas. Image is
 * driven through its fill amount and its native size, with and without a sprite. Text is switched
 * between a literal and a localized term and read back through DisplayedText.
 */
#include <cmath>
#include <limits>

#include "engine/i18n/Localization.h"
#include "engine/render/SpriteRegistry.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

TEST_F(UiTest, FillAmountStaysBetweenZeroAndOne) {
  Image& img = Element("Bar", Root(), {0, 0, 100, 10}).AddComponent<Image>();
  // Infinity ends at 0 like NaN, not at 1 as the large finite 1.7 does.
  const struct { float in, out; } cases[] = {
      {0.3f, 0.3f}, {1.7f, 1}, {-0.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
      {std::numeric_limits<float>::infinity(), 0},
  };
  for (auto c : cases) {
    img.SetFillAmount(c.in);
    EXPECT_FLOAT_EQ(img.FillAmount(), c.out) << "in " << c.in;
  }
}

TEST_F(UiTest, NativeSizeComesFromTheSprite) {
  SpriteRegistry::Register("Test/icon120x80", SpriteRegistry::Shape(SpriteShape::Rect, Color::White(), {120, 80}));
  GameObject& parent = Element("Parent", Root(), {0, 0, 400, 300});
  GameObject& o = Element("Icon", parent, {10, 10, 5, 5});
  Image& img = o.AddComponent<Image>();
  img.SetSprite("Test/icon120x80");
  img.SetNativeSize();
  EXPECT_EQ(o.rect.sizeDelta, (Vec2{120, 80}));

  // Spread anchors: the size still comes out native.
  o.rect.anchorMin = {0, 0};
  // The anchors now span the parent's 400 units, so sizeDelta no longer equals the size; the
  // screen rectangle is checked instead.
  o.rect.anchorMax = {1, 0};
  img.SetNativeSize();
  auto r = UiSystem::ScreenRect(o);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->w, 120);
  EXPECT_FLOAT_EQ(r->h, 80);

  LogCapture log;
  img.SetSprite("Test/no-such-sprite");
  EXPECT_EQ(img.GetSprite(), nullptr);
  EXPECT_TRUE(log.Contains("Test/no-such-sprite"));
  // A failed SetSprite leaves no sprite, and SetNativeSize must then keep the size.
  Vec2 before = o.rect.sizeDelta;
  img.SetNativeSize();
  EXPECT_EQ(o.rect.sizeDelta, before);
  EXPECT_TRUE(log.Contains("without a sprite"));
}

TEST_F(UiTest, TextShowsItsTermInTheCurrentLanguage) {
  Text& t = Element("Label", Root(), {0, 0, 100, 40}).AddComponent<Text>();
  t.SetText("literal");
  EXPECT_EQ(t.DisplayedText(), "literal");
  t.SetLocalizedTerm("UIText/Test_NotInAnyTable");
  // Comparing with Get avoids assuming what an unknown term displays.
  EXPECT_EQ(t.DisplayedText(), Localization::Global().Get("UIText/Test_NotInAnyTable"));
  EXPECT_NE(t.DisplayedText(), "literal");
  t.SetText("Lv.2");  // a literal replaces the term
  EXPECT_EQ(t.DisplayedText(), "Lv.2");
  EXPECT_TRUE(t.LocalizedTerm().empty());
}
