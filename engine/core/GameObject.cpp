/*
 * Keeps the object tree and takes the components on it through waking, enabling and disabling.
 * Attach can wake a component directly, while SetActive and SetParent first recompute the cached
 * in-hierarchy flags below the object and then, if its own state flipped, run PropagateActive,
 * which wakes sleepers and sends the enable and disable hooks. The flags come first because Awaken
 * reads them. Changes to the tree also bump a shared hierarchy version that other code compares to
 * spot stale lists.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : transform(*this), scene_(&scene), name_(std::move(name)) {
  SetTypeSlotKnown(true);  // nothing derives from GameObject, so this is already its final type
}

GameObject::~GameObject() {
  // From here on the components are half torn down: casts of them go back to dynamic_cast.
  SetTypeSlotKnown(false);
  for (auto& c : components_) c->SetTypeSlotKnown(false);
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  Scene& s = parent ? parent->GetScene() : Engine::Get().ActiveScene();
  return s.CreateObject(std::move(name), parent);
}

GameObject& GameObject::CreateUi(std::string name, GameObject* parent) {
  GameObject& o = Create(std::move(name), parent);
  o.isUi_ = true;
  return o;
}

namespace {
// A rejected object hides its whole subtree, so a walk from a root with activeOnly needs just
// ActiveSelf: reaching a node proves its ancestors are active. A parent is tested before its
// children.
GameObject* FindIn(GameObject* o, const std::string& name, bool activeOnly) {
  if (o->IsDestroyed() || (activeOnly && !o->ActiveSelf())) return nullptr;
  if (o->Name() == name) return o;
  for (auto* c : o->Children())
    if (auto* f = FindIn(c, name, activeOnly)) return f;
  return nullptr;
}
void CollectTag(GameObject* o, const std::string& tag, std::vector<GameObject*>& out) {
  if (o->IsDestroyed() || !o->ActiveSelf()) return;
  if (o->Tag() == tag) out.push_back(o);
  for (auto* c : o->Children()) CollectTag(c, tag, out);
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
  for (Scene* s : Engine::Get().LoadedScenes())
    for (GameObject* r : s->Roots())
      if (auto* f = FindIn(r, name, true)) return f;
  return nullptr;
}

GameObject* GameObject::FindAny(const std::string& name) {
  for (Scene* s : Engine::Get().LoadedScenes())
    for (GameObject* r : s->Roots())
      if (auto* f = FindIn(r, name, false)) return f;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindAllWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Engine::Get().LoadedScenes())
    for (GameObject* r : s->Roots()) CollectTag(r, tag, out);
  return out;
}

void GameObject::MoveToScene(Scene& target) {
  // The frame order of its components changes with the scene: take them out of the hook lists and put them
  // back under the new order.
  Engine& eng = Engine::Get();
  std::vector<std::pair<Component*, uint8_t>> listed;
  for (auto& c : components_)
    if (c->inHookLists_) { listed.emplace_back(c.get(), c->inHookLists_); eng.DelistAll(*c); }
  // scene_ has to name the old scene until Take has released this object.
  target.Adopt(scene_->Take(*this));
  scene_ = &target;
  for (auto& [c, lists] : listed) eng.Relist(*c, lists);
}

// Works top down, since a child reads its parent's flag, which must already be fresh.
void GameObject::RefreshActiveInHierarchy() {
  activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
  for (GameObject* ch : children_) ch->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  HierarchyChanged();
  bool was = ActiveInHierarchy();
  active_ = on;
  RefreshActiveInHierarchy();
  bool now = ActiveInHierarchy();
  // Switching on an object under an inactive parent changes its own flag but not its state in the
  // hierarchy, so no hook runs until the parent wakes.
  if (was != now) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
  Engine& eng = Engine::Get();
  // Indexed with the size read anew, because a hook may attach components and reallocate the
  // vector. The reference survives that, as the vector holds only pointers.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (nowActive) {
      if (!c.awake_) {
        if (eng.Constructing()) eng.QueueAwake(c); else Awaken(c);
      } else {
        if (c.enabled_ && !c.enableNotified_) {
          // Set before the call so that a nested activation can't send OnEnable twice; OnDisable
          // is sent here only while this flag is set.
          c.enableNotified_ = true;
          c.OnEnable();
        }
        if (c.started_ && !c.destroyed_) eng.EnlistFrameHooks(c);
      }
    } else if (c.awake_) {
      if (c.enableNotified_) { c.enableNotified_ = false; c.OnDisable(); }
      c.StopAllRoutines();  // routines stop when their object goes inactive
    }
  }
  // Copy: a hook may reparent children.
  std::vector<GameObject*> kids = children_;
  for (GameObject* ch : kids)
    if (ch->active_ && ch->parent_ == this) ch->PropagateActive(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.serial_ = ++componentSerials_;
  ref.SetTypeSlotKnown(true);  // constructed in full by now
  HierarchyChanged();
  components_.push_back(std::move(c));
  Engine& eng = Engine::Get();
  eng.ListByType(ref);
  if (!ref.routines_.empty()) eng.EnlistRoutines(ref);
  // During construction even a component of an inactive object is queued; otherwise it sleeps
  // until PropagateActive reaches it.
  if (eng.Constructing()) eng.QueueAwake(ref);
  else if (ActiveInHierarchy()) Awaken(ref);
}

void GameObject::Awaken(Component& c) {
  if (c.awake_ || c.destroyed_) return;
  c.awake_ = true;
  if (!c.timers_.empty()) Engine::Get().EnlistTimers(c);
  c.OnCreate();
  // OnCreate may have disabled or destroyed the component, switched off the object, or already
  // caused OnEnable through SetActive, so each is tested again.
  if (c.enabled_ && !c.destroyed_ && ActiveInHierarchy() && !c.enableNotified_) {
    c.enableNotified_ = true;
    c.OnEnable();
  }
  Engine::Get().QueueStart(c);
}

void GameObject::MarkDestroyed() {
  HierarchyChanged();
  destroyed_ = true;
  for (auto* ch : children_) ch->MarkDestroyed();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Starting at the new parent itself also rejects making an object its own parent.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) { Log::Warn("SetParent: '", name_, "' cannot become its own descendant"); return; }
  HierarchyChanged();
  bool wasActive = ActiveInHierarchy();
  Vec2 wp = transform.Position();
  float wr = transform.Rotation();
  Vec2 ws = transform.LossyScale();

  if (parent_) std::erase(parent_->children_, this);
  else scene_->RemoveRoot(*this);
  parent_ = parent;

  Scene& target = parent ? parent->GetScene() : *scene_;
  if (&target != scene_) {
    // Moving between the active and the persistent scene: ownership moves with the whole subtree.
    std::vector<GameObject*> subtree{this};
    // The vector grows while it is walked, hence the index; parents land before their children.
    for (size_t i = 0; i < subtree.size(); ++i)
      for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
    for (auto* o : subtree) o->MoveToScene(target);
  }
  if (parent) parent->children_.push_back(this);
  else scene_->AddRoot(*this);
  RefreshActiveInHierarchy();

  if (worldPositionStays) {
    transform.SetPosition(wp);
    transform.SetRotation(wr);
    Vec2 ps = parent ? parent->transform.LossyScale() : Vec2{1, 1};
    // Local scale is world scale over the parent's: 2 under a parent of 4 gives 0.5. Where the
    // parent's axis is zero, the world value is used rather than dividing by zero.
    transform.SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y});
  }
  bool now = ActiveInHierarchy();
  if (wasActive != now && active_) PropagateActive(now);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->Roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  HierarchyChanged();
  // Taking the object out first means index counts places among the others: A moved to 1 in A, B,
  // C gives B, A, C, and 9 is clamped to 2, the end.
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Path "a/b" looks for a, then moves start to 2 and looks for b below it. The first live match at
// each level is final, with no return to a later sibling of the same name. An empty part, as after
// the slash in "a/", must match a child with an empty name.
GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (!ch->destroyed_ && ch->name_ == part) { next = ch; break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindDeep(const std::string& name) const {
  for (auto* ch : children_)
    if (auto* f = FindIn(ch, name, false)) return f;
  return nullptr;
}

}  // namespace eng
