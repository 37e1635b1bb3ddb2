/*
 * Defines the stage table and restores GameManager's static members to their starting values.
 * KeepProfile and KeepRun pair each listed member's address with a copy of its value during static
 * initialisation; ResetProfile and ResetRun write the copies back and clear the lists held outside
 * the slots. InitialArray looks up one starting list among the same profile copies. A new member
 * has to join one of the two Keep lists, or no reset here touches it.
 */
#include "game/core/GameManager.h"

#include <utility>
#include <variant>

#include "game/core/DataController.h"

// Rows start at index 0 for stage 1, so stage 10 is row 9, {1, 3, 4, 15}. Too few rows would still
// compile and leave empty ones at the end.
const std::array<std::vector<int>, 105> GameManager::DataEnemy = {{
    // Stages 1-15
    {0}, {0, 2}, {0, 1}, {10}, {0, 1, 12}, {2, 3}, {0, 1, 3}, {0, 2, 3}, {10}, {1, 3, 4, 15},
    {0, 1, 4}, {0, 9, 2}, {0, 1, 4}, {10}, {1, 9, 13},
    // Stages 16-30
    {0, 1}, {0, 2, 9}, {0, 1, 4}, {10}, {0, 2, 4, 14}, {1, 2, 7}, {1, 9}, {1, 7}, {10}, {1, 2, 9, 17},
    {0, 3, 4}, {0, 2, 7}, {0, 2, 3}, {10}, {2, 7, 16},
    // Stages 31-45
    {1, 2, 4}, {2, 3, 4}, {0, 2}, {10}, {2, 7, 12}, {2, 4}, {1, 3}, {1, 2, 4}, {10}, {1, 4, 18},
    {1, 7}, {1, 4}, {4, 2}, {10}, {1, 3, 13},
    // Stages 46-60
    {0, 2}, {9, 7, 1}, {2, 9}, {10}, {0, 9, 15}, {2, 1}, {0, 3, 4}, {3, 1}, {10}, {3, 7, 16},
    {3, 1, 4}, {0, 1}, {0, 7, 4}, {10}, {7, 2, 4, 17},
    // Stages 61-75
    {0, 2, 1}, {2, 3, 7}, {4, 2}, {10}, {3, 4, 7, 12}, {4, 2}, {3, 7}, {1, 9}, {10}, {4, 2, 15},
    {9, 1, 4}, {0, 9, 1}, {3, 4}, {10}, {3, 9, 13},
    // Stages 76-90
    {0, 2}, {9, 7, 1}, {2, 9}, {10}, {0, 9, 12}, {2, 1}, {0, 3, 4}, {3, 1}, {10}, {3, 7, 16},
    {3, 1, 4}, {0, 1}, {0, 7, 4}, {10}, {7, 2, 4, 17},
    // Stages 91-105
    {0, 2, 1}, {2, 3, 7}, {4, 2}, {10}, {3, 4, 7, 12}, {4, 2}, {3, 7}, {1, 9}, {10}, {4, 2, 15},
    {9, 1, 4}, {0, 9, 1}, {3, 4}, {10}, {3, 9, 18},
}};

namespace {

// A member together with the value it had when the program started. The initial values are written once,
// as the members' initialisers in the header; the reset helpers restore these copies instead of repeating
// every literal.
template <class T>
struct Saved {
  // Points at a static member, so it stays valid for the whole run.
  T* member;
  T value;
};
using Slot = std::variant<Saved<int>, Saved<bool>, Saved<std::string>, Saved<std::vector<int>>>;

// T must be one of the four types in Slot, or this does not compile.
template <class T>
Slot Keep(T& member) {
  return Saved<T>{&member, member};
}

// Reads the members as they are at the moment of the call, so it gives initial values only if
// nothing has changed them yet.
std::vector<Slot> KeepProfile() {
  using G = GameManager;
  return {Keep(G::key_sound),       Keep(G::key_stage),        Keep(G::key_rate),
          Keep(G::idGun),           Keep(G::idSword),          Keep(G::idHero),
          Keep(G::idPet),           Keep(G::totalGem),         Keep(G::totalCoin),
          Keep(G::bonusStars),      Keep(G::Tutorial),         Keep(G::checkPieceRefresh),
          Keep(G::_saveDay),        Keep(G::pieceWeapon),      Keep(G::piecePet),
          Keep(G::pieceHero),       Keep(G::levelHero),        Keep(G::levelTierHero),
          Keep(G::levelSkillHero),  Keep(G::levelWeapon),      Keep(G::levelPet),
          Keep(G::levelTierPet),    Keep(G::itemSupport),      Keep(G::idPieceShop),
          Keep(G::soldOutPieceShop), Keep(G::_promoPack),      Keep(G::key_star),
          Keep(G::BonusStage),      Keep(G::BonusDailyRewards), Keep(G::saveTimePieceShop)};
}

std::vector<Slot> KeepRun() {
  using G = GameManager;
  return {Keep(G::isStop),           Keep(G::isWin),          Keep(G::isMSGamePlay),
          Keep(G::countDailyReward), Keep(G::countAds),       Keep(G::countLevelComplete),
          Keep(G::TutorialNoSave),   Keep(G::stage),          Keep(G::BonusGift),
          Keep(G::indexLoading),     Keep(G::indexMain),      Keep(G::isTestGame)};
}

// Taken during static initialisation of this file, which runs after the header's inline initialisers (they
// are defined before these in this translation unit), so these hold the initial values.
const std::vector<Slot> kInitialProfile = KeepProfile();
const std::vector<Slot> kInitialRun = KeepRun();

// Assignment copies the value, so the slots stay intact for the next reset. Treat iterators and
// element references into a restored vector as invalid afterwards.
void Restore(const std::vector<Slot>& slots) {
  for (const Slot& slot : slots) {
    std::visit([](const auto& s) { *s.member = s.value; }, slot);
  }
}

}  // namespace

// The quest lists end up empty, not refilled: DataController::LoadDataMission has to run again
// before every id has a record, and quest pointers obtained earlier are no longer good.
void GameManager::ResetProfile() {
  Restore(kInitialProfile);
  DataController::ListSystemQuest.clear();
  DataController::ListQuestDaily.clear();
}

// Leaves the profile members alone, since the two Keep lists share none.
void GameManager::ResetRun() {
  Restore(kInitialRun);
  AllEnemies.clear();
  Allies.clear();
}

// Matches by address, not by contents: pass the GameManager member itself, as a copy of it finds
// nothing and gets the empty list. Run members are not searched. The returned reference outlives
// the call, because both the slots and kNone are static.
const std::vector<int>& GameManager::InitialArray(const std::vector<int>& member) {
  static const std::vector<int> kNone;
  for (const Slot& slot : kInitialProfile) {
    if (const auto* s = std::get_if<Saved<std::vector<int>>>(&slot); s && s->member == &member) return s->value;
  }
  return kNone;
}
