/*
 * Checks reading clip archives at two levels: ClipArchive directly on bytes, and AudioSystem loads
 * that start with a call and finish in World::Step. The fixture writes a packaged archive into a
 * temporary directory, and a test calls Mount once the files it needs are in place. Archives are
 * built by hand with the zip helpers, so single header fields can be made to lie about size or
 * file type. Failures are checked by their message as well as by the empty result.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioLoads.h"
#include "engine/audio/ClipArchive.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"

namespace engine {
namespace {

// The directories are declared before fs, so fs is destroyed first, while the folders it was
// mounted on still exist.
class ClipArchiveTest : public ::testing::Test {
 protected:
  // Mount is left to the tests so that they can add user or generated files first. The "notes"
  // entry is readable but is no clip, which the load test relies on.
  void SetUp() override {
    packaged.Put("AssetBundles/music",
                 audiotest::Zip(
                     {{"start", audiotest::FakeOgg(30)}, {"bgm1V2", audiotest::FakeOgg(32)}, {"notes", "plain text"}}));
  }
  void Mount() {
    fs = FileSystem::Mount({packaged.path(), user.path(), {generated.path()}});
    ASSERT_TRUE(fs);
  }
  TempDir packaged, user, generated;
  std::unique_ptr<FileSystem> fs;
};

TEST_F(ClipArchiveTest, ListsAndReadsEntriesAndRefusesNamesOutsideIt) {
  Mount();
  std::string error;
  auto archive = ClipArchive::Open("music", fs->ReadPackaged("AssetBundles/music").bytes, &error);
  ASSERT_TRUE(archive) << error;
  auto names = archive->Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bgm1V2", "notes", "start"}));
  EXPECT_EQ(archive->Read("notes", &error), "plain text");
  EXPECT_EQ(archive->Read("start", &error), audiotest::FakeOgg(30));
  // Besides an absent name, these try a parent path, an absolute path, a subfolder and the empty
  // name. The error is cleared for each one so that a message left by the last cannot pass for a
  // new one.
  for (const std::string bad : {"missing", "../AssetBundles/music", "/start", "a/start", ""}) {
    error.clear();
    EXPECT_FALSE(archive->Read(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }

  // Two archives with an entry of the same name each keep their own.
  auto other = ClipArchive::Open("other", audiotest::Zip({{"start", "other start"}}), &error);
  ASSERT_TRUE(other) << error;
  EXPECT_EQ(other->Read("start", &error), "other start");
  EXPECT_EQ(archive->Read("start", &error), audiotest::FakeOgg(30));
  // Closing one archive must not disturb the entries of another that is still open.
  other.reset();
  EXPECT_EQ(archive->Read("start", &error), audiotest::FakeOgg(30));

  EXPECT_FALSE(ClipArchive::Open("junk", "not a zip at all", &error));
  EXPECT_NE(error.find("not a clip archive"), std::string::npos);
}

// An entry's header is not trusted with an allocation: a small archive asking for gigabytes, or for
// more than it holds, is reported broken by archive and entry name.
TEST_F(ClipArchiveTest, EntriesDeclaringMoreThanTheArchiveHoldsOrTheLimitAreBroken) {
  Mount();
  struct Case {
    std::uint32_t declared;
    const char* why;
  };
  // 1000 is below the limit but above what the archive holds, 0xF0000000 is far above the limit,
  // and the last case is one byte past it.
  for (const Case& c :
       {Case{1000, "it declares 1000 bytes, the archive holds only"}, Case{0xF0000000u, "over the limit of 64 MiB"},
        Case{ClipArchive::kMaxEntryBytes + 1, "over the limit of 64 MiB"}}) {
    SCOPED_TRACE(c.declared);
    // The real size is 118 bytes: 45 for the local header, name and data, 51 for the central
    // record and 22 for the end record.
    const std::string bytes = audiotest::ZipDeclaring("start", "0123456789", c.declared);
    EXPECT_LT(bytes.size(), 200u);
    std::string error;
    auto archive = ClipArchive::Open("music", bytes, &error);
    // Opening succeeds in spite of the false size; the check belongs to Read, so a bad entry is
    // reported when it is asked for.
    ASSERT_TRUE(archive) << error;
    error.clear();
    EXPECT_FALSE(archive->Read("start", &error));
    EXPECT_NE(error.find("music: entry \"start\" is broken"), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // The header's size is the entry's size: it holds exactly that.
  std::string error;
  auto exact = ClipArchive::Open("music", audiotest::ZipDeclaring("start", "0123456789", 10), &error);
  ASSERT_TRUE(exact) << error;
  EXPECT_EQ(exact->Read("start", &error), "0123456789");
}

// PhysFS follows a link entry while listing, allocating what its header declares: such an archive
// is refused whole (the fuzzer's 217-byte archive asked for 4 GB).
TEST_F(ClipArchiveTest, AnArchiveHoldingALinkEntryIsRefused) {
  Mount();
  std::string zip = audiotest::ZipDeclaring("start", "0123456789", 0xF9000000u);
  // These four bytes start the central directory record, where the file type is kept; the local
  // header has no such field.
  const std::size_t central = zip.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  zip[central + 5] = 3;                         // made by a Unix system
  // Bytes 38 to 41 of the record are the external attributes, low byte first, and a Unix mode sits
  // in the upper half. 0xA1A4 is octal 120644; with 0x81 as the top byte it becomes 100644, a
  // regular file.
  zip[central + 40] = static_cast<char>(0xA4);  // mode 0120644: a symbolic link
  zip[central + 41] = static_cast<char>(0xA1);
  std::string error;
  EXPECT_FALSE(ClipArchive::Open("music", zip, &error));
  EXPECT_NE(error.find("music: entry \"start\" is a symbolic link"), std::string::npos) << error;

  // The same archive with a regular file's mode opens.
  zip[central + 41] = static_cast<char>(0x81);
  error.clear();
  // The declared size is still 0xF9000000 here, which shows that the link type alone caused the
  // refusal.
  EXPECT_TRUE(ClipArchive::Open("music", zip, &error)) << error;
}

TEST_F(ClipArchiveTest, LoadsFinishInTheFrameStepNotInTheCall) {
  Mount();
  NullAudioDevice device;
  World world;
  auto& audio = world.GetSystem<AudioSystem>();
  // The call returns a load object at once; done, result and error are filled in by a later Step,
  // so result must not be used before done is set.
  auto archiveLoad = audio.LoadArchive("AssetBundles/music");
  EXPECT_FALSE(archiveLoad->done);
  world.Step(0.016f);
  ASSERT_TRUE(archiveLoad->done);
  ASSERT_TRUE(archiveLoad->result) << archiveLoad->error;

  auto clip = audio.LoadClip(archiveLoad->result, "bgm1V2");
  auto text = audio.LoadClip(archiveLoad->result, "notes");
  auto missing = audio.LoadClip(archiveLoad->result, "endattack");
  // All three are queued together and finish in one Step. A failed load also counts as done and
  // leaves the pending count.
  EXPECT_EQ(audio.PendingLoads(), 3);
  EXPECT_FALSE(clip->done);
  world.Step(0.016f);
  ASSERT_TRUE(clip->done && text->done && missing->done);
  ASSERT_TRUE(clip->result);
  EXPECT_EQ(clip->result->Name(), "bgm1V2");
  // 32 s at 22050 Hz is written as 705600 samples, and dividing by the rate gives exactly 32
  // again.
  EXPECT_DOUBLE_EQ(clip->result->Seconds(), 32.0);
  EXPECT_FALSE(text->result);
  EXPECT_NE(text->error.find("\"notes\""), std::string::npos) << text->error;
  EXPECT_NE(text->error.find("not an audio clip"), std::string::npos) << text->error;
  EXPECT_FALSE(missing->result);
  EXPECT_EQ(audio.PendingLoads(), 0);
}

TEST_F(ClipArchiveTest, ArchivesComeFromPackagedDataOnlyIncludingGeneratedFolders) {
  // A per-user file of the same path does not replace the packaged archive.
  user.Put("AssetBundles/music", "a player's file");
  generated.Put("AssetBundles/sfx", audiotest::Zip({{"getrole", audiotest::FakeOgg(1)}}));
  Mount();
  // No audio device is created here: loading an archive does not need one.
  World world;
  auto& audio = world.GetSystem<AudioSystem>();
  auto music = audio.LoadArchive("AssetBundles/music");
  auto sfx = audio.LoadArchive("AssetBundles/sfx");
  auto absent = audio.LoadArchive("AssetBundles/voices");
  world.Step(0.016f);
  ASSERT_TRUE(music->result) << music->error;
  EXPECT_TRUE(music->result->Contains("start"));
  ASSERT_TRUE(sfx->result) << sfx->error;
  EXPECT_TRUE(sfx->result->Contains("getrole"));
  // The label carries the folder the archive was found in, which tells a generated archive from a
  // packaged one.
  EXPECT_NE(sfx->result->Label().find(generated.path().string()), std::string::npos);
  EXPECT_FALSE(absent->result);
  EXPECT_NE(absent->error.find("AssetBundles/voices"), std::string::npos) << absent->error;
  EXPECT_NE(absent->error.find("missing"), std::string::npos) << absent->error;
}

}  // namespace
}  // namespace engine
