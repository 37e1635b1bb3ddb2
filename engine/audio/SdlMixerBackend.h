#pragma once
// Sound through SDL_mixer: every voice is a mixer channel playing a chunk made from the clip's samples (the
// mixer converts them to the device's format). A channel reused by a newer voice ignores calls for the old one.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the sound device; nullptr with `error` set when there is none.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  // Only Open can make the key: a backend always stands for an open device.
  class Key {
    friend class SdlMixerBackend;
    Key() = default;
  };
  explicit SdlMixerBackend(Key) {}
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  const char* Name() const override { return "sdl_mixer"; }
  bool IsSilent() const override { return false; }
  int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;

  static constexpr int kMaxChannels = 64;

 private:
  int FreeChannel();
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int ChannelOf(int voice) const;

  struct Cached {
    std::shared_ptr<const AudioClip> clip;  // kept so the key address is never reused while cached
    Mix_Chunk* chunk;
  };
  std::vector<Cached> chunks_;
  std::vector<int> owner_;  // voice now on each channel (0: none)
  int next_ = 0;
};

}  // namespace eng
