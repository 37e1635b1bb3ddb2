/*
 * Describes the game's sounds as synthesis recipes in one table keyed by clip name and turns them
 * into clips on request. Get tries the cache, then has Recipe build the row's recipe, takes the
 * frame count from it and wraps the recipe in a clip that renders its samples later. Names and
 * Recipe read the same table, so adding a row is enough to make a sound known to the bank. Rows
 * layer voices through Of, play note runs through Jingle, or fill a recipe by hand where a loop or
 * timed layers are needed.
 */
#include "engine/audio/SoundBank.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

using W = Wave;
using Notes = std::vector<Synth::Note>;

SynthRecipe Of(std::vector<SynthVoice> voices, float peak = 0.8f) { return {std::move(voices), 0, peak}; }

// Short rising or falling runs of notes for jingles.
SynthRecipe Jingle(const Notes& notes, float beat, SynthVoice lead, SynthVoice under, float peak = 0.8f) {
  // Both lines are made from the same notes and beat, so they stay in step and differ in octave
  // and voice. The length is not set here, unlike in the two music loops.
  SynthRecipe r;
  r.peak = peak;
  Synth::AddTune(r, notes, beat, lead);
  Notes low;
  // Twelve semitones are one octave, so 72 becomes 60. Negative numbers are no MIDI pitch and pass
  // through unchanged; subtracting would turn a -1 into -13. The beats are copied, or the two
  // lines would drift apart.
  for (auto n : notes) low.push_back({n.midi < 0 ? n.midi : n.midi - 12, n.beats});
  Synth::AddTune(r, low, beat, under);
  return r;
}

SynthRecipe MenuMusic() {
  // 8 s loop at 120 bpm in C major: a calm triangle tune over a sine bass, C - Am - F - G.
  constexpr float kEighth = 0.25f;
  SynthRecipe r;
  r.peak = 0.5f;
  // 32 eighths of 0.25 s make the 8 s. The tune and the bass each add up to 32 eighths, and a
  // change to either has to keep that sum, or its part no longer fits the loop.
  r.length = 32 * kEighth;
  // Pitches are MIDI numbers (60 is middle C, 72 the C above) paired with a count of eighths. Each
  // row is one bar of 8, for example 1 + 1 + 2 + 1 + 1 + 2; the closing -1 has no pitch, but its 2
  // eighths still count.
  Synth::AddTune(r,
                 {{72, 1}, {76, 1}, {79, 2}, {76, 1}, {79, 1}, {84, 2},
                  {81, 1}, {79, 1}, {76, 2}, {72, 1}, {74, 1}, {76, 2},
                  {77, 1}, {81, 1}, {79, 2}, {76, 1}, {74, 1}, {72, 2},
                  {74, 1}, {76, 1}, {79, 2}, {74, 2}, {-1, 2}},
                 kEighth, {.wave = W::Triangle, .gain = 0.5f, .attack = 0.01f, .decay = 0.5f, .release = 0.05f});
  // One root per bar: 48, 45, 41 and 43 are C, A, F and G, held for 8 eighths or 2 s each, so the
  // chords change exactly where the tune's rows do.
  Synth::AddTune(r, {{48, 8}, {45, 8}, {41, 8}, {43, 8}}, kEighth,
                 {.wave = W::Sine, .gain = 0.45f, .attack = 0.03f, .decay = 1.2f, .release = 0.2f});
  return r;
}

