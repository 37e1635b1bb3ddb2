/*
 * Plays the music and the one-shot effects through one registered controller. The first to be
 * created takes the static slot; a later one only sets its flag, which OnStart, Update and RunClip
 * test. Effects pass from RunClip to a routine that builds and removes their object, while the
 * music's mute state is polled from GameManager's statics.
 */
#include "game/core/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

namespace {
constexpr float kEnemyVolume = 0.4f;  // effects of enemies sit under the hero's
}

void AudioController::OnCreate() {
  if (s_instance && s_instance.Get() != this) {
    duplicate_ = true;
    eng::Destroy(gameObject());
    return;
  }
  s_instance = eng::Ref<AudioController>(this);
  if (!gameObject().Parent()) eng::DontDestroyOnLoad(gameObject());
}

void AudioController::OnStart() {
  if (duplicate_) return;
  // Before Play, so the music does not start audibly with the sound off.
  ApplyMusicMute();
  if (eng::AudioSource* music = BGmusic.Get()) {
    music->SetLoop(true);
    music->Play();
  }
}

void AudioController::Update() {
  if (!duplicate_) ApplyMusicMute();
}

void AudioController::OnDestroy() {
  // A duplicate being destroyed must leave the registered controller in place.
  if (s_instance.Get() == this) s_instance.Reset();
}

void AudioController::ApplyMusicMute() {
  eng::AudioSource* music = BGmusic.Get();
  if (!music) return;
  bool mute = GameManager::key_sound == 0 || GameManager::isMSGamePlay;
  if (music->Mute() != mute) music->SetMute(mute);
}

void AudioController::ButtonClick() {
  if (AudioController* audio = Instance()) audio->SoundBtnAll();
}

void AudioController::RunClip(const Clip& clip, const std::string& isEnemy) {
  if (GameManager::key_sound != 1 || duplicate_) return;
  if (!clip) {
    eng::Log::Once("AudioController.noclip", eng::LogLevel::Warning, "AudioController: an effect has no clip");
    return;
  }
  StartRoutine(PlayEffect(clip, isEnemy.empty() ? 1.f : kEnemyVolume));
}

// The clip is taken by value so the routine's own copy keeps it alive across the wait.
eng::Routine AudioController::PlayEffect(Clip clip, float volume) {
  eng::GameObject& obj = eng::GameObject::Create("Audio: " + clip->Name(), &gameObject());
  eng::Ref<eng::GameObject> effect(&obj);
  auto& source = obj.AddComponent<eng::AudioSource>();
  source.SetClip(clip);
  source.SetVolume(volume);
  source.Play();
  co_await eng::Wait(clip->Length());
  if (eng::GameObject* o = effect.Get()) eng::Destroy(*o);
}
