/*
 * Each voice is a record with its start time on the unscaled clock, and whether it still plays is
 * worked out from that time and the clip's length, without asking the backend. Play adds a record,
 * Stop and OnEndOfFrame remove records, and the queries look them up by id, so an id whose record
 * is gone counts as not playing. The service's ids and the backend's voice numbers are separate
 * sequences, and the record joins the two.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"

namespace eng {

AudioService::AudioService(Engine& engine) {
  if (!engine.Config().headless) {
    std::string error;
    backend_ = SdlMixerBackend::Open(error);
    if (!backend_) Log::Warn("audio: ", error, "; playing silently");
  }
  if (!backend_) backend_ = std::make_unique<SilentBackend>();
}

AudioService::~AudioService() {
  for (auto& v : voices_) backend_->Stop(v.backendVoice);
}

void AudioService::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) { Log::Warn("AudioService::UseBackend: no backend given"); return; }
  for (auto& v : voices_) {
    backend_->Stop(v.backendVoice);
    // Numbers given out by the old backend mean nothing to the next one, which may use the same
    // values for other sounds; 0 keeps later calls from reaching those.
    v.backendVoice = 0;
  }
  backend_ = std::move(backend);
}

AudioService::VoiceId AudioService::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  if (!clip) return 0;
  if (!std::isfinite(volume)) volume = 0;
  if (++next_ <= 0) next_ = 1;
  voices_.push_back({next_, backend_->Start(clip, loop, std::clamp(volume, 0.f, 1.f)), clip, loop, Time::UnscaledNow()});
  return next_;
}

const AudioService::Voice* AudioService::Find(VoiceId id) const {
  for (auto& v : voices_) if (v.id == id) return &v;
  return nullptr;
}

bool AudioService::Ended(const Voice& v) const {
  // An empty looping clip has nothing to repeat; it ends like a one-shot.
  if (v.loop && v.clip->Length() > 0) return false;
  // The tolerance absorbs rounding in the clock's subtraction: a 0.5 s clip counts as ended at
  // 0.4999995 s.
  return Time::UnscaledNow() - v.startedAt >= v.clip->Length() - 1e-6;
}

void AudioService::Stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  backend_->Stop(it->backendVoice);
  voices_.erase(it);
}

void AudioService::SetVolume(VoiceId id, float volume) {
  if (!std::isfinite(volume)) volume = 0;
  if (const Voice* v = Find(id); v && !Ended(*v)) backend_->SetVolume(v->backendVoice, std::clamp(volume, 0.f, 1.f));
}

bool AudioService::IsPlaying(VoiceId id) const {
  const Voice* v = Find(id);
  return v && !Ended(*v);
}

float AudioService::Elapsed(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? static_cast<float>(Time::UnscaledNow() - v->startedAt) : 0.f;
}

size_t AudioService::PlayingCount() const {
  return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return !Ended(v); }));
}

void AudioService::OnEndOfFrame() {
  // Ended one-shots are forgotten, not stopped: the device may still be playing its last buffer of them.
  std::erase_if(voices_, [this](const Voice& v) { return Ended(v); });
}

}  // namespace eng
