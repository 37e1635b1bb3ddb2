#pragma once
// Puts the player's hero into a battle scene and wires it to the battle HUD: the joystick, the held attack and
// gun buttons, the skill bar, the health bar, the ammunition display, the low-health overlay, the booster's
// dot, and the desktop shortcuts (Space, J, K, U, I, L, Esc and 1 / 2 / 3 on the HUD buttons; arrows and A / D
// drive the joystick itself). HUD pieces are found under the HUD root by their object names.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PlayerController;

namespace HeroHud {

// The template path of the hero ("Hero/Player"): body, collider, controller, attack effects and hit service.
inline constexpr const char* kHeroTemplate = "Hero/Player";
// Where the hero stands at the start of a battle, on the ground line.
inline constexpr eng::Vec2 kHeroStart{-5, -0.95f};

// Adds the hero's parts to `root` (what the hero template builds).
void BuildHero(eng::GameObject& root);

// Wires the hero of the scene to the HUD under `hudRoot` (the object carrying the battle driver). Without a
// hero in the scene (no PlayerController, no object tagged "Player") it creates one from the template at
// kHeroStart. Returns the hero, or nullptr when it could not be made.
PlayerController* WireHeroHud(eng::GameObject& hudRoot);

}  // namespace HeroHud
