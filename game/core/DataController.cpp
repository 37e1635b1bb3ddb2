#include "game/core/DataController.h"

#include <algorithm>

namespace {

QuestMain* FindById(std::vector<QuestMain>& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const QuestMain& q) { return q.idQuest == id; });
  return it == list.end() ? nullptr : &*it;
}

void TopUp(std::vector<QuestMain>& list, int count) {
  for (int id = static_cast<int>(list.size()); id < count; ++id) list.push_back(QuestMain::Create(id, 0, 0, 0));
}

}  // namespace

QuestMain* DataController::GetQuestSystemByID(int id) { return FindById(ListSystemQuest, id); }

QuestMain* DataController::GetQuestDailyByID(int id) { return FindById(ListQuestDaily, id); }

void DataController::LoadDataMission() {
  TopUp(ListSystemQuest, kSystemQuestCount);
  TopUp(ListQuestDaily, kDailyQuestCount);
}
