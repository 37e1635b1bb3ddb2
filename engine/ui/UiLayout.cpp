/*
 * Works out an element's rectangle and its transform to canvas units from the parents above it.
 * Collect goes top-down through an active subtree, starting from a root frame the caller supplies.
 * Resolve climbs from one element to its outermost canvas, chooses the root frame itself and comes
 * back down. Both place each element below the root with UiRect::Resolve, then ElementFrame, and
 * must keep agreeing.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
UiNode Node(GameObject* o, const Affine& m, const Rect& r) {
  UiNode n;
  n.object = o;
  n.toCanvas = m;
  n.rect = r;
  return n;
}
}  // namespace

Affine UiLayout::ElementFrame(const GameObject& e, const Rect& r) {
  Vec2 s = e.transform.LocalScale();
  float rot = e.transform.LocalRotation();
  if (s == Vec2{1, 1} && rot == 0) return {};
  Vec2 pivot{r.x + r.w * e.rect.pivot.x, r.y + r.h * e.rect.pivot.y};
  // Applied right to left: pivot to the origin, scale, rotate, move back, so the pivot stays put.
  // With the pivot at x 50 and scale 2, x 60 lands on 70.
  return Affine::Translate(pivot) * Affine::Rotation(rot) * Affine::Scaling(s) * Affine::Translate(-pivot);
}

void UiLayout::Collect(GameObject& root, const Affine& rootToCanvas, const Rect& rootRect, std::vector<UiNode>& out) {
  if (root.IsDestroyed() || !root.ActiveSelf()) return;
  out.push_back(Node(&root, rootToCanvas, rootRect));
  // Explicit stack: deep hierarchies must not cost native stack.
  struct Item { GameObject* obj; size_t parent; };
  std::vector<Item> stack;
  // Parents are kept as indices because out may reallocate as it grows.
  size_t rootIndex = out.size() - 1;
  // Pushed in reverse so the first sibling is popped first, with its whole subtree coming out
  // before the next sibling.
  for (auto it = root.Children().rbegin(); it != root.Children().rend(); ++it) stack.push_back({*it, rootIndex});
  while (!stack.empty()) {
    Item item = stack.back();
    stack.pop_back();
    GameObject* o = item.obj;
    // Skipping an element drops everything below it too, since its children are never pushed.
    if (o->IsDestroyed() || !o->ActiveSelf() || !o->IsUi()) continue;
    const UiNode parent = out[item.parent];
    Rect r = o->rect.Resolve(parent.rect);
    out.push_back(Node(o, parent.toCanvas * ElementFrame(*o, r), r));
    size_t me = out.size() - 1;
    for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back({*it, me});
  }
}

bool UiLayout::Contains(const UiFrame& node, Vec2 screen) {
  bool ok = false;
  Affine inv = node.toCanvas.Inverse(&ok);
  if (!ok) return false;  // scaled to nothing: nothing to touch
  Rect r = node.rect;
  // A negative width is flipped to cover the same span: x 10, w -4 becomes x 6, w 4.
  if (r.w < 0) { r.x += r.w; r.w = -r.w; }
  if (r.h < 0) { r.y += r.h; r.h = -r.h; }
  return r.Contains(inv.Apply(screen));
}

Rect UiLayout::ScreenRootRect() { return {0, 0, View::kReferenceWidth, View::kReferenceHeight}; }

Rect UiLayout::WorldRootRect(const GameObject& c) {
  Vec2 size = c.rect.sizeDelta, pivot = c.rect.pivot;
  // Puts the pivot at the canvas's own origin: width 100 with pivot 0.5 runs from -50 to 50.
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Affine UiLayout::WorldRootFrame(const GameObject& c, const Affine& worldToCanvas) {
  // Magnitudes only: a mirrored fighter keeps a readable, left-to-right health bar.
  Vec2 s = c.transform.LossyScale();
  return worldToCanvas * Affine::Trs(c.transform.Position(), c.transform.Rotation(), {std::fabs(s.x), std::fabs(s.y)});
}

Affine UiLayout::WorldToCanvasFor(const Canvas& canvas) {
  if (Camera* cam = canvas.worldCamera.Get()) return cam->WorldToCanvas();
  if (Camera* cam = Camera::Main()) return cam->WorldToCanvas();
  return Camera::DefaultWorldToCanvas();
}

Canvas* UiLayout::RootCanvasOf(const GameObject& element) {
  Canvas* found = nullptr;
  for (const GameObject* o = &element; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

std::optional<UiFrame> UiLayout::Resolve(const GameObject& element) {
  std::vector<const GameObject*> chain;
  const GameObject* root = nullptr;
  for (const GameObject* o = &element; o; o = o->Parent()) {
    chain.push_back(o);
    if (o->GetComponent<Canvas>()) root = o;
  }
  if (!root) return std::nullopt;
  while (chain.back() != root) chain.pop_back();
  const Canvas& canvas = *root->GetComponent<Canvas>();
  UiFrame f;
  if (canvas.renderMode == Canvas::Mode::WorldSpace) {
    f.rect = WorldRootRect(*root);
    f.toCanvas = WorldRootFrame(*root, WorldToCanvasFor(canvas));
  } else {
    f.rect = ScreenRootRect();
  }
  // Starts just below the root, whose frame is already set, and ends at the element itself, index
  // 0.
  for (size_t i = chain.size() - 1; i-- > 0;) {
    const GameObject* o = chain[i];
    if (!o->IsUi()) return std::nullopt;  // a world object below a canvas is not laid out
    Rect r = o->rect.Resolve(f.rect);
    f.toCanvas = f.toCanvas * ElementFrame(*o, r);
    f.rect = r;
  }
  return f;
}

}  // namespace eng
