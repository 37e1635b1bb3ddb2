/*
 * Sends finger events to a small UI and checks which element takes them, how a button reacts
 * between down and up, where rectangles land on screen and in what order canvases are listed. The
 * button tests tie each button to a click counter through MakeButton, then act with Tap, Down,
 * Move and Up at screen points, or call Click directly, and compare the counters. A press is
 * remembered from Down to Up, so the order of those calls is part of what is tested.
 */
#include <functional>
#include <string>

#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Button A lies below button B (B is the later sibling); they overlap in x 200..300.
class OverlapWorld : public UiWorld {
 public:
  // A covers x 100 to 300 and y 100 to 200, B covers x 200 to 400 and y 120 to 220. B is made
  // second, which is what puts it on top.
  OverlapWorld()
      : a_(MakeButton("A", Root(), {100, 100, 200, 100}, clicksA_)),
        b_(MakeButton("B", Root(), {200, 120, 200, 100}, clicksB_)) {}
  // Declared above the buttons so that the counters are set to 0 before MakeButton receives them;
  // members are initialised in the order declared.
  int clicksA_ = 0, clicksB_ = 0;
  Button& a_;
  Button& b_;
};

// Gives the single tests the same world that the table test builds for itself in each round.
class OverlapTest : public GameTestBase, public OverlapWorld {};

// change alters the world after both buttons exist and before the one tap; the two numbers are the
// clicks expected from that tap.
struct OverlapCase {
  const char* what;
  std::function<void(OverlapWorld&, Button& a, Button& b)> change;
  Vec2 tap;
  int expectA, expectB;
};

// The first point lies inside both buttons, the second only inside A, whose left part B does not
// reach.
const Vec2 kOverlap{250, 150};
const Vec2 kOnlyA{120, 150};

}  // namespace

TEST(UiHitTest, TheTopmostInteractableElementTakesTheTouch) {
  const OverlapCase cases[] = {
      {"overlap: the later sibling is on top", [](OverlapWorld&, Button&, Button&) {}, kOverlap, 0, 1},
      {"outside the top button", [](OverlapWorld&, Button&, Button&) {}, kOnlyA, 1, 0},
      {"a covering button that is not interactable still covers",
       [](OverlapWorld&, Button&, Button& b) { b.SetInteractable(false); }, kOverlap, 0, 0},
      {"an inactive button is skipped", [](OverlapWorld&, Button&, Button& b) { b.gameObject().SetActive(false); },
       kOverlap, 1, 0},
      {"a non-raycast image is skipped",
       [](OverlapWorld&, Button&, Button& b) { b.GetComponent<Image>()->raycastTarget = false; }, kOverlap, 1, 0},
      {"sibling order decides", [](OverlapWorld&, Button&, Button& b) { b.gameObject().SetAsFirstSibling(); },
       kOverlap, 1, 0},
      {"a canvas with a higher sorting order is on top",
       [](OverlapWorld& t, Button& a, Button&) {
         // A is the lower sibling at first; order 5 on its new canvas lifts it over B, and the
         // click moves to A.
         a.gameObject().SetParent(&t.MakeCanvas("Top", 5), false);
       },
       kOverlap, 1, 0},
      {"a label over the button passes the touch to it",
       [](OverlapWorld&, Button&, Button& b) {
         // The label fills the whole of B, so there is no bare part of the button left for the tap
         // to hit.
         GameObject& label = UiWorld::Element("Label", b.gameObject(), {0, 0, 200, 100});
         label.AddComponent<Text>().SetText("B");
       },
       kOverlap, 0, 1},
      {"a blocking panel on top takes the touch from both",
       [](OverlapWorld& t, Button&, Button&) { UiWorld::Element("Panel", t.Root(), {0, 0, 1280, 720}).AddComponent<Image>(); },
       kOverlap, 0, 0},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so a button hidden or moved in one does not affect the next.
    OverlapWorld t;
    c.change(t, t.a_, t.b_);
    t.Tap(c.tap);
    EXPECT_EQ(t.clicksA_, c.expectA);
    EXPECT_EQ(t.clicksB_, c.expectB);
  }
}

TEST_F(OverlapTest, PickIsTheElementUnderTheFinger) {
  EXPECT_EQ(Ui().Pick(kOverlap), &b_.gameObject());
  EXPECT_EQ(Ui().Pick(kOnlyA), &a_.gameObject());
  EXPECT_EQ(Ui().Pick({1000, 600}), nullptr);
  Down(kOverlap);
  // Stops the test here if the finger is not found, since the next line dereferences it.
  ASSERT_NE(Input().FindFinger(0), nullptr);
  EXPECT_EQ(Input().FindFinger(0)->pickedAtDown.Get(), &b_.gameObject());
}

