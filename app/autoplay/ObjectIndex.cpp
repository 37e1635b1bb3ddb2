/*
 * Answers look-ups by name or tag from a cache with one Matches record per key. A look-up first
 * asks Unchanged whether the stored answer still holds; if not, Current brings the list of matches
 * up to date, inactive objects are filtered out, and Answered stamps the result with the engine's
 * counters. Tagged also sorts into tree order. The counters are shared by all keys, so a change
 * anywhere makes each key refresh at its next look-up.
 */
#include "app/autoplay/ObjectIndex.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace {

bool Matching(const eng::GameObject& o, bool byTag, const std::string& key) {
  return (byTag ? o.Tag() : o.Name()) == key;
}

// The walk over the loaded scenes meets the active scene's objects first.
uint64_t WalkOrder(uint64_t order) { return order ^ eng::GameObject::kActiveSceneOrder; }

// Sibling indices from the scene down to the object: sorting by it gives a depth-first walk's order.
std::vector<int> TreePath(const eng::GameObject& o) {
  std::vector<int> path;
  for (const eng::GameObject* p = &o; p; p = p->Parent()) path.push_back(p->SiblingIndex());
  // Pushed last and so first after the reverse: 0 puts the active scene's objects ahead of all
  // others.
  path.push_back(&o.GetScene() == &eng::Engine::Get().ActiveScene() ? 0 : 1);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

ObjectIndex& ObjectIndex::Shared() {
  static ObjectIndex index;
  return index;
}

void ObjectIndex::Current(Matches& m, bool byTag, const std::string& key, std::vector<eng::GameObject*>& out) {
  const uint64_t arrivals = eng::GameObject::ArrivalsSoFar();
  // A new label can make an old object match or stop matching, which a look at new arrivals alone
  // would miss.
  bool rewalk = !m.walked || m.labelVersion != eng::GameObject::LabelVersion();
  for (const Entry& e : m.found)
    if (const eng::GameObject* o = e.object.Get(); o && o->Order() != e.order) rewalk = true;
  // Strips the scene bit, leaving the arrival number that can be compared with arrivalsSeen.
  auto serial = [](uint64_t order) { return order & ~eng::GameObject::kActiveSceneOrder; };
  if (rewalk) m.found.clear();
  // With arrivalsSeen at 120 only objects numbered 121 and up are examined; 0 after a rewalk lets
  // the loop go back through the whole scene.
  const uint64_t since = rewalk ? 0 : m.arrivalsSeen;
  bool added = false;
  for (eng::Scene* s : eng::Engine::Get().LoadedScenes()) {
    // Objects stand in each scene by arrival, so the new ones are at the end.
    for (size_t i = s->ObjectCount(); i-- > 0;) {
      eng::GameObject* o = s->ObjectAt(i);
      if (!o) continue;
      // Going from the newest backwards, the first object already seen means the rest of this
      // scene was seen too.
      if (serial(o->Order()) <= since) break;
      if (Matching(*o, byTag, key)) {
        m.found.push_back({eng::Ref<eng::GameObject>(o), o->Order()});
        added = true;
      }
    }
  }
  if (added)
    std::sort(m.found.begin(), m.found.end(),
              [](const Entry& a, const Entry& b) { return WalkOrder(a.order) < WalkOrder(b.order); });
  // Must come before the loop that fills out, which calls IsDestroyed on each entry without a null
  // test.
  std::erase_if(m.found, [](const Entry& e) { return !e.object; });
  m.arrivalsSeen = arrivals;
  m.labelVersion = eng::GameObject::LabelVersion();
  m.walked = true;
  out.clear();
  for (const Entry& e : m.found)
    if (eng::GameObject* o = e.object.Get(); !o->IsDestroyed()) out.push_back(o);
}

bool ObjectIndex::Unchanged(const Matches& m) {
  // All three counters must match: activation and tree moves, labels, and arrivals each can alter
  // an answer by themselves.
  return m.answered && m.answerHierarchy == eng::GameObject::HierarchyVersion() &&
         m.answerLabels == eng::GameObject::LabelVersion() && m.answerArrivals == eng::GameObject::ArrivalsSoFar();
}

void ObjectIndex::Answered(Matches& m) {
  m.answerHierarchy = eng::GameObject::HierarchyVersion();
  m.answerLabels = eng::GameObject::LabelVersion();
  m.answerArrivals = eng::GameObject::ArrivalsSoFar();
  m.answered = true;
}

const std::vector<eng::GameObject*>& ObjectIndex::Named(const std::string& name) { return Named(names_[name], name); }

// The map's entries stay where they are as it grows, so a key is the entry itself.
ObjectIndex::NameKey ObjectIndex::KeyOf(const std::string& name) { return NameKey(&*names_.try_emplace(name).first); }

const std::vector<eng::GameObject*>& ObjectIndex::Named(NameKey key) {
  static const std::vector<eng::GameObject*> kNone;
  if (!key.entry_) return kNone;
  // The key holds the address of the map's own pair, so both the record and the name come from it
  // without a search.
  auto& entry = *static_cast<std::pair<const std::string, Matches>*>(key.entry_);
  return Named(entry.second, entry.first);
}

const std::vector<eng::GameObject*>& ObjectIndex::Named(Matches& m, const std::string& name) {
  if (Unchanged(m)) return m.answer;
  Current(m, false, name, m.answer);
  // Inactive objects leave only the answer and stay in found, so one that is switched on again is
  // picked up without a new walk.
  std::erase_if(m.answer, [](const eng::GameObject* o) { return !o->ActiveInHierarchy(); });
  Answered(m);
  return m.answer;
}

const std::vector<eng::GameObject*>& ObjectIndex::Tagged(const std::string& tag) {
  Matches& m = tags_[tag];
  if (Unchanged(m)) return m.answer;
  std::vector<eng::GameObject*>& out = m.answer;
  Current(m, true, tag, out);
  std::erase_if(out, [](const eng::GameObject* o) { return !o->ActiveInHierarchy(); });
  if (out.size() > 1) {
    // Vectors compare element by element and a prefix sorts first: a parent at {0, 2} comes before
    // its child {0, 2, 0}, and both before {0, 3}.
    std::vector<std::pair<std::vector<int>, eng::GameObject*>> keyed;
    for (eng::GameObject* o : out) keyed.emplace_back(TreePath(*o), o);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
  }
  Answered(m);
  return m.answer;
}
