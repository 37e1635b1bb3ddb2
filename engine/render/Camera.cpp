#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/View.h"

namespace eng {

namespace {
Camera* SearchMain() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->Enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

// The answer stands until a camera could have come, gone, changed order, been switched or retagged: every
// one of those moves the hierarchy or label version on.
struct MainCache {
  Ref<Camera> camera;
  bool found = false;  // false: the answer was "none"
  uint64_t hierarchy = ~uint64_t{0};
  uint64_t labels = ~uint64_t{0};
};
MainCache g_main;
}  // namespace

Camera* Camera::Main() {
  if (g_main.hierarchy == GameObject::HierarchyVersion() && g_main.labels == GameObject::LabelVersion()) {
    if (!g_main.found) return nullptr;
    if (Camera* c = g_main.camera.Get()) return c;
  }
  Camera* c = SearchMain();
  g_main = {Ref<Camera>(c), c != nullptr, GameObject::HierarchyVersion(), GameObject::LabelVersion()};
  return c;
}

namespace {
constexpr float kMinSize = 1e-3f;  // a collapsed view would divide by zero
}

void Camera::SetOrthographicSize(float size) { orthographicSize_ = size > kMinSize ? size : kMinSize; }

Affine Camera::WorldToCanvas(Vec2 centre, float size) {
  if (!(size > kMinSize)) size = kMinSize;
  float unit = View::kReferenceHeight / (2 * size);
  return Affine::Translate({View::kReferenceWidth / 2, View::kReferenceHeight / 2}) * Affine::Scaling({unit, unit}) *
         Affine::Translate(-centre);
}

Affine Camera::DefaultWorldToCanvas() { return WorldToCanvas({0, 0}, 5); }

Affine Camera::WorldToCanvas() const { return WorldToCanvas(transform().Position(), orthographicSize_); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return WorldToCanvas().Inverse().Apply(screen); }

Rect Camera::VisibleWorldRect() const {
  Vec2 lo = ScreenToWorld({0, 0}), hi = ScreenToWorld({View::kReferenceWidth, View::kReferenceHeight});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
