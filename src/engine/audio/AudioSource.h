#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

// A voice on a node: one clip played (looping or not) plus one-shots over it, with a volume and a
// pitch. It plays on the current audio device; with none it stays silent and never plays.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  ClipPtr clip;

  void Play();
  void Stop();
  void PlayOneShot(const ClipPtr& shot);
  bool IsPlaying() const;

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

  // Opens its voice on the current device at once, so voices are numbered in creation order.
  void Awake() override;
  void OnDestroy() override;

 private:
  // The device and this source's number on it; opened on first use.
  AudioDevice* Device();
  void Release();

  Handle<AudioDevice> device_;
  int id_ = 0;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
};

// Registers the audio component types by name for scene files.
void RegisterAudioTypes();

}  // namespace engine
