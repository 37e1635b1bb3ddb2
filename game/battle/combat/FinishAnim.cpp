/*
 * Subscribes to the skeleton's completion event at start, destroys the object when a non-looping
 * animation completes, and unsubscribes on destruction.
 */
#include "game/battle/combat/FinishAnim.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"

eng::SkeletonAnim* FinishAnim::FindSkeleton() const { return GetComponent<eng::SkeletonAnim>(); }

void FinishAnim::OnStart() {
  if (!skeleton) skeleton = FindSkeleton();
  eng::SkeletonAnim* sk = skeleton.Get();
  if (!sk) return;
  // The callback holds a Ref instead of this, so a completion that comes after the object is gone
  // does nothing.
  eng::Ref<eng::GameObject> self(&gameObject());
  // Only a one-shot animation ends: a looping effect stays until something else removes it.
  listener_ = sk->onComplete.Add([self](eng::SkeletonAnim& anim, const std::string&) {
    if (anim.Loop()) return;
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  });
}

void FinishAnim::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeleton.Get(); sk && listener_) sk->onComplete.Remove(listener_);
}
