#pragma once
// A loaded scene: it owns its objects. The engine keeps the active scene plus one persistent scene that holds
// the objects marked to survive scene changes.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<GameObject*>& Roots() const { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }
  GameObject* ObjectAt(size_t i) const;
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Engine;
  std::unique_ptr<GameObject> Take(GameObject& obj);  // removes ownership (for moves and destroys)
  void Adopt(std::unique_ptr<GameObject> obj);
  void RemoveRoot(GameObject& obj);
  void AddRoot(GameObject& obj, int index = -1);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // every object, in creation order
  std::vector<GameObject*> roots_;                    // top-level objects, in sibling order
};

}  // namespace eng
