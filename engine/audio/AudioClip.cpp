#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), rate_(sampleRate) {
  if (rate_ <= 0) {
    Log::Warn("AudioClip '", name_, "': sample rate ", rate_, " refused; using ", kDefaultRate);
    rate_ = kDefaultRate;
  }
}

}  // namespace eng
