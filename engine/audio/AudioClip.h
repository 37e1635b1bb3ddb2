#pragma once
// A sound held in memory: mono 16-bit samples at a fixed rate, with the name the game knows it by. Clips are
// immutable once made and shared by every source that plays them.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kDefaultRate = 22050;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kDefaultRate);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return rate_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  // Seconds.
  float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int rate_;
};

}  // namespace eng
