#pragma once
// The rules of the two quest lists in one place: targets, rewards and texts by quest id, what counts as
// claimable, paying a claim, and the red-point test the hub and the quest screen share.
#include <string>
#include <vector>

#include "game/core/QuestMain.h"

class QuestBook {
 public:
  static constexpr int kSystem = 0;  // typeQuest of the system list
  static constexpr int kDaily = 1;   // typeQuest of the daily list

  // Table values by quest id; 0 (and kind -1) for an id the tables do not hold.
  static int Target(int typeQuest, int id);
  static int RewardKind(int typeQuest, int id);  // 0 gold, 1 diamonds
  static int RewardAmount(int typeQuest, int id);
  // "Quest/Quest_SystemA_" + id (+ "B" for 0, 1, 2, 18) or "Quest/Quest_DailyA_" + id (+ "B" for 4).
  static std::string Term(int typeQuest, int id);
  // Localised name of a reward kind ("UIText/Main_UI_Coin", "UIText/Main_UI_Gem").
  static std::string CurrencyTerm(int kind);

  static std::vector<QuestMain>& List(int typeQuest);
  static QuestMain* Find(int typeQuest, int id);

  static bool IsClaimed(const QuestMain& q) { return q.starQuest >= 1; }
  // Progress has reached the target and the reward has not been taken. `target` 0 (no table row) never is.
  static bool IsClaimable(const QuestMain& q, int target) { return target > 0 && q.progress >= target && q.starQuest < 1; }
  static bool IsClaimable(int typeQuest, const QuestMain& q) { return IsClaimable(q, Target(typeQuest, q.idQuest)); }
  // Any record of the list claimable, each compared with the target of its own position in the list.
  static bool AnyClaimable(int typeQuest);

  // Adds the reward of kind 0 (gold) or 1 (diamonds); any other kind adds nothing.
  static void Pay(int kind, int amount);
  // Takes the reward of a claimable quest `multiplier` times over and marks it claimed. False, and nothing
  // changes, when the quest is missing, not reached or already claimed, so a reward is never paid twice.
  static bool Claim(int typeQuest, int id, int multiplier);

  // Adds to a progress count without overflowing.
  static int AddClamped(int value, int amount);
};
