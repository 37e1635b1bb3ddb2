#include "game/battle/combat/FinishAnimGraphic.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"

void FinishAnimGraphic::OnStart() {
  if (!skeleton) skeleton = gameObject().GetComponentInChildren<eng::SkeletonAnim>();
  eng::SkeletonAnim* sk = skeleton.Get();
  if (!sk) return;
  eng::Ref<eng::GameObject> self(&gameObject());
  // Only a one-shot animation ends: a looping effect stays until something else removes it.
  listener_ = sk->onComplete.Add([self](eng::SkeletonAnim& anim, const std::string&) {
    if (anim.Loop()) return;
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  });
}

void FinishAnimGraphic::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeleton.Get(); sk && listener_) sk->onComplete.Remove(listener_);
}
