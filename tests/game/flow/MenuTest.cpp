/*
 * Covers the title screen: choosing the language, topping up quest lists, starting services,
 * pulsing its buttons and leaving for the loading screen. OpenMenu builds a small menu, and the
 * next stepped frame runs its start-up, so device language, quest lists and directStage are
 * prepared before that frame. Results are read from globals such as App and DataController, or
 * from a listener that notes the requested scene.
 */
#include "game/core/MenuController.h"

#include <gtest/gtest.h>

#include "engine/i18n/Localization.h"
#include "game/core/App.h"
#include "game/core/DataController.h"
#include "game/core/QuestMain.h"
#include "game/meta/AllMissionManager.h"
#include "game/services/AdsController.h"
#include "tests/game/flow/GameFixture.h"

namespace {

// Codes without a table of their own, including an empty one, fall back to English.
TEST(MenuLanguage, FromTheDeviceLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"th", "Thai"}, {"id", "Indonesia"}, {"vi", "Vietnamese"}, {"en", "English"},
      {"fr", "English"}, {"", "English"}, {"ms", "English"},
  };
  for (auto [code, language] : cases) EXPECT_EQ(MenuController::LanguageFor(code), language) << code;
}

class MenuTest : public GameFixture {
 protected:
  // Supplies just a start button and one hero, wired before the first frame. Each call adds
  // another canvas and leaves earlier ones in place.
  MenuController& OpenMenu() {
    auto& menu = eng::GameObject::Create("MenuCanvas").AddComponent<MenuController>();
    menu.btnStart = eng::Ref<eng::GameObject>(&eng::GameObject::CreateUi("btnStart", &menu.gameObject()));
    menu.allHero.emplace_back(&eng::GameObject::CreateUi("Hero1", &menu.gameObject()));
    return menu;
  }
};

TEST_F(MenuTest, TheDeviceLanguagePicksTheTermTable) {
  const std::pair<const char*, const char*> cases[] = {{"th", "Thai"}, {"id", "Indonesia"}, {"fr", "English"}};
  for (auto [code, language] : cases) {
    // Set before the menu opens, since the language is picked during its start-up frame.
    Device::Get().SetLanguageCode(code);
    OpenMenu();
    engine_.StepFrames(1);
    EXPECT_EQ(eng::Localization::Global().CurrentLanguage(), language) << code;
  }
  // The loop ended on English, so the Thai text below can only come from a real switch of tables.
  Device::Get().SetLanguageCode("th");
  OpenMenu();
  engine_.StepFrames(1);
  EXPECT_EQ(eng::Localization::Global().Get("UIText/SelectMap_Stage"), "ด่าน");
}

TEST_F(MenuTest, ShortQuestListsAreToppedUp) {
  // Twenty of the 31 records, with values unlike the defaults: id 5 is stored as (5, 1, 15, 0),
  // while a topped-up record would be (5, 0, 0, 0).
  for (int id = 0; id < 20; ++id) DataController::ListSystemQuest.push_back(QuestMain::Create(id, 1, id * 3, 0));
  for (int id = 0; id < 6; ++id) DataController::ListQuestDaily.push_back(QuestMain::Create(id, 0, 2, 0));
  // A copy by value, so later changes to the global list show up in the comparison.
  const auto daily = DataController::ListQuestDaily;
  OpenMenu();
  engine_.StepFrames(1);
  ASSERT_EQ(DataController::ListSystemQuest.size(), 31u);
  for (int id = 0; id < 31; ++id) {
    const QuestMain& q = DataController::ListSystemQuest[static_cast<size_t>(id)];
    EXPECT_EQ(q.idQuest, id);
    // Ids 0 to 19 must keep their loaded values; ids 20 to 30 are the eleven added with zeros.
    if (id < 20) EXPECT_EQ(q, QuestMain::Create(id, 1, id * 3, 0)) << "loaded records are kept";
    else EXPECT_EQ(q, QuestMain::Create(id, 0, 0, 0));
  }
  EXPECT_EQ(DataController::ListQuestDaily, daily) << "a full daily list is left alone";
}

TEST_F(MenuTest, StartsTheServicesAndPulses) {
  MenuController& menu = OpenMenu();
  engine_.StepFrames(1);
  EXPECT_TRUE(AllMissionManager::HasInstance()) << "the quest tracker, registered by the boot wiring";
  EXPECT_TRUE(App::Ad);
  EXPECT_TRUE(App::Iap);
  EXPECT_TRUE(App::Rate);
  EXPECT_TRUE(App::Social);
  engine_.StepSeconds(0.5f);
  // The pulse peaks at 1.2 after half a second and is back at 1.0 after a full one. The tolerance
  // absorbs the frame or so by which the steps miss the exact turning points.
  EXPECT_NEAR(menu.btnStart->transform.LocalScale().x, 1.2f, 0.02f);
  engine_.StepSeconds(0.5f);
  EXPECT_NEAR(menu.btnStart->transform.LocalScale().x, 1.0f, 0.02f) << "back and forth";
  // At this moment the button is back at 1.0 while the hero is still larger, so the two do not
  // pulse in step.
  EXPECT_GT(menu.allHero[0]->transform.LocalScale().x, 1.0f);
}

TEST_F(MenuTest, StartGoesThroughTheLoadingScreenToTheHub) {
  MenuController& menu = OpenMenu();
  engine_.StepFrames(1);
  // Starts from a value other than 0, so the 0 below proves that the click wrote it.
  GameManager::indexLoading = 1;
  std::string requested;
  int id = eng::SceneManager::OnSceneChangeBegin().Add([&](const std::string& n) { requested = n; });
  menu.OnclickStart();
  // Removed without stepping a frame, so the request has to be made inside OnclickStart itself.
  eng::SceneManager::OnSceneChangeBegin().Remove(id);
  EXPECT_EQ(GameManager::indexLoading, 0);
  EXPECT_EQ(requested, "Loading");
}

TEST_F(MenuTest, ADirectStageRunEntersTheBattleAfterStartUp) {
  // Set before start-up, which reads it once and puts it back to -1, as checked below.
  MenuController::directStage = 6;
  OpenMenu();
  std::string requested;
  int id = eng::SceneManager::OnSceneChangeBegin().Add([&](const std::string& n) { requested = n; });
  engine_.StepFrames(1);
  eng::SceneManager::OnSceneChangeBegin().Remove(id);
  EXPECT_EQ(requested, "Loading");
  EXPECT_EQ(GameManager::stage, 6);
  // Index 1 is what makes a loading screen of type 0 go to "GamePlay" instead of "Main".
  EXPECT_EQ(GameManager::indexLoading, 1);
  EXPECT_EQ(MenuController::directStage, -1);
  EXPECT_TRUE(App::Ad) << "the services start first";
}

}  // namespace
