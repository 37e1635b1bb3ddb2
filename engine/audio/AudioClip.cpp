#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace eng {
namespace {
int CheckedRate(const std::string& name, int rate) {
  if (rate > 0) return rate;
  Log::Warn("AudioClip '", name, "': sample rate ", rate, " refused; using ", AudioClip::kDefaultRate);
  return AudioClip::kDefaultRate;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size()), rate_(CheckedRate(name_, sampleRate)) {}

AudioClip::AudioClip(std::string name, size_t frames, int sampleRate, Render render)
    : name_(std::move(name)), render_(std::move(render)), frames_(frames), rate_(CheckedRate(name_, sampleRate)) {
  if (!render_) samples_.assign(frames_, 0);  // nothing to make them from: silence of the promised length
}

const std::vector<int16_t>& AudioClip::Samples() const {
  if (render_) {
    Render render = std::move(render_);
    render_ = nullptr;
    samples_ = render();
    samples_.resize(frames_, 0);  // the length told to the game so far stays the length
  }
  return samples_;
}

}  // namespace eng
