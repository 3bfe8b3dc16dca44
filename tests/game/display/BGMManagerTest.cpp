/*
 * Drives the music and effect manager without sound hardware: small archives lie in a temporary
 * folder, the device records its calls as text, and the world advances only when a test asks for
 * frames. A request for an uncached clip loads over several frames, while a cached one acts within
 * the call. Tests therefore alternate requests and frames, then compare the current names, the
 * caches, the recorded calls and the log. The manager's instance and the game data are static, so
 * the fixture resets the data and destroys the world around each test.
 */
#include "game/display/BGMManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "game/display/GameClips.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSongItem.h"

namespace {

using audiotest::FakeOgg;
using audiotest::Zip;

class BGMManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseDataState::ResetToInitialValues();
    // Of the clips below, "song1" alone gets a song row, and it is the one the tests expect to
    // play once and not loop.
    BaseData::GameSongItemDic.Set("song1", std::make_shared<GameSongItem>());
    RegisterBGMManagerType();
    // The number given to FakeOgg is the clip's length in seconds. "readme" is an entry that
    // exists but cannot be loaded as a clip, for the failure test.
    packaged.Put("AssetBundles/music", Zip({{"start", FakeOgg(30)},
                                            {"bgm1V2", FakeOgg(32)},
                                            {"endattack", FakeOgg(31)},
                                            {"song1", FakeOgg(3)},
                                            {"quiet", FakeOgg(30)},
                                            {"readme", "not a clip"}}));
    packaged.Put("AssetBundles/sfx", Zip({{"getrole", FakeOgg(1)}, {"ison", FakeOgg(0.5)}}));
    fs = engine::FileSystem::Mount({packaged.path(), user.path()});
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a null
    // file system.
    ASSERT_TRUE(fs);
    device = std::make_unique<engine::NullAudioDevice>();
    world = std::make_unique<engine::World>();
    // Knows a single scene whose only node is "Stage"; finding that node later proves that the
    // scene was loaded.
    world->SetAssetReader([](const std::string& path) -> std::optional<std::string> {
      if (path == "scenes/battle.json") return std::string(R"({"nodes": [{"name": "Stage"}]})");
      return std::nullopt;
    });
  }
  void TearDown() override {
    // Takes things down in the reverse order of their creation, so the world and its components go
    // while the device and the file system still exist.
    world.reset();
    device.reset();
    fs.reset();
    BaseDataState::ResetToInitialValues();
  }

  // A frame lasts 0.02 s, so 50 frames make one second and 160 frames make 3.2 s.
  void Frames(int n) { world->Run(n, 0.02f); }
  int MusicId() const { return 1; }  // the manager opens its music source first
  int EffectId() const { return 2; }
  // Compares whole lines, so "Play 1 song1" does not count "Play 1 song1 loop". That is how the
  // tests tell a single play from a looping one.
  int CallCount(const std::string& line) const {
    const auto& calls = device->Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
  }

  TempDir packaged, user;
  std::unique_ptr<engine::FileSystem> fs;
  std::unique_ptr<engine::NullAudioDevice> device;
  std::unique_ptr<engine::World> world;
  // As a member it starts capturing before SetUp runs and covers the whole test.
  engine::LogCapture log;
  const std::string music = game_clips::kMusicArchive;
  const std::string sfx = game_clips::kSfxArchive;
};

TEST_F(BGMManagerTest, FirstCallerCreatesItSecondDestroysItselfAndItSurvivesSceneLoads) {
  EXPECT_FALSE(BGMManager::Instance);
  BGMManager& first = BGMManager::Get();
  EXPECT_EQ(BGMManager::Instance.Get(), &first);
  EXPECT_EQ(first.GetNode().Name(), "BGMManager");
  EXPECT_EQ(&BGMManager::Get(), &first);
  ASSERT_TRUE(first.audioSource && first.sfxAudioSource);
  EXPECT_TRUE(first.audioSource->Loop());
  EXPECT_FALSE(first.sfxAudioSource->Loop());

  engine::Node* second = world->CreateNode("BGMManager");
  // The handle is taken before the component is added, because adding it destroys the node and
  // leaves the raw pointer dangling. The handle then tests as false.
  engine::Handle<engine::Node> secondHandle(second);
  second->AddComponent<BGMManager>();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(BGMManager::Instance.Get(), &first);
  EXPECT_EQ(world->Find("BGMManager"), &first.GetNode());

  world->LoadSceneNow("battle");
  EXPECT_EQ(BGMManager::Instance.Get(), &first);
  EXPECT_NE(world->Find("Stage"), nullptr);
}

