// The tutorial's hint bubble goes beside what it points at, inside the screen, and clear of what must stay
// visible; on the real screens it covers neither the pointed button, the hand, nor the reward it talks about.
#include "engine/ui/Canvas.h"
#include "game/battle/BubblePlacement.h"
#include "game/battle/SystemWinController.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

using eng::Rect;

// Rects have their origin at the bottom left with y growing upwards, so "above" a target means a
// larger y.
constexpr Rect kScreen{0, 0, 1280, 720};

// The 0.01 slack on each side absorbs float rounding, so a rect lying exactly on the border still
// counts as inside.
bool Inside(const Rect& in, const Rect& r) {
  return r.x >= in.x - 0.01f && r.y >= in.y - 0.01f && r.x + r.w <= in.x + in.w + 0.01f &&
         r.y + r.h <= in.y + in.h + 0.01f;
}

TEST(BubblePlacement, TakesTheFirstClearPlaceBesideTheTargetInsideTheScreen) {
  struct Case {
    const char* what;
    Rect target;
    std::vector<Rect> keepClear;
    Rect expected;
  };
  const eng::Vec2 size{400, 100};
  // The 18 and 12 passed to Place below are the gap to the target and the screen margin. Above:
  // 200 + 80 + 18 = 298, centred at 640 - 200 = 440. Below: 640 - 18 - 100 = 522. At the right
  // edge: 1280 - 12 - 400 = 868. To the left: x = 540 - 18 - 400 = 122, and y 290 to 390 fits
  // between the strips ending at 282 and starting at 398.
  const Case cases[] = {
      {"room above: centred over it", {540, 200, 200, 80}, {}, {440, 298, 400, 100}},
      {"at the top edge: below it", {540, 640, 200, 80}, {}, {440, 522, 400, 100}},
      {"near the right edge: slid back inside", {1150, 200, 100, 80}, {}, {868, 298, 400, 100}},
      {"a neighbour above: slid sideways past it", {540, 200, 200, 80}, {{600, 300, 300, 80}}, {40, 298, 400, 100}},
      {"above and below both taken: to the left",
       {540, 300, 200, 80},
       {{0, 398, 1280, 200}, {0, 100, 1280, 182}},
       {122, 290, 400, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rect got = BubblePlacement::Place({c.target, size, kScreen, c.keepClear, {}, 18, 12});
    EXPECT_NEAR(got.x, c.expected.x, 0.01f);
    EXPECT_NEAR(got.y, c.expected.y, 0.01f);
    // The screen shrunk by the margin of 12 on every side.
    EXPECT_TRUE(Inside({12, 12, 1256, 696}, got));
    EXPECT_EQ(BubblePlacement::OverlapArea(got, c.target), 0);
  }
}

TEST(BubblePlacement, WhenNothingIsClearItCoversTheLeastAndNeverTheTarget) {
  const Rect target{540, 300, 200, 80};
  // No clear place exists: the hole around the target is 220 wide (530 to 750) and the one at the
  // right edge 300 (980 to 1280), both too narrow for a bubble of 400.
  const std::vector<Rect> everywhere = {{0, 0, 1280, 290}, {0, 390, 1280, 330}, {0, 290, 530, 100},
                                        {750, 290, 230, 100}};
  Rect got = BubblePlacement::Place({target, {400, 100}, kScreen, everywhere, {}, 18, 12});
  EXPECT_EQ(BubblePlacement::OverlapArea(got, target), 0);
  EXPECT_TRUE(Inside(kScreen, got));

  // Texts all round but a row of buttons above: over the buttons, which matter less than any text.
  const std::vector<Rect> texts = {{0, 0, 1280, 282}, {0, 282, 530, 116}, {750, 282, 530, 116}};
  // The fifth argument lists what may be covered before anything in keepClear. The bubble lands at
  // 380 + 18 = 398, right on the buttons.
  got = BubblePlacement::Place({target, {400, 100}, kScreen, texts, {{0, 398, 1280, 200}}, 18, 12});
  EXPECT_NEAR(got.x, 440, 0.01f);
  EXPECT_NEAR(got.y, 398, 0.01f);
}

class TutorialBubbleTest : public TutorialFixture {
 protected:
  // A missing object is recorded as a failure and gives an empty rect; ASSERT_NE cannot be used
  // here because it needs a function returning void.
  static Rect Of(const std::string& name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? eng::UiSystem::ScreenRect(*o).value_or(Rect{}) : Rect{};
  }
  static Rect Bubble() { return Of("TextBox"); }
  // Call it only once a pointer is known to be up, since the bubble is looked up by name in the
  // live scene.
  void ExpectClearOf(std::initializer_list<const char*> names) {
    Rect bubble = Bubble();
    EXPECT_TRUE(Inside(kScreen, bubble));
    for (const char* n : names) EXPECT_EQ(BubblePlacement::OverlapArea(bubble, Of(n)), 0) << n;
  }
};

TEST_F(TutorialBubbleTest, OnTheRealScreensTheHintCoversNeitherItsButtonNorWhatItTalksAbout) {
  Enter("Main");  // "Tap PLAY": the side buttons stay readable
  engine_.StepFrames(2);
  ASSERT_NE(PointerOver("btnStart"), nullptr);
  ExpectClearOf({"btnStart", "btnPet", "btnSetting", "btnShopPiece", "Hand"});

  EnterBattle(0);  // "Tap to jump": the other fighting buttons stay in view
  engine_.StepFrames(2);
  ASSERT_NE(PointerOver("btnJump"), nullptr);
  ExpectClearOf({"btnJump", "btnGun", "btnAtk", "Hand"});
}

TEST_F(TutorialBubbleTest, TheFirstWinsHintLeavesTheGoldEarnedInView) {
  G::stage = 0;
  // The win screen needs no battle scene here: a full-size canvas and parent give it the area it
  // is laid out in.
  eng::GameObject& canvas = eng::GameObject::CreateUi("Canvas", nullptr);
  canvas.rect.Stretch();
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& mid = eng::GameObject::CreateUi("pointMid", &canvas);
  mid.rect.Stretch();
  eng::GameObject* screen = eng::Assets::Instantiate("UIGamePlay/systemWin");
  ASSERT_NE(screen, nullptr);
  SystemWinController::HandOver(*screen, 3, &mid);
  screen->SetParent(&mid, false);
  engine_.StepSeconds(0.5f);  // slid in
  ASSERT_NE(PointerOver("btnHome"), nullptr);
  ExpectClearOf({"btnHome", "textBonusCoin", "textBonusGem", "Hand"});
}

}  // namespace
