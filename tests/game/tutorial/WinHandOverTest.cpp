// The win screen moves the tutorial on by itself: the first win hands it to the home button, and the first
// win of stage 5 starts the weapon-unlock tour only while the tour's weapon is not owned.
#include "engine/ui/Canvas.h"
#include "game/battle/SystemWinController.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

class WinHandOverTest : public TutorialFixture {
 protected:
  // Opens the win screen of stage index `stage` as the battle driver does, on a canvas.
  SystemWinController& Win(int stage) {
    G::stage = stage;
    eng::GameObject& canvas = eng::GameObject::CreateUi("Canvas", nullptr);
    canvas.rect.Stretch();
    canvas.AddComponent<eng::Canvas>();
    eng::GameObject& mid = eng::GameObject::CreateUi("pointMid", &canvas);
    mid.rect.Stretch();
    eng::GameObject* screen = eng::Assets::Instantiate("UIGamePlay/systemWin");
    EXPECT_NE(screen, nullptr);
    SystemWinController::HandOver(*screen, 3, &mid);
    screen->SetParent(&mid, false);
    engine_.StepFrames(2);
    return *screen->GetComponent<SystemWinController>();
  }
  static eng::Vec2 Centre(const eng::Ref<eng::GameObject>& o) { return eng::UiSystem::ScreenRect(*o)->Center(); }
};

TEST_F(WinHandOverTest, TheFirstWinPointsAtHomeWhichGoesHome) {
  SystemWinController& win = Win(0);
  EXPECT_EQ(G::Tutorial, 1);
  EXPECT_EQ(G::TutorialNoSave, 10);
  TutorialController* pointer = PointerOver("btnHome");
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->isStart);
  EXPECT_EQ(pointer->_systemWin.Get(), &win);
  EXPECT_EQ(Hint(pointer), "Well done! Go home to get stronger");
  EXPECT_NEAR(Centre(win.btnHome).y, Centre(win.btnReplay).y, 0.5f) << "lifted, it stays in its row";

  ASSERT_TRUE(Tap("btnNext"));
  EXPECT_EQ(G::indexLoading, 0) << "the shade holds the other buttons";

  std::string requested;
  int id = eng::SceneManager::OnSceneChangeBegin().Add([&](const std::string& n) {
    if (requested.empty()) requested = n;
  });
  ASSERT_TRUE(Tap("btnHome"));
  EXPECT_EQ(G::Tutorial, 1);
  EXPECT_EQ(G::TutorialNoSave, 10) << "the hub starts the next step";
  EXPECT_EQ(PointerOver("btnHome"), pointer) << "the pointer leaves with the scene";
  engine_.StepSeconds(0.2f);
  eng::SceneManager::OnSceneChangeBegin().Remove(id);
  EXPECT_EQ(requested, "Loading");
  EXPECT_EQ(G::indexLoading, 0);
}

TEST_F(WinHandOverTest, StageFiveStartsTheWeaponTourOnlyWithoutTheTourWeapon) {
  struct Case {
    int tutorial, stage;
    bool owned;
    int tutorialAfter;
    bool pointer;
  };
  const Case cases[] = {
      {10, 4, false, 11, true},   // the tour
      {10, 4, true, 20, false},   // nothing left to show: finished
      {10, 3, false, 10, false},  // another stage: the tour waits for stage 5
      {6, 4, false, 6, false},    // the second battle's steps are not done yet
      {20, 4, false, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Tutorial " << c.tutorial << ", stage index " << c.stage);
    G::Tutorial = c.tutorial;
    G::TutorialNoSave = 0;
    G::levelWeapon[TutorialController::kTourWeapon] = c.owned ? 1 : 0;
    G::pieceWeapon[TutorialController::kTourWeapon] = 0;
    Win(c.stage);
    EXPECT_EQ(G::Tutorial, c.tutorialAfter);
    // The tour's unlock is by pieces: the win that starts it brings the ones the weapon needs.
    EXPECT_EQ(G::pieceWeapon[TutorialController::kTourWeapon],
              c.tutorialAfter == 11 ? G::maxPieceWeapon[TutorialController::kTourWeapon] : 0);
    EXPECT_EQ(PointerOver("btnHome") != nullptr, c.pointer);
    if (c.pointer) {
      EXPECT_EQ(G::TutorialNoSave, 10);
    }
    for (auto* root : eng::SceneManager::ActiveScene().Roots()) eng::Destroy(*root);
    engine_.StepFrames(1);
  }
}

}  // namespace
