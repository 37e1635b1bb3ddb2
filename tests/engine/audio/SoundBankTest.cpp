#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Every clip the game's sound player names, and the two music loops.
const std::vector<std::string> kEffects = {
    "buttonAll", "attack125", "attack3",  "attack4",  "Gun1",     "Gun2",     "Gun3",     "Gun4",
    "Gun5",      "Gun6",      "GunError", "skill1P1", "skill2P1", "skill1P2", "skill2P2", "skill1P3",
    "skill2P3",  "skill1P4",  "skill2P4", "hurt",     "coinDrop", "win",      "lose",     "upgrade",
    "bomb"};
const std::vector<std::string> kMusic = {"music_menu", "music_battle"};

double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32767.0;
}

// The first or last sample, as a share of full scale.
double Edge(const AudioClip& c, bool atEnd) {
  const auto& s = c.Samples();
  return std::abs(static_cast<int>(atEnd ? s.back() : s.front())) / 32767.0;
}

}  // namespace

TEST(SoundBank, MakesEveryClipTheGameNamesAsAShortCleanSound) {
  SoundBank bank;
  std::vector<std::string> all = kEffects;
  all.insert(all.end(), kMusic.begin(), kMusic.end());
  EXPECT_EQ(SoundBank::Names(), all);
  for (const auto& name : all) {
    auto clip = bank.Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->SampleRate(), AudioClip::kDefaultRate);
    bool music = name.rfind("music_", 0) == 0;
    if (music) {
      EXPECT_GE(clip->Length(), 3.f) << name;
      EXPECT_LE(clip->Length(), 12.f) << name;
    } else {
      EXPECT_GE(clip->Length(), 0.03f) << name;
      EXPECT_LE(clip->Length(), 2.f) << name;  // effects overlap; a long one would pile up
    }
    EXPECT_GT(Rms(clip->Samples()), 0.02) << name << " is nearly silent";
    // Starting and ending at rest: no click when it starts, ends, or (music) wraps round.
    EXPECT_LT(Edge(*clip, false), 0.02) << name;
    EXPECT_LT(Edge(*clip, true), 0.02) << name;
  }
}

TEST(SoundBank, EveryClipSoundsDifferentAndRendersTheSameEachTime) {
  SoundBank bank;
  const auto& names = SoundBank::Names();
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      EXPECT_NE(bank.Get(names[i])->Samples(), bank.Get(names[j])->Samples()) << names[i] << " = " << names[j];
  SoundBank other;
  for (const auto& n : names) EXPECT_EQ(other.Get(n)->Samples(), bank.Get(n)->Samples()) << n;
  EXPECT_EQ(bank.Get("Gun1"), bank.Get("Gun1"));  // rendered once, then shared
}

TEST(SoundBank, ASilentRunKnowsEveryLengthWithoutMakingASample) {
  Engine engine;  // headless: the silent backend
  auto& audio = engine.Service<AudioService>();
  for (const auto& name : SoundBank::Names()) {
    auto clip = audio.Clip(name);
    const auto voice = audio.Play(clip, false, 1);
    EXPECT_TRUE(audio.IsPlaying(voice)) << name;
    EXPECT_FALSE(clip->HasSamples()) << name << " was synthesised for a silent backend";
    // The length told in advance is the length of what a sound device gets on first play.
    const AudioClip made = Synth::Render(name, *SoundBank::Recipe(name));
    EXPECT_EQ(clip->FrameCount(), made.FrameCount()) << name;
    EXPECT_FLOAT_EQ(clip->Length(), made.Length()) << name;
    EXPECT_EQ(clip->Samples(), made.Samples()) << name;
    EXPECT_TRUE(clip->HasSamples()) << name;
  }
  engine.StepSeconds(0.5f);  // the effects have ended by the engine clock, the music loops play on
  EXPECT_FALSE(audio.IsPlaying(1));
}

TEST(SoundBank, AnUnknownNameGivesNoClipAndIsLogged) {
  LogCapture cap;
  SoundBank bank;
  EXPECT_EQ(bank.Get("Gun7"), nullptr);
  EXPECT_TRUE(cap.Contains("Gun7"));
}

TEST(Synth, TunesPlaceNotesOnTheBeatAndPeakIsRespected) {
  SynthRecipe r;
  r.peak = 0.5f;
  float end = Synth::AddTune(r, {{69, 1}, {-1, 1}, {81, 2}}, 0.25f, {.wave = Wave::Sine, .gain = 2});
  EXPECT_FLOAT_EQ(end, 1.f);
  ASSERT_EQ(r.voices.size(), 2u);  // the rest makes no voice
  EXPECT_FLOAT_EQ(r.voices[1].start, 0.5f);
  EXPECT_NEAR(r.voices[1].freq, 880, 0.01);
  AudioClip c = Synth::Render("t", r);
  EXPECT_NEAR(c.Length(), 1.f, 1e-3);
  int peak = 0;
  for (int16_t v : c.Samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_NEAR(peak / 32767.0, 0.5, 0.01);  // a gain above 1 is scaled down, never clipped
  // The rest is silent.
  const auto& s = c.Samples();
  for (size_t i = c.SampleRate() * 27 / 100; i < static_cast<size_t>(c.SampleRate() / 2); ++i) ASSERT_EQ(s[i], 0) << i;
}
