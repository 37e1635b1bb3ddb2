#pragma once
// How the spawner sets up an enemy it releases. EnemyController is the enemy; hits reach it through
// EnemyHitReceiver.
namespace eng {
class GameObject;
}

class EnemyPort {
 public:
  virtual ~EnemyPort() = default;
  // The hero and the player's base (may be null) it fights.
  virtual void InitParam(eng::GameObject* player, eng::GameObject* myHouse) = 0;
  virtual void SetMaxClamp(float x) = 0;  // right limit of its walk
};
