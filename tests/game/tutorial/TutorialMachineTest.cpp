// The step machine on its own: overlays handed to stand-in screens and pressed directly. The whole walk from
// the first pointer to the finished tutorial, the calls it makes on the upgrade screens, and the presses it
// must ignore.
#include <vector>

#include "game/battle/SystemWinController.h"
#include "game/battle/TutorialScreens.h"
#include "game/battle/UIGamePlay.h"
#include "game/meta/MainController.h"
#include "game/meta/SelectMapController.h"
#include "game/meta/WindowStage.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

std::vector<std::string>* g_calls = nullptr;

// An upgrade screen as the machine sees it: every call is written down.
class StandInScreen : public eng::Component, public TutorialWeaponScreen {
 public:
  std::string name;
  void AfterTutorialUpgrade() override { Note("AfterTutorialUpgrade"); }
  void OnclickCloseTut() override { Note("OnclickCloseTut"); }
  void TutorialShowWeapon(int weaponId) override { Note("TutorialShowWeapon " + std::to_string(weaponId)); }
  void AfterTutorialUnlock() override { Note("AfterTutorialUnlock"); }

 private:
  void Note(const std::string& call) const {
    if (g_calls) g_calls->push_back(name + " " + call);
  }
};

enum class Screen { Hub, Map, Window, Battle, Win, Hero, Weapon, Skill };

class TutorialMachineTest : public TutorialFixture {
 protected:
  TutorialMachineTest() {
    g_calls = &calls_;
    // The screens stay inactive: only the machine's calls on them run.
    eng::GameObject& holder = eng::GameObject::Create("Screens");
    holder.SetActive(false);
    hub_ = &eng::GameObject::Create("hub", &holder).AddComponent<MainController>();
    map_ = &eng::GameObject::Create("map", &holder).AddComponent<SelectMapController>();
    window_ = &eng::GameObject::Create("window", &holder).AddComponent<WindowStage>();
    driver_ = &eng::GameObject::Create("driver", &holder).AddComponent<UIGamePlay>();
    win_ = &eng::GameObject::Create("win", &holder).AddComponent<SystemWinController>();
    for (auto [screen, name] : {std::pair{&hero_, "hero"}, {&weapon_, "weapon"}, {&skill_, "skill"}}) {
      *screen = &eng::GameObject::Create(name, &holder).AddComponent<StandInScreen>();
      (*screen)->name = name;
    }
  }
  ~TutorialMachineTest() override { g_calls = nullptr; }

  // A fresh overlay handed to `screen`, as that screen's ShowTutorial does.
  TutorialController& Pointer(Screen screen) {
    eng::GameObject* overlay = eng::Assets::Instantiate("Tutorial");
    EXPECT_NE(overlay, nullptr);
    auto& t = *overlay->GetComponent<TutorialController>();
    switch (screen) {
      case Screen::Hub:
        t.MainControllerTut(*hub_);
        break;
      case Screen::Map:
        t.SelectMapTut(*map_);
        break;
      case Screen::Window:
        t.WindowStageTut(*window_);
        break;
      case Screen::Battle:
        t.UIGamePlayTut(*driver_);
        break;
      case Screen::Win:
        t.SystemWinControllerTut(*win_);
        break;
      case Screen::Hero:
        t.SystemHeroTut(*hero_);
        break;
      case Screen::Weapon:
        t.SystemWeaponTut(*weapon_);
        break;
      case Screen::Skill:
        t.SystemSkillTut(*skill_);
        break;
    }
    return t;
  }
  // Presses the overlay; true when it is gone at the end of the frame.
  bool PressAndSeeItGo(TutorialController& t) {
    eng::Ref<eng::GameObject> overlay(t.gameObject());
    t.OnclickHandTutorial();
    engine_.StepFrames(1);
    return !overlay;
  }

