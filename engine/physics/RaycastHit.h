#pragma once
// What a ray or box cast reports about the nearest collider it met.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class BoxCollider;
class Body;

struct RaycastHit {
  Ref<GameObject> object;      // the object the hit collider sits on
  Ref<BoxCollider> collider;
  Ref<Body> body;              // the body that collider belongs to; empty for a body-less (static) collider
  Vec2 point;                  // where the cast touched the collider, in world units
  Vec2 normal;                 // surface normal at the point, pointing out of the collider
  float distance = 0;          // how far along the cast direction the touch happened
  float fraction = 0;          // distance / cast length
};

}  // namespace eng
