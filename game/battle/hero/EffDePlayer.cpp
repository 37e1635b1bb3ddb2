/*
 * Copies the followed object's position each frame, skipping frames where either reference is
 * empty.
 */
#include "game/battle/hero/EffDePlayer.h"

void EffDePlayer::Update() {
  eng::GameObject* followed = _transplayer.Get();
  eng::GameObject* self = _trans.Get();
  if (followed && self) self->transform.SetPosition(followed->transform.Position());
}
