#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OggInfo.h"
#include "engine/audio/Resample.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;
// Slower than this would make a copy of the clip many times its size; the clamp is audible only
// on requests far outside what the game asks for.
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 3.0f;

// The open mixer. Clips hold it too, so their chunks are freed before the mixer closes.
struct MixerSession {
  Uint16 format = 0;
  int channels = 0;
  ~MixerSession() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

class SdlClip : public AudioClip {
 public:
  SdlClip(std::string name, double seconds, Mix_Chunk* chunk, std::shared_ptr<MixerSession> session)
      : AudioClip(std::move(name), seconds), chunk_(chunk), session_(std::move(session)) {}
  ~SdlClip() override {
    for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
    Mix_FreeChunk(chunk_);
  }

  // The chunk at a pitch, made once per pitch step of 1/100.
  Mix_Chunk* At(float pitch) const {
    const int key = static_cast<int>(std::lround(std::clamp(pitch, kLowestPitch, kHighestPitch) * 100.0f));
    if (key == 100 || session_->format != AUDIO_S16SYS) return chunk_;
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk_->abuf);
    const std::size_t frames = chunk_->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(session_->channels));
    std::vector<std::int16_t> out = ResampleForPitch(samples, frames, session_->channels, key / 100.0);
    const Uint32 bytes = static_cast<Uint32>(out.size() * sizeof(std::int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (!buffer) return chunk_;
    std::memcpy(buffer, out.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (!chunk) {
      SDL_free(buffer);
      return chunk_;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with it
    pitched_.emplace(key, chunk);
    return chunk;
  }

 private:
  Mix_Chunk* chunk_;
  mutable std::map<int, Mix_Chunk*> pitched_;
  std::shared_ptr<MixerSession> session_;
};

class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(std::shared_ptr<MixerSession> session)
      : session_(std::move(session)), channelSerial_(kChannels, 0) {}
  ~SdlAudioDevice() override { Mix_HaltChannel(-1); }

  ClipPtr Decode(const std::string& name, const std::string& bytes, std::string* error) override {
    std::string why;
    const auto info = ReadOggVorbisInfo(bytes, &why);
    if (!info) {
      if (error) *error = why;
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      if (error) *error = Mix_GetError();
      return nullptr;
    }
    return std::make_shared<SdlClip>(name, info->seconds, chunk, session_);
  }

  int OpenSource() override {
    const int id = nextSource_++;
    sources_[id] = Source{};
    return id;
  }

  void CloseSource(int source) override {
    Stop(source);
    sources_.erase(source);
  }

  void Play(int source, const ClipPtr& clip, bool loop) override {
    Source* s = Find(source);
    if (!s) return;
    HaltIfOurs(s->main);
    s->main = {};
    s->mainClip = clip;
    s->loop = loop;
    if (clip) s->main = Start(*s, clip, loop ? -1 : 0);
  }

  void PlayOneShot(int source, const ClipPtr& clip) override {
    Source* s = Find(source);
    if (!s || !clip) return;
    std::erase_if(s->shots, [&](const Shot& shot) { return !Ours(shot.voice); });
    Voice voice = Start(*s, clip, 0);
    if (voice.channel >= 0) s->shots.push_back({voice, clip});
  }

  void Stop(int source) override {
    Source* s = Find(source);
    if (!s) return;
    HaltIfOurs(s->main);
    for (const Shot& shot : s->shots) HaltIfOurs(shot.voice);
    s->shots.clear();
    s->main = {};
  }

  bool IsPlaying(int source) const override {
    auto it = sources_.find(source);
    if (it == sources_.end()) return false;
    if (Ours(it->second.main)) return true;
    return std::any_of(it->second.shots.begin(), it->second.shots.end(), [&](const Shot& s) { return Ours(s.voice); });
  }

  void SetLoop(int source, bool loop) override {
    // A playing channel keeps its loop count; the next Play uses the new setting.
    if (Source* s = Find(source)) s->loop = loop;
  }

  void SetVolume(int source, float volume) override {
    Source* s = Find(source);
    if (!s) return;
    s->volume = volume;
    if (Ours(s->main)) Mix_Volume(s->main.channel, MixVolume(volume));
    for (const Shot& shot : s->shots)
      if (Ours(shot.voice)) Mix_Volume(shot.voice.channel, MixVolume(volume));
  }

  void SetPitch(int source, float pitch) override {
    // Applies to the sounds started from now on.
    if (Source* s = Find(source)) s->pitch = pitch;
  }

 private:
  struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
  };
  struct Shot {
    Voice voice;
    ClipPtr clip;
  };
  struct Source {
    Voice main;
    ClipPtr mainClip;
    std::vector<Shot> shots;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
  };

  static int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  Source* Find(int source) {
    auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : &it->second;
  }

  // A channel is a source's only while no later sound took it over.
  bool Ours(const Voice& v) const {
    return v.channel >= 0 && channelSerial_[v.channel] == v.serial && Mix_Playing(v.channel);
  }

  void HaltIfOurs(const Voice& v) {
    if (Ours(v)) Mix_HaltChannel(v.channel);
  }

  Voice Start(const Source& s, const ClipPtr& clip, int loops) {
    const auto* sdl = dynamic_cast<const SdlClip*>(clip.get());
    if (!sdl) return {};
    const int channel = Mix_PlayChannel(-1, sdl->At(s.pitch), loops);
    if (channel < 0 || channel >= kChannels) {
      if (!warnedNoChannel_) Log::Warningf("audio: no free channel for \"{}\": {}", clip->Name(), Mix_GetError());
      warnedNoChannel_ = true;
      return {};
    }
    Mix_Volume(channel, MixVolume(s.volume));
    channelSerial_[channel] = ++serial_;
    return {channel, serial_};
  }

  std::shared_ptr<MixerSession> session_;
  std::map<int, Source> sources_;
  std::vector<std::uint64_t> channelSerial_;
  std::uint64_t serial_ = 0;
  int nextSource_ = 1;
  bool warnedNoChannel_ = false;
};

bool g_warnedSilent = false;

std::unique_ptr<AudioDevice> Silent(const std::string& why) {
  if (!g_warnedSilent) Log::Warningf("audio: no sound device ({}); the game goes on silent", why);
  g_warnedSilent = true;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silent(SDL_GetError());
  Mix_Init(MIX_INIT_OGG);
  // The mixer keeps our rate and SDL converts its whole output stream. Were the mixer to take the
  // hardware's rate (48000 Hz) instead, every clip would be converted on loading, and that drops
  // the last ~20 ms of each: a looping piece would stumble at its loop point.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 2048, nullptr, SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    std::string why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Silent(why);
  }
  auto session = std::make_shared<MixerSession>();
  int frequency = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &session->format, &channels);
  session->channels = channels;
  Mix_AllocateChannels(kChannels);
  Log::Infof("audio: {} Hz, {} channels", frequency, channels);
  return std::make_unique<SdlAudioDevice>(std::move(session));
}

}  // namespace engine
