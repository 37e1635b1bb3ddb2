/*
 * Turns a recipe into 16-bit samples: the voices are added one by one into a float buffer, and the
 * finished mix is scaled so that its loudest sample meets the recipe's peak. Voice gains therefore
 * only matter relative to each other. AddTune merely appends voices to a recipe, so it has to run
 * before rendering. Nothing is kept between calls.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Fixed seed: a recipe always renders the same samples, on every machine.
struct Noise {
  // Must not be 0: the shifts would keep it 0 and every sample would be -1.
  uint32_t s;
  float Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.f - 1.f;
  }
};

// The three factors multiply, so the decay already runs during the attack. With a 0.1 s voice and
// a 0.02 s release, the last factor is 0.5 at t = 0.09.
float Envelope(const SynthVoice& v, float t) {
  float e = v.attack > 0 ? std::min(1.f, t / v.attack) : 1.f;
  if (v.decay > 0) e *= std::exp(-t / v.decay);
  if (v.release > 0) e *= std::clamp((v.duration - t) / v.release, 0.f, 1.f);
  return e;
}

void RenderVoice(const SynthVoice& v, size_t index, std::vector<float>& out, int rate) {
  if (!(v.duration > 0) || !(v.freq > 0)) return;
  const size_t first = static_cast<size_t>(std::max(0.f, v.start) * static_cast<float>(rate));
  const size_t count = static_cast<size_t>(v.duration * static_cast<float>(rate));
  const float endFreq = v.freqEnd > 0 ? v.freqEnd : v.freq;
  // Pitch moves by equal ratios in equal times: a glide from 440 to 880 Hz passes 622 Hz halfway.
  const double glide = std::log(static_cast<double>(endFreq) / v.freq);
  Noise noise{0x9E3779B9u + static_cast<uint32_t>(index) * 7919u};
  double phase = 0;
  float lowpass = 0;
  // Stops at the buffer's end, since a set recipe length may be shorter than the voice.
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    double f = v.freq * std::exp(glide * t / v.duration);
    if (v.vibratoHz > 0)
      f *= std::pow(2.0, v.vibratoSemitones * std::sin(kTwoPi * v.vibratoHz * t) / 12.0);
    float s = 0;
    if (v.wave == Wave::Noise) {
      const float alpha = 1.f - static_cast<float>(std::exp(-kTwoPi * std::min(f, rate * 0.45) / rate));
      lowpass += alpha * (noise.Next() - lowpass);
      s = lowpass;
    } else {
      // Summing the phase in cycles, instead of using f * t, keeps the wave unbroken while the
      // pitch changes.
      phase += f / rate;
      phase -= std::floor(phase);
      const float p = static_cast<float>(phase);
      switch (v.wave) {
        case Wave::Sine: s = static_cast<float>(std::sin(kTwoPi * phase)); break;
        case Wave::Square: s = p < v.duty ? 1.f : -1.f; break;
        case Wave::Triangle: s = 4.f * std::fabs(p - 0.5f) - 1.f; break;
        case Wave::Saw: s = 2.f * p - 1.f; break;
        case Wave::Noise: break;
      }
    }
    out[first + i] += s * v.gain * Envelope(v, t);
  }
}

}  // namespace

float Synth::MidiToHz(int midi) { return 440.f * std::pow(2.f, (static_cast<float>(midi) - 69.f) / 12.f); }

float Synth::AddTune(SynthRecipe& r, const std::vector<Note>& notes, float beat, const SynthVoice& style, float at) {
  for (const Note& n : notes) {
    const float len = n.beats * beat;
    if (n.midi >= 0) {
      SynthVoice v = style;
      v.start = at;
      v.duration = len;
      v.freq = MidiToHz(n.midi);
      // Drops the glide of the style, whose end pitch would not fit each note.
      v.freqEnd = 0;
      r.voices.push_back(v);
    }
    at += len;
  }
  return at;
}

size_t Synth::FrameCount(const SynthRecipe& recipe, int rate) {
  float length = recipe.length;
  if (length <= 0)
    for (const auto& v : recipe.voices) length = std::max(length, v.start + v.duration);
  return static_cast<size_t>(std::ceil(std::max(0.f, length) * static_cast<float>(rate)));
}

AudioClip Synth::Render(const std::string& name, const SynthRecipe& recipe, int rate) {
  return AudioClip(name, RenderSamples(recipe, rate), rate);
}

std::vector<int16_t> Synth::RenderSamples(const SynthRecipe& recipe, int rate) {
  std::vector<float> mix(FrameCount(recipe, rate), 0.f);
  for (size_t i = 0; i < recipe.voices.size(); ++i) RenderVoice(recipe.voices[i], i, mix, rate);

  float loudest = 0;
  for (float s : mix) loudest = std::max(loudest, std::fabs(s));
  // A practically silent mix gets 0 rather than a huge factor. A loudest sample of 1.6 with peak
  // 0.8 gives 0.5.
  const float scale = loudest > 1e-6f ? std::clamp(recipe.peak, 0.f, 1.f) / loudest : 0.f;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.f, 1.f) * 32767.f));
  return pcm;
}

}  // namespace eng
