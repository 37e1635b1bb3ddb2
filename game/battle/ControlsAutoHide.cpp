#include "game/battle/ControlsAutoHide.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/UiAlpha.h"

namespace {
// Keys that are not playing: switching the window to full screen, and Esc (pause), which opens its own screen.
bool PlaysTheGame(const std::string& key) { return key != "F11" && key != "Escape"; }
}  // namespace

void ControlsAutoHide::AddGroup(eng::UiAlpha& group, float shownAlpha) {
  group.alpha = shownAlpha;
  groups_.push_back({eng::Ref<eng::UiAlpha>(group), shownAlpha});
}

void ControlsAutoHide::KeyPressed(const std::string& key) {
  if (PlaysTheGame(key)) hidden_ = true;
}

void ControlsAutoHide::Touched(int finger) {
  // Shortcut keys press buttons with virtual fingers from kFirstKeyFinger on; those are the keyboard.
  if (finger < eng::KeyBindings::kFirstKeyFinger) hidden_ = false;
}

void ControlsAutoHide::OnEnable() {
  auto& input = eng::Engine::Get().Service<eng::Input>();
  keySlot_ = input.OnKeyDown.Add([this](const std::string& key) { KeyPressed(key); });
  fingerSlot_ = input.OnFingerDown.Add([this](const eng::Finger& f) { Touched(f.id); });
}

void ControlsAutoHide::OnDisable() {
  auto& input = eng::Engine::Get().Service<eng::Input>();
  input.OnKeyDown.Remove(keySlot_);
  input.OnFingerDown.Remove(fingerSlot_);
}

void ControlsAutoHide::Update() {
  bool hide = hidden_ && !(keepShown && keepShown());
  float dt = eng::Time::UnscaledDeltaTime();
  for (const Group& g : groups_) {
    eng::UiAlpha* a = g.alpha.Get();
    if (!a) continue;
    float target = hide ? 0.f : g.shown;
    float step = fadeTime > 0 ? g.shown * dt / fadeTime : 1.f;
    a->alpha = a->alpha < target ? std::min(target, a->alpha + step) : std::max(target, a->alpha - step);
  }
}
