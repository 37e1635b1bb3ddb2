#pragma once
// One quest's saved state; the same record serves the system list and the daily list.
#include <nlohmann/json_fwd.hpp>

struct QuestMain {
  int idQuest = 0;    // equals the record's position in its list
  int starQuest = 0;  // claims so far; 1 or more = claimed
  int progress = 0;   // count toward the target, not capped at it
  int receive = 0;    // always 0; reset with the daily records

  static QuestMain Create(int idQuest, int starQuest, int progress, int receive);

  friend bool operator==(const QuestMain&, const QuestMain&) = default;
};

// JSON form of a record (members in declaration order). The reader insists on all four integer members, so a
// damaged stored list is refused whole instead of being half read.
void to_json(nlohmann::ordered_json& j, const QuestMain& q);
void from_json(const nlohmann::ordered_json& j, QuestMain& q);
