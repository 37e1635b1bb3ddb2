#pragma once
// Plays clips through the backend in use and keeps the playing voices. How long a voice lasts comes from the
// engine clock (unscaled: sound runs in real time, also while the game is paused), never from the device,
// so the silent backend of headless runs gives the game exactly the timing the sound device would.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/EngineService.h"

namespace eng {

class Engine;

class AudioService : public EngineService {
 public:
  // Headless engines get the silent backend; windowed ones the sound device, or silence when there is none.
  explicit AudioService(Engine& engine);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // Replaces the backend; voices playing go on silently on the old timing.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  const AudioBackend& Backend() const { return *backend_; }
  bool IsSilent() const { return backend_->IsSilent(); }

  // A synthesised clip by name (see SoundBank); nullptr for an unknown name.
  std::shared_ptr<const AudioClip> Clip(const std::string& name) { return bank_.Get(name); }

  using VoiceId = int;  // > 0; never reused during a run
  // Starts a clip; 0 for no clip. Volume is 0..1.
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
  void Stop(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  bool IsPlaying(VoiceId voice) const;
  // Seconds since the voice started (a looping voice keeps counting).
  float Elapsed(VoiceId voice) const;
  size_t PlayingCount() const;

  void OnEndOfFrame() override;

 private:
  struct Voice {
    VoiceId id;
    int backendVoice;  // 0: not heard, but timed all the same
    std::shared_ptr<const AudioClip> clip;
    bool loop;
    double startedAt;
  };
  const Voice* Find(VoiceId id) const;
  bool Ended(const Voice& v) const;

  std::unique_ptr<AudioBackend> backend_;
  SoundBank bank_;
  std::vector<Voice> voices_;
  VoiceId next_ = 0;
};

}  // namespace eng
