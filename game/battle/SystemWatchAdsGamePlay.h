#pragma once
// The in-battle booster offer ("UIGamePlay/systemWatchAdsGamePlay"), opened with the game clock stopped: a
// random stronger sword or gun for this battle, or a potion when none is stronger, for a rewarded video or
// 30 diamonds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/ports/BattleDriverPort.h"
#include "game/battle/ports/BoosterOfferPort.h"
#include "game/battle/ports/PortRef.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class SystemWatchAdsGamePlay : public eng::Component, public BoosterOfferPort {
 public:
  static constexpr int kGemPrice = 30;

  // Boosters: 0-3 swords 1-4, 4-7 guns 1-4, 8 health potion, 9 mana potion.
  int idBonus = 8;
  std::vector<int> listBonus;
  PortRef<BattleDriverPort> _UIGamePlay;
  // ---- set with the template ----
  eng::Ref<eng::Image> imageBonus;
  std::vector<eng::SpriteRef> spriteBonus;  // by booster

  // The boosters stronger than the equipped sword and gun.
  static std::vector<int> StrongerBoosters(int idSword, int idGun);
  // The battle driver hands itself over when it opens the offer.
  static void HandOver(eng::GameObject& offer, BattleDriverPort& driver);
  void OfferFor(BattleDriverPort& driver) override { _UIGamePlay = driver; }

  void OnclickWatch();
  void OnclickGem();
  void OnclickCancel();

  void OnStart() override;

 private:
  void Close();
  void Notice(const std::string& message);
};
