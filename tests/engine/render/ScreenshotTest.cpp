/*
 * Builds small scenes of world sprites, UI boxes and text, renders them offscreen and checks
 * chosen pixels of the resulting PNG. The helpers place objects at known spots, and Screen turns a
 * world point into the canvas point to probe, so its numbers must agree with the camera set up in
 * MakeCamera. Take steps the engine before saving, which means a scene must be complete before the
 * call, and later changes need another Take.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {
// Neither black nor one of the test colours: its channels, 16, 32 and 48, differ from black by
// more than Near's tolerance of 6, so bare background can't pass for a black panel.
const Color kBackground = Color::Hex(0x102030);
const Color kRed = Color::Hex(0xff0000), kGreen = Color::Hex(0x00ff00), kBlue = Color::Hex(0x0000ff);

GameObject& ScreenCanvas(int order = 0) {
  GameObject& c = GameObject::Create("Canvas");
  c.SetUi(true);
  c.AddComponent<Canvas>().sortingOrder = order;
  return c;
}

// An image whose rectangle in screen units (lower-left corner, size) is r.
Image& Box(GameObject& parent, Rect r, Color color, const std::string& name = "Box") {
  GameObject& o = GameObject::CreateUi(name, &parent);
  // With anchors and pivot all in the lower-left corner, anchoredPosition is the box's own
  // lower-left corner and sizeDelta its plain size. {100, 100, 200, 100} thus covers x 100 to 300
  // and y 100 to 200.
  o.rect.anchorMin = o.rect.anchorMax = o.rect.pivot = {0, 0};
  o.rect.anchoredPosition = {r.x, r.y};
  o.rect.sizeDelta = {r.w, r.h};
  Image& img = o.AddComponent<Image>();
  img.SetColor(color);
  return img;
}

// The default sprite is white and one world unit square, so the tint is the colour seen and the
// sprite covers 72 x 72 pixels around pos.
SpriteRenderer& WorldSprite(Vec2 pos, Color color, int order = 0, const std::string& sprite = "Test/unit") {
  GameObject& o = GameObject::Create("Sprite");
  o.transform.SetLocalPosition(pos);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.SetSprite(sprite);
  r.SetColor(color);
  r.sortingOrder = order;
  return r;
}

void MakeCamera() {
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  Camera& c = cam.AddComponent<Camera>();
  // The size is half the view's height: 720 / (2 * 5) = 72. Changing it means changing Screen too.
  c.SetOrthographicSize(5);  // 72 screen units per world unit
  c.backgroundColor = kBackground;
}

// World point -> canvas point under the test camera.
Vec2 Screen(Vec2 w) { return {640 + w.x * 72, 360 + w.y * 72}; }

// The constructor fills the registry during static initialisation, before the tests run. It reads
// kRed and kBlue, which must stay above kSprites in this file, since objects of one source file
// are initialised in order.
struct Sprites {
  Sprites() {
    SpriteRegistry::Register("Test/unit", SpriteRegistry::Shape(SpriteShape::Rect, Color::White(), {100, 100}));
    Sprite grad = SpriteRegistry::Shape(SpriteShape::Rect, kRed, {200, 100});
    grad.gradient = SpriteGradient::Horizontal;
    grad.color2 = kBlue;
    SpriteRegistry::Register("Test/redToBlue", grad);
  }
};
const Sprites kSprites;
}  // namespace

TEST_F(RenderTest, AHeadlessScreenshotIsAPngOfTheWindowSize) {
  MakeCamera();
  Shot s = Take();
  ASSERT_TRUE(s.Ok());
  EXPECT_EQ(s.Width(), 1280);
  EXPECT_EQ(s.Height(), 720);
  EXPECT_TRUE(Near(s.At(0, 0), kBackground));
  EXPECT_TRUE(Near(s.At(1279, 719), kBackground));
}

TEST_F(RenderTest, ScreenshotShowsARectangleAndAText) {
  MakeCamera();
  GameObject& canvas = ScreenCanvas();
  Box(canvas, {100, 100, 200, 100}, kRed);
  // Created before the label, so the glyphs are drawn over it.
  Box(canvas, {500, 400, 400, 120}, Color::Black(), "Panel");
  GameObject& label = GameObject::CreateUi("Label", &canvas);
  label.rect.anchorMin = label.rect.anchorMax = label.rect.pivot = {0, 0};
  label.rect.anchoredPosition = {500, 400};
  label.rect.sizeDelta = {400, 120};
  Text& t = label.AddComponent<Text>();
  t.SetText("HELLO");
  t.SetFontSize(80);
  t.SetColor(Color::White());

  Shot s = Take();
  ASSERT_TRUE(s.Ok());
  EXPECT_TRUE(Near(s.AtCanvas(200, 150), kRed));
  EXPECT_TRUE(Near(s.AtCanvas(90, 150), kBackground));
  EXPECT_TRUE(Near(s.AtCanvas(310, 150), kBackground));
  // The text's glyphs are white, centred in the black panel, and stay inside it.
  int white = 0, whiteOutsideMiddle = 0;
  // Every second point is sampled in both directions, 60 x 200 = 12,000 in all. White in the outer
  // 40 units at either end would mean the text is off centre or too wide.
  for (int y = 400; y < 520; y += 2)
    for (int x = 500; x < 900; x += 2) {
      Rgba p = s.AtCanvas(static_cast<float>(x), static_cast<float>(y));
      if (p.r > 200 && p.g > 200 && p.b > 200) {
        ++white;
        if (x < 540 || x > 860) ++whiteOutsideMiddle;
      }
    }
  EXPECT_GT(white, 200);
  EXPECT_EQ(whiteOutsideMiddle, 0);
  EXPECT_TRUE(Near(s.AtCanvas(505, 405), Color::Black()));
}

TEST_F(RenderTest, WorldSpritesAreSeenThroughTheCameraInSortingOrder) {
  MakeCamera();
  WorldSprite({2, 1}, kGreen);
  WorldSprite({-3, -2}, kRed, 2);   // created first but sorted above
  // Blue spans x -3.8 to -2.8 and red -3.5 to -2.5, so they overlap and red's higher order decides
  // the shared part. At -3.75 there is blue alone.
  WorldSprite({-3.3f, -2}, kBlue, 1);
  GameObject& canvas = ScreenCanvas();
  Box(canvas, {0, 0, 100, 100}, Color::White());  // screen canvases draw over the world
  // Its centre falls on canvas point (28, 36), so it covers (20, 20) as well. Order 99 does not
  // lift it above a screen canvas of order 0.
  WorldSprite(Vec2{-8.5f, -4.5f}, kGreen, 99);      // under that box

  Shot s = Take();
  EXPECT_TRUE(Near(s.AtCanvas(Screen({2, 1}).x, Screen({2, 1}).y), kGreen));
  EXPECT_TRUE(Near(s.AtCanvas(Screen({-3, -2}).x, Screen({-3, -2}).y), kRed));
  EXPECT_TRUE(Near(s.AtCanvas(Screen({-3.75f, -2}).x, Screen({-3.75f, -2}).y), kBlue));  // the part not covered
  EXPECT_TRUE(Near(s.AtCanvas(20, 20), Color::White()));

  // Moving the camera moves the view.
  GameObject::Find("Main Camera")->transform.SetLocalPosition({2, 1});
  // The green sprite at (2, 1) is now in the middle of the view. The new name keeps the first
  // picture on disk.
  Shot moved = Take("moved.png");
  EXPECT_TRUE(Near(moved.AtCanvas(640, 360), kGreen));
}

TEST_F(RenderTest, TintAlphaAndMirroring) {
  MakeCamera();
  GameObject& canvas = ScreenCanvas();
  Box(canvas, {0, 0, 200, 200}, Color::Black(), "Back");
  // White at half alpha over the black box gives 0.5 * 255 = 127.5, hence the 128 expected below.
  Box(canvas, {0, 0, 200, 200}, Color{1, 1, 1, 0.5f}, "Half");
  SpriteRenderer& plain = WorldSprite({0, 3}, Color::White(), 0, "Test/redToBlue");
  SpriteRenderer& flipped = WorldSprite({0, 0}, Color::White(), 0, "Test/redToBlue");
  flipped.flipX = true;
  SpriteRenderer& scaled = WorldSprite({0, -3}, Color::White(), 0, "Test/redToBlue");
  // A negative x scale must mirror just as flipX does.
  scaled.transform().SetLocalScale(Vec2{-1, 1});
  SpriteRenderer& tinted = WorldSprite({5, 0}, Color{0, 1, 0, 1});
  SpriteRenderer& turned = WorldSprite({-5, 0}, Color::White(), 0, "Test/redToBlue");
  turned.transform().SetLocalRotation(90);  // anticlockwise: its left (red) end points down

  Shot s = Take();
  Rgba half = s.AtCanvas(100, 100);
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_NEAR(half.g, 128, 3);
  // Sprite 2 x 1 world units: left edge red, right edge blue, unless mirrored.
  auto left = [&](const SpriteRenderer& r) { Vec2 p = Screen(r.transform().Position() + Vec2{-0.9f, 0}); return s.AtCanvas(p.x, p.y); };
  auto right = [&](const SpriteRenderer& r) { Vec2 p = Screen(r.transform().Position() + Vec2{0.9f, 0}); return s.AtCanvas(p.x, p.y); };
  // The probes sit 0.9 units from the middle of a sprite that reaches 1 unit, 5% in from its end.
  // An even blend there still holds about 0.95 * 255 = 242 of the end colour, well over 200.
  EXPECT_GT(left(plain).r, 200);
  EXPECT_GT(right(plain).b, 200);
  EXPECT_GT(left(flipped).b, 200);
  EXPECT_GT(right(flipped).r, 200);
  EXPECT_GT(left(scaled).b, 200);
  Vec2 t = Screen(tinted.transform().Position());
  EXPECT_TRUE(Near(s.AtCanvas(t.x, t.y), kGreen));
  // After the quarter turn the sprite is 1 unit wide and 2 tall, so its ends are probed above and
  // below the centre.
  Vec2 low = Screen({-5, -0.9f}), high = Screen({-5, 0.9f});
  EXPECT_GT(s.AtCanvas(low.x, low.y).r, 200);
  EXPECT_GT(s.AtCanvas(high.x, high.y).b, 200);
}

TEST_F(RenderTest, FilledImagesAndWorldCanvases) {
  MakeCamera();
  GameObject& canvas = ScreenCanvas();
  Image& bar = Box(canvas, {100, 100, 400, 40}, kGreen);
  bar.fillMethod = FillMethod::Horizontal;
  // Half of the 400 units, filled from the left, ends at x = 300: 150 is inside and 450 is past
  // it.
  bar.SetFillAmount(0.5f);
  Image& sweep = Box(canvas, {700, 100, 100, 100}, kRed);
  sweep.fillMethod = FillMethod::Radial360;
  sweep.fillOrigin = 2;  // from the top, clockwise
  // The sweep turns about the box's centre, (750, 150), so the probes 30 units away from it each
  // fall in a different quarter.
  sweep.SetFillAmount(0.25f);

  // A health bar 100 x 10 canvas units at 0.01 world units each, over the world point (3, 2).
  GameObject& hp = GameObject::Create("canvasHp");
  hp.transform.SetLocalPosition({3, 2});
  hp.transform.SetLocalScale(0.01f);
  hp.rect.sizeDelta = {100, 10};
  // In this mode the canvas takes its size and place from its own rect and transform: 100 x 10
  // units at 0.01 make 1 x 0.1 world units, or 72 x 7.2 pixels.
  hp.AddComponent<Canvas>().renderMode = Canvas::Mode::WorldSpace;
  GameObject& fill = GameObject::CreateUi("clipHP", &hp);
  fill.rect.Stretch();
  Image& hpImg = fill.AddComponent<Image>();
  hpImg.SetColor(kBlue);

  Shot s = Take();
  EXPECT_TRUE(Near(s.AtCanvas(150, 120), kGreen));
  EXPECT_TRUE(Near(s.AtCanvas(450, 120), kBackground));
  EXPECT_TRUE(Near(s.AtCanvas(780, 180), kRed));         // top-right quarter
  EXPECT_TRUE(Near(s.AtCanvas(720, 180), kBackground));  // top-left is not swept yet
  EXPECT_TRUE(Near(s.AtCanvas(720, 120), kBackground));
  Vec2 c = Screen({3, 2});
  EXPECT_TRUE(Near(s.AtCanvas(c.x, c.y), kBlue));
  // The bar reaches 3.6 pixels above its centre, so 10 pixels up is clear of it.
  EXPECT_TRUE(Near(s.AtCanvas(c.x, c.y + 10), kBackground));  // the bar is 0.1 units tall
}

TEST_F(RenderTest, BrokenNumbersDrawNothingRatherThanGarbage) {
  MakeCamera();
  const float nan = std::nanf("");
  WorldSprite({nan, 0}, kRed);
  // Drawn at this scale, the sprite would turn the whole view red, which the probe at the centre
  // would catch.
  WorldSprite({0, 0}, kRed).transform().SetLocalScale(1e12f);
  GameObject& canvas = ScreenCanvas();
  Image& img = Box(canvas, {100, 100, nan, 50}, kRed);
  img.fillMethod = FillMethod::Radial360;
  img.SetFillAmount(nan);
  GameObject& label = GameObject::CreateUi("Label", &canvas);
  label.rect.sizeDelta = {nan, 1e30f};
  Text& t = label.AddComponent<Text>();
  // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte character that the string's
  // end cuts short. The space after fe is needed: a hex escape takes in as many hex digits as
  // follow, and the b of "broken" is one.
  t.SetText("\xff\xfe broken \xc3");  // not UTF-8
  t.SetFontSize(1e9f);
  t.layout.bestFit = true;
  Shot s = Take();
  // A readable PNG shows that the frame was finished and saved despite the bad values.
  ASSERT_TRUE(s.Ok());
  EXPECT_TRUE(Near(s.AtCanvas(640, 360), kBackground));
}
