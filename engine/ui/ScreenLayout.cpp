#include "engine/ui/ScreenLayout.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

// Bit for bit: a kept frame is reused only when its inputs are exactly the ones it was made from. Compared a
// word at a time in line (this runs for every laid-out element every frame; a memcmp call costs more).
template <class Word, class T, size_t... I>
bool SameWords(const unsigned char* a, const unsigned char* b, std::index_sequence<I...>) {
  auto word = [](const unsigned char* p, size_t i) {
    Word w;
    std::memcpy(&w, p + i * sizeof(Word), sizeof(Word));
    return w;
  };
  return ((word(a, I) ^ word(b, I)) | ...) == 0;
}

template <class T>
bool Same(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  using Word = std::conditional_t<sizeof(T) % sizeof(uint64_t) == 0, uint64_t, uint32_t>;
  static_assert(sizeof(T) % sizeof(Word) == 0);
  return SameWords<Word, T>(reinterpret_cast<const unsigned char*>(&a), reinterpret_cast<const unsigned char*>(&b),
                            std::make_index_sequence<sizeof(T) / sizeof(Word)>{});
}

bool Skipped(const GameObject& o, bool root) { return o.IsDestroyed() || !o.ActiveSelf() || (!root && !o.IsUi()); }

// Resolve lays an element out from the outermost object above it that carries a canvas: a kept frame is the
// same answer only when nothing above this root carries one.
bool OutermostCanvas(const GameObject& root) {
  for (const GameObject* p = root.Parent(); p; p = p->Parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

bool SameLayoutInputs(const UiRect& rect, Vec2 scale, float rotation, const GameObject& o) {
  const Vec2 s = o.transform.LocalScale();
  const float r = o.transform.LocalRotation();
  return Same(o.rect, rect) && Same(s, scale) && Same(r, rotation);
}

}  // namespace

void ScreenLayout::Forget() {
  made_ = false;
  canvases_.clear();
  resolvable_.clear();
  seen_.clear();
  graphics_.clear();
  laid_.clear();
  touchables_.clear();
  byObject_.clear();
  moved_.clear();
}

void ScreenLayout::Refresh(const std::vector<Canvas*>& canvases) {
  moved_.clear();
  const uint64_t version = GameObject::HierarchyVersion();
  if (!made_ || canvases != canvases_ || !(version == version_ ? StillHolds(canvases) : SameTrees(canvases))) {
    Make(canvases);
    return;
  }
  if (version != version_) MarkResolvable();  // a canvas may have come or gone above a root
  version_ = version;
  if (!moved_.empty()) Relayout();
}

bool ScreenLayout::Compare(uint32_t seen, const GameObject& o) {
  const Seen& s = seen_[seen];
  if (o.IsDestroyed() != s.destroyed || o.ActiveSelf() != s.active || o.IsUi() != s.ui) return false;
  if (s.node != kNone && !SameLayoutInputs(s.rect, s.scale, s.rotation, o)) moved_.push_back(seen);
  return true;
}

bool ScreenLayout::StillHolds(const std::vector<Canvas*>&) {
  // The version has not moved, so every object and graphic seen is still alive and in its place.
  for (uint32_t i = 0; i < seen_.size(); ++i) {
    const Seen& s = seen_[i];
    const GameObject& o = *s.object;
    if (o.IsDestroyed() != s.destroyed || o.ActiveSelf() != s.active || o.IsUi() != s.ui) return false;
    if (s.node != kNone && !SameLayoutInputs(s.rect, s.scale, s.rotation, o)) moved_.push_back(i);
  }
  for (const SeenGraphic& g : graphics_)
    if (g.graphic->raycastTarget != g.raycastTarget || !g.graphic->Enabled() || g.graphic->IsDestroyed()) return false;
  return true;
}

// The live graphics of o, from graphics_[next] on, as they were seen.
bool ScreenLayout::SameGraphics(const GameObject& o, size_t& next) const {
  for (const auto& comp : o.Components())
    if (const Graphic* g = TypeCast<Graphic>(comp.get()); g && !g->IsDestroyed() && g->Enabled()) {
      if (next >= graphics_.size() || graphics_[next].graphic != g || graphics_[next].raycastTarget != g->raycastTarget)
        return false;
      ++next;
    }
  return true;
}

// Make's walk again, over the live trees only (what was seen may be gone), meeting the same objects in the
// same order with the same flags and graphics.
bool ScreenLayout::SameTrees(const std::vector<Canvas*>& canvases) {
  uint32_t seen = 0;
  size_t graphics = 0;
  for (Canvas* c : canvases) {
    walk_.clear();
    walk_.push_back(&c->gameObject());
    bool root = true;
    while (!walk_.empty()) {
      GameObject* o = walk_.back();
      walk_.pop_back();
      if (seen >= seen_.size() || seen_[seen].object != o || !Compare(seen, *o)) return false;
      ++seen;
      const bool skipped = Skipped(*o, root);
      root = false;
      if (skipped) continue;
      if (!SameGraphics(*o, graphics)) return false;
      for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) walk_.push_back(*it);
    }
  }
  return seen == seen_.size() && graphics == graphics_.size();
}

