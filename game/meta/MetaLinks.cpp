/*
 * Looks the links up in the running engine on each call.
 */
#include "game/meta/MetaLinks.h"

#include "engine/core/Engine.h"

MetaLinks& MetaLinks::Get() { return eng::Engine::Get().Service<MetaLinks>(); }
