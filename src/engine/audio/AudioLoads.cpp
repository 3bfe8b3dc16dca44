/*
 * Queues archive and clip loads as closures and runs them in the next StepFrame, on the thread
 * that calls it. Each closure shares its load record with the caller and leaves either a result or
 * an error in it. The device's clock advances only after the queued loads have run.
 */
#include "engine/audio/AudioLoads.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {

std::shared_ptr<ArchiveLoad> AudioSystem::LoadArchive(const std::string& path) {
  auto load = std::make_shared<ArchiveLoad>();
  queue_.push_back([load, path] {
    // Set ahead of the work so that each early return below still leaves the load finished.
    load->done = true;
    FileSystem* fs = FileSystem::Current();
    if (!fs) {
      load->error = "no file system is mounted";
      return;
    }
    ReadResult read = fs->ReadPackaged(path);
    if (!read.ok()) {
      load->error = read.location + " is " + ToString(read.status) + ": " + read.error;
      return;
    }
    std::string why;
    load->result = ClipArchive::Open(read.location, std::move(read.bytes), &why);
    if (!load->result) load->error = read.location + ": " + why;
  });
  return load;
}

std::shared_ptr<ClipLoad> AudioSystem::LoadClip(std::shared_ptr<ClipArchive> archive, const std::string& name) {
  auto load = std::make_shared<ClipLoad>();
  queue_.push_back([load, archive = std::move(archive), name] {
    load->done = true;
    // Looked up when the work runs, not when it was asked for: the clip is decoded by the device
    // current at that moment.
    AudioDevice* device = AudioDevice::Current();
    if (!archive || !device) {
      load->error = archive ? "no audio device" : "no archive";
      return;
    }
    std::string why;
    const auto bytes = archive->Read(name, &why);
    if (!bytes) {
      load->error = why;
      return;
    }
    load->result = device->Decode(name, *bytes, &why);
    if (!load->result) load->error = "\"" + name + "\" in " + archive->Label() + " is not an audio clip: " + why;
  });
  return load;
}

AudioDevice& AudioSystem::EnsureDevice() {
  if (AudioDevice* current = AudioDevice::Current()) return *current;
  Log::Warning("audio: no audio device was opened; the game goes on silent");
  // The base constructor makes this device current, so the next call returns it above without a
  // second warning.
  ownDevice_ = std::make_unique<NullAudioDevice>();
  return *ownDevice_;
}

void AudioSystem::StepFrame(const EngineTime& time) {
  // Loads asked for while these run wait for the next frame.
  std::vector<std::function<void()>> due;
  // Swapping also keeps the loop's iterators valid if a load's work pushes to queue_.
  due.swap(queue_);
  for (auto& work : due) work();
  if (AudioDevice* device = AudioDevice::Current()) device->Advance(time.dt);
}

}  // namespace engine
