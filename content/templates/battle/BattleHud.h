#pragma once
// The battle HUD of the "GamePlay" scene. Every element the driver or the tutorial refers to carries its field
// name as its object name (btnJump, textCoin, pointMid, ...). Build lays the HUD out under the driver's own
// object and fills the driver's HUD fields. The hero's parts (skill bar, held buttons, joystick, health bar,
// ammunition, overlay pulse, booster dot) are wired onto these objects by name afterwards (HeroHud).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
class UIGamePlay;

namespace BattleHud {

struct Controls {
  eng::Ref<eng::Text> textCount;  // the mission line, for the spawner
};

// `hud` is the full-screen object that carries the driver.
Controls Build(eng::GameObject& hud, UIGamePlay& ui);

}  // namespace BattleHud
