#include "game/battle/combat/CoinDrop.h"

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileLimits.h"

void CoinDrop::OnCreate() { _Player = eng::GameObject::FindWithTag("Player"); }

void CoinDrop::OnTriggerEnter(eng::GameObject& other) {
  if (!other.CompareTag("Platform")) return;
  if (AudioController* audio = AudioController::Instance()) audio->SoundCoinDrop();
  eng::GameObject* hero = _Player.Get();
  if (!hero) return;  // nobody to fly to: the coin stays where it landed
  // The flight is the tween's alone: gravity and the drop's push would fight it.
  if (auto* body = GetComponent<eng::Body>()) {
    body->SetVelocity({0, 0});
    body->SetGravityScale(0);
  }
  // Each landing starts a fresh flight from where the coin is, toward where the hero is now.
  move_.Kill();
  move_ = eng::Tweens::Move(gameObject(), hero->transform.Position() + kAboveHero, kFlySpeed)
              .SetSpeedBased()
              .SetEase(eng::Ease::Linear)
              .OnComplete([this] { DestroyObj(); });
}

void CoinDrop::DestroyObj() {
  ProfileLimits::AddCurrency(GameManager::totalCoin, kValue);
  EventManager::TriggerEvent("GetCoin", kValue);
  eng::Destroy(gameObject());
}
