#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipArchive.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class World;

// One asynchronous load. `done` turns true in the audio step of a frame; whoever waits for it sees
// it on a later frame, never inside the call that asked.
template <class T>
struct AudioLoad {
  bool done = false;
  std::shared_ptr<T> result;  // null when the load failed
  std::string error;          // why it failed
};
using ArchiveLoad = AudioLoad<ClipArchive>;
using ClipLoad = AudioLoad<const AudioClip>;

// The audio's step in each frame (a world system): finishes the loads asked for before it, then lets
// the audio device count the frame's time. Loads run on the main thread, one frame after they are
// asked for.
class AudioSystem : public FrameSystem {
 public:
  explicit AudioSystem(World&) {}

  // A clip archive from the packaged data, by its relative path ("AssetBundles/music").
  std::shared_ptr<ArchiveLoad> LoadArchive(const std::string& path);
  // A clip of an archive, decoded for the current audio device.
  std::shared_ptr<ClipLoad> LoadClip(std::shared_ptr<ClipArchive> archive, const std::string& name);

  // The current audio device; when none was opened, a silent one of this system's own (logged once).
  AudioDevice& EnsureDevice();

  int PendingLoads() const { return static_cast<int>(queue_.size()); }
  void StepFrame(const EngineTime& time) override;

 private:
  std::vector<std::function<void()>> queue_;
  std::unique_ptr<AudioDevice> ownDevice_;
};

}  // namespace engine
