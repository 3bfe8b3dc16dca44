#pragma once

#include <string>

namespace engine {

// A sound ready to play: its name and length. Each audio device keeps its decoded samples in a
// subclass of its own; a clip from one device is only ever played on that device.
class AudioClip {
 public:
  AudioClip(std::string name, double seconds) : name_(std::move(name)), seconds_(seconds) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // Length at pitch 1; 0 when it is not known.
  double Seconds() const { return seconds_; }

 private:
  std::string name_;
  double seconds_;
};

}  // namespace engine