  std::vector<std::string> calls_;
  MainController* hub_ = nullptr;
  SelectMapController* map_ = nullptr;
  WindowStage* window_ = nullptr;
  UIGamePlay* driver_ = nullptr;
  SystemWinController* win_ = nullptr;
  StandInScreen* hero_ = nullptr;
  StandInScreen* weapon_ = nullptr;
  StandInScreen* skill_ = nullptr;
};

TEST_F(TutorialMachineTest, TheWholeWalkOnlyEverRaisesTheSavedStep) {
  // Between two presses the state is the one the last press left, unless the win screen or the hub moves it
  // on by itself (`by`: the pair they set before pointing).
  struct Step {
    Screen screen;
    int t, s;  // the pair the press answers
    int tAfter, sAfter;
    const char* call;  // what the press asks of an upgrade screen ("" nothing)
    bool stays;        // the button leaves the scene: the overlay goes with it
    const char* by = "";
  };
  const Step walk[] = {
      {Screen::Hub, 0, 0, 0, 1, "", true},
      {Screen::Map, 0, 1, 0, 2, "", false},
      {Screen::Window, 0, 2, 0, 3, "", true},
      {Screen::Battle, 0, 3, 0, 4, "", false},
      {Screen::Battle, 0, 4, 0, 5, "", false},
      {Screen::Battle, 0, 5, 0, 6, "", false},
      {Screen::Battle, 0, 6, 0, 7, "", false},
      {Screen::Battle, 0, 7, 0, 7, "", false},
      {Screen::Win, 1, 10, 1, 10, "", true, "the first win"},
      {Screen::Hub, 1, 0, 1, 1, "", false, "the hub"},
      {Screen::Hero, 1, 1, 2, 10, "hero AfterTutorialUpgrade", false},
      {Screen::Hero, 2, 10, 2, 0, "hero OnclickCloseTut", false},
      {Screen::Hub, 2, 0, 2, 1, "", false},
      {Screen::Weapon, 2, 1, 3, 10, "weapon AfterTutorialUpgrade", false},
      {Screen::Weapon, 3, 10, 3, 0, "weapon OnclickCloseTut", false},
      {Screen::Hub, 3, 0, 3, 1, "", false},
      {Screen::Skill, 3, 1, 4, 10, "skill AfterTutorialUpgrade", false},
      {Screen::Skill, 4, 10, 4, 0, "skill OnclickCloseTut", false},
      {Screen::Hub, 4, 0, 4, 1, "", true},
      {Screen::Map, 4, 1, 4, 2, "", false},
      {Screen::Window, 4, 2, 5, 0, "", true},
      {Screen::Battle, 5, 0, 6, 0, "", false},
      {Screen::Battle, 6, 0, 10, 0, "", false},
      {Screen::Win, 11, 10, 11, 10, "", true, "the first win of stage 5"},
      {Screen::Hub, 11, 0, 11, 1, "", false, "the hub"},
      {Screen::Weapon, 11, 1, 11, 2, "weapon TutorialShowWeapon 6", false},
      {Screen::Weapon, 11, 2, 12, 9, "weapon AfterTutorialUnlock", false},
      {Screen::Weapon, 12, 9, 12, 10, "weapon AfterTutorialUpgrade", false},
      {Screen::Weapon, 12, 10, 12, 0, "weapon OnclickCloseTut", false},
      {Screen::Hub, 12, 0, 20, 0, "", true},
  };
  std::vector<int> saved{G::Tutorial};
  for (const Step& step : walk) {
    SCOPED_TRACE(testing::Message() << "pair (" << step.t << ", " << step.s << ")");
    if (*step.by) {
      G::Tutorial = step.t;
      G::TutorialNoSave = step.s;
    }
    ASSERT_EQ(G::Tutorial, step.t);
    ASSERT_EQ(G::TutorialNoSave, step.s);
    if (step.t == 11 && step.s == 2) G::levelWeapon[TutorialController::kTourWeapon] = 1;  // the unlock button's job
    calls_.clear();
    TutorialController& pointer = Pointer(step.screen);
    EXPECT_FALSE(TutorialController::HintTerm(step.t, step.s).empty()) << "every pointed step has a hint";
    EXPECT_EQ(PressAndSeeItGo(pointer), !step.stays);
    EXPECT_EQ(G::Tutorial, step.tAfter);
    EXPECT_EQ(G::TutorialNoSave, step.sAfter);
    EXPECT_EQ(calls_, *step.call ? std::vector<std::string>{step.call} : std::vector<std::string>{});
    if (saved.back() != G::Tutorial) saved.push_back(G::Tutorial);
    for (auto* t : eng::FindObjectsOfType<TutorialController>(true)) eng::Destroy(t->gameObject());
    engine_.StepFrames(1);
    eng::Time::SetTimeScale(1);
  }
  // The win screen's own two moves (0 -> 1, 10 -> 11) are in the walk as given.
  EXPECT_EQ(saved, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 20}));
}

