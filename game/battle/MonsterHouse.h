#pragma once
// The monster base at the far side of the battle. The hero's shots wear it down; its fall is reported to the
// driver (it wins an ordinary stage) and, on a boss stage, brings the boss out at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}
class SpawnEnemy;

class MonsterHouse : public eng::Component {
 public:
  // Maximum health on a stage index s: s x (s / 10 + 1) x 5000 + 5000.
  static float HealthFor(int stageIndex);

  // ---- set with the scene ----
  eng::Ref<eng::Image> clipHealthHouse;
  eng::Ref<SpawnEnemy> _SpawnEnemy;

  float healthMaxHouse = 0;
  float currentHealthHouse = 0;
  bool isExplode = false;
  int Heso = 1;
  int crrStage = 0;

  void get_hit(int damage);

  void OnCreate() override;

 private:
  void ShowBar();
};
