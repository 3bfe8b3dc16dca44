/*
 * Plays music and effects by turning each request into a chain of steps: get the archive, get the
 * clip, start the source. Steps that must wait become routines that Update polls, so nothing
 * uncached is heard until Update has run. Two counters decide whether a finished load still
 * matters: musicRequest_ lets only the newest music request start, and epoch_ drops loads begun
 * before UnloadAllAudioClips. Effects have no request counter, so several effect loads may all
 * finish and play.
 */
#include "game/display/BGMManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "game/data/SettingsText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSongItem.h"

using engine::Log;

engine::Handle<BGMManager> BGMManager::Instance;

bool BGMManager::SongEnd::Run() const {
  // A default SongEnd has no call, and a destroyed owner empties the handle; both end here without
  // running anything.
  if (!call_ || !owner_) return false;
  engine::GuardedCall(owner_.Get(), "song end", call_);
  return true;
}

BGMManager& BGMManager::Get() {
  if (BGMManager* live = Instance.Get()) return *live;
  engine::Node* node = engine::World::Current().CreateNode("BGMManager");
  // The return below dereferences Instance, so Awake must have set it by the time AddComponent
  // returns.
  node->AddComponent<BGMManager>();
  return *Instance;
}

void BGMManager::Awake() {
  // A second manager removes its own node and returns before it makes any source, so the first one
  // keeps Instance and its music.
  if (Instance.Get() && Instance.Get() != this) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  Instance = this;
  GetWorld().KeepOnSceneLoad(&GetNode());
  Loads().EnsureDevice();
  audioSource = GetNode().AddComponent<engine::AudioSource>();
  audioSource->SetLoop(true);
  sfxAudioSource = GetNode().AddComponent<engine::AudioSource>();
  sfxAudioSource->SetLoop(false);
  // The player's effect volume from the settings; the music volume is set by the title screen.
  const auto& settings = BaseData::_GameDataOne;
  SetSFxVolume(settings ? VolumeFromText(settings->Voice) : kDefaultVolume);
}

void BGMManager::Update() {
  // Routines started while these run are polled from the next frame on.
  std::vector<Routine> running;
  // Taking the list out first lets a callback call AddRoutine without disturbing the loop over
  // running.
  running.swap(routines_);
  std::vector<Routine> unfinished;
  for (Routine& routine : running)
    if (!routine()) unfinished.push_back(std::move(routine));
  // Older waiting routines stay ahead of new ones. With A and B queued, if A finishes and adds C
  // while B still waits, the list becomes B, C.
  unfinished.insert(unfinished.end(), std::make_move_iterator(routines_.begin()),
                    std::make_move_iterator(routines_.end()));
  routines_ = std::move(unfinished);

  // The end of a song is found by polling the source. This comes after the routines, so music
  // started by one of them this frame already has its own wait in songEnd_.
  if (songEnd_ && !MusicSource().IsPlaying()) {
    // The wait is moved out and cleared before the call because onEnd may start the next song,
    // which stores a new wait. Clearing afterwards would wipe that one.
    Wait ended = std::move(*songEnd_);
    songEnd_.reset();
    ended.onEnd.Run();
  }
}

void BGMManager::AddRoutine(Routine routine) { routines_.push_back(std::move(routine)); }

engine::AudioSystem& BGMManager::Loads() { return GetWorld().GetSystem<engine::AudioSystem>(); }

std::string BGMManager::FullBundlePath(const std::string& assetBundlePath) {
  const engine::FileSystem* fs = engine::FileSystem::Current();
  // Without a mounted file system the path itself serves as the key. Loading takes the unjoined
  // path either way; the joined one is used for cache keys and log texts.
  if (!fs) return assetBundlePath;
  return (fs->Roots().packaged / assetBundlePath).string();
}

bool BGMManager::IsJukeboxSong(const std::string& clipName) { return BaseData::GameSongItemDic.ContainsKey(clipName); }

engine::AudioSource& BGMManager::MusicSource() {
  if (!audioSource) {
    audioSource = GetNode().AddComponent<engine::AudioSource>();
    audioSource->SetLoop(true);
  }
  return *audioSource;
}

engine::AudioSource& BGMManager::EffectSource() {
  if (!sfxAudioSource) sfxAudioSource = GetNode().AddComponent<engine::AudioSource>();
  return *sfxAudioSource;
}

// ---------------------------------------------------------------- loads shared by every request

