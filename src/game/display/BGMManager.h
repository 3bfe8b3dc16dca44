#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLoads.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The game's one audio player: music and jukebox songs on one source, short effects on another,
// both from the packed clip archives. It outlives scene loads; every archive and clip it loads stays
// cached, one name space for music and effects alike.
class BGMManager : public engine::Behaviour {
 public:
  // What to do when a piece of music ends, bound to the object it calls into: once that object is
  // destroyed the call is dropped.
  class SongEnd {
   public:
    SongEnd() = default;
    SongEnd(std::nullptr_t) {}
    SongEnd(const engine::Trackable& owner, std::function<void()> call) : owner_(&owner), call_(std::move(call)) {}
    explicit operator bool() const { return static_cast<bool>(call_); }
    // Calls it when its owner still lives; false when it was dropped. A call that throws is logged
    // with the owner's path and goes no further.
    bool Run() const;

   private:
    engine::Handle<const engine::Trackable> owner_;
    std::function<void()> call_;
  };

  static engine::Handle<BGMManager> Instance;
  // The live manager; one is made on a new scene object "BGMManager" when none lives.
  static BGMManager& Get();

  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::AudioSource> sfxAudioSource;
  std::string currentBGMName;
  std::string currentSFXName;
  std::map<std::string, engine::ClipPtr> loadedClips;
  std::map<std::string, std::shared_ptr<engine::ClipArchive>> loadedBundles;

  void Awake() override;
  void Update() override;

  void PlayBGMFromArchive(const std::string& assetBundlePath, const std::string& clipName, SongEnd onEnd = {});
  void PlaySFXFromArchive(const std::string& assetBundlePath, const std::string& clipName, float pitch);
  void LoadBundleSFX(const std::string& assetBundlePath);
  void SetVolume(float volume);
  void SetSFxVolume(float volume);
  void StopBGM();
  void UnloadAllAudioClips();

  // The key of an archive in loadedBundles: the packaged data folder joined with its path.
  static std::string FullBundlePath(const std::string& assetBundlePath);
  // Jukebox songs (clips named by a song of the song table) play once; all other music loops.
  static bool IsJukeboxSong(const std::string& clipName);
  bool HasSongEndWait() const { return songEnd_.has_value(); }
  int PendingRoutines() const { return static_cast<int>(routines_.size()); }

 private:
  // A step-wise routine: polled once a frame until it returns true.
  using Routine = std::function<bool()>;
  using WithArchive = std::function<void(const std::shared_ptr<engine::ClipArchive>&)>;

  engine::AudioSource& MusicSource();
  engine::AudioSource& EffectSource();
  void PlayCachedBGM(const std::string& clipName, SongEnd onEnd);
  void StartMusic(const engine::ClipPtr& clip, SongEnd onEnd);
  void PlayCachedSFX(const std::string& clipName);
  // Runs `ready` with the cached or loaded archive; on failure logs `failure` and ends.
  void WhenArchiveLoaded(const std::string& assetBundlePath, std::string failure, bool logCached, WithArchive ready);
  void WhenClipLoaded(const std::shared_ptr<engine::ClipArchive>& archive, const std::string& clipName,
                      std::function<void(const engine::ClipPtr&)> ready, std::string failure);
  void AddRoutine(Routine routine);
  engine::AudioSystem& Loads();

  struct Wait {
    SongEnd onEnd;
  };
  std::optional<Wait> songEnd_;
  std::uint64_t musicRequest_ = 0;  // only the latest music request plays
  std::uint64_t epoch_ = 0;         // bumped when everything is unloaded
  std::vector<Routine> routines_;
  std::map<std::string, std::shared_ptr<engine::ArchiveLoad>> archivesLoading_;
};

// Registers BGMManager by name (static libraries keep no self-registration).
void RegisterBGMManagerType();
