#pragma once
// An allied unit called in by the support item (UnitController).
namespace eng {
class GameObject;
}
class BattleDriverPort;

class AllyUnitPort {
 public:
  virtual ~AllyUnitPort() = default;
  // It fights beside `hero` and walks no further right than the hero may.
  virtual void JoinBattle(BattleDriverPort& driver, eng::GameObject& hero) = 0;
};
