#pragma once
// A headless engine per case, stepping 0.01 s frames so tween times read as whole frames.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : engine_(MakeConfig()) {}
  static eng::EngineConfig MakeConfig() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedFrameDt = 0.01f;
    return c;
  }
  void Frames(int n) { engine_.StepFrames(n); }
  size_t Running() {
    auto* svc = engine_.FindService<eng::TweenService>();
    return svc ? svc->ActiveCount() : 0;
  }
  eng::Engine engine_;
};