void BGMManager::WhenArchiveLoaded(const std::string& assetBundlePath, std::string failure, bool logCached,
                                   WithArchive ready) {
  const std::string full = FullBundlePath(assetBundlePath);
  if (auto it = loadedBundles.find(full); it != loadedBundles.end()) {
    if (logCached) Log::Info("AssetBundle 已经加载：" + full);
    // For a cached archive, ready runs before this method returns; otherwise it runs later from
    // Update. Callers must work with both.
    ready(it->second);
    return;
  }
  // Requests that need an archive while it loads wait for that one load.
  std::shared_ptr<engine::ArchiveLoad> load;
  if (auto it = archivesLoading_.find(full); it != archivesLoading_.end()) {
    load = it->second;
  } else {
    load = Loads().LoadArchive(assetBundlePath);
    archivesLoading_[full] = load;
  }
  const std::uint64_t epoch = epoch_;
  // Each request adds its own routine even when the load is shared, so each gets its own ready
  // call or failure message. The captured pointer keeps the load alive after archivesLoading_ is
  // cleared.
  AddRoutine([this, load, full, failure = std::move(failure), ready = std::move(ready), epoch] {
    if (!load->done) return false;
    // Ends the routine without caching, or an archive would reappear in loadedBundles after
    // everything was unloaded.
    if (epoch != epoch_) return true;
    // The first waiter to get here removes the entry. After a failed load, a new request may have
    // put a newer load under the same key before the next waiter runs, and that one must stay.
    if (auto it = archivesLoading_.find(full); it != archivesLoading_.end() && it->second == load)
      archivesLoading_.erase(it);
    if (!load->result) {
      Log::Warning(failure);
      Log::Warning("audio: " + load->error);
      return true;
    }
    // A second waiter finds the entry already there and gets the same archive. The local copy
    // stays valid even if ready clears the map.
    auto cached = loadedBundles.emplace(full, load->result).first->second;
    ready(cached);
    return true;
  });
}

void BGMManager::WhenClipLoaded(const std::shared_ptr<engine::ClipArchive>& archive, const std::string& clipName,
                                std::function<void(const engine::ClipPtr&)> ready, std::string failure) {
  auto load = Loads().LoadClip(archive, clipName);
  const std::uint64_t epoch = epoch_;
  AddRoutine([this, load, clipName, ready = std::move(ready), failure = std::move(failure), epoch] {
    if (!load->done) return false;
    if (epoch != epoch_) return true;
    if (!load->result) {
      Log::Warning(failure);
      Log::Warning("audio: " + load->error);
      return true;
    }
    // A clip loaded twice by two early requests keeps its first copy.
    const engine::ClipPtr& clip = loadedClips.emplace(clipName, load->result).first->second;
    // This refers to the entry inside loadedClips, so ready must not clear that map while it still
    // uses the clip.
    ready(clip);
    return true;
  });
}

// ---------------------------------------------------------------- music

void BGMManager::PlayBGMFromArchive(const std::string& assetBundlePath, const std::string& clipName, SongEnd onEnd) {
  // Every request supersedes the loads of earlier ones, even one for the music already playing.
  const std::uint64_t request = ++musicRequest_;
  // This returns before songEnd_ is touched: the playing music keeps its earlier wait, and the
  // onEnd passed here is not used.
  if (currentBGMName == clipName && MusicSource().IsPlaying()) {
    Log::Info("BGM 已经在播放：" + clipName);
    return;
  }
  // One wait for the end of the music: a new request drops the old one.
  songEnd_.reset();
  // Clips are cached by name alone, so a hit ignores assetBundlePath and starts the music within
  // this call.
  if (loadedClips.count(clipName)) {
    PlayCachedBGM(clipName, std::move(onEnd));
    return;
  }
  WhenArchiveLoaded(assetBundlePath, "无法加载 AssetBundle！", false,
                    [this, clipName, request, onEnd](const std::shared_ptr<engine::ClipArchive>& archive) {
                      // If request 1 waits for its archive when request 2 arrives, 1 no longer
                      // equals musicRequest_ and its clip is never loaded. The archive stays
                      // cached.
                      if (request != musicRequest_) return;
                      WhenClipLoaded(
                          archive, clipName,
                          [this, clipName, request, onEnd](const engine::ClipPtr& clip) {
                            if (request != musicRequest_) {
                              Log::Info("BGM 已被新的请求取代：" + clipName);
                              return;
                            }
                            // Set only now, so until the new clip starts the name still belongs to
                            // the music before it.
                            currentBGMName = clipName;
                            StartMusic(clip, onEnd);
                            Log::Info("BGM 开始播放：" + clipName);
                          },
                          "无法加载 BGM 资源！");
                    });
}