TEST_F(BGMManagerTest, TheSavedEffectVolumeIsAppliedWhenTheManagerIsCreated) {
  const std::vector<std::pair<std::string, float>> cases{{"0.3", 0.3f}, {"1", 1.0f}, {"loud", 0.5f}, {"", 0.5f}};
  for (const auto& [saved, expected] : cases) {
    // Each case needs a new world and so a new manager, because the saved volume is applied when
    // the manager is created.
    world = std::make_unique<engine::World>();
    BaseData::_GameDataOne = std::make_shared<GameDataSet>();
    // The volume is saved as text. "loud" is not a number, so the effects fall back to 0.5, while
    // the music source stays at 1 in every case.
    BaseData::_GameDataOne->Voice = saved;
    BGMManager& manager = BGMManager::Get();
    EXPECT_FLOAT_EQ(manager.sfxAudioSource->Volume(), expected) << saved;
    EXPECT_FLOAT_EQ(manager.audioSource->Volume(), 1.0f) << saved;
  }
}

TEST_F(BGMManagerTest, UncachedMusicStartsAfterItsLoadAndCachedMusicSwitchesInTheCall) {
  BGMManager& manager = BGMManager::Get();
  manager.PlayBGMFromArchive(music, "start");
  EXPECT_FALSE(manager.audioSource->IsPlaying());
  EXPECT_EQ(manager.currentBGMName, "");
  Frames(1);  // the archive
  EXPECT_FALSE(manager.audioSource->IsPlaying());
  Frames(2);  // the clip
  EXPECT_TRUE(manager.audioSource->IsPlaying());
  EXPECT_EQ(manager.currentBGMName, "start");
  EXPECT_TRUE(log.Contains("BGM 开始播放：start"));
  EXPECT_EQ(CallCount("Play 1 start loop"), 1);
  EXPECT_EQ(manager.loadedBundles.count(BGMManager::FullBundlePath(music)), 1u);
  EXPECT_EQ(BGMManager::FullBundlePath(music), (packaged.path() / "AssetBundles/music").string());

  manager.PlayBGMFromArchive(music, "bgm1V2");
  // The archive is cached by now but this clip is not, so the request still needs frames.
  Frames(3);
  EXPECT_EQ(CallCount("Play 1 bgm1V2 loop"), 1);

  // Both cached now: the switch back happens before the call returns.
  manager.PlayBGMFromArchive(music, "start");
  EXPECT_EQ(manager.currentBGMName, "start");
  EXPECT_EQ(device->Calls().back(), "Play 1 start loop");
  EXPECT_TRUE(log.Contains("切换到 BGM：start"));
  // Title, battle and late-run music loop on and on.
  Frames(3000);
  // 3000 frames are 60 s, twice the clip's 30 s, so it can still be playing only because it loops.
  EXPECT_TRUE(manager.audioSource->IsPlaying());
}

TEST_F(BGMManagerTest, AskingForTheMusicAlreadyPlayingChangesNothingAndRegistersNoCallback) {
  BGMManager& manager = BGMManager::Get();
  engine::Node* page = world->CreateNode("Jukebox");
  std::vector<std::string> ended;
  manager.PlayBGMFromArchive(music, "start", {*page, [&] { ended.push_back("first"); }});
  Frames(3);
  // Empties the record so that any call made by the repeated request would show.
  device->ClearCalls();
  manager.PlayBGMFromArchive(music, "start", {*page, [&] { ended.push_back("second"); }});
  EXPECT_TRUE(log.Contains("BGM 已经在播放：start"));
  EXPECT_TRUE(device->Calls().empty());
  EXPECT_EQ(manager.PendingRoutines(), 0);
  // When it ends anyway, only the callback of the request that started it runs, once.
  device->Finish(MusicId());
  // A looping clip does not end by itself, so the device was told to finish it; the manager
  // notices this during the following frames.
  Frames(3);
  EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
}

