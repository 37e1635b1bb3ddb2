#include "game/battle/combat/CombatReceivers.h"

#include "engine/core/GameObject.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/EnemyHitReceiver.h"

namespace CombatReceivers {

EnemyHitReceiver* Enemy(const eng::GameObject& obj) {
  for (auto& c : obj.Components())
    if (!c->IsDestroyed())
      if (auto* r = dynamic_cast<EnemyHitReceiver*>(c.get())) return r;
  return nullptr;
}

eng::Component* AllyComponent(const eng::GameObject& obj) {
  for (auto& c : obj.Components())
    if (!c->IsDestroyed() && dynamic_cast<AllyHitReceiver*>(c.get())) return c.get();
  return nullptr;
}

AllyHitReceiver* Ally(const eng::GameObject& obj) { return dynamic_cast<AllyHitReceiver*>(AllyComponent(obj)); }

}  // namespace CombatReceivers
