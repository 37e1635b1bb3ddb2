/*
 * Finds interface elements by name and tests them by asking Input what their centre would hit.
 * Gestures supplies the rectangle, and a hit on a descendant counts too, so a label inside a
 * button does not block it. Nothing is cached, so each call sees the present scenes and layout.
 */
#include "engine/input/ButtonReach.h"

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

void CollectActive(GameObject* o, const std::string& name, std::vector<GameObject*>& out) {
  // A destroyed or inactive object ends the walk here, so its active children are not collected
  // either.
  if (o->IsDestroyed() || !o->ActiveSelf()) return;
  if (o->Name() == name) out.push_back(o);
  for (GameObject* c : o->Children()) CollectActive(c, name, out);
}

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* o) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

std::vector<GameObject*> ButtonReach::Named(const std::string& name) {
  std::vector<GameObject*> named;
  for (Scene* s : Engine::Get().LoadedScenes())
    for (GameObject* r : s->Roots()) CollectActive(r, name, named);
  return named;
}

std::optional<Vec2> ButtonReach::Centre(const GameObject& element) {
  if (auto r = Engine::Get().Service<Gestures>().ScreenRectOf(element)) return r->Center();
  return std::nullopt;
}

bool ButtonReach::LandsOn(const GameObject& element, Vec2 at) {
  return IsSelfOrAncestor(&element, Engine::Get().Service<Input>().Pick(at));
}

bool ButtonReach::Reachable(const GameObject& element) {
  std::optional<Vec2> at = Centre(element);
  return at && LandsOn(element, *at);
}

GameObject* ButtonReach::FirstReachable(const std::string& name) {
  for (GameObject* o : Named(name))
    if (Reachable(*o)) return o;
  return nullptr;
}

}  // namespace eng
