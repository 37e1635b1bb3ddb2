/*
 * Gives the combat templates the parts they are assembled from: sprites on child objects, one-shot
 * skeleton effects, projectile physics and the layer pairs that ignore each other. The two sprite
 * builders add a child under the given parent, while the burst and projectile builders put their
 * components on the object passed in. Objects belong to the scene, so the returned references are
 * only for further set-up.
 */
#include "content/templates/combat/CombatArt.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combat/FinishAnim.h"

namespace CombatArt {

eng::SpriteRef MakeSprite(eng::SpriteShape shape, eng::Color color, eng::Color outline) {
  auto s = std::make_shared<eng::Sprite>();
  s->shape = shape;
  s->color = color;
  // A fully transparent outline, which is the default argument, leaves the new sprite's own
  // outline settings untouched.
  if (outline.a > 0) {
    s->outlineColor = outline;
    s->outlineWidth = 4;
  }
  return s;
}

eng::SpriteRenderer& Shape(eng::GameObject& parent, const std::string& name, eng::SpriteShape shape,
                           eng::Color color, eng::Vec2 pos, eng::Vec2 size, int order) {
  eng::GameObject& obj = eng::GameObject::Create(name, &parent);
  obj.transform.SetLocalPosition(pos);
  eng::SpriteRenderer& r = obj.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(MakeSprite(shape, color));
  r.size = size;
  r.sortingOrder = order;
  return r;
}

eng::SpriteRenderer& Picture(eng::GameObject& parent, const std::string& name, const std::string& art, eng::Vec2 native,
                             eng::Vec2 size, int order) {
  eng::GameObject& obj = eng::GameObject::Create(name, &parent);
  eng::SpriteRenderer& r = obj.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art(art, native)));
  r.size = size;
  r.sortingOrder = order;
  return r;
}

eng::SkeletonAnim& Burst(eng::GameObject& obj, const std::string& skeletonPath, bool removeAtEnd, int order) {
  eng::SkeletonAnim& anim = obj.AddComponent<eng::SkeletonAnim>();
  // The data must be set first, because the animation name is read from it. If loading fails or
  // the skeleton has no animations, no starting animation is chosen, yet the sorting group and
  // FinishAnim are still added.
  if (anim.SetSkeletonData(skeletonPath) && anim.Data() && !anim.Data()->Animations().empty()) {
    anim.startingAnimation = anim.Data()->Animations().front().name;
    anim.startingLoop = false;
  }
  obj.AddComponent<eng::SortingGroup>().sortingOrder = order;
  if (removeAtEnd) obj.AddComponent<FinishAnim>();
  return anim;
}

void ProjectileBody(eng::GameObject& obj, float mass, eng::Vec2 triggerSize) {
  obj.SetLayer(eng::Layers::Bullet);
  eng::Body& body = obj.AddComponent<eng::Body>();
  body.SetMass(mass);
  body.SetGravityScale(0);
  eng::BoxCollider& box = obj.AddComponent<eng::BoxCollider>();
  box.SetSize(triggerSize);
  box.SetTrigger(true);
}

void ApplyCollisionRules() {
  using L = eng::Layers;
  eng::Physics::IgnoreLayerCollision(L::Enemy, L::Enemy);
  eng::Physics::IgnoreLayerCollision(L::Enemy, L::Allies);
  // Item is in its own list, so drops do not pile up on each other. Platform is left out, which is
  // what lets them land.
  for (int other : {L::Enemy, L::Allies, L::Item, L::Bullet}) eng::Physics::IgnoreLayerCollision(L::Item, other);
}

}  // namespace CombatArt
