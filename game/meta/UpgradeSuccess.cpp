/*
 * Plays the feedback of an upgrade: a sound, a burst and, on request, stat badges. Every visual is
 * instantiated from its template path and then passed through SetChild, which settles its parent,
 * scale, position and draw order. A template that cannot be instantiated skips only its own
 * visual. The three-badge form spreads its badges over time with a routine.
 */
#include "game/meta/UpgradeSuccess.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "game/core/AudioController.h"
#include "game/meta/ItemSuccess.h"

void UpgradeSuccess::OnCreate() {
  if (!_rectTrans) _rectTrans = eng::Ref<eng::GameObject>(&gameObject());
}

void UpgradeSuccess::SetChild(eng::GameObject& child, int /*type*/) {
  // Without a container from the opener the effect still shows, beside this component.
  eng::GameObject* parent = pointParent.Get();
  if (!parent) parent = gameObject().Parent();
  if (parent) child.SetParent(parent, false);
  child.transform.SetLocalScale(1);
  eng::GameObject* spot = _rectTrans.Get();
  child.rect.anchoredPosition = spot ? spot->rect.anchoredPosition : eng::Vec2{};
  child.SetAsLastSibling();
}

void UpgradeSuccess::InstanceEff() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundUpgradeSuccess();
  eng::GameObject* burst = eng::Assets::Instantiate(effUpgrade);
  if (!burst) return;
  SetChild(*burst, 0);
  // The burst's removal is scheduled here; InstanceItemSuccess schedules none for a badge.
  eng::Destroy(*burst, kBurstSeconds);
}

void UpgradeSuccess::InstanceItemSuccess(int type, int increase) {
  eng::GameObject* badge = eng::Assets::Instantiate(effSuccess);
  if (!badge) return;
  if (auto* item = badge->GetComponent<ItemSuccess>()) {
    item->type = type;
    item->increase = increase;
  }
  SetChild(*badge, 1);
}

void UpgradeSuccess::InstanceEffSuccessOne(int type, int increase) {
  InstanceEff();
  InstanceItemSuccess(type, increase);
}

void UpgradeSuccess::InstanceEffSuccessThree(const std::array<int, 3>& increase) {
  InstanceEff();
  StartRoutine(ShowThree(increase));
}

// Takes the array by value because the routine is still running after the caller's reference may
// have ended.
eng::Routine UpgradeSuccess::ShowThree(std::array<int, 3> increase) {
  for (int i = 0; i < 3; ++i) {
    // The wait comes before each badge, so they appear about 0.15, 0.30 and 0.45 seconds after the
    // burst, with the loop index as their type.
    co_await eng::Wait(kBadgeGap);
    InstanceItemSuccess(i, increase[static_cast<size_t>(i)]);
  }
}