SynthRecipe BattleMusic() {
  // 6.4 s loop at 150 bpm in A minor: square lead, pulsing saw bass, kick on the beat and a hi-hat between.
  constexpr float kEighth = 0.2f;
  SynthRecipe r;
  r.peak = 0.55f;
  r.length = 32 * kEighth;
  // Four bars of 8 eighths, one per row. The last one opens with 68, 71, 76 (G sharp, B, E), the E
  // major chord over the bass's E, which pulls back to A minor when the loop starts again.
  Synth::AddTune(r,
                 {{69, 1}, {72, 1}, {76, 1}, {81, 1}, {79, 1}, {76, 1}, {74, 1}, {76, 1},
                  {77, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 2}, {-1, 2},
                  {67, 1}, {71, 1}, {74, 1}, {79, 1}, {77, 1}, {74, 1}, {72, 1}, {71, 1},
                  {68, 1}, {71, 1}, {76, 2}, {75, 1}, {76, 1}, {-1, 2}},
                 kEighth,
                 {.wave = W::Square, .gain = 0.3f, .attack = 0.005f, .decay = 0.25f, .release = 0.03f, .duty = 0.25f});
  Notes bass;
  // Each root fills one bar of eight eighths, 4 x 8 = 32 in total. i % 4 == 2 holds for i = 2 and
  // 6, which go up an octave: for root 45 the bar is 45 45 57 45 45 45 57 45.
  for (int root : {45, 41, 43, 40})
    for (int i = 0; i < 8; ++i) bass.push_back({i % 4 == 2 ? root + 12 : root, 1});
  Synth::AddTune(r, bass, kEighth, {.wave = W::Saw, .gain = 0.3f, .attack = 0.005f, .decay = 0.12f, .release = 0.03f});
  // 16 beats of two eighths cover the 32 of the loop. Beat 0 puts the kick at 0 s and the hat at
  // 0.2 s, beat 1 at 0.4 s and 0.6 s; the last hat starts at 6.2 s and has a duration of 0.04 s,
  // which fits inside the 6.4 s.
  for (int beat = 0; beat < 16; ++beat) {
    r.voices.push_back({.wave = W::Sine, .start = beat * 2 * kEighth, .duration = 0.12f, .freq = 130,
                        .freqEnd = 45, .gain = 0.6f, .attack = 0.002f, .decay = 0.05f, .release = 0.02f});
    r.voices.push_back({.wave = W::Noise, .start = (beat * 2 + 1) * kEighth, .duration = 0.04f, .freq = 9000,
                        .gain = 0.25f, .attack = 0.001f, .decay = 0.012f, .release = 0.01f});
  }
  return r;
}

