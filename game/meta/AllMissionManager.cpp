/*
 * Adds event amounts to quest records for as long as the component is enabled. Both listeners end
 * in AddProgress and differ only in the quest list they name.
 */
#include "game/meta/AllMissionManager.h"

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/meta/QuestBook.h"

void AllMissionManager::OnCreate() {
  Singleton<AllMissionManager>::OnCreate();
  // HasInstance is asked first because Instance() may create an object when none is remembered,
  // which must not happen from inside OnCreate.
  AllMissionManager* first = HasInstance() ? Instance() : nullptr;
  if (first && first != this) {
    duplicate_ = true;
    eng::Destroy(gameObject());
  }
}

void AllMissionManager::OnEnable() {
  // A duplicate must not listen even briefly, or a raise of 5 would count as 10. The second flag
  // prevents registering twice.
  if (duplicate_ || listening_) return;
  EventManager::RegisterListener("MissionSystem", *this, &AllMissionManager::OnMissionSystem);
  EventManager::RegisterListener("MissionDaily", *this, &AllMissionManager::OnMissionDaily);
  listening_ = true;
}

void AllMissionManager::OnDisable() {
  // Removes only what OnEnable registered, which for a duplicate is nothing.
  if (!listening_) return;
  EventManager::RemoveListener("MissionSystem", *this, &AllMissionManager::OnMissionSystem);
  EventManager::RemoveListener("MissionDaily", *this, &AllMissionManager::OnMissionDaily);
  listening_ = false;
}

void AllMissionManager::OnMissionSystem(const EventParam& param) { AddProgress(QuestBook::kSystem, param); }
void AllMissionManager::OnMissionDaily(const EventParam& param) { AddProgress(QuestBook::kDaily, param); }

void AllMissionManager::AddProgress(int typeQuest, const EventParam& param) {
  auto id = param.data.TryInt();
  auto amount = param.data2.TryInt();
  if (!id || !amount) {
    eng::Log::Warn("AllMissionManager: ", param.key, " with a payload that is not a quest id and an amount");
    return;
  }
  if (QuestMain* q = QuestBook::Find(typeQuest, *id)) q->progress = QuestBook::AddClamped(q->progress, *amount);
}