TEST_F(OverlapTest, AClickIsDownAndUpOnTheSameButton) {
  Down(kOnlyA);
  EXPECT_TRUE(a_.IsPressed());
  EXPECT_EQ(a_.CurrentTint(), a_.pressedTint);
  // The point is inside B and outside A. B gets no click either, because the press did not begin
  // on it.
  Up({350, 200});  // released over B
  EXPECT_EQ(clicksA_, 0);
  EXPECT_EQ(clicksB_, 0);
  EXPECT_FALSE(a_.IsPressed());

  Down(kOnlyA);
  // Leaving the button ends the pressed look but not the press: coming back restores it, and the
  // release then clicks.
  Move({700, 600});  // dragged off: no longer pressed
  EXPECT_FALSE(a_.IsPressed());
  Move(kOnlyA);  // and back
  EXPECT_TRUE(a_.IsPressed());
  Up(kOnlyA);
  EXPECT_EQ(clicksA_, 1);
  EXPECT_EQ(a_.CurrentTint(), Color::White());
}

TEST_F(OverlapTest, AButtonTurnedOffWhileHeldDoesNotClick) {
  Down(kOnlyA);
  // The tint changes within the call, with no frame stepped, and the release finds a button that
  // no longer accepts clicks.
  a_.SetInteractable(false);
  EXPECT_EQ(a_.CurrentTint(), a_.disabledTint);
  Up(kOnlyA);
  EXPECT_EQ(clicksA_, 0);
  // Turned on again so that the second press starts normally and only the deactivation can stop
  // its click.
  a_.SetInteractable(true);
  Down(kOnlyA);
  a_.gameObject().SetActive(false);
  Up(kOnlyA);
  EXPECT_EQ(clicksA_, 0);
}

TEST_F(UiTest, ScaledElementsAreHitWhereTheyAreDrawn) {
  int clicks = 0;
  Button& b = MakeButton("B", Root(), {600, 300, 100, 100}, clicks);
  b.gameObject().rect.pivot = {0.5f, 0.5f};
  // The pivot is now the centre, so the position moves by half the size, from 600, 300 to 650,
  // 350, to keep the button in place.
  b.gameObject().rect.anchoredPosition = {650, 350};  // same place, pivot in the middle
  b.transform().SetLocalScale(2);
  // Doubled about its centre the button spans x 550 to 750 and y 250 to 450, which takes in this
  // point. Doubled about its corner it would start at 600, 300 and miss it.
  Tap({560, 260});  // inside only when scaled about the centre
  EXPECT_EQ(clicks, 1);
  // At scale 0 the button has no area, so even a tap on its centre misses. Its rectangle still
  // exists, with a width of 0.
  b.transform().SetLocalScale(0);
  Tap({650, 350});
  EXPECT_EQ(clicks, 1);
  auto r = UiSystem::ScreenRect(b.gameObject());
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->w, 0);
}

TEST_F(UiTest, ScreenRectFollowsAnchorsOfNestedElements) {
  GameObject& panel = GameObject::CreateUi("Panel", &Root());
  panel.rect.Stretch();
  panel.rect.sizeDelta = {-20, -20};  // 10 units in from every edge
  GameObject& corner = GameObject::CreateUi("Corner", &panel);
  // Pins the corner's far edges to those of the panel. The screen is 1280 by 720, so the panel
  // ends at 1270, 710 and the corner starts at 1270 - 100 = 1170 and 710 - 50 = 660.
  corner.rect.anchorMin = corner.rect.anchorMax = corner.rect.pivot = {1, 1};
  corner.rect.sizeDelta = {100, 50};
  auto r = UiSystem::ScreenRect(corner);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->x, 1170);
  EXPECT_FLOAT_EQ(r->y, 660);
  EXPECT_FLOAT_EQ(r->w, 100);
  EXPECT_FLOAT_EQ(r->h, 50);
  GameObject& loose = GameObject::CreateUi("Loose", nullptr);  // under no canvas
  EXPECT_FALSE(UiSystem::ScreenRect(loose));
}