void ScreenLayout::MarkResolvable() {
  resolvable_.clear();
  for (Canvas* c : canvases_) resolvable_.push_back(OutermostCanvas(c->gameObject()) ? 1 : 0);
}

// The walk of UiLayout::Collect, noting every object it meets.
void ScreenLayout::Walk(GameObject& root, uint32_t canvas) {
  auto see = [this](GameObject& o, bool isRoot) {
    const bool laid = !Skipped(o, isRoot);
    seen_.push_back({&o, o.rect, o.transform.LocalScale(), o.transform.LocalRotation(), o.IsDestroyed(),
                     o.ActiveSelf(), o.IsUi(), laid ? static_cast<uint32_t>(laid_.size()) : kNone});
    return laid;
  };
  if (!see(root, true)) return;
  const uint32_t first = static_cast<uint32_t>(laid_.size());
  UiNode top;
  top.object = &root;
  top.rect = UiLayout::ScreenRootRect();
  laid_.push_back({top, kNone, 0, canvas, kNone});
  walk_.clear();
  std::vector<uint32_t> parents;
  for (auto it = root.Children().rbegin(); it != root.Children().rend(); ++it) {
    walk_.push_back(*it);
    parents.push_back(first);
  }
  while (!walk_.empty()) {
    GameObject* o = walk_.back();
    const uint32_t parent = parents.back();
    walk_.pop_back();
    parents.pop_back();
    if (!see(*o, false)) continue;
    const UiNode& p = laid_[parent].node;
    UiNode n;
    n.object = o;
    n.rect = o->rect.Resolve(p.rect);
    n.toCanvas = p.toCanvas * UiLayout::ElementFrame(*o, n.rect);
    const uint32_t me = static_cast<uint32_t>(laid_.size());
    laid_.push_back({n, parent, 0, canvas, kNone});
    for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) {
      walk_.push_back(*it);
      parents.push_back(me);
    }
  }
  // Depth-first order: each subtree is the run up to the end of its last descendant's.
  for (uint32_t i = first; i < laid_.size(); ++i) laid_[i].end = i + 1;
  for (uint32_t i = static_cast<uint32_t>(laid_.size()); i-- > first + 1;)
    laid_[laid_[i].parent].end = std::max(laid_[laid_[i].parent].end, laid_[i].end);
}

void ScreenLayout::Retouch(uint32_t node) {
  const UiNode& n = laid_[node].node;
  Touchable& t = touchables_[laid_[node].touchable];
  bool ok = false;
  t.canvasToNode = n.toCanvas.Inverse(&ok);
  t.invertible = ok;
  Rect r = n.rect;
  if (r.w < 0) { r.x += r.w; r.w = -r.w; }
  if (r.h < 0) { r.y += r.h; r.h = -r.h; }
  t.rect = r;
}

