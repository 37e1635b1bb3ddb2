#pragma once
// The quest tracker: for the whole run it listens to "MissionSystem" and "MissionDaily" and adds each raise's
// amount to the progress of that quest's record. It is started once at boot (AllMissionManager::Instance())
// and survives every scene change; a second one, should a scene carry one, removes itself at once.
#include "game/core/EventParam.h"
#include "game/core/Singleton.h"

class AllMissionManager : public Singleton<AllMissionManager> {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnMissionSystem(const EventParam& param);
  void OnMissionDaily(const EventParam& param);

 private:
  // data = quest id, data2 = amount; an id with no record, or a payload that is not a number, changes nothing.
  static void AddProgress(int typeQuest, const EventParam& param);

  bool duplicate_ = false;
  bool listening_ = false;
};
