/*
 * Walks an object's components in order and returns the first one not yet destroyed that casts to
 * the wanted receiver type, so with several receivers on one object only the first takes the hit.
 */
#include "game/battle/combat/CombatReceivers.h"

#include "engine/core/GameObject.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/EnemyHitReceiver.h"

namespace CombatReceivers {

EnemyHitReceiver* Enemy(const eng::GameObject& obj) {
  for (auto& c : obj.Components())
    if (!c->IsDestroyed())
      if (auto* r = eng::TypeCast<EnemyHitReceiver>(c.get())) return r;
  return nullptr;
}

eng::Component* AllyComponent(const eng::GameObject& obj) {
  for (auto& c : obj.Components())
    if (!c->IsDestroyed() && eng::TypeCast<AllyHitReceiver>(c.get())) return c.get();
  return nullptr;
}

AllyHitReceiver* Ally(const eng::GameObject& obj) { return eng::TypeCast<AllyHitReceiver>(AllyComponent(obj)); }

}  // namespace CombatReceivers
