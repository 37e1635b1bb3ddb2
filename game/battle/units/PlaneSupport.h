#pragma once
// A small aircraft that crosses the battle from the left with a gift box. It flies until it is over the hero,
// hovers and drops the box, which opens the in-battle video offer, then flies on to the right and is removed
// past x 40. It moves on game time, so the offer's stop of the clock holds it, but it ignores the battle's
// stop and win flags. It does no damage and cannot be hit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/ports/BattleDriverPort.h"
#include "game/battle/ports/PlanePort.h"
#include "game/battle/ports/PortRef.h"

namespace eng {
class SkeletonAnim;
}

class PlaneSupport : public eng::Component, public PlanePort {
 public:
  static constexpr float kSpeed = 1.5f;
  static constexpr float kRemoveBeyondX = 40;

  eng::Ref<eng::SkeletonAnim> skeletonFly;  // found among the children at start
  bool isfly = true;                        // still approaching the hero
  bool isdrop = false;                      // the box is dropped; the plane leaves
  PortRef<BattleDriverPort> _UIGamePlay;    // set by its creator
  eng::Ref<eng::GameObject> _trans;         // own object, cached at creation
  eng::Ref<eng::GameObject> _transPlayer;   // the hero, from the battle driver at start
  eng::Ref<eng::GameObject> gift;           // the box under the plane (template); hidden once dropped

  void FlyFor(BattleDriverPort& driver) override { _UIGamePlay = driver; }

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void AnimationEvent();
  void Play(const std::string& name, bool loop);

  int eventListener_ = 0;
};
