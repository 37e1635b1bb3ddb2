#pragma once
// A loaded scene: it owns its objects. The engine keeps the active scene plus one persistent scene that holds
// the objects marked to survive scene changes.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, bool persistent = false) : name_(std::move(name)), persistent_(persistent) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  bool Persistent() const { return persistent_; }
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<GameObject*>& Roots() const { return roots_; }
  // Slots in creation order; a slot whose object has gone reads nullptr until the engine closes the gaps at
  // the end of the frame.
  size_t ObjectCount() const { return objects_.size(); }
  GameObject* ObjectAt(size_t i) const;
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Engine;
  // Removes ownership (for moves and destroys). Leaves a gap, so removing many objects costs each one alike.
  std::unique_ptr<GameObject> Take(GameObject& obj);
  void Adopt(std::unique_ptr<GameObject> obj);
  void CloseGaps();
  void RemoveRoot(GameObject& obj);
  void AddRoot(GameObject& obj, int index = -1);

  std::string name_;
  bool persistent_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // every object, in creation (or arrival) order
  size_t gaps_ = 0;
  std::vector<GameObject*> roots_;                    // top-level objects, in sibling order
  // While the whole scene is torn down, roots stay listed (marked destroyed) and the dead objects are kept
  // here until the end, so no root is erased from the front of the list one by one.
  bool tearingDown_ = false;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
};

}  // namespace eng
