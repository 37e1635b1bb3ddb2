// The pointers of the hub, the stage map and the stage window in their real scenes, pressed with taps: the
// road of a new player into the first battle, the hero steps through the hub and the hero screen, and a
// restart in the middle of a step.
#include "engine/render/View.h"
#include "game/core/SaveGameController.h"
#include "game/meta/MainController.h"
#include "game/meta/SelectMapController.h"
#include "game/meta/SystemHero.h"
#include "game/meta/WindowStage.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

class TutorialRoadTest : public TutorialFixture {};

TEST_F(TutorialRoadTest, ANewPlayerIsLedFromTheHubThroughTheMapIntoTheFirstBattle) {
  Enter("Main");
  TutorialController* pointer = PointerOver("btnStart");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->_main.Get(), eng::FindObjectOfType<MainController>());
  EXPECT_EQ(Hint(pointer), "Tap PLAY to choose a stage");
  ASSERT_TRUE(Tap("btnQuest"));
  EXPECT_EQ(eng::GameObject::Find("systemQuest"), nullptr) << "the shade holds the hub's other buttons";

  ASSERT_TRUE(Tap("btnStart"));
  engine_.StepFrames(1);
  ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "SelectMap");
  EXPECT_EQ(G::TutorialNoSave, 1);

  SelectMapController* map = eng::FindObjectOfType<SelectMapController>();
  eng::GameObject* stage1 = map->btnStage1.Get();
  eng::GameObject* page = map->Map[0].Get();
  pointer = PointerOver("btnStage1");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->_selectMap.Get(), map);
  EXPECT_EQ(Hint(pointer), "Tap the first stage");

  ASSERT_TRUE(Tap("btnStage1"));
  EXPECT_EQ(G::TutorialNoSave, 2);
  EXPECT_EQ(G::stage, 0) << "the stage button's own job: choose the stage";
  EXPECT_EQ(stage1->Parent(), page) << "the stage button stays on its page after its step";
  EXPECT_EQ(stage1->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
  engine_.StepSeconds(0.4f);  // the window slides in, then points at its battle button
  pointer = PointerOver("btnBattle");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->_windowStage.Get(), eng::FindObjectOfType<WindowStage>());
  EXPECT_EQ(Hint(pointer), "Tap BATTLE to fight!");

  ASSERT_TRUE(Tap("btnBattle"));
  EXPECT_EQ(G::TutorialNoSave, 3);
  ASSERT_TRUE(StepUntil([] { return eng::SceneManager::ActiveSceneName() == "GamePlay"; }, 10));
  engine_.StepFrames(2);
  EXPECT_NE(PointerOver("btnJump"), nullptr);
  EXPECT_EQ(G::TutorialNoSave, 3);
  EXPECT_EQ(G::Tutorial, 0);
}

TEST_F(TutorialRoadTest, TheHeroStepsRunThroughTheHeroScreenAndOnToTheWeaponButton) {
  G::Tutorial = 1;
  G::TutorialNoSave = 10;  // as the win screen leaves it: the hub starts the step over
  Enter("Main");
  MainController* hub = eng::FindObjectOfType<MainController>();
  EXPECT_EQ(G::TutorialNoSave, 0);
  TutorialController* pointer = PointerOver("btnHero");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(Hint(pointer), "Open the hero screen");

  ASSERT_TRUE(Tap("btnHero"));
  EXPECT_EQ(G::TutorialNoSave, 1);
  EXPECT_EQ(G::Tutorial, 1) << "the upgrade on the hero screen moves the saved step on";
  EXPECT_EQ(hub->btnHero->Parent(), hub->pointBtn.Get());
  EXPECT_EQ(hub->btnHero->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
  SystemHero* screen = eng::FindObjectOfType<SystemHero>();
  ASSERT_NE(screen, nullptr) << "the button's own job: open the hero screen";
  EXPECT_EQ(screen->gameObject().Parent(), hub->pointMid.Get());

  engine_.StepSeconds(0.3f);  // the panel slides in, then points at its upgrade button
  pointer = PointerOver("btnUpgrade");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->_systemHero.Get(), screen);
  EXPECT_EQ(pointer->gameObject().Parent(), screen->pointParent.Get()) << "above the screen";
  EXPECT_EQ(Hint(pointer), "Tap to upgrade");
  ASSERT_TRUE(Tap("btnClose"));
  EXPECT_FALSE(screen->Closing()) << "the shade holds the screen's other buttons";

  ASSERT_TRUE(Tap("btnUpgrade"));
  EXPECT_EQ(G::levelHero[0], 2) << "the button's own job: the upgrade, at its price";
  EXPECT_EQ(G::totalCoin, 22000 - 2400);
  EXPECT_EQ(G::Tutorial, 2);
  EXPECT_EQ(G::TutorialNoSave, 10);
  EXPECT_EQ(screen->btnUpgrade->Parent(), screen->board.Get()) << "back on the panel";
  EXPECT_EQ(screen->btnUpgrade->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
  pointer = PointerOver("btnClose");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(Hint(pointer), "Close this screen");
  eng::GameObject* hand = pointer->arrow ? pointer->arrow->FindChild("Hand") : nullptr;
  auto handRect = hand ? eng::UiSystem::ScreenRect(*hand) : std::nullopt;
  ASSERT_TRUE(handRect);
  EXPECT_LE(handRect->y + handRect->h, eng::View::kReferenceHeight) << "a close button at the top is pointed at from below";

  ASSERT_TRUE(Tap("btnClose"));
  EXPECT_EQ(G::TutorialNoSave, 0);
  engine_.StepSeconds(0.4f);  // the panel slides out and the screen goes
  EXPECT_EQ(eng::FindObjectOfType<SystemHero>(), nullptr);
  EXPECT_EQ(G::levelHero[0], 2) << "one press, one upgrade";
  pointer = PointerOver("btnWp");
  ASSERT_NE(pointer, nullptr) << "the hub points at its weapon button";
  EXPECT_EQ(pointer->_main.Get(), hub);
  EXPECT_EQ(Overlays(), 1);
}

// The saved step survives a restart and the unsaved sub-step does not: a step half done resumes from its
// start at the hub.
TEST_F(TutorialRoadTest, ARestartResumesTheSavedStepFromItsFirstSubStep) {
  G::Tutorial = 2;
  G::TutorialNoSave = 10;  // the hero screen's close button was next
  ASSERT_TRUE(SaveGameController::SaveGame());

  G::ResetProfile();  // a new run of the application
  G::ResetRun();
  SaveGameController::LoadGame();
  EXPECT_EQ(G::Tutorial, 2);
  EXPECT_EQ(G::TutorialNoSave, 0);
  Enter("Main");
  EXPECT_NE(PointerOver("btnWp"), nullptr) << "on to the weapon step from the hub";
}

}  // namespace