TEST_F(BGMManagerTest, OnlyTheLatestOfRapidRequestsPlays) {
  BGMManager& manager = BGMManager::Get();
  manager.PlayBGMFromArchive(music, "bgm1V2");
  manager.PlayBGMFromArchive(music, "endattack");
  // Enough frames for both loads, so a late start of the replaced request would show up in the
  // counts below.
  Frames(5);
  EXPECT_EQ(manager.currentBGMName, "endattack");
  EXPECT_EQ(CallCount("Play 1 bgm1V2 loop"), 0);
  EXPECT_EQ(CallCount("Play 1 endattack loop"), 1);

  // A slow load is overtaken by a cached request made after it.
  manager.PlayBGMFromArchive(music, "start");
  manager.PlayBGMFromArchive(music, "bgm1V2");
  Frames(5);
  EXPECT_EQ(manager.currentBGMName, "bgm1V2");
  EXPECT_EQ(device->Calls().back(), "Play 1 bgm1V2 loop");

  // A request for what already plays also cancels an earlier load.
  manager.PlayBGMFromArchive(music, "quiet");
  manager.PlayBGMFromArchive(music, "bgm1V2");
  Frames(5);
  EXPECT_EQ(manager.currentBGMName, "bgm1V2");
  EXPECT_EQ(CallCount("Play 1 quiet loop"), 0);
  // The replaced load is dropped when it completes, with a log line and no call to the device, so
  // what is playing is not interrupted.
  EXPECT_TRUE(log.Contains("BGM 已被新的请求取代：quiet"));
  EXPECT_TRUE(manager.audioSource->IsPlaying());
}

TEST_F(BGMManagerTest, JukeboxSongsPlayOnceAndOnlyTheLatestRequestsWaitRuns) {
  BGMManager& manager = BGMManager::Get();
  engine::Node* page = world->CreateNode("Jukebox");
  int firstEnded = 0;
  int songEnded = 0;
  manager.PlayBGMFromArchive(music, "start", {*page, [&] { ++firstEnded; }});
  Frames(3);
  manager.PlayBGMFromArchive(music, "song1", {*page, [&] { ++songEnded; }});
  Frames(3);
  EXPECT_EQ(CallCount("Play 1 song1"), 1);  // not looping
  EXPECT_TRUE(manager.HasSongEndWait());
  // 160 frames are 3.2 s. The first request's callback stays silent, because the second request
  // replaced its wait.
  Frames(160);  // past the song's 3 s
  EXPECT_EQ(songEnded, 1);
  EXPECT_EQ(firstEnded, 0);
  EXPECT_FALSE(manager.HasSongEndWait());
  // Another 4 s show that the wait was used up and does not fire again.
  Frames(200);
  EXPECT_EQ(songEnded, 1);

  // The end of a song can start the next one, as the list mode does.
  manager.PlayBGMFromArchive(music, "song1",
                             {*page, [&] {
                                ++songEnded;
                                manager.PlayBGMFromArchive(music, "song1", {*page, [&] { ++songEnded; }});
                              }});
  // 320 frames are 6.4 s, enough for two plays of 3 s. The count goes from 1 to 2 in the outer
  // callback and to 3 in the inner one. The inner request is made while the manager is handling a
  // song end, so that handling must not wipe the wait just registered.
  Frames(320);
  EXPECT_EQ(songEnded, 3);

  // A stop is no song end.
  manager.StopBGM();
  Frames(10);
  EXPECT_EQ(songEnded, 3);
  EXPECT_EQ(manager.currentBGMName, "");
}

