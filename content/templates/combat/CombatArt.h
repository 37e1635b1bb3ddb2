#pragma once
// Building blocks of the combat templates (enemies, their shots and effects, drops, damage numbers, the pet):
// placeholder shapes, self-removing skeleton bursts, projectile bodies, and the collision rules the fighters
// and drops rely on.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
class SkeletonAnim;
}  // namespace eng
class BulletBase;

namespace CombatArt {

// World sorting orders of combat objects (the battle field's ground is below -10).
constexpr int kShadow = -5;
constexpr int kDrop = 4;
constexpr int kShot = 6;
constexpr int kEffect = 8;
constexpr int kBar = 20;
constexpr int kNumber = 30;

eng::SpriteRef MakeSprite(eng::SpriteShape shape, eng::Color color, eng::Color outline = eng::Color::Clear());

// A shape of world size `size` centred at `pos` under parent.
eng::SpriteRenderer& Shape(eng::GameObject& parent, const std::string& name, eng::SpriteShape shape,
                           eng::Color color, eng::Vec2 pos, eng::Vec2 size, int order);

// A skeleton on `obj` playing its data's first animation once; with removeAtEnd it removes the object when
// that animation ends.
eng::SkeletonAnim& Burst(eng::GameObject& obj, const std::string& skeletonPath, bool removeAtEnd, int order = kEffect);

// A drawn picture (an art file of `native` art units) of world size `size` under parent.
eng::SpriteRenderer& Picture(eng::GameObject& parent, const std::string& name, const std::string& art, eng::Vec2 native,
                             eng::Vec2 size, int order);

// Projectile pieces: a body with no gravity, pushed once by its factory, and a trigger box on layer "Bullet".
void ProjectileBody(eng::GameObject& obj, float mass, eng::Vec2 triggerSize);

// Fighters pass through each other and through the hero (hits are regions and triggers, not shoves); drops
// touch only the platforms. Set once per physics world, whichever combat template is built first.
void ApplyCollisionRules();

}  // namespace CombatArt
