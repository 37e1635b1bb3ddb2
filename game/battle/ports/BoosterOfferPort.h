#pragma once
// The in-battle booster offer the driver opens (SystemWatchAdsGamePlay).
class BattleDriverPort;

class BoosterOfferPort {
 public:
  virtual ~BoosterOfferPort() = default;
  virtual void OfferFor(BattleDriverPort& driver) = 0;
};
