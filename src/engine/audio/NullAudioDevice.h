#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device without a sound card. It keeps every source's state, plays clips for their length on
// engine time (a clip of unknown length plays until stopped), and records every call as a line for
// tests: "Play 1 start loop", "PlayOneShot 2 getrole", "Stop 1", "SetVolume 1 0.5", "SetPitch 2 3".
class NullAudioDevice : public AudioDevice {
 public:
  struct Sound {
    ClipPtr clip;
    double elapsed = 0;
  };
  struct SourceState {
    ClipPtr main;
    bool mainPlaying = false;
    bool loop = false;
    double mainElapsed = 0;
    std::vector<Sound> oneShots;
    float volume = 1;
    float pitch = 1;
  };

  ClipPtr Decode(const std::string& name, const std::string& bytes, std::string* error) override;
  int OpenSource() override;
  void CloseSource(int source) override;
  void Play(int source, const ClipPtr& clip, bool loop) override;
  void PlayOneShot(int source, const ClipPtr& clip) override;
  void Stop(int source) override;
  bool IsPlaying(int source) const override;
  void SetLoop(int source, bool loop) override;
  void SetVolume(int source, float volume) override;
  void SetPitch(int source, float pitch) override;
  void Advance(float seconds) override;

  // ----- for tests
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  const SourceState* Source(int source) const;
  int OpenSourceCount() const { return static_cast<int>(sources_.size()); }
  // Ends the main clip (as if it reached its end without looping) and every one-shot of a source.
  void Finish(int source);

 private:
  SourceState* Find(int source);
  void Record(std::string line) { calls_.push_back(std::move(line)); }

  std::map<int, SourceState> sources_;
  int nextSource_ = 1;
  std::vector<std::string> calls_;
};

}  // namespace engine
