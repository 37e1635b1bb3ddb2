#pragma once
// The skill bar on the battle HUD (SkillUIController).
class SkillBarPort {
 public:
  virtual ~SkillBarPort() = default;
  virtual void CooldownSummonMaster() = 0;
};
