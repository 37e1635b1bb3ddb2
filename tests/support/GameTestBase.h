#pragma once
// The ground every test case stands on. GameTestBase gives the case a data directory of its own (removed after
// it), starts it from the new player's profile and a fresh run, and puts back what a case may change in the
// process-wide settings: the device, the language, the ad timings. EngineTestBase adds a headless engine at the
// case's frame step and seed that keeps its profile in that directory; its clock (and time scale) dies with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

class GameTestBase : public ::testing::Test {
 protected:
  GameTestBase();
  ~GameTestBase() override;
  GameTestBase(const GameTestBase&) = delete;
  GameTestBase& operator=(const GameTestBase&) = delete;

  // A headless engine stepping `frameDt` per frame, seeded, storing its profile in this case's directory.
  eng::EngineConfig EngineConfigFor(float frameDt, uint64_t seed) const;
  // The new player's profile and an empty run: lists, first stage, no test aids.
  static void ResetGameState();
  // The shipped term tables, freshly loaded whatever an earlier case put in, in English.
  static void UseShippedTerms();
  // Ad timings short enough to step through; the shipped ones come back after the case.
  void UseAdTimings(float rewardedReadySeconds = 0.5f, float videoSeconds = 1, float interstitialLoadSeconds = 0.2f);

  const std::filesystem::path dataDir_;

 private:
  std::string language_;  // as the case found it
  bool adTimings_ = false;
};

class EngineTestBase : public GameTestBase {
 protected:
  explicit EngineTestBase(float frameDt = 1.f / 60.f, uint64_t seed = 1);
  ~EngineTestBase() override;

  eng::Engine engine_;
};
