#pragma once
// A sound held in memory: mono 16-bit samples at a fixed rate, with the name the game knows it by. Clips are
// immutable once made and shared by every source that plays them.
//
// A clip may also be made from its length and a recipe for its samples: the samples are made the first time
// someone asks for them (a sound device playing it) and kept. A silent run only ever needs the length.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kDefaultRate = 22050;
  using Render = std::function<std::vector<int16_t>()>;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kDefaultRate);
  // `frames` samples, made by `render` on first use (a render giving another count is cut or padded to it).
  AudioClip(std::string name, size_t frames, int sampleRate, Render render);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return rate_; }
  const std::vector<int16_t>& Samples() const;
  size_t FrameCount() const { return frames_; }
  bool HasSamples() const { return !render_; }
  // Seconds.
  float Length() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }

 private:
  std::string name_;
  mutable std::vector<int16_t> samples_;
  mutable Render render_;  // empty once the samples exist
  size_t frames_;
  int rate_;
};

}  // namespace eng
