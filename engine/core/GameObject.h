#pragma once
// A named node of a scene: tag, layer, active flag, parent and children, a Transform (world objects) or a
// UiRect (interface elements), and the components that give it behaviour. Scenes own objects; everyone else
// holds Ref<GameObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "engine/core/UiRect.h"

namespace eng {

class Scene;

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  // Creates an object in the active scene (under parent if given).
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // Creates an interface element (uses its UiRect) under parent.
  static GameObject& CreateUi(std::string name, GameObject* parent);
  // First active object with this name in the loaded scenes, or nullptr.
  static GameObject* Find(const std::string& name);
  // First object (active or not) with this name, depth-first below the loaded roots.
  static GameObject* FindAny(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindAllWithTag(const std::string& tag);

  const std::string& Name() const { return name_; }
  void SetName(std::string n) {
    name_ = std::move(n);
    ++labelVersion_;
  }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) {
    tag_ = std::move(t);
    ++labelVersion_;
  }
  // Moves on whenever any object is renamed or retagged, so an index of objects by name or tag knows when to
  // look again.
  static uint64_t LabelVersion() { return labelVersion_; }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer != layer_) ++layerVersion_;
    layer_ = layer;
  }
  // Moves on whenever any object changes layer.
  static uint64_t LayerVersion() { return layerVersion_; }

  bool ActiveSelf() const { return active_; }
  // Kept up to date by SetActive and SetParent rather than worked out from the parents on every call.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool IsDestroyed() const { return destroyed_; }

  Transform transform;
  UiRect rect;
  bool IsUi() const { return isUi_; }
  void SetUi(bool ui) { isUi_ = ui; }

  // ---- hierarchy ----
  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Child by path "a/b/c" of direct names, or nullptr.
  GameObject* FindChild(const std::string& path) const;
  // Any descendant with this name (depth-first), or nullptr.
  GameObject* FindDeep(const std::string& name) const;
  Scene& GetScene() const { return *scene_; }

  // ---- components ----
  template <class T, class... Args> T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = TypeCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = TypeCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_) {
      if (!includeInactive && !ch->ActiveSelf()) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* ch : children_)
      if (includeInactive || ch->ActiveSelf()) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Moves on with every change to which objects and components are live or how objects are nested and ordered,
  // so a list derived from the hierarchy (the interface module's canvases) knows when to rebuild.
  static uint64_t HierarchyVersion() { return hierarchyVersion_; }
  static void HierarchyChanged() { ++hierarchyVersion_; }

  // Frame order of objects: the persistent scene's first, then the active scene's, each by arrival. The top
  // bit says "active scene"; the rest counts arrivals over the process.
  static constexpr uint64_t kActiveSceneOrder = uint64_t{1} << 63;
  uint64_t Order() const { return order_; }
  static uint64_t ArrivalsSoFar() { return arrivals_; }

 private:
  static inline uint64_t hierarchyVersion_ = 0;
  static inline uint64_t arrivals_ = 0;
  static inline uint64_t labelVersion_ = 0;
  static inline uint64_t componentSerials_ = 0;
  static inline uint64_t layerVersion_ = 0;

  friend class Scene;
  friend class Engine;
  friend class Component;

  void Attach(std::unique_ptr<Component> c);
  void Awaken(Component& c);  // OnCreate (+ OnEnable) if the object is live
  void PropagateActive(bool nowActive);
  void RefreshActiveInHierarchy();  // this object and everything below it
  void MarkDestroyed();
  void ReleaseRefs() { KillRefs(); }
  void MoveToScene(Scene& target);  // this object only; the caller moves the subtree

  Scene* scene_;
  size_t slot_ = 0;     // index in the scene's object list
  uint64_t order_ = 0;  // see Order()
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool isUi_ = false;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

}  // namespace eng
