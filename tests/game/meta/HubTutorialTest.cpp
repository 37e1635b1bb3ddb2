// The hub's and the map's tutorial hooks: which button the pointer goes to at each step, how the button is
// lifted over the overlay and handed back, and that a press both does the button's job and runs the step.
#include <gtest/gtest.h>

#include "content/templates/tutorial/TutorialTemplate.h"
#include "game/battle/TutorialOverlay.h"
#include "game/meta/MainController.h"
#include "game/meta/SelectMapController.h"
#include "game/meta/WindowStage.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

struct HandOvers {
  int hub = 0, map = 0, window = 0, presses = 0;
};

// Stands in for the tutorial on the overlay: counts what the screens ask of it and runs no step.
class CountingTutorial : public eng::Component, public TutorialOverlay {
 public:
  HandOvers* counts = nullptr;
  void MainControllerTut(TutorialHubScreen&) override { ++counts->hub; }
  void SelectMapTut(TutorialMapScreen&) override { ++counts->map; }
  void WindowStageTut(eng::Component&) override { ++counts->window; }
  void SystemHeroTut(TutorialUpgradeScreen&) override {}
  void SystemSkillTut(TutorialUpgradeScreen&) override {}
  void SystemWeaponTut(TutorialWeaponScreen&) override {}
  void UIGamePlayTut(UIGamePlay&) override {}
  void SystemWinControllerTut(SystemWinController&) override {}
  void OnclickHandTutorial() override { ++counts->presses; }
};

class HubTutorialTest : public MetaFixture {
 protected:
  HubTutorialTest() {
    // A shade and a pointer are all these hooks rely on of the overlay's look.
    eng::Assets::RegisterTemplate(TutorialTemplate::kPath, [this](eng::GameObject& root) {
      root.SetUi(true);
      eng::GameObject::CreateUi("Shade", &root).rect.Stretch();
      eng::GameObject::CreateUi("arrow", &root);
      root.AddComponent<CountingTutorial>().counts = &counts_;
    });
  }
  ~HubTutorialTest() override { eng::Assets::RegisterTemplate(TutorialTemplate::kPath, TutorialTemplate::Build); }
  static eng::GameObject* Pointed(const std::string& button) {
    eng::GameObject* b = Any(button);
    return b && b->Parent() && b->Parent()->Name() == "Tutorial" ? b->Parent() : nullptr;
  }
  HandOvers counts_;
};

TEST_F(HubTutorialTest, TheHubPointsAtTheButtonOfTheStep) {
  struct Case {
    int tutorial;
    const char* button;  // "" for none
  };
  const Case cases[] = {{0, "btnStart"}, {1, "btnHero"}, {2, "btnWp"}, {3, "btnUnit"}, {4, "btnStart"},
                        {11, "btnWp"},   {12, "btnStart"}, {5, ""},    {10, ""},       {20, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Tutorial " << c.tutorial);
    G::Tutorial = c.tutorial;
    counts_.hub = 0;
    Enter("Main");
    MainController& hub = *Find<MainController>();
    if (std::string(c.button).empty()) {
      EXPECT_FALSE(hub.tu);
      EXPECT_EQ(counts_.hub, 0);
      continue;
    }
    eng::GameObject* overlay = Pointed(c.button);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(hub.tu.Get(), overlay);
    EXPECT_EQ(overlay->Parent(), hub.pointMid.Get());
    EXPECT_EQ(Any(c.button)->SiblingIndex(), 1) << "above the shade, below the pointer";
    EXPECT_EQ(counts_.hub, 1);
  }
}

TEST_F(HubTutorialTest, APointedButtonStillWorksAndComesBackHome) {
  G::Tutorial = 1;
  Enter("Main");
  MainController& hub = *Find<MainController>();
  eng::GameObject* hero = hub.btnHero.Get();
  auto before = eng::UiSystem::ScreenRect(*hero);
  ASSERT_NE(Pointed("btnHero"), nullptr);
  auto lifted = eng::UiSystem::ScreenRect(*hero);
  ASSERT_TRUE(before && lifted);
  EXPECT_NEAR(lifted->Center().x, before->Center().x, 0.5f) << "lifting does not move it on screen";
  EXPECT_NEAR(lifted->Center().y, before->Center().y, 0.5f);

  ASSERT_TRUE(Click("btnHero"));
  EXPECT_EQ(counts_.presses, 1);
  EXPECT_NE(hub.pointMid->FindChild("systemHero"), nullptr) << "the button's own job is done too";

  hub.btnComeBack(0);
  EXPECT_EQ(hero->Parent(), hub.pointBtn.Get());
  ASSERT_TRUE(Click("btnHero"));
  EXPECT_EQ(counts_.presses, 1) << "a returned button no longer runs the tutorial";
  hub.btnComeBack(7);  // not a hub button: nothing
}

TEST_F(HubTutorialTest, TheMapAndTheStageWindowPointAtTheirButtons) {
  for (int tutorial : {0, 4}) {
    SCOPED_TRACE(testing::Message() << "Tutorial " << tutorial);
    G::Tutorial = tutorial;
    G::key_stage = tutorial == 0 ? 0 : 1;  // the second battle comes after the first win
    counts_.map = counts_.window = 0;
    Enter("SelectMap");
    const char* stage = tutorial == 0 ? "btnStage1" : "btnStage2";
    ASSERT_NE(Pointed(stage), nullptr);
    EXPECT_EQ(counts_.map, 1);
    EXPECT_EQ(Any(stage)->rect.anchoredPosition.x, 0) << "the map centres the button on the pointer";

    ASSERT_TRUE(Click(stage));
    engine_.StepSeconds(0.4f);  // the window slides in, then points at its battle button
    EXPECT_NE(Pointed("btnBattle"), nullptr);
    EXPECT_EQ(counts_.window, 1);
    EXPECT_EQ(G::stage, tutorial == 0 ? 0 : 1);
  }
  G::Tutorial = 20;
  Enter("SelectMap");
  EXPECT_EQ(Pointed("btnStage1"), nullptr);
}

}  // namespace
