/*
 * Wraps shapes and colours in shared, immutable sprites and hangs them on new child objects; Shape
 * makes its own sprite, then leaves the placing to Sprite.
 */
#include "content/templates/battle/BattleArt.h"

#include <memory>

#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace BattleArt {

// Allocates a new sprite on every call, so two calls with equal arguments share nothing.
eng::SpriteRef MakeSprite(eng::SpriteShape shape, eng::Color color) {
  return std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Shape(shape, color));
}

// The gradient is set on a local copy first, because the shared sprite is const once wrapped.
eng::SpriteRef MakeGradient(eng::SpriteShape shape, eng::Color bottom, eng::Color top) {
  eng::Sprite s = eng::SpriteRegistry::Shape(shape, bottom);
  s.gradient = eng::SpriteGradient::Vertical;
  s.color2 = top;
  return std::make_shared<const eng::Sprite>(s);
}

// Position and rotation are relative to the parent; the returned renderer lets callers reach the
// new object and add components.
eng::SpriteRenderer& Sprite(eng::GameObject& parent, const std::string& name, eng::SpriteRef sprite,
                            eng::Vec2 pos, eng::Vec2 size, int order, float rotation) {
  eng::GameObject& o = eng::GameObject::Create(name, &parent);
  o.transform.SetLocalPosition(pos);
  o.transform.SetLocalRotation(rotation);
  eng::SpriteRenderer& r = o.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(std::move(sprite));
  r.size = size;
  r.sortingOrder = order;
  return r;
}

eng::SpriteRenderer& Shape(eng::GameObject& parent, const std::string& name, eng::SpriteShape shape,
                           eng::Color color, eng::Vec2 pos, eng::Vec2 size, int order, float rotation) {
  return Sprite(parent, name, MakeSprite(shape, color), pos, size, order, rotation);
}

}  // namespace BattleArt