TEST_F(BGMManagerTest, AWaitWhoseOwnerIsDestroyedIsDropped) {
  BGMManager& manager = BGMManager::Get();
  engine::Node* page = world->CreateNode("Jukebox");
  bool called = false;
  manager.PlayBGMFromArchive(music, "song1", {*page, [&] { called = true; }});
  Frames(3);
  // The page owns the callback, so destroying it cancels the wait while the song itself may play
  // on. The 200 frames that follow last 4 s, longer than the song.
  world->Destroy(page);
  Frames(200);
  EXPECT_FALSE(called);
  EXPECT_FALSE(manager.HasSongEndWait());
}

TEST_F(BGMManagerTest, ASongEndThatThrowsIsLoggedWithItsOwnerAndTheMusicGoesOn) {
  BGMManager& manager = BGMManager::Get();
  // The page gets a parent so that the log line can be checked for the full node path,
  // "Canvas/Jukebox".
  engine::Node* page = world->CreateNode("Jukebox", world->CreateNode("Canvas"));
  manager.PlayBGMFromArchive(music, "song1", {*page, [] { throw std::runtime_error("no next song"); }});
  // About three of these frames go to loading, and the remaining 157 give 3.14 s, just past the
  // end of the song.
  Frames(160);  // past the song's 3 s
  EXPECT_EQ(log.Count("Canvas/Jukebox: song end threw: no next song"), 1);
  EXPECT_FALSE(manager.HasSongEndWait());
  // The manager itself goes on: the next request plays.
  manager.PlayBGMFromArchive(music, "bgm1V2");
  Frames(5);
  EXPECT_EQ(manager.currentBGMName, "bgm1V2");
  EXPECT_EQ(log.Count(" threw: "), 1);
}

TEST_F(BGMManagerTest, EffectsClampTheFirstPitchPlayOverTheSourceAndDropARepeatWhileSounding) {
  BGMManager& manager = BGMManager::Get();
  // Both pitches lie outside the accepted range: 5 is cut to 3, and 0 is raised to 0.0001, as the
  // recorded calls below show.
  manager.PlaySFXFromArchive(sfx, "getrole", 5.0f);
  manager.PlaySFXFromArchive(sfx, "ison", 0.0f);
  EXPECT_TRUE(log.Contains("开始加载音效：getrole,assetBundlePath:AssetBundles/sfx"));
  Frames(3);
  EXPECT_EQ(CallCount("SetPitch 2 3"), 1);
  EXPECT_EQ(CallCount("SetPitch 2 0.0001"), 1);
  // The first play of a loaded effect is a one-shot, which sounds over whatever the source is
  // doing, so both effects are heard together.
  EXPECT_EQ(CallCount("PlayOneShot 2 getrole"), 1);
  EXPECT_EQ(CallCount("PlayOneShot 2 ison"), 1);
  EXPECT_TRUE(log.Contains("音效播放：getrole"));
  // Two requests for one archive share its load; the second finds it cached when its turn comes.
  EXPECT_EQ(manager.loadedBundles.size(), 1u);
  EXPECT_EQ(manager.currentSFXName, "ison");

  // ison was last started and still sounds (at pitch 0.0001 it lasts long): dropped.
  device->ClearCalls();
  manager.PlaySFXFromArchive(sfx, "ison", 1.0f);
  EXPECT_TRUE(log.Contains("BGM 已经在播放：ison"));
  EXPECT_TRUE(device->Calls().empty());

  // Not the last one started: played again from the cache, stopping the source first, at its pitch.
  manager.PlaySFXFromArchive(sfx, "getrole", 1.0f);
  // The list has to match exactly: one stop and then one play on the effect source. Unlike a
  // one-shot, this cuts off what the source was playing.
  EXPECT_EQ(device->Calls(), (std::vector<std::string>{"Stop 2", "Play 2 getrole"}));
  EXPECT_EQ(manager.currentSFXName, "getrole");
  EXPECT_TRUE(log.Contains("切换到 BGM：getrole"));
}

