#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Scene::~Scene() {
  // Hooks have already run (the engine tears a scene down before freeing it); free newest first.
  roots_.clear();
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject::HierarchyChanged();
  Scene& owner = parent ? parent->GetScene() : *this;
  auto obj = std::make_unique<GameObject>(owner, std::move(name));
  GameObject& ref = *obj;
  owner.objects_.push_back(std::move(obj));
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
  for (auto& p : objects_)
    if (p.get() == &obj) {
      auto out = std::move(p);
      std::erase_if(objects_, [](const std::unique_ptr<GameObject>& q) { return !q; });
      return out;
    }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) { if (obj) objects_.push_back(std::move(obj)); }

void Scene::RemoveRoot(GameObject& obj) {
  GameObject::HierarchyChanged();
  std::erase(roots_, &obj);
}

void Scene::AddRoot(GameObject& obj, int index) {
  GameObject::HierarchyChanged();
  if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(&obj);
  else roots_.insert(roots_.begin() + index, &obj);
}

}  // namespace eng
