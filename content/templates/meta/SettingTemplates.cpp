// The settings window ("UIMain/systemSetting"): the sound switch and its two pictures.
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/SystemSetting.h"

namespace setting_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// The off and on pictures have separate paths, so either can be replaced by registering another
// sprite under its path before the window is built.
constexpr const char* kSoundOff = "UIMain/btn_sound_off";
constexpr const char* kSoundOn = "UIMain/btn_sound_on";
// Used for the pictures and for the button alike, so the picture is shown at the size it was made
// for.
constexpr Vec2 kSwitch{170, 70};

// The switch pictures: a pill with its knob on the left (off, grey) or on the right (on, green).
eng::Sprite SwitchSprite(bool on) {
  eng::Sprite s = eng::SpriteRegistry::Shape(eng::SpriteShape::RoundedRect, on ? kPalette.claim : Color::Hex(0x5b6470),
                                            kSwitch);
  // Half the height, here 35, turns the short sides into half circles.
  s.cornerRadius = kSwitch.y / 2;
  s.outlineWidth = 4;
  s.outlineColor = Color::Hex(0x141a21);
  s.label = on ? "ON" : "OFF";
  s.labelColor = Color::White();
  s.labelScale = 0.4f;
  return s;
}

void EnsureSwitchArt() {
  // Each path is tested on its own, so one existing picture does not keep the other from being
  // registered.
  if (!eng::SpriteRegistry::Has(kSoundOff)) eng::SpriteRegistry::Register(kSoundOff, SwitchSprite(false));
  if (!eng::SpriteRegistry::Has(kSoundOn)) eng::SpriteRegistry::Register(kSoundOn, SwitchSprite(true));
}

void BuildWindow(eng::GameObject& root) {
  MetaArt::EnsureArt();
  // Has to come before the two lookups at the end of this builder.
  EnsureSwitchArt();
  MetaArt::Layer(root);
  auto& window = root.AddComponent<SystemSetting>();
  eng::GameObject& board = UiKit::Panel(root, "board", {}, {500, 260}, kPalette.panel).gameObject();
  window.board = eng::Ref<eng::GameObject>(&board);
  UiKit::Term(board, "Title", "UIText/Main_Setting", 42, {0, 82}, {380, 56}, kPalette.title, true);
  MetaArt::GlyphButton(board, "btnClose", "X", {215, 95}, {56, 56}, kPalette.close,
                       Call(window, &SystemSetting::OnclickClose));

  UiKit::Term(board, "SoundLabel", "UIText/Setting_Sound", 34, {-90, -30}, {200, 48}, kPalette.text, true);
  // White leaves the switch pictures untinted, and the caption is empty because they carry their
  // own ON or OFF.
  eng::Button& sound = UiKit::Button(board, "btnSound", "", {110, -30}, kSwitch, Color::White(),
                                     Call(window, &SystemSetting::OnclickSound));
  // The window gets the button's own Image, so changing its sprite changes the look of the button
  // itself.
  window.btnSound = eng::Ref<eng::Image>(sound.gameObject().GetComponent<eng::Image>());
  // Index 0 is off and index 1 is on, so a sound flag of 0 or 1 can serve as the index.
  window.spriteBtnSound = {eng::SpriteRegistry::Find(kSoundOff), eng::SpriteRegistry::Find(kSoundOn)};
}

eng::TemplateRegistrar windowReg("UIMain/systemSetting", BuildWindow);

}  // namespace
}  // namespace setting_templates
