#pragma once
// A headless engine with one screen-space canvas (a world; UiTest is the same as a fixture). Elements are placed by their rectangle in screen units
// (lower-left corner and size) inside their parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameTestBase.h"

class UiWorld {
 public:
  UiWorld() : engine_(Config()), canvas_(&MakeCanvas("Canvas")) {}
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  static eng::EngineConfig Config() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedFrameDt = 1.f / 60.f;
    return c;
  }

  eng::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetUi(true);
    o.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
    return o;
  }

  // An element whose rectangle, relative to its parent's lower-left corner, is r.
  static eng::GameObject& Element(const std::string& name, eng::GameObject& parent, eng::Rect r) {
    eng::GameObject& o = eng::GameObject::CreateUi(name, &parent);
    o.rect.anchorMin = o.rect.anchorMax = {0, 0};
    o.rect.pivot = {0, 0};
    o.rect.anchoredPosition = {r.x, r.y};
    o.rect.sizeDelta = {r.w, r.h};
    return o;
  }

  // A button with an image, counting its clicks.
  eng::Button& MakeButton(const std::string& name, eng::GameObject& parent, eng::Rect r, int& clicks) {
    eng::GameObject& o = Element(name, parent, r);
    o.AddComponent<eng::Image>();
    eng::Button& b = o.AddComponent<eng::Button>();
    b.onClick.Bind([&clicks] { ++clicks; });
    return b;
  }

  void Down(eng::Vec2 p) { Input().InjectFingerDown(0, p); engine_.Step(1.f / 60); }
  void Move(eng::Vec2 p) { Input().InjectFingerMove(0, p); engine_.Step(1.f / 60); }
  void Up(eng::Vec2 p) { Input().InjectFingerUp(0, p); engine_.Step(1.f / 60); }
  void Tap(eng::Vec2 p) { Down(p); Up(p); }

  eng::Input& Input() { return engine_.Service<eng::Input>(); }
  eng::UiSystem& Ui() { return engine_.Service<eng::UiSystem>(); }
  eng::GameObject& Root() { return *canvas_; }

  eng::Engine engine_;
  eng::GameObject* canvas_;
};

// The world brings its own engine (it also serves plain TEST cases), so the fixture takes only the base's
// directory and resets.
class UiTest : public GameTestBase, public UiWorld {};
