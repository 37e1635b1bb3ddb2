/*
 * Plays clips on mixer channels: a clip is turned into an in-memory WAV once, loaded as a chunk,
 * and the chunk is reused for later starts. owner_ records which voice number each channel was
 * last given, and Stop and SetVolume find their channel through it. Start takes an idle channel
 * and widens the mixer when there is none. Open creates an object after both SDL steps have
 * succeeded, and the destructor undoes them in reverse order once the channels are halted and the
 * chunks freed.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A RIFF/WAVE file in memory, so the mixer's loader converts rate and format for the device.
std::vector<uint8_t> WaveFile(const AudioClip& clip) {
  const auto& s = clip.Samples();
  const uint32_t dataBytes = static_cast<uint32_t>(s.size() * sizeof(int16_t));
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto u32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&out](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  const uint32_t rate = static_cast<uint32_t>(clip.SampleRate());
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples are
  // 200 data bytes and give 236.
  tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
  tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  tag("data"); u32(dataBytes);
  for (int16_t v : s) u16(static_cast<uint16_t>(v));  // little-endian whatever the host
  return out;
}

// Adding a half rounds to the nearest step: 0.7 of MIX_MAX_VOLUME (128) is 89.6 and becomes 90,
// not 89.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio subsystem: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("no sound device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto b = std::make_unique<SdlMixerBackend>(Key{});
  b->owner_.assign(static_cast<size_t>(Mix_AllocateChannels(16)), 0);
  return b;
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);  // no chunk is freed while a channel still plays it
  for (auto& c : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  for (auto& c : chunks_)
    if (c.clip == clip) return c.chunk;
  std::vector<uint8_t> wav = WaveFile(*clip);
  // The mixer converts the data into a buffer of its own, so wav has to live just through this
  // call; the final 1 makes the mixer close the stream, on failure too.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    Log::Once("mixer:" + clip->Name(), LogLevel::Warning, "audio: clip '", clip->Name(),
              "' cannot be played: ", Mix_GetError());
    return nullptr;
  }
  chunks_.push_back({clip, chunk});
  return chunk;
}

int SdlMixerBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (size_t ch = 0; ch < owner_.size(); ++ch)
    if (owner_[ch] == voice) return static_cast<int>(ch);
  return -1;
}

int SdlMixerBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  // Asking for the samples renders them if the clip has not done so yet, so the first start of a
  // synthesised clip bears that cost.
  if (!clip || clip->Samples().empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int ch = FreeChannel();
  if (ch < 0) return 0;
  // The volume is set while the channel is idle, so not one buffer plays at the previous voice's level.
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return 0;
  if (++next_ <= 0) next_ = 1;
  owner_[static_cast<size_t>(ch)] = next_;
  return next_;
}

int SdlMixerBackend::FreeChannel() {
  for (size_t ch = 0; ch < owner_.size(); ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  if (static_cast<int>(owner_.size()) >= kMaxChannels) return -1;
  // Many overlapping effects: widen the mixer.
  size_t first = owner_.size();
  // Doubles the channels, 16 to 32 to 64. The first added channel has the old count as its index
  // and is idle, so it can be returned without another search.
  int n = Mix_AllocateChannels(std::min(kMaxChannels, static_cast<int>(first) * 2));
  owner_.resize(static_cast<size_t>(n), 0);
  return static_cast<int>(first) < n ? static_cast<int>(first) : -1;
}

void SdlMixerBackend::Stop(int voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  owner_[static_cast<size_t>(ch)] = 0;
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace eng