TEST_F(UiTest, ListenersAddedAtRunTimeComeAndGoWithoutTheBoundHandler) {
  int bound = 0;
  Button& b = MakeButton("B", Root(), {0, 0, 100, 100}, bound);
  int first = 0, second = 0, self = 0;
  int id1 = b.onClick.AddListener([&] { ++first; });
  b.onClick.AddListener([&] { ++second; });
  // Declared first because the listener reads it by reference, and the id is known only once
  // AddListener has returned.
  int selfId = 0;
  selfId = b.onClick.AddListener([&] {
    ++self;
    b.onClick.RemoveListener(selfId);  // a listener may remove itself while the click runs
  });
  EXPECT_TRUE(b.Click());
  EXPECT_EQ(std::make_tuple(bound, first, second, self), std::make_tuple(1, 1, 1, 1));

  // On the next click only the bound handler and the second listener are left to run, since the
  // third removed itself during the first click.
  b.onClick.RemoveListener(id1);
  b.Click();
  EXPECT_EQ(std::make_tuple(bound, first, second, self), std::make_tuple(2, 1, 2, 1));

  // Clears the listeners but not the handler given to MakeButton, so the tap still raises bound to
  // 3 and nothing else.
  b.onClick.RemoveAllListeners();
  EXPECT_EQ(b.onClick.ListenerCount(), 0u);
  Tap({50, 50});
  EXPECT_EQ(std::make_tuple(bound, first, second, self), std::make_tuple(3, 1, 2, 1));
}

TEST_F(UiTest, ClickDoesNothingOnAnInactiveOrLockedButton) {
  int clicks = 0;
  Button& b = MakeButton("B", Root(), {0, 0, 100, 100}, clicks);
  b.SetInteractable(false);
  EXPECT_FALSE(b.Click());
  b.SetInteractable(true);
  // The button's own active flag is untouched here; an inactive parent is enough to refuse the
  // click.
  Root().SetActive(false);
  EXPECT_FALSE(b.Click());
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, DestroyingAPressedButtonIsHarmless) {
  int clicks = 0;
  Button& b = MakeButton("B", Root(), {0, 0, 100, 100}, clicks);
  Down({50, 50});
  // The finger is still down on the button. The frame that follows finishes the destruction, so
  // the release comes when the pressed element is gone and must not click.
  Destroy(b.gameObject());
  engine_.Step(1.f / 60);
  Up({50, 50});
  EXPECT_EQ(clicks, 0);
}

// The canvas list is kept, not searched for: every change to the hierarchy or to a canvas shows in it at once.
TEST_F(UiTest, TheCanvasListFollowsEveryChangeInDrawOrder) {
  using eng::Canvas;
  auto names = [this] {
    std::string s;
    for (Canvas* c : Ui().ScreenCanvases()) s += c->gameObject().Name() + " ";
    return s;
  };
  eng::GameObject& top = MakeCanvas("top", 5);
  eng::GameObject& group = MakeCanvas("group");
  eng::GameObject& inner = UiWorld::Element("inner", group, {0, 0, 10, 10});
  // A canvas nested in another is not listed by itself, so inner is missing from the names until
  // group's canvas is turned off.
  inner.AddComponent<Canvas>();
  eng::GameObject& kept = MakeCanvas("kept");
  eng::DontDestroyOnLoad(kept);
  EXPECT_EQ(names(), "Canvas group kept top ");  // by order, then active scene before persistent, depth-first

  // A plain field write with no setter call, yet the list has to show it on the next read.
  top.GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(names(), "top Canvas group kept ");
  group.GetComponent<Canvas>()->SetEnabled(false);  // its inner canvas becomes a root
  EXPECT_EQ(names(), "top Canvas inner kept ");
  // Deactivating the object hides everything under it, so inner goes too, unlike when only group's
  // canvas was turned off.
  group.SetActive(false);
  EXPECT_EQ(names(), "top Canvas kept ");
  group.SetActive(true);
  group.GetComponent<Canvas>()->SetEnabled(true);
  Root().SetAsLastSibling();
  EXPECT_EQ(names(), "top group Canvas kept ");
  // With no parent, inner is a root of the active scene, placed after the others there but still
  // ahead of the persistent kept.
  inner.SetParent(nullptr);
  EXPECT_EQ(names(), "top group Canvas inner kept ");
  eng::Destroy(group);  // gone at once, before the end of the frame frees it
  EXPECT_EQ(names(), "top Canvas inner kept ");
  // Removes the canvas alone; the object stays, but without the component it has no place in the
  // list.
  eng::Destroy(*inner.GetComponent<Canvas>());
  EXPECT_EQ(names(), "top Canvas kept ");
  top.GetComponent<Canvas>()->renderMode = Canvas::Mode::WorldSpace;
  EXPECT_EQ(names(), "Canvas kept ");
  ASSERT_EQ(Ui().WorldCanvases().size(), 1u);
  // Two more frames let the destroyed objects be freed, and the list must read the same
  // afterwards.
  engine_.StepFrames(2);
  EXPECT_EQ(names(), "Canvas kept ");
}
