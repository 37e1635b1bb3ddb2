/*
 * Each late update walks the enemy list, turns a living unit's lifted position into a screen point
 * and asks Place whether it lies off to one side. Arrows come from a pool that grows on demand and
 * is refilled from the front every frame. No arrow belongs to a particular enemy, so position,
 * size, rotation and colour are all set again on each use.
 */
#include "game/battle/EdgeMarkers.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "game/battle/units/EnemyController.h"
#include "game/core/GameManager.h"

namespace {
const eng::Color kArrow = eng::Color::Hex(0xff5a3c, 0.9f);
const eng::Color kBossArrow = eng::Color::Hex(0xff2a6a, 0.95f);
}  // namespace

std::optional<EdgeMarkers::Mark> EdgeMarkers::Place(eng::Vec2 screen, float inset, float minY, float maxY) {
  // A NaN height would pass through the clamp below and end up in the arrow's position.
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return std::nullopt;
  int side = screen.x < 0 ? -1 : screen.x > eng::View::kReferenceWidth ? 1 : 0;
  if (side == 0) return std::nullopt;
  float x = side < 0 ? inset : eng::View::kReferenceWidth - inset;
  // The inner max keeps the bounds in order, since std::clamp is undefined when the low bound
  // exceeds the high one. With 130 and 560, a height of 700 becomes 560 and -50 becomes 130.
  return Mark{side, {x, std::clamp(screen.y, minY, std::max(minY, maxY))}};
}

eng::GameObject& EdgeMarkers::Arrow(size_t index) {
  while (arrows_.size() <= index) {
    eng::GameObject& a = eng::GameObject::CreateUi("EdgeMarker" + std::to_string(arrows_.size()), &gameObject());
    a.rect.anchorMin = a.rect.anchorMax = {0, 0};
    eng::Image& img = a.AddComponent<eng::Image>();
    img.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Shape(eng::SpriteShape::Triangle,
                                                                                 eng::Color::White(), {100, 100})));
    img.raycastTarget = false;  // a pointer only: touches pass through to the field and the buttons
    a.SetActive(false);
    arrows_.emplace_back(&a);
  }
  return *arrows_[index].Get();
}

void EdgeMarkers::LateUpdate() {
  eng::Camera* cam = camera.Get() ? camera.Get() : eng::Camera::Main();
  size_t used = 0;
  if (cam && !GameManager::isWin) {
    for (const auto& ref : GameManager::AllEnemies) {
      eng::GameObject* unit = ref.Get();
      if (!unit || unit->IsDestroyed() || !unit->ActiveInHierarchy()) continue;
      auto* enemy = unit->GetComponent<EnemyController>();
      if (enemy && enemy->isDeath) continue;
      auto mark = Place(cam->WorldToScreen(unit->transform.Position() + eng::Vec2{0, lift}), inset, minY, maxY);
      if (!mark) continue;
      bool boss = enemy && enemy->IsBoss();
      // Taken only after every skip above, so the arrows in use fill the pool from index 0 without
      // gaps.
      eng::GameObject& arrow = Arrow(used++);
      arrow.rect.anchoredPosition = mark->at;
      arrow.rect.sizeDelta = boss ? bossSize : size;
      arrow.transform.SetRotation(mark->side < 0 ? 90.f : -90.f);  // the triangle's tip points off screen
      if (auto* img = arrow.GetComponent<eng::Image>()) img->SetColor(boss ? kBossArrow : kArrow);
      arrow.SetActive(true);
    }
  }
  shown_ = static_cast<int>(used);
  // With no camera or after the battle ends, `used` is still 0 and this hides the whole pool.
  for (size_t i = used; i < arrows_.size(); ++i)
    if (eng::GameObject* a = arrows_[i].Get()) a->SetActive(false);
}
