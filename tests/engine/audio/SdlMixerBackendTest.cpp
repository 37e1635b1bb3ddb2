#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(SdlMixerBackend, PlaysOverlappingVoicesAndIgnoresCallsForFinishedOnes) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto mixer = SdlMixerBackend::Open(error);
  if (!mixer) GTEST_SKIP() << "no dummy audio driver here: " << error;
  SoundBank bank;

  // More overlapping voices than the mixer starts with: it widens instead of dropping them. (Loops, so none
  // ends on the device's own clock while the test runs.)
  std::vector<int> voices;
  for (int i = 0; i < 24; ++i) voices.push_back(mixer->Start(bank.Get(i % 2 ? "music_menu" : "music_battle"), true, 1));
  for (int v : voices) EXPECT_GT(v, 0);
  EXPECT_EQ(Mix_Playing(-1), 24);
  for (int v : voices) mixer->Stop(v);
  EXPECT_EQ(Mix_Playing(-1), 0);

  // A channel handed to a newer voice does not obey calls meant for the old one.
  int old = mixer->Start(bank.Get("bomb"), true, 1);
  mixer->Stop(old);
  int music = mixer->Start(bank.Get("music_menu"), true, 0.5f);
  mixer->Stop(old);
  mixer->SetVolume(old, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer->Stop(music);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlMixerBackend, AWindowedEngineWithoutASoundDeviceFallsBackToSilence) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture cap;
  EngineConfig c;
  c.headless = false;
  Engine engine(c);
  auto& audio = engine.Service<AudioService>();
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_TRUE(cap.Contains("playing silently"));
  auto id = audio.Play(audio.Clip("coinDrop"), false, 1);
  EXPECT_TRUE(audio.IsPlaying(id));  // timed all the same
}

TEST(SdlMixerBackend, AWindowedEngineUsesTheDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  EngineConfig c;
  c.headless = false;
  c.fixedFrameDt = 1.f / 60;
  Engine engine(c);
  auto& audio = engine.Service<AudioService>();
  if (audio.IsSilent()) GTEST_SKIP() << "no dummy audio driver here";
  EXPECT_STREQ(audio.Backend().Name(), "sdl_mixer");
  auto music = audio.Play(audio.Clip("music_battle"), true, 0.6f);
  auto shot = audio.Play(audio.Clip("Gun1"), false, 1);
  engine.StepSeconds(0.5f);
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(shot));
}
