#pragma once
// Holder of the two quest lists. They start empty; the save controller loads them and the title screen tops
// them up so that every quest id has its record.
#include <vector>

#include "game/core/QuestMain.h"

class DataController {
 public:
  static constexpr int kSystemQuestCount = 31;  // system quest ids 0-30
  static constexpr int kDailyQuestCount = 6;    // daily quest ids 0-5

  static inline std::vector<QuestMain> ListSystemQuest;
  static inline std::vector<QuestMain> ListQuestDaily;

  // First record of the list with that id, or nullptr. The pointer is only good until the list next changes.
  static QuestMain* GetQuestSystemByID(int id);
  static QuestMain* GetQuestDailyByID(int id);

  // Appends zero records with ids from each list's length up to the last quest id, so a fresh or short list
  // ends with 31 system and 6 daily records. Longer lists are left alone.
  static void LoadDataMission();
};
