// The battle HUD in the real battle scene: touch targets, the keyboard hiding the controls, the support-item
// keys, the arrows for enemies out of sight and the objective banner.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/templates/battle/BattleHud.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAlpha.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/ControlsAutoHide.h"
#include "game/battle/EdgeMarkers.h"
#include "game/battle/MyHouse.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

class BattleHudTest : public EngineTestBase {
 protected:
  BattleHudTest() : EngineTestBase(1.f / 60.f, 5) { GameManager::Tutorial = 20; }
  void Enter(int stageNumber) {
    GameManager::stage = stageNumber - 1;
    eng::SceneManager::LoadScene("GamePlay");
    engine.StepFrames(2);
  }
  static eng::GameObject* Find(const std::string& name) { return eng::GameObject::FindAny(name); }
  static float AlphaOf(const char* group) { return Find(group)->GetComponent<eng::UiAlpha>()->alpha; }
  void Key(const std::string& name) {
    input().InjectKey(name, true);
    engine.StepFrames(1);
    input().InjectKey(name, false);
    engine.StepFrames(2);  // a key's virtual finger lands and lifts a frame after the key
  }
  eng::Input& input() { return engine.Service<eng::Input>(); }

  eng::Engine& engine = engine_;
};

TEST_F(BattleHudTest, EveryButtonIsAFingerWideAndTakesItsOwnPress) {
  // 9 mm on the reference phone: its 1170 pixels of height hold the canvas's 720 units.
  const float nineMm = BattleHud::CanvasUnits(BattleHud::kReferencePhone, 9);
  EXPECT_NEAR(nineMm, 99.7f, 0.5f);
  EXPECT_GE(BattleHud::kMinTouch, nineMm);
  Enter(1);
  engine.StepSeconds(1);  // the start panel has faded
  auto& ui = engine.Service<eng::UiSystem>();
  int buttons = 0;
  for (eng::Button* b : eng::FindObjectsOfType<eng::Button>()) {
    const eng::GameObject& o = b->gameObject();
    SCOPED_TRACE(o.Name());
    auto r = eng::UiSystem::ScreenRect(o);
    ASSERT_TRUE(r);
    EXPECT_GE(r->w, nineMm);
    EXPECT_GE(r->h, nineMm);
    EXPECT_TRUE(r->x >= 0 && r->y >= 0 && r->x + r->w <= 1280 && r->y + r->h <= 720) << "off screen";
    // Nothing covers its middle: a finger there presses this button.
    EXPECT_EQ(eng::UiSystem::ButtonFor(ui.Pick(r->Center())), b);
    ++buttons;
  }
  EXPECT_GE(buttons, 11);  // six fighting buttons, three support items, pause, booster
}

TEST_F(BattleHudTest, KeyboardPlayHidesTheControlsAndATouchBringsThemBack) {
  GameManager::itemSupport = {2, 1, 0};
  Enter(1);
  engine.StepSeconds(1);  // the start panel has faded
  EXPECT_NEAR(AlphaOf("LowerRight"), 0.6f, 1e-4f);  // see-through while shown
  Key("Right");
  engine.StepSeconds(0.5f);
  EXPECT_TRUE(eng::FindObjectOfType<ControlsAutoHide>()->Hidden());
  EXPECT_FLOAT_EQ(AlphaOf("LowerRight"), 0);
  EXPECT_FLOAT_EQ(AlphaOf("LowerLeft"), 0);
  EXPECT_FLOAT_EQ(AlphaOf("Joytick"), 0);
  // The support-item keys press their hidden buttons, and their virtual fingers do not bring them back.
  Key("1");
  EXPECT_EQ(GameManager::itemSupport[0], 1);
  Key("2");
  EXPECT_EQ(GameManager::itemSupport[1], 0);
  EXPECT_EQ(Find("textItemSupport1")->GetComponent<eng::Text>()->GetText(), "x0");
  engine.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(AlphaOf("LowerRight"), 0);
  // A mouse press anywhere brings them back.
  input().InjectFingerDown(0, {640, 500});
  engine.StepFrames(1);
  input().InjectFingerUp(0, {640, 500});
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(AlphaOf("LowerRight"), 0.6f, 1e-4f);
  EXPECT_NEAR(AlphaOf("Joytick"), 1, 1e-4f);
  // While a tutorial pointer is up the controls stay, whatever the keyboard does.
  UIGamePlay* driver = eng::FindObjectOfType<UIGamePlay>();
  driver->tu = &eng::GameObject::CreateUi("a pointer", Find("pointMid"));
  Key("Left");
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(AlphaOf("LowerRight"), 0.6f, 1e-4f);
}

