/*
 * Trigger slows the game and sets a real-time end; Update or OnDisable then closes the hold
 * through Release.
 */
#include "game/battle/HitStop.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"

bool HitStop::Trigger(float seconds) {
  double now = eng::Time::UnscaledNow();
  // The negated test refuses a NaN length too.
  if (!(seconds > 0) || holding_ || now < nextAllowed_) return false;
  if (eng::Time::TimeScale() != 1 || GameManager::isWin || GameManager::isStop) return false;
  eng::Time::SetTimeScale(scale);
  holding_ = true;
  endsAt_ = now + seconds;
  return true;
}

void HitStop::Update() {
  if (holding_ && eng::Time::UnscaledNow() >= endsAt_) Release();
}

// Leaving the scene during a hold must not leave the next scene slowed down.
void HitStop::OnDisable() {
  if (holding_) Release();
}

void HitStop::Release() {
  holding_ = false;
  // With a cooldown of 0.3, a hold released at 10.05 blocks others until 10.35.
  nextAllowed_ = eng::Time::UnscaledNow() + cooldown;
  if (eng::Time::TimeScale() == scale) eng::Time::SetTimeScale(1);
}
