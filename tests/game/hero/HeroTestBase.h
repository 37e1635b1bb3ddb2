#pragma once
// A headless engine per case with a fresh profile and battle state, at 50 frames a second (one physics step
// per frame), plus small builders for interface pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

class HeroTestBase : public ::testing::Test {
 protected:
  HeroTestBase() : engine(Config()) {
    GameManager::ResetProfile();
    GameManager::ResetRun();
  }
  ~HeroTestBase() override {
    GameManager::ResetProfile();
    GameManager::ResetRun();
  }

  static eng::EngineConfig Config() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedFrameDt = 0.02f;
    c.seed = 11;
    c.dataDir = std::filesystem::temp_directory_path() / "hero-tests";
    return c;
  }

  eng::GameObject& Canvas() {
    if (!canvas_) {
      canvas_ = &eng::GameObject::Create("Canvas");
      canvas_->SetUi(true);
      canvas_->rect.Stretch();
      canvas_->AddComponent<eng::Canvas>();
    }
    return *canvas_;
  }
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

  eng::Engine engine;

 private:
  eng::GameObject* canvas_ = nullptr;
};
