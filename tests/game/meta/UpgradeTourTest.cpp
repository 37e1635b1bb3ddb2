// The tutorial's steps through the weapon and skill screens, tapped as a player would (a tap reaches only
// what the shade leaves uncovered): the weapon and skill upgrades (Tutorial 2 -> 3 -> 4), the unlock tour
// after stage 5 (11 -> 12 -> 20), and a restart in the middle of the tour.
#include "game/core/SaveGameController.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemSkill.h"
#include "game/meta/SystemWeapon.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

class UpgradeTourTest : public TutorialFixture {
 protected:
  void Slide() { engine_.StepSeconds(0.4f); }
  // Climbs from the button's parent to the root, so any depth below the board counts. An empty
  // reference gives false. The tests use it to see that a button highlighted by the tutorial has
  // returned to its screen.
  static bool OnBoard(const eng::Ref<eng::GameObject>& button, const eng::Ref<eng::GameObject>& board) {
    for (eng::GameObject* p = button ? button->Parent() : nullptr; p; p = p->Parent())
      if (p == board.Get()) return true;
    return false;
  }
};

TEST_F(UpgradeTourTest, TheWeaponAndSkillStepsLeadBackToTheHubsNextButton) {
  G::Tutorial = 2;
  Enter("Main");
  const int coin = G::totalCoin;
  ASSERT_NE(PointerOver("btnWp"), nullptr);
  ASSERT_TRUE(Tap("btnWp"));
  Slide();
  SystemWeapon* weapon = eng::FindObjectOfType<SystemWeapon>();
  ASSERT_NE(weapon, nullptr);
  TutorialController* pointer = PointerOver("btnUpgrade");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->_systemWeapon.Get(), weapon);
  // A true result from `Tap` does not mean that the tab received it: the shade takes the tap, so
  // the selected weapon stays 0.
  ASSERT_TRUE(Tap("btnTab1"));
  EXPECT_EQ(weapon->idbtnWeapon, 0);

  ASSERT_TRUE(Tap("btnUpgrade"));
  EXPECT_EQ(G::Tutorial, 3);
  EXPECT_EQ(G::TutorialNoSave, 10);
  EXPECT_EQ(G::levelWeapon[0], 2) << "the upgrade is the button's own, at its own price";
  // The price is indexed by weapon and by the level before the upgrade: weapon 0 going from level
  // 1 to 2 costs `price[0][1]`.
  EXPECT_EQ(G::totalCoin, coin - SystemWeapon::price[0][1]);
  EXPECT_TRUE(OnBoard(weapon->btnUpgrade, weapon->board)) << "the upgrade button is back home";
  ASSERT_NE(PointerOver("btnClose"), nullptr);
  EXPECT_EQ(Overlays(), 1);

  ASSERT_TRUE(Tap("btnClose"));
  // Checked before the slide, because the step within the screen is reset by the tap itself and
  // not when the window has gone.
  EXPECT_EQ(G::TutorialNoSave, 0);
  Slide();
  EXPECT_EQ(eng::FindObjectOfType<SystemWeapon>(), nullptr);
  ASSERT_NE(PointerOver("btnUnit"), nullptr) << "the hub points at the skill screen next";

  ASSERT_TRUE(Tap("btnUnit"));
  Slide();
  SystemSkill* skill = eng::FindObjectOfType<SystemSkill>();
  ASSERT_NE(skill, nullptr);
  pointer = PointerOver("btnUpgrade");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->_systemSkill.Get(), skill);
  ASSERT_TRUE(Tap("btnUpgrade"));
  EXPECT_EQ(G::Tutorial, 4);
  EXPECT_EQ(G::levelSkillHero[0], 2);
  // Both upgrades are counted from the balance at the start, so any other charge or reward along
  // the way would show here.
  EXPECT_EQ(G::totalCoin, coin - SystemWeapon::price[0][1] - SystemSkill::price[0][1]);
  EXPECT_TRUE(OnBoard(skill->btnUpgrade, skill->board));
  ASSERT_NE(PointerOver("btnClose"), nullptr);
  ASSERT_TRUE(Tap("btnClose"));
  Slide();
  EXPECT_EQ(eng::FindObjectOfType<SystemSkill>(), nullptr);
  EXPECT_NE(PointerOver("btnStart"), nullptr) << "on to the second battle";
  EXPECT_EQ(Overlays(), 1);
}

