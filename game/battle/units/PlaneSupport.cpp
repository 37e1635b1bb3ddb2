/*
 * Brings the plane in, holds it for one attack animation and sends it off. Update picks the phase
 * from isdrop, the hero's position and isfly, while the skeleton's event, not a timer, ends the
 * hover through AnimationEvent, which sets isdrop. Neither flag is set back here, so a phase once
 * left does not return.
 */
#include "game/battle/units/PlaneSupport.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

void PlaneSupport::OnCreate() { _trans = gameObject(); }

void PlaneSupport::OnStart() {
  if (BattleDriverPort* driver = _UIGamePlay.Get()) _transPlayer = driver->HeroObject();
  if (!skeletonFly) skeletonFly = gameObject().GetComponentInChildren<eng::SkeletonAnim>();
  if (eng::SkeletonAnim* sk = skeletonFly.Get()) {
    eng::Ref<PlaneSupport> self(this);
    eventListener_ = sk->onEvent.Add([self](eng::SkeletonAnim&, const std::string&) {
      if (PlaneSupport* p = self.Get()) p->AnimationEvent();
    });
  }
}

void PlaneSupport::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeletonFly.Get(); sk && eventListener_) sk->onEvent.Remove(eventListener_);
}

void PlaneSupport::Update() {
  const float step = kSpeed * eng::Time::DeltaTime();
  eng::GameObject* hero = _transPlayer.Get();
  // Tested first because a leaving plane is still to the right of the hero and would otherwise go
  // on hovering.
  if (isdrop) {
    transform().Translate({step, 0});
    Play("run", true);
  } else if (hero && transform().Position().x > hero->transform.Position().x) {
    isfly = false;  // once past the hero it never approaches again
    Play("attack", false);
  } else if (isfly) {
    transform().Translate({step, 0});
    Play("run_gift", true);
  } else {
    // Reached when the plane has already stopped and the hero has moved ahead again or is gone: it
    // hovers on until the event.
    Play("attack", false);
  }
  if (transform().Position().x > kRemoveBeyondX) eng::Destroy(gameObject());
}

void PlaneSupport::AnimationEvent() {
  eng::SkeletonAnim* sk = skeletonFly.Get();
  // The listener passes no event name on, so the current animation decides whether the event means
  // the drop.
  if (!sk || sk->AnimationName() != "attack") return;
  isdrop = true;
  if (eng::GameObject* box = gift.Get()) box->SetActive(false);
  if (GameManager::isWin) return;  // the battle is over: the plane leaves without an offer
  if (BattleDriverPort* driver = _UIGamePlay.Get()) driver->ShowUIAdsVideo();
}

void PlaneSupport::Play(const std::string& name, bool loop) {
  eng::SkeletonAnim* sk = skeletonFly.Get();
  if (!sk || sk->AnimationName() == name) return;
  sk->SetAnimation(0, name, loop);
}
