// The quest tracker: quest events add to the records, for the whole run and from any scene.
#include <gtest/gtest.h>

#include "game/core/EventManager.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Sends quest events by name and checks what they add to the system and daily records. An event
// carries a quest id and an amount, and the AllMissionManager listening for it adds the amount to
// the record of that id. There must be exactly one listener through all scene changes, since a
// second one would count each kill twice.
class QuestTrackerTest : public MetaFixture {};

// One kill raises six events: system quests 11 to 15 and daily quest 2, each by one.
void OrdinaryKill() {
  for (int id = 11; id <= 15; ++id) EventManager::TriggerEvent("MissionSystem", id, 1);
  EventManager::TriggerEvent("MissionDaily", 2, 1);
}

TEST_F(QuestTrackerTest, OneKillCountsTowardsEveryKillQuestSeparately) {
  OrdinaryKill();
  for (int id = 11; id <= 15; ++id) EXPECT_EQ(System(id).progress, 1) << "system quest " << id;
  EXPECT_EQ(Daily(2).progress, 1);
  EXPECT_EQ(System(16).progress, 0);
  EXPECT_EQ(Daily(1).progress, 0);
}

// Progress is not cut at the target: 499 + 113 gives 612 for a target of 500.
TEST_F(QuestTrackerTest, AmountsAddUpPastTheTarget) {
  System(11).progress = 499;
  EventManager::TriggerEvent("MissionSystem", 11, 113);
  EventManager::TriggerEvent("MissionDaily", 3, 30);
  EventManager::TriggerEvent("MissionDaily", 3, 30);
  EXPECT_EQ(System(11).progress, 612);
  EXPECT_EQ(Daily(3).progress, 60);
}

TEST_F(QuestTrackerTest, BadEventsChangeNothing) {
  // Whole copies of both lists are compared afterwards, so a change to any record shows up, not
  // only to quest 11.
  const auto system = DataController::ListSystemQuest;
  const auto daily = DataController::ListQuestDaily;
  EventManager::TriggerEvent("MissionSystem", 31, 1);   // no such quest
  EventManager::TriggerEvent("MissionDaily", -1, 1);
  EventManager::TriggerEvent("MissionSystem", 11);      // no amount
  EventManager::TriggerEvent("MissionSystem", true, 1);  // not an id
  EXPECT_EQ(DataController::ListSystemQuest, system);
  EXPECT_EQ(DataController::ListQuestDaily, daily);
}

TEST_F(QuestTrackerTest, ProgressNeverWrapsAround) {
  System(13).progress = 2147483000;
  // The sum would be 2147484000, which is 353 above the largest int, so progress stops at that
  // limit.
  EventManager::TriggerEvent("MissionSystem", 13, 1000);
  EXPECT_EQ(System(13).progress, 2147483647);
}

TEST_F(QuestTrackerTest, KeepsListeningOnceAcrossSceneChanges) {
  for (const char* scene : {"Main", "SelectMap", "Main"}) {
    Enter(scene);
    AllMissionManager::Instance();  // asking again makes no second listener
    OrdinaryKill();
  }
  // Three scenes with one kill each give 3; a listener added again on entry would give more, and
  // one lost with its scene less.
  EXPECT_EQ(System(11).progress, 3);
  EXPECT_EQ(Daily(2).progress, 3);
  EXPECT_EQ(eng::FindObjectsOfType<AllMissionManager>().size(), 1u);
}

TEST_F(QuestTrackerTest, ASecondTrackerRemovesItself) {
  AllMissionManager* first = AllMissionManager::Instance();
  eng::GameObject& extra = eng::GameObject::Create("ExtraTracker");
  eng::Ref<eng::GameObject> extraRef(&extra);
  extra.AddComponent<AllMissionManager>();
  engine_.StepFrames(1);
  EXPECT_FALSE(extraRef);
  EXPECT_EQ(AllMissionManager::Instance(), first);
  // The count of 1 shows that the removed tracker has also stopped listening.
  OrdinaryKill();
  EXPECT_EQ(System(11).progress, 1);
}

TEST_F(QuestTrackerTest, EventsBeforeTheListsAreFilledAreLost) {
  DataController::ListSystemQuest.clear();
  DataController::ListQuestDaily.clear();
  OrdinaryKill();
  // Loading fills the lists with fresh records; the earlier events were not kept for later.
  DataController::LoadDataMission();
  EXPECT_EQ(System(11).progress, 0);
}

}  // namespace
