#pragma once
// The skill bar of a battle: the two skill buttons and the summon button, their cooldowns and the darkening
// overlays that count them down. A cooldown makes its button non-interactable for its whole length; the overlay
// only shows the time left. Higher skill levels shorten the two skill cooldowns by a second each.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/ports/SkillBarPort.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class SkillUIController : public eng::Component, public SkillBarPort {
 public:
  // ---- set with the scene ----
  std::array<eng::Ref<eng::Image>, 2> IconSkill;
  eng::Ref<eng::Button> btnSkill1, btnSkill2, btnSummonMaster;
  eng::Ref<eng::Image> LayerSkill1, LayerSkill2, LayerSummonMaster;  // cooldown overlays (filled images)
  float maxTimeSkill1 = 20;  // seconds, before the level reduction
  float maxTimeSkill2 = 30;
  float timeMaster = 50;     // the summon; it starts locked for this long

  float countTimeSkill1 = 0, countTimeSkill2 = 0, countTimeSummonMaster = 0;  // seconds left on each overlay

  static constexpr float kTick = 0.1f;  // overlay step

  // Called by the hero when a skill starts, and by the battle driver when the summon ends.
  void CooldownSkill1();
  void CooldownSKill2();
  void CooldownSummonMaster() override;

  void OnStart() override;

 private:
  struct Slot {
    eng::Ref<eng::Image>& layer;
    float& count;
    const float& max;
    eng::Ref<eng::Button>& button;
    const char* tick;     // timer name of the overlay tick
    eng::RoutineId routine = 0;
  };

  void SetMaxCooldown();
  void SetImageSkill();
  void StartCooldown(Slot& slot);
  void LayerMaskRun(Slot& slot);
  eng::Routine CoolDownButton(eng::Ref<eng::Button> button, float seconds);

  Slot skill1_{LayerSkill1, countTimeSkill1, maxTimeSkill1, btnSkill1, "LayerMask1Run"};
  Slot skill2_{LayerSkill2, countTimeSkill2, maxTimeSkill2, btnSkill2, "LayerMask2Run"};
  Slot summon_{LayerSummonMaster, countTimeSummonMaster, timeMaster, btnSummonMaster, "LayerMaskSummonMasterRun"};
};
