#pragma once
// A headless engine per case, stepping 0.01 s frames so tween times read as whole frames.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/GameTestBase.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

class TweenTest : public EngineTestBase {
 protected:
  TweenTest() : EngineTestBase(0.01f) {}
  void Frames(int n) { engine_.StepFrames(n); }
  size_t Running() {
    auto* svc = engine_.FindService<eng::TweenService>();
    return svc ? svc->ActiveCount() : 0;
  }
};