// One row per clip. Names are what the sound player's fields are called; each row says what it should
// sound like so a replacement by real recordings keeps the intent.
const std::vector<std::pair<std::string, std::function<SynthRecipe()>>>& Table() {
  // Built on the first call and kept for the rest of the run. A row holds a function, not a
  // recipe, so building the table makes no recipe. Row order is the order of Names, and a name
  // should appear once, since Recipe takes the first match.
  static const std::vector<std::pair<std::string, std::function<SynthRecipe()>>> table = {
      // every button press: a short bright blip
      {"buttonAll", [] { return Of({{.wave = W::Square, .duration = 0.05f, .freq = 1400, .freqEnd = 1000, .gain = 0.5f,
                                     .attack = 0.002f, .decay = 0.015f, .release = 0.01f},
                                    {.wave = W::Sine, .duration = 0.02f, .freq = 2800, .gain = 0.3f, .attack = 0.001f,
                                     .release = 0.01f}}, 0.5f); }},
      // sword swings 1, 2 and 5 of the combo: a light swish
      {"attack125", [] { return Of({{.wave = W::Noise, .duration = 0.18f, .freq = 700, .freqEnd = 3500, .gain = 1,
                                     .attack = 0.03f, .release = 0.08f},
                                    {.wave = W::Sine, .duration = 0.15f, .freq = 320, .freqEnd = 160, .gain = 0.2f,
                                     .attack = 0.02f, .release = 0.06f}}); }},
      // third swing: a sharper swish with a metallic ring
      {"attack3", [] { return Of({{.wave = W::Noise, .duration = 0.2f, .freq = 1500, .freqEnd = 6000, .gain = 1,
                                   .attack = 0.02f, .release = 0.08f},
                                  {.wave = W::Triangle, .start = 0.05f, .duration = 0.15f, .freq = 1800, .gain = 0.35f,
                                   .attack = 0.002f, .decay = 0.05f, .release = 0.03f}}); }},
      // fourth swing: a heavy low sweep
      {"attack4", [] { return Of({{.wave = W::Noise, .duration = 0.3f, .freq = 400, .freqEnd = 2500, .gain = 1,
                                   .attack = 0.05f, .release = 0.1f},
                                  {.wave = W::Saw, .duration = 0.25f, .freq = 130, .freqEnd = 55, .gain = 0.3f,
                                   .attack = 0.02f, .release = 0.08f}}); }},
      // pistol: a dry crack and a small thump
      {"Gun1", [] { return Of({{.wave = W::Noise, .duration = 0.12f, .freq = 6000, .freqEnd = 1500, .gain = 1,
                                .attack = 0.001f, .decay = 0.04f, .release = 0.02f},
                               {.wave = W::Sine, .duration = 0.1f, .freq = 200, .freqEnd = 60, .gain = 0.6f,
                                .attack = 0.001f, .decay = 0.04f, .release = 0.02f}}); }},
      // shotgun: a long wide blast
      {"Gun2", [] { return Of({{.wave = W::Noise, .duration = 0.35f, .freq = 3000, .freqEnd = 400, .gain = 1,
                                .attack = 0.001f, .decay = 0.1f, .release = 0.05f},
                               {.wave = W::Sine, .duration = 0.25f, .freq = 120, .freqEnd = 40, .gain = 0.8f,
                                .attack = 0.001f, .decay = 0.08f, .release = 0.04f}}, 0.9f); }},
      // rifle: a short snap with a buzzing tail
      {"Gun3", [] { return Of({{.wave = W::Noise, .duration = 0.08f, .freq = 8000, .freqEnd = 3000, .gain = 1,
                                .attack = 0.001f, .decay = 0.025f, .release = 0.01f},
                               {.wave = W::Square, .duration = 0.06f, .freq = 1000, .freqEnd = 250, .gain = 0.3f,
                                .attack = 0.001f, .decay = 0.03f, .release = 0.01f, .duty = 0.3f}}); }},
      // laser: a falling square zap
      {"Gun4", [] { return Of({{.wave = W::Square, .duration = 0.22f, .freq = 1800, .freqEnd = 250, .gain = 0.6f,
                                .attack = 0.002f, .decay = 0.12f, .release = 0.03f},
                               {.wave = W::Sine, .duration = 0.18f, .freq = 3600, .freqEnd = 500, .gain = 0.3f,
                                .attack = 0.002f, .release = 0.03f}}); }},
      // rocket: a slow roaring whoosh
      {"Gun5", [] { return Of({{.wave = W::Noise, .duration = 0.5f, .freq = 1000, .freqEnd = 200, .gain = 1,
                                .attack = 0.03f, .decay = 0.2f, .release = 0.08f},
                               {.wave = W::Saw, .duration = 0.45f, .freq = 80, .freqEnd = 40, .gain = 0.35f,
                                .attack = 0.02f, .decay = 0.25f, .release = 0.06f}}, 0.85f); }},
      // energy shot (also the swipe special): a bright chirp with a shimmer
      {"Gun6", [] { return Of({{.wave = W::Triangle, .duration = 0.15f, .freq = 2400, .freqEnd = 700, .gain = 0.6f,
                                .attack = 0.002f, .decay = 0.08f, .release = 0.03f},
                               {.wave = W::Sine, .duration = 0.12f, .freq = 1200, .freqEnd = 2400, .gain = 0.3f,
                                .attack = 0.002f, .release = 0.03f, .vibratoHz = 40, .vibratoSemitones = 1}}); }},
      // empty magazine: two quiet dry clicks
      {"GunError", [] { return Of({{.wave = W::Square, .duration = 0.012f, .freq = 1800, .gain = 0.5f,
                                    .attack = 0.001f, .release = 0.005f},
                                   {.wave = W::Square, .start = 0.05f, .duration = 0.012f, .freq = 1300, .gain = 0.5f,
                                    .attack = 0.001f, .release = 0.005f}}, 0.35f); }},
      // hero 1, skill 1: a rising slash wave
      {"skill1P1", [] { return Of({{.wave = W::Saw, .duration = 0.35f, .freq = 220, .freqEnd = 880, .gain = 0.4f,
                                    .attack = 0.01f, .release = 0.08f},
                                   {.wave = W::Noise, .duration = 0.35f, .freq = 1000, .freqEnd = 6000, .gain = 0.8f,
                                    .attack = 0.02f, .release = 0.1f}}); }},
      // hero 1, skill 2: three quick strikes climbing in pitch
      {"skill2P1", [] {
         SynthRecipe r;
         for (int i = 0; i < 3; ++i) {
           // Strikes start at 0, 0.1 and 0.2 s. The durations below, 0.08 and 0.07 s, are shorter
           // than that step; above 0.1 s they would make the strikes run into each other.
           float at = 0.1f * static_cast<float>(i);
           r.voices.push_back({.wave = W::Noise, .start = at, .duration = 0.08f, .freq = 3000, .gain = 0.8f,
                               .attack = 0.002f, .decay = 0.03f, .release = 0.02f});
           // The climb comes from this layer: 600, 800 and 1000 Hz for the three strikes, while
           // the noise above keeps its 3000 Hz.
           r.voices.push_back({.wave = W::Square, .start = at, .duration = 0.07f, .freq = 600.f + 200.f * i,
                               .gain = 0.3f, .attack = 0.002f, .decay = 0.03f, .release = 0.02f});
         }
         return r;
       }},
      // hero 2, skill 1: an electric zap with a fast wobble
      {"skill1P2", [] { return Of({{.wave = W::Square, .duration = 0.3f, .freq = 2500, .freqEnd = 300, .gain = 0.5f,
                                    .attack = 0.003f, .release = 0.05f, .vibratoHz = 30, .vibratoSemitones = 1}}); }},
      // hero 2, skill 2: a ground slam
      {"skill2P2", [] { return Of({{.wave = W::Noise, .duration = 0.7f, .freq = 1500, .freqEnd = 80, .gain = 1,
                                    .attack = 0.002f, .decay = 0.25f, .release = 0.1f},
                                   {.wave = W::Sine, .duration = 0.6f, .freq = 90, .freqEnd = 35, .gain = 0.9f,
                                    .attack = 0.002f, .decay = 0.3f, .release = 0.1f}}, 0.9f); }},
      // hero 3, skill 1: a charge that rises and bursts
      {"skill1P3", [] { return Of({{.wave = W::Triangle, .duration = 0.5f, .freq = 300, .freqEnd = 1200, .gain = 0.5f,
                                    .attack = 0.05f, .release = 0.03f, .vibratoHz = 6, .vibratoSemitones = 0.5f},
                                   {.wave = W::Sine, .start = 0.48f, .duration = 0.12f, .freq = 1200, .gain = 0.5f,
                                    .attack = 0.002f, .decay = 0.04f, .release = 0.03f}}); }},
      // hero 3, skill 2: a falling magic arpeggio
      {"skill2P3", [] { return Jingle({{91, 1}, {88, 1}, {84, 1}, {79, 2}}, 0.08f,
                                      {.wave = W::Triangle, .gain = 0.5f, .attack = 0.003f, .decay = 0.1f,
                                       .release = 0.02f},
                                      {.wave = W::Sine, .gain = 0.25f, .attack = 0.003f, .release = 0.02f,
                                       .vibratoHz = 12, .vibratoSemitones = 0.3f}); }},
      // hero 4, skill 1: a whirlwind
      {"skill1P4", [] { return Of({{.wave = W::Noise, .duration = 0.6f, .freq = 500, .freqEnd = 4000, .gain = 1,
                                    .attack = 0.08f, .release = 0.15f, .vibratoHz = 10, .vibratoSemitones = 6},
                                   {.wave = W::Saw, .duration = 0.6f, .freq = 150, .freqEnd = 220, .gain = 0.2f,
                                    .attack = 0.08f, .release = 0.15f}}); }},
      // hero 4, skill 2: a heavy power chord
      {"skill2P4", [] {
         SynthRecipe r;
         // Root, fifth and octave: 165 is 1.5 times 110, and 220 is twice it. With no third the
         // chord is neither major nor minor.
         for (float f : {110.f, 165.f, 220.f})
           r.voices.push_back({.wave = W::Saw, .duration = 0.6f, .freq = f, .gain = 0.35f, .attack = 0.005f,
                               .decay = 0.3f, .release = 0.08f});
         r.voices.push_back({.wave = W::Noise, .duration = 0.15f, .freq = 2000, .freqEnd = 200, .gain = 0.7f,
                             .attack = 0.002f, .decay = 0.05f, .release = 0.03f});
         return r;
       }},
      // taking damage: a falling buzz with a thud
      {"hurt", [] { return Of({{.wave = W::Square, .duration = 0.22f, .freq = 420, .freqEnd = 140, .gain = 0.5f,
                                .attack = 0.003f, .decay = 0.12f, .release = 0.03f, .duty = 0.3f},
                               {.wave = W::Noise, .duration = 0.08f, .freq = 2500, .gain = 0.6f, .attack = 0.002f,
                                .decay = 0.03f, .release = 0.02f}}); }},
      // a coin picked up: the two-note chime
      {"coinDrop", [] { return Of({{.wave = W::Square, .duration = 0.07f, .freq = 988, .gain = 0.4f, .attack = 0.002f,
                                    .release = 0.01f, .duty = 0.25f},
                                   {.wave = W::Square, .start = 0.07f, .duration = 0.3f, .freq = 1319, .gain = 0.4f,
                                    .attack = 0.002f, .decay = 0.1f, .release = 0.03f, .duty = 0.25f}}, 0.6f); }},
      // the win screen: a rising fanfare
      {"win", [] { return Jingle({{67, 1}, {72, 1}, {76, 1}, {79, 1}, {84, 5}}, 0.12f,
                                 {.wave = W::Square, .gain = 0.4f, .attack = 0.005f, .decay = 0.6f, .release = 0.05f,
                                  .duty = 0.5f},
                                 {.wave = W::Triangle, .gain = 0.4f, .attack = 0.005f, .decay = 0.8f,
                                  .release = 0.05f}); }},
      // the lose screen: a slow sagging line
      {"lose", [] { return Jingle({{67, 1}, {66, 1}, {65, 1}, {64, 3}}, 0.3f,
                                  {.wave = W::Saw, .gain = 0.35f, .attack = 0.01f, .decay = 0.9f, .release = 0.1f,
                                   .vibratoHz = 5, .vibratoSemitones = 0.25f},
                                  {.wave = W::Triangle, .gain = 0.4f, .attack = 0.01f, .release = 0.1f}); }},
      // an upgrade done: a quick sparkling arpeggio
      {"upgrade", [] {
         SynthRecipe r = Jingle({{72, 1}, {76, 1}, {79, 1}, {84, 1}, {88, 3}}, 0.07f,
                                {.wave = W::Sine, .gain = 0.5f, .attack = 0.003f, .decay = 0.15f, .release = 0.02f},
                                {.wave = W::Triangle, .gain = 0.3f, .attack = 0.003f, .release = 0.02f});
         // 0.28 s is four beats of 0.07 s, the moment the held last note begins; if the beat
         // changes, this start has to change with it. The pitch doubles from 2093 to 4186 Hz, one
         // octave.
         r.voices.push_back({.wave = W::Sine, .start = 0.28f, .duration = 0.25f, .freq = 2093, .freqEnd = 4186,
                             .gain = 0.2f, .attack = 0.01f, .release = 0.1f, .vibratoHz = 20, .vibratoSemitones = 0.5f});
         return r;
       }},
      // an explosion: a long rumble
      {"bomb", [] { return Of({{.wave = W::Noise, .duration = 1.1f, .freq = 4000, .freqEnd = 60, .gain = 1,
                                .attack = 0.002f, .decay = 0.35f, .release = 0.15f},
                               {.wave = W::Sine, .duration = 0.9f, .freq = 70, .freqEnd = 28, .gain = 0.9f,
                                .attack = 0.002f, .decay = 0.4f, .release = 0.15f}}, 0.9f); }},
      {"music_menu", MenuMusic},
      {"music_battle", BattleMusic},
  };
  return table;
}

}  // namespace

