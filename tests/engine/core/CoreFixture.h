#pragma once
// A headless engine per test case.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : engine_(MakeConfig()) {}
  static eng::EngineConfig MakeConfig() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedFrameDt = 0.01f;
    c.seed = 7;
    return c;
  }
  eng::Engine& E() { return engine_; }
  eng::Engine engine_;
};
