#pragma once
// Finds the damage receivers on a target object. Every hit on a unit goes through these two lookups, so the
// receiving classes (enemy, hero, player's base) are wired in one place.
namespace eng {
class GameObject;
class Component;
}  // namespace eng
class EnemyHitReceiver;
class AllyHitReceiver;

namespace CombatReceivers {
// The enemy-side receiver on `obj`, or nullptr.
EnemyHitReceiver* Enemy(const eng::GameObject& obj);
// The player-side receiver on `obj` (hero or player's base), or nullptr.
AllyHitReceiver* Ally(const eng::GameObject& obj);
// The component behind Ally(obj), for storing as a Ref.
eng::Component* AllyComponent(const eng::GameObject& obj);
}  // namespace CombatReceivers