const std::vector<std::string>& SoundBank::Names() {
  // Collected once, in row order, and static, so the returned reference stays valid for callers
  // that keep it. The rows' functions are not called.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [name, fn] : Table()) n.push_back(name);
    return n;
  }();
  return names;
}

// A plain search by exact name, in which case counts: Gun1 is found, gun1 is not. A hit builds a
// new recipe that belongs to the caller; an unknown name gives nullopt without a log line, and Get
// does the logging.
std::optional<SynthRecipe> SoundBank::Recipe(const std::string& name) {
  for (auto& [n, fn] : Table())
    if (n == name) return fn();
  return std::nullopt;
}

// Repeated calls for one name return the same clip object. Sharing matters beyond saving work: the
// SDL backend finds its chunks by clip pointer, so a fresh clip per call would be converted and
// stored again when played.
std::shared_ptr<const AudioClip> SoundBank::Get(const std::string& name) {
  for (auto& c : cache_)
    if (c->Name() == name) return c;
  auto recipe = Recipe(name);
  if (!recipe) {
    // An unknown name is not cached, so it is searched for again on each call; having the name in
    // the key gives each unknown name a warning of its own.
    Log::Once("SoundBank:" + name, LogLevel::Warning, "SoundBank: no clip named '", name, "'");
    return nullptr;
  }
  // Only the length now; the samples when a sound device first plays it (a silent run never does).
  const size_t frames = Synth::FrameCount(*recipe);
  // The frame count has to be taken before this point, because the recipe is moved into the render
  // function here. The clip's length is this count divided by kDefaultRate, so an 8 s loop needs
  // 176400 frames. The clip lets go of the function, and the recipe in it, once the samples are
  // made.
  cache_.push_back(std::make_shared<const AudioClip>(
      name, frames, AudioClip::kDefaultRate, [r = std::move(*recipe)] { return Synth::RenderSamples(r); }));
  return cache_.back();
}

}  // namespace eng
