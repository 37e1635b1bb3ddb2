#pragma once
// The upgrade screens' shared feedback: the burst ("UIMain/EffUpgradeSuccess") and the stat badge
// ("UIMain/ItemSuccess") templates, and a builder that puts an UpgradeSuccess on a screen.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class UpgradeSuccess;

namespace UpgradeFeedback {

// Stat icons of the badges, by badge type.
inline constexpr const char* kIconHealth = "UIMain/icon_stat_health";
inline constexpr const char* kIconAttack = "UIMain/icon_stat_attack";
inline constexpr const char* kIconArmour = "UIMain/icon_stat_armour";

// Adds an UpgradeSuccess under `parent` (a screen's panel) at `spot`, wired to the burst and badge templates;
// the screen still sets its pointParent at opening.
UpgradeSuccess& Add(eng::GameObject& parent, eng::Vec2 spot);

}  // namespace UpgradeFeedback