TEST_F(UpgradeTourTest, TheUnlockTourUnlocksEquipsAndFinishes) {
  G::Tutorial = 11;
  TutorialController::GiveTourPieces();  // as the stage-5 win left them
  const int w = TutorialController::kTourWeapon;
  // Both balances are noted before the tour begins and compared after its last tap, so the whole
  // walk has to be free.
  const int coin = G::totalCoin, gem = G::totalGem;
  Enter("Main");
  ASSERT_TRUE(Tap("btnWp"));
  Slide();
  SystemWeapon* weapon = eng::FindObjectOfType<SystemWeapon>();
  ASSERT_NE(weapon, nullptr);
  TutorialController* pointer = PointerOver("btnTab1");
  ASSERT_NE(pointer, nullptr) << "the tab holding the tour's gun";
  EXPECT_EQ(Hint(pointer), "See your guns here");

  ASSERT_TRUE(Tap("btnTab1"));
  EXPECT_EQ(G::TutorialNoSave, 2);
  EXPECT_EQ(weapon->idbtnWeapon, w);
  EXPECT_TRUE(OnBoard(weapon->btnTab[1], weapon->board));
  ASSERT_NE(PointerOver("btnUnlock"), nullptr);

  ASSERT_TRUE(Tap("btnUnlock"));
  EXPECT_EQ(G::Tutorial, 12);
  EXPECT_EQ(G::TutorialNoSave, 9);
  EXPECT_EQ(G::levelWeapon[static_cast<size_t>(w)], 1);
  EXPECT_EQ(weapon->btnUnlock->Parent(), weapon->pointBtnAll.Get()) << "back under its home";
  // The tutorial's listener has to be off the button once it is back, or a later press would run
  // the tour's step again.
  EXPECT_EQ(weapon->btnUnlock->GetComponent<eng::Button>()->onClick.ListenerCount(), 0u);
  ASSERT_NE(PointerOver("btnPick"), nullptr);

  ASSERT_TRUE(Tap("btnPick"));
  // `kTourWeapon` counts through swords and guns in one list, with the swords first, while `idGun`
  // counts guns alone. Subtracting `kSwords` converts one to the other.
  EXPECT_EQ(G::idGun, w - SystemWeapon::kSwords);
  EXPECT_EQ(G::idSword, 0);
  EXPECT_EQ(G::TutorialNoSave, 10);
  ASSERT_NE(PointerOver("btnClose"), nullptr);
  ASSERT_TRUE(Tap("btnClose"));
  Slide();
  EXPECT_EQ(eng::FindObjectOfType<SystemWeapon>(), nullptr);
  ASSERT_NE(PointerOver("btnStart"), nullptr);
  ASSERT_TRUE(Tap("btnStart"));
  // The tutorial is finished by the tap itself, before the map scene has loaded.
  EXPECT_EQ(G::Tutorial, TutorialController::kFinished);
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_EQ(G::totalGem, gem) << "the tour's unlock costs pieces only";
  ASSERT_TRUE(StepUntil([] { return eng::SceneManager::ActiveSceneName() == "SelectMap"; }, 2));
}

TEST_F(UpgradeTourTest, ARestartInTheTourResumesAtTheHub) {
  for (int saved : {11, 12}) {
    SCOPED_TRACE(saved);
    // Each pass starts from a clean profile, so nothing from the 11 pass can help the 12 pass.
    G::ResetProfile();
    G::Tutorial = saved;
    TutorialController::GiveTourPieces();
    G::TutorialNoSave = saved == 11 ? 2 : 9;  // half way through the screen's steps
    ASSERT_TRUE(SaveGameController::SaveGame());
    // Memory is wiped after saving, both profile and run state, so whatever the hub shows next can
    // come only from the file.
    G::ResetProfile();
    G::ResetRun();
    SaveGameController::LoadGame();
    Enter("Main");
    // At 11 the gun is still locked and the hub points at the weapon screen again. At 12 the
    // unlock is done, so it goes straight to the start button even though the equip step was never
    // taken.
    EXPECT_NE(PointerOver(saved == 11 ? "btnWp" : "btnStart"), nullptr);
    if (saved == 11) {  // the screen starts its steps over
      ASSERT_TRUE(Tap("btnWp"));
      Slide();
      // The pointer is back on the tab and not on btnUnlock, where step 2 would have had it: the
      // step within the screen does not survive a restart.
      EXPECT_NE(PointerOver("btnTab1"), nullptr);
    }
  }
}

}  // namespace
