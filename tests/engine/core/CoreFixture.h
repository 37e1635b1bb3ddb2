#pragma once
// A headless engine per test case.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/GameTestBase.h"

class CoreTest : public EngineTestBase {
 protected:
  CoreTest() : EngineTestBase(0.01f, 7) {}
  eng::Engine& E() { return engine_; }
};
