/*
 * Turns a component's clip, loop, mute and volume into calls on the audio service and keeps just
 * the voice ids it gets back: one main voice, which Play replaces, and a list of one-shots. A
 * one-shot's scale is stored with its id, so that Apply can work out its level again when mute or
 * volume changes. Starting a sound needs an active component; stopping does not.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioSource::SetClip(const std::string& name) {
  clip_ = Engine::Get().Service<AudioService>().Clip(name);
}

void AudioSource::SetMute(bool on) {
  mute_ = on;
  Apply();
}

void AudioSource::SetVolume(float v) {
  if (!std::isfinite(v)) { Log::Warn("AudioSource::SetVolume: refusing ", v); return; }
  volume_ = std::clamp(v, 0.f, 1.f);
  Apply();
}

bool AudioSource::CanPlay(const char* what) const {
  if (!IsActiveAndEnabled()) {
    Log::Warn("AudioSource on '", gameObject().Name(), "': ", what, " refused, the source is not active");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Once("AudioSource.noclip:" + gameObject().Name(), LogLevel::Warning, "AudioSource on '",
              gameObject().Name(), "': Play without a clip");
    return;
  }
  if (!CanPlay("Play")) return;
  auto& audio = Engine::Get().Service<AudioService>();
  // Stopped before its id is overwritten, or nothing could reach the old voice afterwards. An id
  // of 0 matches no voice.
  audio.Stop(main_);
  main_ = audio.Play(clip_, loop_, Effective(1));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) clip = clip_;
  if (!clip) {
    Log::Once("AudioSource.noclip:" + gameObject().Name(), LogLevel::Warning, "AudioSource on '",
              gameObject().Name(), "': PlayOneShot without a clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  if (!std::isfinite(volumeScale)) volumeScale = 0;
  // There is no upper limit here: at volume 0.5 a scale of 2 gives 1.0, and the service clamps
  // what goes beyond.
  volumeScale = std::max(0.f, volumeScale);
  Prune();
  shots_.push_back({Engine::Get().Service<AudioService>().Play(clip, false, Effective(volumeScale)), volumeScale});
}

void AudioSource::Stop() {
  // OnDisable and OnDestroy come through here too, so a missing engine or service is accepted and
  // the ids are cleared all the same.
  auto* audio = Engine::Exists() ? Engine::Get().FindService<AudioService>() : nullptr;
  if (audio) {
    audio->Stop(main_);
    for (auto& s : shots_) audio->Stop(s.id);
  }
  main_ = 0;
  shots_.clear();
}

bool AudioSource::IsPlaying() const {
  auto* audio = Engine::Get().FindService<AudioService>();
  if (!audio) return false;
  if (audio->IsPlaying(main_)) return true;
  return std::any_of(shots_.begin(), shots_.end(), [audio](const Voice& s) { return audio->IsPlaying(s.id); });
}

void AudioSource::Prune() {
  auto* audio = Engine::Get().FindService<AudioService>();
  std::erase_if(shots_, [audio](const Voice& s) { return !audio || !audio->IsPlaying(s.id); });
}

void AudioSource::Apply() {
  auto* audio = Engine::Get().FindService<AudioService>();
  if (!audio) return;
  audio->SetVolume(main_, Effective(1));
  for (auto& s : shots_) audio->SetVolume(s.id, Effective(s.scale));
}

}  // namespace eng