TEST(EdgeMarkerPlacement, ArrowsStandAtTheEdgeTheEnemyIsBeyond) {
  struct Case {
    const char* name;
    eng::Vec2 screen;
    bool shown;
    int side;
    eng::Vec2 at;
  };
  const Case cases[] = {
      {"inView", {640, 300}, false, 0, {}},
      {"onTheRightEdge", {1280, 300}, false, 0, {}},
      {"right", {1500, 300}, true, 1, {1254, 300}},
      {"left", {-40, 420}, true, -1, {26, 420}},
      {"lowRight", {2000, -50}, true, 1, {1254, 130}},  // kept clear of the bottom controls
      {"highLeft", {-900, 900}, true, -1, {26, 560}},   // ... and of the top bars
      {"unknown", {NAN, 300}, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mark = EdgeMarkers::Place(c.screen, 26, 130, 560);
    ASSERT_EQ(mark.has_value(), c.shown);
    if (!mark) continue;
    EXPECT_EQ(mark->side, c.side);
    EXPECT_FLOAT_EQ(mark->at.x, c.at.x);
    EXPECT_FLOAT_EQ(mark->at.y, c.at.y);
  }
}

TEST_F(BattleHudTest, AnArrowPointsAtEachEnemyOutOfSight) {
  Enter(1);
  EdgeMarkers* markers = eng::FindObjectOfType<EdgeMarkers>();
  ASSERT_NE(markers, nullptr);
  eng::GameObject& far = eng::GameObject::Create("far enemy");
  far.transform.SetPosition({19, -1});
  eng::GameObject& near = eng::GameObject::Create("near enemy");
  near.transform.SetPosition({-4, -1});  // beside the hero
  GameManager::AllEnemies.emplace_back(&far);
  GameManager::AllEnemies.emplace_back(&near);
  engine.StepFrames(2);
  ASSERT_EQ(markers->Shown(), 1);
  auto r = eng::UiSystem::ScreenRect(*Find("EdgeMarker0"));
  ASSERT_TRUE(r);
  EXPECT_GT(r->x, 1200);  // at the right edge, where the far one is
  eng::Destroy(&far);
  engine.StepFrames(2);
  EXPECT_EQ(markers->Shown(), 0);
  EXPECT_FALSE(Find("EdgeMarker0")->ActiveSelf());
}

TEST_F(BattleHudTest, TheOutcomeTakesEveryControlOffTheScreen) {
  const struct {
    const char* outcome;
    void (UIGamePlay::*end)();
  } cases[] = {{"win", &UIGamePlay::Win}, {"hero fell", &UIGamePlay::Lose}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    Enter(1);
    engine.StepSeconds(1);
    UIGamePlay* driver = eng::FindObjectOfType<UIGamePlay>();
    ASSERT_NE(driver, nullptr);
    (driver->*c.end)();
    engine.StepSeconds(2);  // the corners have slid away; the outcome screen is not up yet
    int checked = 0;
    for (eng::Button* b : eng::FindObjectsOfType<eng::Button>()) {
      const eng::GameObject& o = b->gameObject();
      if (!o.ActiveInHierarchy()) continue;
      auto r = eng::UiSystem::ScreenRect(o);
      ASSERT_TRUE(r) << o.Name();
      EXPECT_TRUE(r->x + r->w <= 0 || r->x >= 1280) << o.Name() << " still shows at x " << r->x;
      ++checked;
    }
    EXPECT_GE(checked, 11);
  }
}

TEST_F(BattleHudTest, TheBannerTellsWhenTheObjectiveChanges) {
  auto banner = [] {
    eng::GameObject* b = Find("Banner");
    return b && b->ActiveSelf() ? Find("textBanner")->GetComponent<eng::Text>()->GetText() : std::string();
  };
  const auto& terms = eng::Localization::Global();
  Enter(5);  // the boss comes out 5 s in
  engine.StepSeconds(4.5f);
  EXPECT_EQ(banner(), "");
  engine.StepSeconds(1);
  EXPECT_EQ(banner(), terms.Get("UIText/GamePlay_Banner_Boss"));
  engine.StepSeconds(3);
  EXPECT_EQ(banner(), "") << "it goes after a few seconds";

  Enter(3);  // defence: the base has fallen below 30 %
  MyHouse* base = eng::FindObjectOfType<MyHouse>();
  ASSERT_NE(base, nullptr);
  base->get_hitEnemy(base->healthMaxHouse * 0.6f);
  engine.StepFrames(2);
  EXPECT_EQ(banner(), "");
  base->get_hitEnemy(base->healthMaxHouse * 0.15f);
  engine.StepFrames(2);
  EXPECT_EQ(banner(), terms.Get("UIText/GamePlay_Banner_BaseFalling"));
}

}  // namespace
