#pragma once
// A small additive synthesiser: a clip is a few voices (oscillator or filtered noise, pitch glide, vibrato,
// attack / decay / release envelope) mixed and scaled to a target peak. Every sound of the game is made this
// way when it is first heard, so no sound file ships with it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct SynthVoice {
  Wave wave = Wave::Sine;
  float start = 0;             // seconds into the clip
  float duration = 0.1f;       // seconds
  float freq = 440;            // Hz at the start; for noise, the cut-off of its low-pass filter
  float freqEnd = 0;           // Hz at the end (exponential glide); 0 keeps `freq`
  float gain = 0.5f;
  float attack = 0.004f;       // seconds of linear rise
  float decay = 0;             // seconds for the level to fall to 1/e; 0 holds it
  float release = 0.02f;       // seconds of linear fall at the end
  float duty = 0.5f;           // square: share of the period spent high
  float vibratoHz = 0;
  float vibratoSemitones = 0;  // depth of the vibrato (for noise it sweeps the cut-off)
};

struct SynthRecipe {
  std::vector<SynthVoice> voices;
  float length = 0;   // seconds; 0 ends with the last voice
  float peak = 0.8f;  // loudest sample as a share of full scale
};

class Synth {
 public:
  static AudioClip Render(const std::string& name, const SynthRecipe& recipe, int rate = AudioClip::kDefaultRate);
  static std::vector<int16_t> RenderSamples(const SynthRecipe& recipe, int rate = AudioClip::kDefaultRate);
  // How many samples Render makes, without making them.
  static size_t FrameCount(const SynthRecipe& recipe, int rate = AudioClip::kDefaultRate);

  struct Note {
    int midi;     // 60 = middle C; negative = rest
    float beats;
  };
  static float MidiToHz(int midi);
  // Appends one voice per note, styled like `style`, starting at `at` seconds; returns the end time.
  static float AddTune(SynthRecipe& recipe, const std::vector<Note>& notes, float beatSeconds,
                       const SynthVoice& style, float at = 0);
};

}  // namespace eng
