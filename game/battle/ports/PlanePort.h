#pragma once
// The support plane the driver sends (PlaneSupport).
class BattleDriverPort;

class PlanePort {
 public:
  virtual ~PlanePort() = default;
  virtual void FlyFor(BattleDriverPort& driver) = 0;
};
