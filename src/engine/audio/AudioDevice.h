#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace engine {

using ClipPtr = std::shared_ptr<const AudioClip>;

// Where sound goes: the SDL_mixer output, or a null device that only records (tests, no sound card).
// A source is a numbered voice of the device: one main clip (looping or not) plus one-shots played
// over it, sharing the source's volume and pitch. The newest live device is the current one.
class AudioDevice : public Trackable {
 public:
  AudioDevice();
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  static AudioDevice* Current();

  // Turns the bytes of an Ogg Vorbis clip into a clip this device plays; null and *error otherwise.
  virtual ClipPtr Decode(const std::string& name, const std::string& bytes, std::string* error) = 0;

  virtual int OpenSource() = 0;
  virtual void CloseSource(int source) = 0;
  // Replaces the main clip and starts it from its beginning.
  virtual void Play(int source, const ClipPtr& clip, bool loop) = 0;
  // Plays the clip once over whatever the source is playing.
  virtual void PlayOneShot(int source, const ClipPtr& clip) = 0;
  // Stops the main clip and every one-shot of the source.
  virtual void Stop(int source) = 0;
  virtual bool IsPlaying(int source) const = 0;
  virtual void SetLoop(int source, bool loop) = 0;
  virtual void SetVolume(int source, float volume) = 0;
  virtual void SetPitch(int source, float pitch) = 0;

  // Once per frame with the engine's frame time (a device without a clock of its own counts on it).
  virtual void Advance(float /*seconds*/) {}

 private:
  AudioDevice* previous_ = nullptr;
};

}  // namespace engine
