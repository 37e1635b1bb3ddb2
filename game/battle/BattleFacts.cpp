/*
 * Hands each fact to the running engine's listeners before Report returns.
 */
#include "game/battle/BattleFacts.h"

#include "engine/core/Engine.h"

BattleFacts& BattleFacts::Get() { return eng::Engine::Get().Service<BattleFacts>(); }

void BattleFacts::Report(BattleFact fact) { Get().onFact.Raise(fact); }
