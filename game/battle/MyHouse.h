#pragma once
// The player's base. Enemy shots and area attacks wear its health down; its fall is reported to the driver
// (the stage is lost).
// The spawner removes it on every stage that is not a defence stage.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/combat/AllyHitReceiver.h"

namespace eng {
class Image;
}

class MyHouse : public eng::Component, public AllyHitReceiver {
 public:
  // Maximum health of the base on a stage index: s x 1000 + 500.
  static float HealthFor(int stageIndex);

  // ---- set with the scene ----
  eng::Ref<eng::Image> clipHealthHouse;  // health bar: fill = current / maximum

  float healthMaxHouse = 0;
  float currentHealthHouse = 0;
  bool isExplode = false;

  void get_hitEnemy(int damage) override;
  // True while at least half the health is left.
  bool checkHpHouse() const;

  void OnCreate() override;

 private:
  void ShowBar();
};
