/*
 * Covers the quest lists in memory: LoadDataMission fills them up until each known quest id has a
 * record, and the look-ups by id hand out pointers into them. The top-up must leave existing
 * progress alone, because it also runs on lists that came from a save.
 */
#include <gtest/gtest.h>

#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

using D = DataController;

class QuestDataTest : public GameTestBase {};

TEST_F(QuestDataTest, TopUpOfEmptyListsGivesEveryQuestIdAZeroRecord) {
  D::LoadDataMission();
  ASSERT_EQ(D::ListSystemQuest.size(), 31u);
  ASSERT_EQ(D::ListQuestDaily.size(), 6u);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(D::ListSystemQuest[i], QuestMain::Create(i, 0, 0, 0));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(D::ListQuestDaily[i], QuestMain::Create(i, 0, 0, 0));
}

TEST_F(QuestDataTest, TopUpKeepsLoadedRecordsAndAppendsTheRest) {
  for (int i = 0; i < 20; ++i) D::ListSystemQuest.push_back(QuestMain::Create(i, 1, 100 + i, 0));
  // There are six daily quests, so the seventh record has an id the top-up does not know.
  for (int i = 0; i < 7; ++i) D::ListQuestDaily.push_back(QuestMain::Create(i, 0, 3, 0));  // one too many
  D::LoadDataMission();
  ASSERT_EQ(D::ListSystemQuest.size(), 31u);
  EXPECT_EQ(D::ListSystemQuest[19], QuestMain::Create(19, 1, 119, 0));
  EXPECT_EQ(D::ListSystemQuest[20], QuestMain::Create(20, 0, 0, 0));
  EXPECT_EQ(D::ListSystemQuest[30], QuestMain::Create(30, 0, 0, 0));
  EXPECT_EQ(D::ListQuestDaily.size(), 7u);  // a longer list is left alone
}

TEST_F(QuestDataTest, TopUpRebuildsARecordLostInTheMiddleInItsPlace) {
  // With quest 3 left out, index 3 holds quest 4. Appending the lost record would leave the later
  // quests one place off, so it has to be inserted by id.
  for (int i = 0; i < 31; ++i)
    if (i != 3) D::ListSystemQuest.push_back(QuestMain::Create(i, 1, 10 + i, 1));
  D::LoadDataMission();
  ASSERT_EQ(D::ListSystemQuest.size(), 31u);
  for (int i = 0; i < 31; ++i)
    EXPECT_EQ(D::ListSystemQuest[size_t(i)], i == 3 ? QuestMain::Create(3, 0, 0, 0) : QuestMain::Create(i, 1, 10 + i, 1));
}

TEST_F(QuestDataTest, LookUpFindsTheFirstRecordWithTheId) {
  D::ListSystemQuest = {QuestMain::Create(3, 0, 1, 0), QuestMain::Create(5, 0, 2, 0), QuestMain::Create(5, 0, 9, 0)};
  ASSERT_NE(D::GetQuestSystemByID(5), nullptr);
  // The progress tells the two records with id 5 apart: 2 is the first, 9 the second.
  EXPECT_EQ(D::GetQuestSystemByID(5)->progress, 2);
  EXPECT_EQ(D::GetQuestSystemByID(4), nullptr);
  EXPECT_EQ(D::GetQuestDailyByID(0), nullptr);  // empty list: events before the top-up find nothing
  // The pointer leads to the list's own record, so the write shows in the list: 1 + 10 = 11. It
  // must not be kept while the list grows, since a vector may move its elements.
  D::GetQuestSystemByID(3)->progress += 10;
  EXPECT_EQ(D::ListSystemQuest[0].progress, 11);
}

}  // namespace
