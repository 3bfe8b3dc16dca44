/*
 * Simulates playback without sound: sources are map entries, and Advance moves their elapsed times
 * until clips run out. Playback and setting calls record their line before looking up the source,
 * so an unknown id leaves a line yet changes no state. Decode, IsPlaying, Advance and Finish
 * record nothing.
 */
#include "engine/audio/NullAudioDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/OggInfo.h"

namespace engine {

ClipPtr NullAudioDevice::Decode(const std::string& name, const std::string& bytes, std::string* error) {
  std::string why;
  const auto info = ReadOggVorbisInfo(bytes, &why);
  if (!info) {
    if (error) *error = why;
    return nullptr;
  }
  // The samples are not kept: name and length are enough for the simulated clock.
  return std::make_shared<AudioClip>(name, info->seconds);
}

int NullAudioDevice::OpenSource() {
  // Ids start at 1 and count up, leaving 0 free for AudioSource to mean that it has no voice.
  const int id = nextSource_++;
  sources_[id] = SourceState{};
  Record(fmt::format("OpenSource {}", id));
  return id;
}

void NullAudioDevice::CloseSource(int source) {
  sources_.erase(source);
  Record(fmt::format("CloseSource {}", source));
}

NullAudioDevice::SourceState* NullAudioDevice::Find(int source) {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

const NullAudioDevice::SourceState* NullAudioDevice::Source(int source) const {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

void NullAudioDevice::Play(int source, const ClipPtr& clip, bool loop) {
  Record(fmt::format("Play {} {}{}", source, clip ? clip->Name() : "<none>", loop ? " loop" : ""));
  SourceState* s = Find(source);
  if (!s) return;
  s->main = clip;
  s->loop = loop;
  s->mainElapsed = 0;
  // A null clip still replaces the old one and leaves the main voice not playing; one-shots carry
  // on.
  s->mainPlaying = clip != nullptr;
}

void NullAudioDevice::PlayOneShot(int source, const ClipPtr& clip) {
  Record(fmt::format("PlayOneShot {} {}", source, clip ? clip->Name() : "<none>"));
  SourceState* s = Find(source);
  if (s && clip) s->oneShots.push_back({clip, 0});
}

void NullAudioDevice::Stop(int source) {
  Record(fmt::format("Stop {}", source));
  if (SourceState* s = Find(source)) {
    s->mainPlaying = false;
    s->oneShots.clear();
  }
}

bool NullAudioDevice::IsPlaying(int source) const {
  const SourceState* s = Source(source);
  return s && (s->mainPlaying || !s->oneShots.empty());
}

void NullAudioDevice::SetLoop(int source, bool loop) {
  Record(fmt::format("SetLoop {} {}", source, loop ? "on" : "off"));
  if (SourceState* s = Find(source)) s->loop = loop;
}

void NullAudioDevice::SetVolume(int source, float volume) {
  Record(fmt::format("SetVolume {} {}", source, volume));
  if (SourceState* s = Find(source)) s->volume = volume;
}

void NullAudioDevice::SetPitch(int source, float pitch) {
  Record(fmt::format("SetPitch {} {}", source, pitch));
  if (SourceState* s = Find(source)) s->pitch = pitch;
}

void NullAudioDevice::Advance(float seconds) {
  for (auto& [id, s] : sources_) {
    // Pitch scales time: at pitch 2, a frame of 0.5 s uses up 1 s of the clip. It is read on each
    // step, so a change also affects sounds already playing.
    const double step = static_cast<double>(seconds) * s.pitch;
    if (s.mainPlaying && s.main && s.main->Seconds() > 0) {
      s.mainElapsed += step;
      if (s.mainElapsed >= s.main->Seconds()) {
        if (s.loop) {
          // Keeps the overshoot, even across several loops: 2.5 s into a 1 s clip resumes at 0.5
          // s.
          s.mainElapsed = std::fmod(s.mainElapsed, s.main->Seconds());
        } else {
          s.mainPlaying = false;
        }
      }
    }
    for (Sound& shot : s.oneShots) shot.elapsed += step;
    // A one-shot of unknown length stays, keeping IsPlaying true, until the source is stopped,
    // finished or closed.
    std::erase_if(s.oneShots, [](const Sound& shot) {
      return shot.clip->Seconds() > 0 && shot.elapsed >= shot.clip->Seconds();
    });
  }
}

// Changes the same state as Stop but records no line, so a test can end sounds without altering
// Calls().
void NullAudioDevice::Finish(int source) {
  if (SourceState* s = Find(source)) {
    s->mainPlaying = false;
    s->oneShots.clear();
  }
}

}  // namespace engine