void ScreenLayout::Make(const std::vector<Canvas*>& canvases) {
  Forget();
  canvases_ = canvases;
  std::vector<uint32_t> ends;  // where each canvas's elements end
  for (uint32_t c = 0; c < canvases.size(); ++c) {
    Walk(canvases[c]->gameObject(), c);
    ends.push_back(static_cast<uint32_t>(laid_.size()));
  }
  MarkResolvable();
  // Which elements take touches, from their live graphics.
  std::vector<uint8_t> touches(laid_.size(), 0);
  for (size_t i = 0; i < laid_.size(); ++i)
    for (const auto& comp : laid_[i].node.object->Components())
      if (Graphic* g = TypeCast<Graphic>(comp.get()); g && !g->IsDestroyed() && g->Enabled()) {
        graphics_.push_back({g, g->raycastTarget});
        if (g->raycastTarget) touches[i] = 1;
      }
  // Topmost first: the last canvas drawn, and within it the last element drawn.
  for (size_t c = ends.size(); c-- > 0;) {
    const uint32_t begin = c == 0 ? 0 : ends[c - 1];
    for (uint32_t i = ends[c]; i-- > begin;) {
      if (!touches[i]) continue;
      laid_[i].touchable = static_cast<uint32_t>(touchables_.size());
      touchables_.push_back({laid_[i].node.object, {}, {}, false});
      Retouch(i);
    }
  }
  byObject_.reserve(laid_.size());
  for (uint32_t i = 0; i < laid_.size(); ++i) byObject_.push_back({laid_[i].node.object, i});
  std::sort(byObject_.begin(), byObject_.end(), [](const ByObject& a, const ByObject& b) {
    return std::less<const GameObject*>()(a.object, b.object);
  });
  version_ = GameObject::HierarchyVersion();
  made_ = true;
}

// Lays out again, in place, the subtrees of the elements that moved; the tree itself is the one seen.
void ScreenLayout::Relayout() {
  uint32_t doneUntil = 0;
  for (uint32_t s : moved_) {
    Seen& seen = seen_[s];
    const GameObject& o = *seen.object;
    seen.rect = o.rect;
    seen.scale = o.transform.LocalScale();
    seen.rotation = o.transform.LocalRotation();
    const uint32_t n = seen.node;
    if (n < doneUntil) continue;  // inside a subtree laid out again already
    // A canvas's own frame is the screen whatever its values; its elements follow them all the same.
    for (uint32_t j = laid_[n].parent == kNone ? n + 1 : n; j < laid_[n].end; ++j) {
      const UiNode& p = laid_[laid_[j].parent].node;
      UiNode& e = laid_[j].node;
      e.rect = e.object->rect.Resolve(p.rect);
      e.toCanvas = p.toCanvas * UiLayout::ElementFrame(*e.object, e.rect);
      if (laid_[j].touchable != kNone) Retouch(j);
    }
    doneUntil = std::max(doneUntil, laid_[n].end);
  }
}

GameObject* ScreenLayout::Pick(Vec2 screen) const {
  for (const Touchable& t : touchables_)
    if (t.invertible && t.rect.Contains(t.canvasToNode.Apply(screen))) return t.object;
  return nullptr;
}

const UiFrame* ScreenLayout::FrameOf(const GameObject& element) const {
  auto it = std::lower_bound(byObject_.begin(), byObject_.end(), &element, [](const ByObject& l, const GameObject* o) {
    return std::less<const GameObject*>()(l.object, o);
  });
  if (it == byObject_.end() || it->object != &element || !resolvable_[laid_[it->node].canvas]) return nullptr;
  return &laid_[it->node].node;
}

}  // namespace eng
