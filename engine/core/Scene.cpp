/*
 * Keeps a scene's owning list of objects and, beside it, the list of top-level ones. CreateObject
 * builds an object, passes it to Adopt for ownership, then links it under its parent or into the
 * roots. Take gives ownership away and leaves an empty slot, so other objects keep their indices
 * until CloseGaps compacts the list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Scene::~Scene() {
  // Hooks have already run (the engine tears a scene down before freeing it); free newest first.
  roots_.clear();
  graveyard_.clear();
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject::HierarchyChanged();
  // A child goes to its parent's scene, even when CreateObject is called on another one.
  Scene& owner = parent ? parent->GetScene() : *this;
  auto obj = std::make_unique<GameObject>(owner, std::move(name));
  GameObject& ref = *obj;
  owner.Adopt(std::move(obj));
  if (parent) {
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(&ref);
  } else {
    owner.roots_.push_back(&ref);
  }
  return ref;
}

GameObject* Scene::ObjectAt(size_t i) const { return i < objects_.size() ? objects_[i].get() : nullptr; }

GameObject* Scene::FindRoot(const std::string& name) const {
  for (auto* r : roots_) if (r->Name() == name && !r->IsDestroyed()) return r;
  return nullptr;
}

std::unique_ptr<GameObject> Scene::Take(GameObject& obj) {
  GameObject::HierarchyChanged();
  size_t i = obj.slot_;
  // The remembered slot normally finds the object at once; if it does not match, the list is
  // searched, and an object this scene does not own gives nullptr.
  if (i >= objects_.size() || objects_[i].get() != &obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it == objects_.end()) return nullptr;
    i = static_cast<size_t>(it - objects_.begin());
  }
  ++gaps_;
  return std::move(objects_[i]);
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
  if (!obj) return;
  obj->slot_ = objects_.size();
  // The arrival counter is shared by all scenes, so an object that changes scene gets a fresh,
  // higher number along with its new slot.
  obj->order_ = (persistent_ ? 0 : GameObject::kActiveSceneOrder) | ++GameObject::arrivals_;
  objects_.push_back(std::move(obj));
}

void Scene::CloseGaps() {
  if (gaps_ == 0) return;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
  // Slots must follow the compaction: with A, a gap and C, C moves from slot 2 to 1.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  gaps_ = 0;
}

void Scene::RemoveRoot(GameObject& obj) {
  GameObject::HierarchyChanged();
  if (tearingDown_) return;
  std::erase(roots_, &obj);
}

void Scene::AddRoot(GameObject& obj, int index) {
  GameObject::HierarchyChanged();
  // An index outside 0..size, such as the default -1, appends.
  if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(&obj);
  else roots_.insert(roots_.begin() + index, &obj);
}

}  // namespace eng
