// The screen layout is kept between picks: every change that moves what is under a point must show in the
// next pick and screen rectangle, whether or not the hierarchy changed meanwhile.
#include <functional>
#include <string>

#include "engine/ui/ScreenLayout.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// A panel at (100, 100) holding the element E in its lower-left 100 x 100, and a panel Q further right.
class KeptWorld : public UiWorld {
 public:
  KeptWorld()
      : panel_(Element("P", Root(), {100, 100, 400, 300})),
        other_(Element("Q", Root(), {700, 100, 400, 300})),
        e_(Element("E", panel_, {0, 0, 100, 100})) {
    e_.AddComponent<Image>();
  }
  GameObject& panel_;
  GameObject& other_;
  GameObject& e_;
};

// What a layout made from nothing says about a grid over the screen, against the kept one's answers.
void ExpectSameAsFresh(UiSystem& ui, const char* when) {
  SCOPED_TRACE(when);
  ScreenLayout fresh;
  fresh.Refresh(ui.ScreenCanvases());
  for (float x = 5; x < 1280; x += 30)
    for (float y = 5; y < 720; y += 30) ASSERT_EQ(ui.Pick({x, y}), fresh.Pick({x, y})) << x << "," << y;
}

struct KeptCase {
  const char* what;
  std::function<void(KeptWorld&)> change;
  Vec2 nowAt;     // E is picked here after the change
  bool leftOld;   // and no longer at its old place (150, 150)
};

}  // namespace

TEST(ScreenLayoutTest, AKeptLayoutFollowsEveryChangeToWhatIsUnderAPoint) {
  const Vec2 old{150, 150};
  const KeptCase cases[] = {
      {"moved", [](KeptWorld& w) { w.e_.rect.anchoredPosition = {200, 0}; }, {350, 150}, true},
      {"resized", [](KeptWorld& w) { w.e_.rect.sizeDelta = {300, 50}; }, {350, 120}, false},
      {"its anchors", [](KeptWorld& w) { w.e_.rect.anchorMin = w.e_.rect.anchorMax = {1, 1}; }, {550, 450}, true},
      {"its pivot", [](KeptWorld& w) { w.e_.rect.pivot = {1, 1}; }, {50, 50}, true},
      {"its parent moved", [](KeptWorld& w) { w.panel_.rect.anchoredPosition = {100, 400}; }, {150, 450}, true},
      {"scaled", [](KeptWorld& w) { w.e_.transform.SetLocalScale(3); }, {300, 300}, false},
      {"turned", [](KeptWorld& w) { w.e_.transform.SetLocalRotation(45); }, {90, 220}, false},
      {"its parent scaled", [](KeptWorld& w) { w.panel_.transform.SetLocalScale(2); }, {250, 250}, false},
      {"re-parented", [](KeptWorld& w) { w.e_.SetParent(&w.other_, false); }, {750, 150}, true},
      {"re-enabled after moving while off",
       [](KeptWorld& w) {
         w.e_.SetActive(false);
         ASSERT_EQ(w.Ui().Pick({150, 150}), nullptr);
         w.e_.rect.anchoredPosition = {0, 200};
         w.e_.SetActive(true);
       },
       {150, 350}, true},
      {"its panel re-enabled after moving while off",
       [](KeptWorld& w) {
         w.panel_.SetActive(false);
         ASSERT_EQ(w.Ui().Pick({150, 150}), nullptr);
         w.panel_.rect.anchoredPosition = {300, 0};
         w.panel_.SetActive(true);
       },
       {350, 50}, true},
  };
  for (const KeptCase& c : cases)
    for (bool unrelated : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (unrelated ? ", a world object made meanwhile" : ""));
      KeptWorld w;
      ASSERT_EQ(w.Ui().Pick(old), &w.e_);
      ASSERT_TRUE(UiSystem::ScreenRect(w.e_));
      c.change(w);
      if (unrelated) GameObject::Create("Unrelated");  // the hierarchy moves on: the trees are walked again
      EXPECT_EQ(w.Ui().Pick(c.nowAt), &w.e_);
      if (c.leftOld) {
        EXPECT_NE(w.Ui().Pick(old), &w.e_);
      }
      ExpectSameAsFresh(w.Ui(), "after the change");
      // Screen rectangles from the kept layout (inside a steady scope) are the ones worked out from scratch.
      const auto outside = UiSystem::ScreenRect(w.e_);
      UiSystem::SteadyScope steady(w.Ui());
      const auto inside = UiSystem::ScreenRect(w.e_);
      ASSERT_TRUE(outside && inside);
      EXPECT_EQ(std::make_tuple(inside->x, inside->y, inside->w, inside->h),
                std::make_tuple(outside->x, outside->y, outside->w, outside->h));
    }
}

// Changes that leave E where it is but change what takes the touch there.
TEST(ScreenLayoutTest, AKeptLayoutFollowsWhatTakesTouches) {
  const Vec2 at{150, 150};
  struct Case {
    const char* what;
    std::function<void(KeptWorld&)> change;
    std::function<GameObject*(KeptWorld&)> expect;
  };
  const Case cases[] = {
      {"raycastTarget off", [](KeptWorld& w) { w.e_.GetComponent<Image>()->raycastTarget = false; },
       [](KeptWorld&) -> GameObject* { return nullptr; }},
      {"its image turned off", [](KeptWorld& w) { w.e_.GetComponent<Image>()->SetEnabled(false); },
       [](KeptWorld&) -> GameObject* { return nullptr; }},
      {"its image destroyed", [](KeptWorld& w) { Destroy(*w.e_.GetComponent<Image>()); },
       [](KeptWorld&) -> GameObject* { return nullptr; }},
      {"destroyed", [](KeptWorld& w) { Destroy(w.e_); }, [](KeptWorld&) -> GameObject* { return nullptr; }},
      {"no longer an interface element", [](KeptWorld& w) { w.e_.SetUi(false); },
       [](KeptWorld&) -> GameObject* { return nullptr; }},
      {"scaled to nothing", [](KeptWorld& w) { w.e_.transform.SetLocalScale(0); },
       [](KeptWorld&) -> GameObject* { return nullptr; }},
      {"covered by a new sibling",
       [](KeptWorld& w) { UiWorld::Element("Cover", w.panel_, {0, 0, 200, 200}).AddComponent<Image>(); },
       [](KeptWorld& w) { return w.panel_.FindChild("Cover"); }},
      {"the cover sent behind",
       [](KeptWorld& w) {
         UiWorld::Element("Cover", w.panel_, {0, 0, 200, 200}).AddComponent<Image>();
         ASSERT_EQ(w.Ui().Pick({150, 150}), w.panel_.FindChild("Cover"));
         w.panel_.FindChild("Cover")->SetAsFirstSibling();
       },
       [](KeptWorld& w) { return &w.e_; }},
      {"a canvas sorted above",
       [](KeptWorld& w) {
         GameObject& top = w.MakeCanvas("Top", 0);
         UiWorld::Element("Shade", top, {0, 0, 1280, 720}).AddComponent<Image>();
         ASSERT_EQ(w.Ui().Pick({150, 150}), top.FindChild("Shade"));
         top.GetComponent<Canvas>()->sortingOrder = -1;
       },
       [](KeptWorld& w) { return &w.e_; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeptWorld w;
    ASSERT_EQ(w.Ui().Pick(at), &w.e_);
    c.change(w);
    w.engine_.Step(1.f / 60);  // destroyed objects and components go at the end of the frame
    EXPECT_EQ(w.Ui().Pick(at), c.expect(w));
    ExpectSameAsFresh(w.Ui(), "after the change");
  }
}
