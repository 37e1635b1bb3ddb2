/*
 * Stores the switch and logs it on each call, even when nothing changed.
 */
#include "game/core/UICompatibility.h"

#include "engine/core/Log.h"

void UICompatibility::SetCompatibility(bool value) {
  s_value = value;
  eng::Log::Info("UICompatibility: touches on interface elements ", value ? "reach" : "do not reach",
                 " the gesture detector");
}
