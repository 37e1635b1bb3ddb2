/*
 * Gives hero and interface tests an engine with a fixed frame time and builders that attach
 * interface objects to one shared canvas, created when first needed.
 */
#pragma once
// The shared base's engine at 50 frames a second (one physics step per frame), plus small builders for
// interface pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

class HeroTestBase : public EngineTestBase {
 protected:
  HeroTestBase() : EngineTestBase(0.02f, 11) {}

  eng::GameObject& Canvas() {
    if (!canvas_) {
      canvas_ = &eng::GameObject::Create("Canvas");
      canvas_->SetUi(true);
      canvas_->rect.Stretch();
      canvas_->AddComponent<eng::Canvas>();
    }
    return *canvas_;
  }
  // Without a parent the object goes straight onto the shared canvas; later siblings are drawn
  // above earlier ones, so the order of calls can matter for touches.
  eng::GameObject& Ui(const std::string& name, eng::Vec2 at = {}, eng::Vec2 size = {100, 100},
                      eng::GameObject* parent = nullptr) {
    eng::GameObject& o = eng::GameObject::CreateUi(name, parent ? parent : &Canvas());
    o.rect.anchoredPosition = at;
    o.rect.sizeDelta = size;
    return o;
  }
  eng::Button& MakeButton(const std::string& name, eng::Vec2 at = {}, eng::Vec2 size = {100, 100}) {
    eng::GameObject& o = Ui(name, at, size);
    o.AddComponent<eng::Image>();
    return o.AddComponent<eng::Button>();
  }

  eng::Engine& engine = engine_;

 private:
  // Null until Canvas() is first called; this is a plain pointer that does not own the object.
  eng::GameObject* canvas_ = nullptr;
};
