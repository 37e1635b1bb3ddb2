#pragma once
// What the battle driver, the spawner and the support items ask of the hero. PlayerController is the hero;
// tests stand in for it with their own implementation.
class HeroPort {
 public:
  enum class Button { Jump, Attack, Gun, Skill1, Skill2 };

  virtual ~HeroPort() = default;
  virtual void Buff(int amount) = 0;
  virtual void BuffMana() = 0;
  virtual bool checkHp() const = 0;  // at least 20 % health left
  virtual float Health() const = 0;  // current health, for reports
  virtual float HealthMax() const = 0;
  virtual bool InSkill() const = 0;  // a skill's strikes are landing now
  virtual void changePlayerSDASword(int id) = 0;
  virtual void changePlayerSDAGun(int id) = 0;
  virtual float MaxClamp() const = 0;  // right limit of the hero's walk
  virtual void SetMaxClamp(float x) = 0;
  virtual void Press(Button button) = 0;
};