void BGMManager::PlayCachedBGM(const std::string& clipName, SongEnd onEnd) {
  auto it = loadedClips.find(clipName);
  if (it == loadedClips.end()) {
    Log::Warning("未找到音频资源：" + clipName);
    return;
  }
  MusicSource().Stop();
  currentBGMName = clipName;
  StartMusic(it->second, std::move(onEnd));
  Log::Info("切换到 BGM：" + clipName);
}

void BGMManager::StartMusic(const engine::ClipPtr& clip, SongEnd onEnd) {
  engine::AudioSource& music = MusicSource();
  // Must be decided before playing: a jukebox song left looping would not stop by itself, and its
  // end would never be noticed.
  music.SetLoop(!IsJukeboxSong(clip->Name()));
  music.clip = clip;
  music.Play();
  // Stored after Play, so Update does not take the silence before the start for the end. It is
  // stored even when onEnd is empty.
  songEnd_ = Wait{std::move(onEnd)};
}

void BGMManager::StopBGM() {
  // Makes any music load still under way outdated, so it cannot start after the stop.
  ++musicRequest_;
  // A stop is not the end of a song: nobody is told to play the next one.
  songEnd_.reset();
  MusicSource().Stop();
  currentBGMName.clear();
}

// ---------------------------------------------------------------- effects

void BGMManager::PlaySFXFromArchive(const std::string& assetBundlePath, const std::string& clipName, float pitch) {
  if (currentSFXName == clipName && EffectSource().IsPlaying()) {
    Log::Info("BGM 已经在播放：" + clipName);
    return;
  }
  if (loadedClips.count(clipName)) {
    PlayCachedSFX(clipName);
    return;
  }
  Log::Info("开始加载音效：" + clipName + ",assetBundlePath:" + assetBundlePath);
  const std::string full = FullBundlePath(assetBundlePath);
  WhenArchiveLoaded(assetBundlePath, "无法加载 AssetBundle！" + full, true,
                    [this, clipName, pitch](const std::shared_ptr<engine::ClipArchive>& archive) {
                      WhenClipLoaded(
                          archive, clipName,
                          [this, clipName, pitch](const engine::ClipPtr& clip) {
                            currentSFXName = clipName;
                            // NaN is tested first because clamp would pass it through unchanged. A
                            // pitch of 0 becomes 0.0001 and 5 becomes 3.
                            const float clamped = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0001f, 3.0f);
                            engine::AudioSource& effects = EffectSource();
                            effects.SetPitch(clamped);
                            effects.PlayOneShot(clip);
                            Log::Info("音效播放：" + clipName);
                          },
                          "无法加载音效资源！");
                    });
}

void BGMManager::PlayCachedSFX(const std::string& clipName) {
  auto it = loadedClips.find(clipName);
  if (it == loadedClips.end()) {
    Log::Warning("未找到音频资源：" + clipName);
    return;
  }
  engine::AudioSource& effects = EffectSource();
  effects.Stop();
  effects.clip = it->second;
  effects.Play();
  currentSFXName = clipName;
  Log::Info("切换到 BGM：" + clipName);
}

void BGMManager::LoadBundleSFX(const std::string& assetBundlePath) {
  Log::Info("开始yu加载音效：,assetBundlePath:" + assetBundlePath);
  // Only fills loadedBundles. The first play of a clip from this archive still waits for the clip
  // itself.
  WhenArchiveLoaded(assetBundlePath, "无法加载 AssetBundle！" + FullBundlePath(assetBundlePath), true,
                    [](const std::shared_ptr<engine::ClipArchive>&) {});
}

// ---------------------------------------------------------------- volumes and unloading

void BGMManager::SetVolume(float volume) { MusicSource().SetVolume(volume); }

void BGMManager::SetSFxVolume(float volume) { EffectSource().SetVolume(volume); }

void BGMManager::UnloadAllAudioClips() {
  // Routines are not removed here; each stays queued until its load is done, then sees the changed
  // epoch and ends.
  ++epoch_;
  ++musicRequest_;
  songEnd_.reset();
  // The clips go with their archives, so nothing may go on playing them.
  MusicSource().Stop();
  MusicSource().clip = nullptr;
  EffectSource().Stop();
  EffectSource().clip = nullptr;
  loadedClips.clear();
  loadedBundles.clear();
  // Outdated routines return before they erase their entries, so the map has to be emptied here.
  archivesLoading_.clear();
  Log::Info("所有音频资源已卸载");
}

void RegisterBGMManagerType() {
  engine::RegisterAudioTypes();
  engine::TypeRegistry::Instance().Register<BGMManager, engine::Behaviour>("BGMManager");
}
