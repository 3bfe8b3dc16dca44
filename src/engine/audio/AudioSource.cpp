/*
 * Forwards a component's playback calls to a numbered voice on an audio device. The settings are
 * kept here as well, so they can be set before a voice exists and are sent when Device() opens
 * one. Setters and IsPlaying use an existing voice only, while Play, Stop and PlayOneShot may open
 * one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::Awake() { Device(); }

void AudioSource::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor; clearing the handle and id makes a second call do
// nothing.
void AudioSource::Release() {
  if (AudioDevice* d = device_.Get(); d && id_ != 0) d->CloseSource(id_);
  device_.Reset();
  id_ = 0;
}

AudioDevice* AudioSource::Device() {
  if (AudioDevice* d = device_.Get(); d && id_ != 0) return d;
  AudioDevice* current = AudioDevice::Current();
  // Keeps a late Play on a destroyed component from opening a voice again after Release.
  if (!current || IsDestroyed()) return nullptr;
  device_ = Handle<AudioDevice>(current);
  id_ = current->OpenSource();
  current->SetLoop(id_, loop_);
  current->SetVolume(id_, volume_);
  current->SetPitch(id_, pitch_);
  return current;
}

void AudioSource::Play() {
  if (AudioDevice* d = Device()) d->Play(id_, clip, loop_);
}

void AudioSource::Stop() {
  if (AudioDevice* d = Device()) d->Stop(id_);
}

void AudioSource::PlayOneShot(const ClipPtr& shot) {
  if (!shot) return;
  if (AudioDevice* d = Device()) d->PlayOneShot(id_, shot);
}

bool AudioSource::IsPlaying() const {
  const AudioDevice* d = device_.Get();
  return d && id_ != 0 && d->IsPlaying(id_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioDevice* d = device_.Get(); d && id_ != 0) d->SetLoop(id_, loop);
}

void AudioSource::SetVolume(float volume) {
  // NaN is caught first because its comparisons are false and clamp would let it through; 1.5
  // becomes 1.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (AudioDevice* d = device_.Get(); d && id_ != 0) d->SetVolume(id_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (AudioDevice* d = device_.Get(); d && id_ != 0) d->SetPitch(id_, pitch);
}

void RegisterAudioTypes() { TypeRegistry::Instance().Register<AudioSource, Component>("AudioSource"); }

}  // namespace engine
