#include "game/core/DataController.h"

#include <algorithm>

namespace {

QuestMain* FindById(std::vector<QuestMain>& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const QuestMain& q) { return q.idQuest == id; });
  return it == list.end() ? nullptr : &*it;
}

// Gives every quest id below `count` a record, in id order among the others: a list that lost a record in
// the middle gets a fresh one in its place, and the records it kept are left as they are.
void TopUp(std::vector<QuestMain>& list, int count) {
  for (int id = 0; id < count; ++id) {
    if (FindById(list, id)) continue;
    auto at = std::find_if(list.begin(), list.end(), [id](const QuestMain& q) { return q.idQuest > id; });
    list.insert(at, QuestMain::Create(id, 0, 0, 0));
  }
}

}  // namespace

QuestMain* DataController::GetQuestSystemByID(int id) { return FindById(ListSystemQuest, id); }

QuestMain* DataController::GetQuestDailyByID(int id) { return FindById(ListQuestDaily, id); }

void DataController::LoadDataMission() {
  TopUp(ListSystemQuest, kSystemQuestCount);
  TopUp(ListQuestDaily, kDailyQuestCount);
}
