/*
 * Takes the base's health from the current stage at creation, then wears it down hit by hit to a
 * fall that happens once.
 */
#include "game/battle/MonsterHouse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleFacts.h"
#include "game/battle/SpawnEnemy.h"
#include "game/core/GameManager.h"

float MonsterHouse::HealthFor(int stageIndex) {
  // Integer division steps the multiplier every ten stages: index 9 gives 9 x 1 x 5000 + 5000 =
  // 50000, index 10 gives 10 x 2 x 5000 + 5000 = 105000.
  int heso = stageIndex / 10 + 1;
  return static_cast<float>(stageIndex * heso * 5000 + 5000);
}

void MonsterHouse::OnCreate() {
  crrStage = GameManager::stage;
  Heso = crrStage / 10 + 1;
  healthMaxHouse = currentHealthHouse = HealthFor(crrStage);
  ShowBar();
}

void MonsterHouse::get_hit(int damage) {
  currentHealthHouse -= static_cast<float>(damage);
  ShowBar();
  if (currentHealthHouse > 0 || isExplode) return;
  // Set before the report and the boss release, so a hit arriving during either cannot repeat the
  // fall.
  isExplode = true;
  if (auto* col = gameObject().GetComponent<eng::BoxCollider>()) col->SetEnabled(false);
  BattleFacts::Report({BattleFact::Kind::MonsterBaseFell});
  // A boss stage is won by the boss: the fall only brings it out early.
  if (SpawnEnemy::IsBossStage(crrStage))
    if (SpawnEnemy* spawner = _SpawnEnemy.Get()) spawner->AfterMonterHouseExplode();
  gameObject().SetActive(false);
}

void MonsterHouse::ShowBar() {
  if (eng::Image* bar = clipHealthHouse.Get()) bar->SetFillAmount(currentHealthHouse / healthMaxHouse);
}
