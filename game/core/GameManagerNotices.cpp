// Placeholder notices: log what would be shown until the toast and not-enough window components exist.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"

void GameManager::ShowNotification(int type, const eng::Ref<eng::GameObject>& pointParent) {
  eng::Log::Info("notice type ", type, " under '", pointParent ? pointParent->Name() : std::string("<none>"), "'");
}

void GameManager::ShowNotificationAds(const eng::Ref<eng::GameObject>& parent, const std::string& message) {
  eng::Log::Info("notice \"", message, "\" under '", parent ? parent->Name() : std::string("<none>"), "'");
}

void GameManager::ShowNotEnough(const std::string& placementId, int type, const eng::Ref<eng::GameObject>& parent) {
  eng::Log::Info("not-enough window (", placementId, ", ", type, ") under '",
                 parent ? parent->Name() : std::string("<none>"), "'");
}
