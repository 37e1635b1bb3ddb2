/*
 * Each late update derives a state from the linked base's health, or from its explode flag, and
 * swaps the sprite only when that state changes.
 */
#include "content/templates/battle/BaseDamageLook.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"

BaseDamageLook::State BaseDamageLook::For(float current, float maximum) {
  // Written as a negation so that a NaN maximum also counts as intact.
  if (!(maximum > 0) || !std::isfinite(current)) return State::Intact;
  const float share = current / maximum;
  if (share > 2.f / 3) return State::Intact;
  // Exactly a quarter is already ruined: 50 of 200 gives 0.25.
  if (share > 0.25f) return State::Damaged;
  return State::Ruined;
}

void BaseDamageLook::LateUpdate() {
  State s = shown_;
  if (const MyHouse* h = mine.Get()) s = h->isExplode ? State::Ruined : For(h->currentHealthHouse, h->healthMaxHouse);
  else if (const MonsterHouse* h = monster.Get())
    s = h->isExplode ? State::Ruined : For(h->currentHealthHouse, h->healthMaxHouse);
  if (s == shown_) return;
  shown_ = s;
  if (eng::SpriteRenderer* r = picture.Get()) r->SetSprite(pictures[static_cast<size_t>(s)]);
}