TEST_F(TutorialMachineTest, AnUnlockWithoutEnoughPiecesSkipsThePick) {
  // Equipping a weapon that is still locked would hand the player a weapon never unlocked.
  G::Tutorial = 11;
  G::TutorialNoSave = 2;
  G::levelWeapon[TutorialController::kTourWeapon] = 0;
  EXPECT_TRUE(PressAndSeeItGo(Pointer(Screen::Weapon)));
  EXPECT_EQ(G::Tutorial, 12);
  EXPECT_EQ(G::TutorialNoSave, 10) << "on to the close button";
  EXPECT_EQ(calls_, std::vector<std::string>{"weapon AfterTutorialUpgrade"});
}

TEST_F(TutorialMachineTest, AnOverlayNotYetHandedAScreenIgnoresPresses) {
  G::Tutorial = 0;
  G::TutorialNoSave = 3;
  eng::GameObject* overlay = eng::Assets::Instantiate("Tutorial");
  ASSERT_NE(overlay, nullptr);
  auto& t = *overlay->GetComponent<TutorialController>();
  EXPECT_FALSE(t.isStart);
  EXPECT_FALSE(t.textBox->ActiveSelf()) << "no hint before a step is handed over";
  EXPECT_FALSE(PressAndSeeItGo(t));
  EXPECT_EQ(G::TutorialNoSave, 3);

  t.UIGamePlayTut(*driver_);  // handed over later, it answers
  EXPECT_TRUE(t.textBox->ActiveSelf());
  EXPECT_TRUE(PressAndSeeItGo(t));
  EXPECT_EQ(G::TutorialNoSave, 4);
}

TEST_F(TutorialMachineTest, APressInAPairWithoutAStepKeepsThePointerAndChangesNothing) {
  const std::pair<int, int> pairs[] = {{0, 8}, {0, 10}, {1, 2},  {2, 2},  {5, 1}, {6, 10},
                                       {7, 0}, {10, 0}, {11, 9}, {12, 1}, {20, 0}};
  for (auto [t, s] : pairs) {
    SCOPED_TRACE(testing::Message() << "pair (" << t << ", " << s << ")");
    G::Tutorial = t;
    G::TutorialNoSave = s;
    eng::Time::SetTimeScale(0.5f);
    TutorialController& pointer = Pointer(Screen::Hub);
    EXPECT_FALSE(PressAndSeeItGo(pointer));
    EXPECT_TRUE(pointer.isStart) << "it still answers a later press";
    EXPECT_EQ(G::Tutorial, t);
    EXPECT_EQ(G::TutorialNoSave, s);
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
    eng::Destroy(pointer.gameObject());
    engine_.StepFrames(1);
  }
}

TEST_F(TutorialMachineTest, APointerAnswersOnePressOnly) {
  // Two presses before the overlay goes (two fingers, a finger and a key) must not run two steps.
  G::Tutorial = 1;
  G::TutorialNoSave = 0;
  TutorialController& pointer = Pointer(Screen::Hub);
  pointer.OnclickHandTutorial();
  pointer.OnclickHandTutorial();
  EXPECT_EQ(G::Tutorial, 1);
  EXPECT_EQ(G::TutorialNoSave, 1);
}

}  // namespace
