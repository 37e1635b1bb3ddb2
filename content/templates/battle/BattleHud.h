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

// The phone the touch targets are sized for: a 6.1-inch screen of 2532 x 1170 pixels (19.5:9, the most
// common phone size). The canvas fits a screen uniformly, so a canvas unit is the smaller of the two scales.
struct PhoneScreen {
  float diagonalInches;
  int pixelsLong, pixelsShort;
};
inline constexpr PhoneScreen kReferencePhone{6.1f, 2532, 1170};
// Canvas units that measure `millimetres` on that screen.
float CanvasUnits(const PhoneScreen& phone, float millimetres);
// The smallest button side: 9 mm on the reference phone (about 100 units), rounded up.
inline constexpr float kMinTouch = 104;

struct Controls {
  eng::Ref<eng::Text> textCount;  // the mission line, for the spawner
};

// `hud` is the full-screen object that carries the driver.
Controls Build(eng::GameObject& hud, UIGamePlay& ui);

}  // namespace BattleHud
