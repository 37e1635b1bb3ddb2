/*
 * Fills the base's health from the stage at creation, and reports its fall once when hits bring it
 * to zero.
 */
#include "game/battle/MyHouse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleFacts.h"
#include "game/core/GameManager.h"

float MyHouse::HealthFor(int stageIndex) { return static_cast<float>(stageIndex * 1000 + 500); }

void MyHouse::OnCreate() {
  healthMaxHouse = currentHealthHouse = HealthFor(GameManager::stage);
  ShowBar();
}

void MyHouse::get_hitEnemy(int damage) {
  currentHealthHouse -= static_cast<float>(damage);
  ShowBar();
  // Later hits still lower the health and redraw the bar; the flag keeps them from reporting
  // again.
  if (currentHealthHouse <= 0 && !isExplode) {
    isExplode = true;
    if (auto* col = gameObject().GetComponent<eng::BoxCollider>()) col->SetEnabled(false);
    BattleFacts::Report({BattleFact::Kind::BaseFell});
  }
}

// False before OnCreate, while the maximum is 0. On stage index 3 the maximum is 3500, so it holds
// down to 1750.
bool MyHouse::checkHpHouse() const { return healthMaxHouse > 0 && currentHealthHouse / healthMaxHouse >= 0.5f; }

void MyHouse::ShowBar() {
  if (eng::Image* bar = clipHealthHouse.Get()) bar->SetFillAmount(currentHealthHouse / healthMaxHouse);
}