TEST_F(BGMManagerTest, VolumesAreClampedAndAMissingSourceIsReplaced) {
  BGMManager& manager = BGMManager::Get();
  manager.SetVolume(1.5f);
  EXPECT_EQ(manager.audioSource->Volume(), 1.0f);
  manager.SetSFxVolume(-0.2f);
  EXPECT_EQ(manager.sfxAudioSource->Volume(), 0.0f);

  // Destroys the source behind the manager's back. The next volume call has to notice the dead
  // handle and open a new source, which then takes the volume and also plays music.
  world->Destroy(manager.audioSource.Get());
  manager.SetVolume(0.4f);
  ASSERT_TRUE(manager.audioSource);
  EXPECT_FLOAT_EQ(manager.audioSource->Volume(), 0.4f);
  manager.PlayBGMFromArchive(music, "start");
  Frames(3);
  EXPECT_TRUE(manager.audioSource->IsPlaying());
}

TEST_F(BGMManagerTest, FailedLoadsWarnKeepWhatPlaysAndAreTriedAgain) {
  BGMManager& manager = BGMManager::Get();
  manager.PlayBGMFromArchive(music, "start");
  Frames(3);
  // The archive loads but this entry is no clip, so the failure comes at the second step.
  manager.PlayBGMFromArchive(music, "readme");
  Frames(3);
  EXPECT_TRUE(log.Contains("无法加载 BGM 资源！"));
  EXPECT_EQ(manager.currentBGMName, "start");
  EXPECT_TRUE(manager.audioSource->IsPlaying());
  // A failed clip must not enter the cache, or a later request would find it there and not try
  // again.
  EXPECT_EQ(manager.loadedClips.count("readme"), 0u);

  manager.PlayBGMFromArchive("AssetBundles/none", "start2");
  Frames(3);
  EXPECT_TRUE(log.Contains("无法加载 AssetBundle！"));
  manager.PlaySFXFromArchive("AssetBundles/none", "boom", 1);
  Frames(3);
  // The message names the full path, the same form that is used as the key of the archive cache.
  EXPECT_TRUE(log.Contains("无法加载 AssetBundle！" + BGMManager::FullBundlePath("AssetBundles/none")));
  EXPECT_EQ(manager.loadedBundles.count(BGMManager::FullBundlePath("AssetBundles/none")), 0u);

  // The archive appears (a later request tries again).
  packaged.Put("AssetBundles/none", Zip({{"boom", FakeOgg(1)}}));
  // Works only because the earlier failure left no entry for this archive in the cache.
  manager.PlaySFXFromArchive("AssetBundles/none", "boom", 1);
  Frames(3);
  EXPECT_EQ(CallCount("PlayOneShot 2 boom"), 1);
  // Here the archive is fine and the entry is absent, which gives a different message from that of
  // a missing archive.
  manager.PlaySFXFromArchive(sfx, "missing", 1);
  Frames(3);
  EXPECT_TRUE(log.Contains("无法加载音效资源！"));
}

TEST_F(BGMManagerTest, PreloadCachesTheArchiveOnceAndUnloadEmptiesEverything) {
  BGMManager& manager = BGMManager::Get();
  manager.LoadBundleSFX(sfx);
  EXPECT_TRUE(log.Contains("开始yu加载音效：,assetBundlePath:AssetBundles/sfx"));
  // A preload also runs over frames, so the archive counts as cached only after these.
  Frames(2);
  EXPECT_EQ(manager.loadedBundles.size(), 1u);
  manager.LoadBundleSFX(sfx);
  EXPECT_TRUE(log.Contains("AssetBundle 已经加载：" + BGMManager::FullBundlePath(sfx)));

  manager.PlayBGMFromArchive(music, "start");
  manager.PlaySFXFromArchive(sfx, "getrole", 1);
  Frames(3);
  manager.PlayBGMFromArchive(music, "bgm1V2");  // still loading when everything goes
  manager.UnloadAllAudioClips();
  // Gives the interrupted load time to complete. It must neither start its clip nor refill the
  // emptied caches.
  Frames(5);
  EXPECT_TRUE(log.Contains("所有音频资源已卸载"));
  EXPECT_TRUE(manager.loadedClips.empty());
  EXPECT_TRUE(manager.loadedBundles.empty());
  EXPECT_FALSE(manager.audioSource->IsPlaying());
  EXPECT_EQ(CallCount("Play 1 bgm1V2 loop"), 0);
}

}  // namespace
