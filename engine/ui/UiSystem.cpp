#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/SkeletonFigure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAlpha.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : input_(engine.Service<Input>()), gestures_(engine.Service<Gestures>()) {
  gestures_.SetRectResolver([](const GameObject& o) { return ScreenRect(o); });
  input_.SetPicker([this](Vec2 p) { return Pick(p); });
  input_.SetPickRun([this](bool starting) { starting ? BeginSteady() : EndSteady(); });
  downId_ = input_.OnFingerDown.Add([this](const Finger& f) { OnDown(f); });
  heldId_ = input_.OnFingerHeld.Add([this](const Finger& f) { OnHeld(f); });
  upId_ = input_.OnFingerUp.Add([this](const Finger& f) { OnUp(f); });
}

// Services go newest first, so the input and gesture services are still alive here.
UiSystem::~UiSystem() {
  gestures_.SetRectResolver(nullptr);
  input_.SetPicker(nullptr);
  input_.SetPickRun(nullptr);
  input_.OnFingerDown.Remove(downId_);
  input_.OnFingerHeld.Remove(heldId_);
  input_.OnFingerUp.Remove(upId_);
}

void UiSystem::Register(Canvas& canvas) {
  for (auto& r : registered_)
    if (r.Get() == &canvas) return;
  registered_.emplace_back(&canvas);
  ++registryVersion_;
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase_if(registered_, [&](const Ref<Canvas>& r) { return !r || r.Get() == &canvas; });
  ++registryVersion_;
}

