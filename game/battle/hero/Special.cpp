/*
 * Fires bullets towards the swipe point while the component is enabled and shows how many shots
 * were made since enabling. OnEnable subscribes to the gesture service, OnSwipe paces and spawns
 * the shots, and OnDisable unsubscribes.
 */
#include "game/battle/hero/Special.h"

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/BulletSpecial.h"
#include "game/core/AudioController.h"

void Special::OnEnable() {
  count = 0;
  ShowCount();
  auto& g = eng::Engine::Get().Service<eng::Gestures>();
  // A nonzero slot marks an existing subscription; adding another would handle each swipe twice.
  if (swipeSlot_ != 0) return;
  startSlot_ = g.OnSwipeStart.Add([](const eng::SwipeInfo&) {});
  swipeSlot_ = g.OnSwipe.Add([this](const eng::SwipeInfo& s) { OnSwipe(s); });
  endSlot_ = g.OnSwipeEnd.Add([](const eng::SwipeInfo&) {});
}

void Special::OnDisable() {
  if (swipeSlot_ == 0) return;
  if (auto* g = eng::Engine::Get().FindService<eng::Gestures>()) {
    g->OnSwipeStart.Remove(startSlot_);
    g->OnSwipe.Remove(swipeSlot_);
    g->OnSwipeEnd.Remove(endSlot_);
  }
  startSlot_ = swipeSlot_ = endSlot_ = 0;
}

eng::Vec2 Special::Origin() const {
  const eng::GameObject& self = gameObject();
  // A UI object's centre is converted from screen to world at the same depth as the target, so
  // start and target share one space.
  if (!self.IsUi()) return self.transform.Position();
  auto& g = eng::Engine::Get().Service<eng::Gestures>();
  auto rect = g.ScreenRectOf(self);
  return g.ScreenToWorld(rect ? rect->Center() : eng::Vec2{640, 360}, kDepth);
}

void Special::OnSwipe(const eng::SwipeInfo& swipe) {
  // Time builds up only on swipe events, so pauses between swipes do not count towards the
  // interval.
  currentTime += eng::Time::DeltaTime();
  if (currentTime < kInterval) return;
  auto& g = eng::Engine::Get().Service<eng::Gestures>();
  const eng::Vec2 target = g.ScreenToWorld(swipe.screenPoint, kDepth);
  if (AudioController* audio = AudioController::Instance()) audio->SoundGun6();
  ++count;
  if (eng::GameObject* shot = eng::Assets::Instantiate(Bullet, Origin()))
    if (auto* bullet = shot->GetComponent<BulletSpecial>()) bullet->AnimRun(target);
  currentTime = 0;
  ShowCount();
}

void Special::ShowCount() {
  if (eng::Text* t = textCount.Get()) t->SetText(std::to_string(count));
}
