/*
 * Begin replaces the whole record first, so no result of an earlier battle remains.
 */
#include "game/battle/BattleRecord.h"

#include "engine/core/Engine.h"

BattleRecord& BattleRecord::Get() { return eng::Engine::Get().Service<BattleRecord>(); }

void BattleRecord::Begin(int stage) {
  *this = BattleRecord(eng::Engine::Get());
  started = true;
  stageIndex = stage;
}
