/*
 * Answers questions about a quest from static tables indexed by quest id and from the live lists
 * in DataController. A typeQuest other than kSystem counts as daily. Claim ties these together: it
 * finds the record, checks it against its target, marks it and pays into the GameManager totals.
 */
#include "game/meta/QuestBook.h"

#include <climits>
#include <cstdint>

#include "game/core/DataController.h"
#include "game/core/GameManager.h"

namespace {
using G = GameManager;

// Bounds-checked read: a negative id or one past the end gives `missing` instead of reading
// outside the table.
template <class Table>
int At(const Table& table, int id, int missing) {
  return id >= 0 && id < static_cast<int>(table.size()) ? table[static_cast<size_t>(id)] : missing;
}
}  // namespace

int QuestBook::Target(int typeQuest, int id) {
  return typeQuest == kSystem ? At(G::maxProgressSystemMission, id, 0) : At(G::maxProgressDailyission, id, 0);
}

int QuestBook::RewardKind(int typeQuest, int id) {
  return typeQuest == kSystem ? At(G::idbonusSystemQuest, id, -1) : At(G::idbonusDailyQuest, id, -1);
}

int QuestBook::RewardAmount(int typeQuest, int id) {
  return typeQuest == kSystem ? At(G::bonusSystemQuest, id, 0) : At(G::bonusDailyQuest, id, 0);
}

std::string QuestBook::Term(int typeQuest, int id) {
  if (typeQuest == kSystem) {
    bool second = id == 0 || id == 1 || id == 2 || id == 18;  // the hero-level quests have their own wording
    return "Quest/Quest_SystemA_" + std::to_string(id) + (second ? "B" : "");
  }
  return "Quest/Quest_DailyA_" + std::to_string(id) + (id == 4 ? "B" : "");
}

std::string QuestBook::CurrencyTerm(int kind) { return kind == 1 ? "UIText/Main_UI_Gem" : "UIText/Main_UI_Coin"; }

std::vector<QuestMain>& QuestBook::List(int typeQuest) {
  return typeQuest == kSystem ? DataController::ListSystemQuest : DataController::ListQuestDaily;
}

QuestMain* QuestBook::Find(int typeQuest, int id) {
  return typeQuest == kSystem ? DataController::GetQuestSystemByID(id) : DataController::GetQuestDailyByID(id);
}

bool QuestBook::AnyClaimable(int typeQuest) {
  const auto& list = List(typeQuest);
  for (size_t i = 0; i < list.size(); ++i)
    if (IsClaimable(list[i], Target(typeQuest, static_cast<int>(i)))) return true;
  return false;
}

void QuestBook::Pay(int kind, int amount) {
  if (kind == 0) G::totalCoin = AddClamped(G::totalCoin, amount);
  else if (kind == 1) G::totalGem = AddClamped(G::totalGem, amount);
}

bool QuestBook::Claim(int typeQuest, int id, int multiplier) {
  QuestMain* q = Find(typeQuest, id);
  if (!q || !IsClaimable(typeQuest, *q)) return false;
  // Marked before paying; from here on IsClaimable refuses the quest, which is what stops a second
  // claim.
  q->starQuest += 1;
  // Multiplied in 64 bits and then capped: 1,500,000,000 doubled is 3,000,000,000, which does not
  // fit an int and is paid as INT_MAX.
  int64_t amount = static_cast<int64_t>(RewardAmount(typeQuest, id)) * multiplier;
  Pay(RewardKind(typeQuest, id), static_cast<int>(amount > INT_MAX ? INT_MAX : amount));
  return true;
}

int QuestBook::AddClamped(int value, int amount) {
  // Two ints cannot overflow a 64-bit sum, so the range is checked before narrowing: INT_MAX plus
  // 5 stays INT_MAX.
  int64_t sum = static_cast<int64_t>(value) + amount;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
