#pragma once
// A sound emitter on an object: a clip, loop, mute and volume. Play starts the clip (restarting it);
// PlayOneShot overlaps extra plays that never cut each other off. Mute and volume act on everything the
// source is playing; switching the object off or destroying it stops it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  // By sound-bank name; an unknown name leaves no clip (logged).
  void SetClip(const std::string& name);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Seconds; 0 without a clip.
  float ClipLength() const { return clip_ ? clip_->Length() : 0.f; }

  void SetLoop(bool on) { loop_ = on; }  // takes effect on the next Play
  bool Loop() const { return loop_; }
  void SetMute(bool on);
  bool Mute() const { return mute_; }
  void SetVolume(float v);  // 0..1
  float Volume() const { return volume_; }

  void Play();
  void PlayOneShot(std::shared_ptr<const AudioClip> clip = nullptr, float volumeScale = 1);
  void Stop();
  // Anything this source started is still sounding (one-shots included).
  bool IsPlaying() const;

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct Voice {
    int id;
    float scale;
  };
  bool CanPlay(const char* what) const;
  float Effective(float scale) const { return mute_ ? 0.f : volume_ * scale; }
  void Apply();
  void Prune();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
  int main_ = 0;
  std::vector<Voice> shots_;
};

}  // namespace eng