namespace {
// Where an object comes in a depth-first walk of the active scene, then the persistent one: the scene, then
// its sibling index at each level from the root down. Empty if a canvas above it takes it in (canvases below
// a canvas only group elements) or it is not live.
std::vector<int> WalkKey(Engine& e, const Canvas& c) {
  std::vector<int> key;
  const GameObject* o = &c.gameObject();
  if (o->GetComponent<Canvas>() != &c) return key;  // the object's first canvas is the one that counts
  for (const GameObject* p = o; p; p = p->Parent()) {
    if (p->IsDestroyed() || !p->ActiveSelf()) return {};
    if (p != o)
      if (Canvas* above = p->GetComponent<Canvas>(); above && above->Enabled()) return {};
    key.push_back(p->SiblingIndex());
  }
  key.push_back(&o->GetScene() == &e.ActiveScene() ? 0 : &o->GetScene() == &e.PersistentScene() ? 1 : 2);
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

const UiSystem::CanvasLists& UiSystem::Lists(bool world) const {
  bool stale = lists_.hierarchy != GameObject::HierarchyVersion() || lists_.registry != registryVersion_ ||
               lists_.fields.size() != registered_.size();
  for (size_t i = 0; !stale && i < registered_.size(); ++i) {
    const Canvas* c = registered_[i].Get();
    stale = !c || lists_.fields[i] != std::pair{static_cast<int>(c->renderMode), c->sortingOrder};
  }
  if (stale) {
    lists_.fields.clear();
    for (const auto& r : registered_) {
      const Canvas* c = r.Get();
      lists_.fields.emplace_back(c ? static_cast<int>(c->renderMode) : -1, c ? c->sortingOrder : 0);
    }
    lists_.screenMade = lists_.worldMade = false;
    lists_.hierarchy = GameObject::HierarchyVersion();
    lists_.registry = registryVersion_;
  }
  if (!lists_.screenMade) {
    MakeList(Canvas::Mode::ScreenSpace, lists_.screen);
    // Screen canvases draw by sorting order, ties in scene order.
    std::stable_sort(lists_.screen.begin(), lists_.screen.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    lists_.screenMade = true;
  }
  if (world && !lists_.worldMade) {
    MakeList(Canvas::Mode::WorldSpace, lists_.world);
    lists_.worldMade = true;
  }
  return lists_;
}

// The live, enabled registered canvases of one mode in scene order (active scene first, depth-first).
void UiSystem::MakeList(Canvas::Mode mode, std::vector<Canvas*>& out) const {
  Engine& e = Engine::Get();
  std::vector<std::pair<std::vector<int>, Canvas*>> live;
  for (const auto& r : registered_) {
    Canvas* c = r.Get();
    if (!c || c->IsDestroyed() || !c->Enabled() || (c->renderMode == Canvas::Mode::ScreenSpace) != (mode == Canvas::Mode::ScreenSpace)) continue;
    std::vector<int> key = WalkKey(e, *c);
    if (!key.empty() && key.front() < 2) live.emplace_back(std::move(key), c);
  }
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.clear();
  for (auto& [key, c] : live) out.push_back(c);
}

std::vector<Canvas*> UiSystem::ScreenCanvases() const { return Lists().screen; }

std::vector<Canvas*> UiSystem::WorldCanvases() const { return Lists().world; }

const ScreenLayout& UiSystem::Layout() const {
  if (steadyDepth_ == 0 || !steadyChecked_) {
    layout_.Refresh(Lists(false).screen);
    steadyChecked_ = steadyDepth_ > 0;
  }
  return layout_;
}

GameObject* UiSystem::Pick(Vec2 screen) const { return Layout().Pick(screen); }

Button* UiSystem::ButtonFor(GameObject* element) {
  for (GameObject* o = element; o; o = o->Parent())
    if (Button* b = o->GetComponent<Button>(); b && b->Enabled()) return b;
  return nullptr;
}

namespace {
Rect Bounds(const UiFrame& frame) {
  const Rect& r = frame.rect;
  Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 p : c) {
    Vec2 q = frame.toCanvas.Apply(p);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

std::optional<Rect> UiSystem::ScreenRect(const GameObject& element) {
  // Inside a steady scope the kept layout already holds the frames of the active screen elements.
  if (Engine::Exists())
    if (const UiSystem* ui = Engine::Get().FindService<UiSystem>(); ui && ui->steadyDepth_ > 0)
      if (const UiFrame* frame = ui->Layout().FrameOf(element)) return Bounds(*frame);
  auto node = UiLayout::Resolve(element);
  if (!node) return std::nullopt;
  return Bounds(*node);
}

void UiSystem::DrawNodes(const std::vector<UiNode>& nodes, Painter& painter) const {
  // Buttons tint their target graphics; gather the tints first (a target may come before its button).
  std::unordered_map<const Graphic*, Color> tints;
  for (const UiNode& n : nodes)
    if (Button* b = n.object->GetComponent<Button>(); b && b->Enabled())
      if (Graphic* g = b->TargetGraphic()) tints[g] = b->CurrentTint();
  // Faded subtrees: parents come before their children, so each node finds its parent's fade already known.
  std::unordered_map<const GameObject*, float> fades;
  for (const UiNode& n : nodes) {
    float fade = 1;
    bool faded = false;
    if (!fades.empty())
      if (auto it = fades.find(n.object->Parent()); it != fades.end()) fade = it->second, faded = true;
    if (UiAlpha* a = n.object->GetComponent<UiAlpha>(); a && a->Enabled()) fade *= a->alpha, faded = true;
    if (faded) fades[n.object] = fade;
    if (faded && fade <= 0) continue;
    for (Graphic* g : n.object->GetComponents<Graphic>()) {
      if (!g->Enabled()) continue;
      auto it = tints.find(g);
      Color tint = it != tints.end() ? it->second : Color::White();
      tint.a *= fade;
      g->Paint(painter, n.toCanvas, n.rect, tint);
    }
    // Figures on screens (the hero, weapon and pet previews) stand in their element's rectangle.
    for (SkeletonAnim* a : n.object->GetComponents<SkeletonAnim>())
      if (a->Enabled()) SkeletonFigure::DrawInRect(painter, *a, n.toCanvas, n.rect);
  }
}

void UiSystem::DrawScreen(Painter& painter) const {
  std::vector<UiNode> nodes;
  for (Canvas* c : ScreenCanvases()) {
    nodes.clear();
    UiLayout::Collect(c->gameObject(), {}, UiLayout::ScreenRootRect(), nodes);
    DrawNodes(nodes, painter);
  }
}

void UiSystem::DrawWorldCanvas(const Canvas& canvas, Painter& painter) const {
  GameObject& root = canvas.gameObject();
  std::vector<UiNode> nodes;
  UiLayout::Collect(root, UiLayout::WorldRootFrame(root, UiLayout::WorldToCanvasFor(canvas)),
                    UiLayout::WorldRootRect(root), nodes);
  DrawNodes(nodes, painter);
}

// ---- touches ----

void UiSystem::OnDown(const Finger& f) {
  std::erase_if(presses_, [&](const Press& p) { return p.finger == f.id; });
  Button* b = ButtonFor(f.pickedAtDown.Get());
  if (!b || !b->Interactable()) return;
  b->SetPressed(true);
  presses_.push_back({f.id, Ref<Button>(b)});
}

void UiSystem::OnHeld(const Finger& f) {
  for (auto& p : presses_)
    if (p.finger == f.id)
      if (Button* b = p.button.Get()) b->SetPressed(ButtonFor(f.picked.Get()) == b);  // dragged off: not pressed
}

void UiSystem::OnUp(const Finger& f) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == f.id; });
  if (it == presses_.end()) return;
  Ref<Button> button = it->button;
  presses_.erase(it);
  Button* b = button.Get();
  if (!b) return;
  b->SetPressed(std::any_of(presses_.begin(), presses_.end(), [b](const Press& p) { return p.button.Get() == b; }));
  if (ButtonFor(f.picked.Get()) == b) b->Click();
}

}  // namespace eng
