#pragma once
// Where sound goes: the sound device, or nowhere. A backend only starts, stops and sets the volume of
// voices; how long a voice plays is decided by the audio service from the engine clock, so every backend
// gives the game the same timing.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  virtual bool IsSilent() const = 0;
  // Starts a clip; returns a voice number > 0, or 0 when it cannot be heard (no free channel).
  virtual int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
  // Both ignore voices that already ended.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace eng
