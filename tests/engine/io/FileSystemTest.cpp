/*
 * Exercises a file system with two roots on real temporary folders: a packaged root with defaults,
 * and a per-user root that shadows it file by file and receives the writes. The tests plant files,
 * links and leftovers directly through TempDir, call the mounted FileSystem, and then look at both
 * its answers and the disk. A per-user entry that exists but is unreadable or a link must give an
 * error and not fall back to the package. Only one FileSystem can be mounted at a time, so the
 * fixture's must be destroyed before another can take its place.
 */
#include "engine/io/FileSystem.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <regex>

#include "engine/core/Log.h"
#include "engine/io/SafePath.h"
#include "engine/io/TempDir.h"

namespace engine {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    packaged.Put("JSON/gamedata.txt", "packaged settings");
    packaged.Put("JSON/cn/warr2.json", "packaged warriors");
    packaged.Put("JSON/cn/monster2.json", "packaged monsters");
    std::string error;
    // The per-user root is user/data, which does not exist yet at this point. The rest of the user
    // folder lies outside both roots and serves as the place that paths and links try to reach.
    fs = FileSystem::Mount({packaged.path(), user.path() / "data"}, &error);
    // A fatal failure in SetUp keeps the test body from running with a null fs.
    ASSERT_TRUE(fs) << error;
  }
  TempDir packaged, user;
  // Declared after the folders, so it is destroyed before they are deleted.
  std::unique_ptr<FileSystem> fs;
};

TEST_F(FileSystemTest, PerUserCopyShadowsThePackagedOneFileByFile) {
  // Planted after the mount, so the read below shows that a file added later is still found.
  user.Put("data/JSON/cn/warr2.json", "my warriors");

  ReadResult warriors = fs->Read("JSON/cn/warr2.json");
  ASSERT_TRUE(warriors.ok()) << warriors.error;
  EXPECT_EQ(warriors.bytes, "my warriors");
  EXPECT_EQ(warriors.origin, FileOrigin::User);

  ReadResult monsters = fs->Read("JSON/cn/monster2.json");
  ASSERT_TRUE(monsters.ok());
  EXPECT_EQ(monsters.bytes, "packaged monsters");
  EXPECT_EQ(monsters.origin, FileOrigin::Packaged);
  EXPECT_EQ(monsters.location, (packaged.path() / "JSON/cn/monster2.json").string());

  // The listings of both roots are merged and sorted, and warr2.json, present in both, appears
  // once.
  EXPECT_EQ(fs->List("JSON/cn"), (std::vector<std::string>{"monster2.json", "warr2.json"}));
}

TEST_F(FileSystemTest, ReadTellsMissingFromUnreadable) {
  ReadResult missing = fs->Read("JSON/save/savedata.txt");
  EXPECT_EQ(missing.status, ReadStatus::Missing);
  EXPECT_FALSE(missing.error.empty());

  // A folder where a file should be cannot be read, and the packaged copy must not stand in for it.
  std::filesystem::create_directories(user.path() / "data/JSON/gamedata.txt");
  ReadResult folder = fs->Read("JSON/gamedata.txt");
  EXPECT_EQ(folder.status, ReadStatus::Unreadable);
  // The origin names the root that stopped the read, even though no bytes came back.
  EXPECT_EQ(folder.origin, FileOrigin::User);
}

// Runs `check` as an unprivileged user: root reads files whatever their permissions, so as root the
// check runs in a child process that has given up root. Returns the check's bit mask of failures.
int RunWithoutRoot(const std::filesystem::path& tree, const std::function<int()>& check) {
  // Without root the file permissions already apply, so no child is needed.
  if (geteuid() != 0) return check();
  // The unprivileged user must be able to walk down to the file.
  std::filesystem::permissions(tree, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
  // The child gets a copy of the whole process, including the mounted fs that the check captures.
  // Whatever it changes there, test failures included, is lost to the parent; only the exit status
  // comes back, hence the bit mask.
  const pid_t child = fork();
  // The runner's own failures use bits 28 to 30, above anything an eight-bit exit status can hold,
  // so they cannot be mistaken for the check's bits.
  if (child < 0) return 1 << 30;
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. Setting the real, effective and saved ids together leaves no way back to root.
    if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
        setresuid(kNobody, kNobody, kNobody) != 0) {
      // The parent reads 100 as a failure to give up root, so a check must not return it; the mask
      // used below goes no higher than 7.
      _exit(100);
    }
    // _exit skips the exit handlers and the buffered output copied from the parent, which would
    // otherwise run or be printed twice.
    _exit(check());
  }
  int status = 0;
  // A child killed by a signal has no exit status, so it gets a bit of its own.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1 << 29;
  return WEXITSTATUS(status) == 100 ? 1 << 28 : WEXITSTATUS(status);
}

TEST_F(FileSystemTest, UnreadablePerUserFileIsNotReplacedByThePackagedOne) {
  user.Put("data/JSON/gamedata.txt", "mine");
  // Only the file loses its permissions, not its folders, so it can still be found but not opened.
  std::filesystem::permissions(user.path() / "data/JSON/gamedata.txt", std::filesystem::perms::none);
  // The top folder is the one to open up, since mkdtemp creates it for its owner alone.
  const int failures = RunWithoutRoot(user.path(), [&] {
    ReadResult read = fs->Read("JSON/gamedata.txt");
    // Each wrong answer sets its own bit: a right status with a wrong origin and some bytes gives
    // 2 | 4 = 6.
    return (read.status != ReadStatus::Unreadable ? 1 : 0) | (read.origin != FileOrigin::User ? 2 : 0) |
           (!read.bytes.empty() ? 4 : 0);
  });
  // Tested first, because the low bits say nothing if the check never ran.
  ASSERT_NE(failures & (1 << 28), 1 << 28) << "could not give up root to run the check";
  EXPECT_EQ(failures & 1, 0) << "status is not Unreadable";
  EXPECT_EQ(failures & 2, 0) << "origin is not the per-user copy";
  EXPECT_EQ(failures & 4, 0) << "bytes were read from somewhere";
  // The check uses only the bits 1, 2 and 4, so anything higher means the child could not be
  // started or ended abnormally.
  EXPECT_EQ(failures & ~7, 0) << "the check did not run to its end";
}

TEST_F(FileSystemTest, WriteCreatesFoldersInThePerUserRootOnlyAndIsReadBackFirst) {
  WriteResult written = fs->Write("JSON/save/savedata.txt", "{\"v\":4}");
  ASSERT_TRUE(written.ok) << written.error;
  // Neither root had a JSON/save folder, so the write had to create it.
  EXPECT_EQ(user.Get("data/JSON/save/savedata.txt"), "{\"v\":4}");
  EXPECT_FALSE(std::filesystem::exists(packaged.path() / "JSON/save"));

  ASSERT_TRUE(fs->Write("JSON/gamedata.txt", "new settings").ok);
  EXPECT_EQ(fs->Read("JSON/gamedata.txt").bytes, "new settings");
  // Writing over a packaged name makes a per-user copy and leaves the packaged bytes alone.
  EXPECT_EQ(packaged.Get("JSON/gamedata.txt"), "packaged settings");
}

TEST_F(FileSystemTest, WriteInterruptedBeforeTheRenameLeavesTheOldFile) {
  ASSERT_TRUE(fs->Write("JSON/gamedata.txt", "old settings").ok);

  // The interruption is used up by one write: the next one fails, and the one after it succeeds.
  fs->InterruptNextWriteAfter(3);
  EXPECT_FALSE(fs->Write("JSON/gamedata.txt", "new settings that never land").ok);
  EXPECT_EQ(fs->Read("JSON/gamedata.txt").bytes, "old settings");

  // The leftover temporary file is hidden and does not block the next write.
  ASSERT_TRUE(fs->Write("JSON/gamedata.txt", "newer settings").ok);
  EXPECT_EQ(fs->Read("JSON/gamedata.txt").bytes, "newer settings");
  for (const auto& entry : std::filesystem::directory_iterator(user.path() / "data/JSON")) {
    const std::string name = entry.path().filename().string();
    // A leftover is allowed here but not required. rfind with position 0 tests whether the name
    // starts with the hidden temporary prefix.
    if (name != "gamedata.txt") {
      EXPECT_EQ(name.rfind(".gamedata.txt.tmp-", 0), 0u) << name;
    }
  }
}

TEST_F(FileSystemTest, PathsThatLeaveTheRootsAreRefused) {
  // Also the place where "../escaped.txt" and "JSON/../../escaped.txt" would land from user/data,
  // so the one existence check after the loop covers all three.
  const std::string outside = (user.path() / "escaped.txt").string();
  // The explicit length of 8 keeps the embedded null byte; without it the string would end early
  // as "JSON/a".
  const std::string paths[] = {"../escaped.txt",     "JSON/../../escaped.txt",    outside,
                               "JSON\\gamedata.txt", std::string("JSON/a\0b", 8), "",
                               "JSON//gamedata.txt", "./JSON/gamedata.txt",       "JSON/.."};
  LogCapture capture;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(IsSafeRelativePath(path));
    EXPECT_EQ(fs->Read(path).status, ReadStatus::Refused);
    EXPECT_FALSE(fs->Write(path, "x").ok);
    EXPECT_FALSE(fs->Exists(path));
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(capture.Contains("refused to write \"../escaped.txt\""));
  EXPECT_TRUE(IsSafeRelativePath("JSON/cn/warr2.json"));
  // Spaces and a missing extension are allowed.
  EXPECT_TRUE(IsSafeRelativePath("font/cn/huiwenmingchao SDF"));
}

TEST_F(FileSystemTest, KeepAsideMovesTheDamagedCopySoThePackagedOneServesAgain) {
  user.Put("data/JSON/gamedata.txt", "\x01garbage");
  LogCapture capture;
  std::optional<std::string> kept = fs->KeepAside("JSON/gamedata.txt");
  ASSERT_TRUE(kept);
  // The optional last group leaves room for a number that tells apart copies kept within the same
  // second.
  EXPECT_TRUE(std::regex_match(*kept, std::regex(R"(JSON/gamedata\.txt\.broken-\d{8}-\d{6}(-\d+)?)"))) << *kept;
  EXPECT_EQ(user.Get("data/" + *kept), "\x01garbage");
  EXPECT_EQ(fs->Read("JSON/gamedata.txt").origin, FileOrigin::Packaged);
  EXPECT_TRUE(capture.Contains("aside"));

  // A second damaged copy within the same second gets a name of its own.
  user.Put("data/JSON/gamedata.txt", "again");
  std::optional<std::string> second = fs->KeepAside("JSON/gamedata.txt");
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *kept);
  EXPECT_EQ(user.Get("data/" + *kept), "\x01garbage") << "the first copy kept aside was overwritten";
  EXPECT_EQ(user.Get("data/" + *second), "again");

  // Only per-user copies can be kept aside; the package is never touched.
  EXPECT_FALSE(fs->KeepAside("JSON/cn/warr2.json"));
  EXPECT_FALSE(fs->KeepAside("../x"));
}

// Links in the per-user folder are refused, never followed, and the package does not stand in.
TEST_F(FileSystemTest, ReadsThroughPerUserLinksAreRefused) {
  // These targets sit in the user folder but outside user/data, the mounted root.
  user.Put("outside/settings.txt", "linked settings");
  user.Put("outside/save/savedata.txt", "linked save");
  std::filesystem::create_directories(user.path() / "data/JSON");
  std::filesystem::create_symlink(user.path() / "outside/settings.txt", user.path() / "data/JSON/gamedata.txt");
  // Here the link is a parent folder, so testing only the last part of the path would miss it.
  std::filesystem::create_symlink(user.path() / "outside/save", user.path() / "data/JSON/save");
  LogCapture capture;
  for (const char* path : {"JSON/gamedata.txt", "JSON/save/savedata.txt"}) {
    SCOPED_TRACE(path);
    ReadResult read = fs->Read(path);
    EXPECT_EQ(read.status, ReadStatus::Refused);
    // The package has a gamedata.txt too, so this origin shows that the lookup stopped at the
    // link.
    EXPECT_EQ(read.origin, FileOrigin::User);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_NE(read.error.find("symbolic link"), std::string::npos) << read.error;
    EXPECT_TRUE(capture.Contains("refused to read " + (user.path() / "data" / path).string()));
  }
}

TEST_F(FileSystemTest, KeepAsideMovesALinkItselfButNothingThroughALinkedFolder) {
  user.Put("outside/settings.txt", "linked settings");
  user.Put("outside/save/savedata.txt", "linked save");
  std::filesystem::create_directories(user.path() / "data/JSON");
  std::filesystem::create_symlink(user.path() / "outside/settings.txt", user.path() / "data/JSON/gamedata.txt");
  std::filesystem::create_symlink(user.path() / "outside/save", user.path() / "data/JSON/save");

  std::optional<std::string> kept = fs->KeepAside("JSON/gamedata.txt");
  ASSERT_TRUE(kept);
  // The move acted on the link and not on its target, so the kept entry is itself a link.
  EXPECT_TRUE(std::filesystem::is_symlink(user.path() / "data" / *kept));
  // symlink_status does not follow links, so this would also notice a link left behind with a
  // broken target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(user.path() / "data/JSON/gamedata.txt")));
  EXPECT_EQ(user.Get("outside/settings.txt"), "linked settings");

  std::string error;
  EXPECT_FALSE(fs->KeepAside("JSON/save/savedata.txt", &error));
  EXPECT_NE(error.find("JSON/save is a symbolic link"), std::string::npos) << error;
  EXPECT_EQ(user.Get("outside/save/savedata.txt"), "linked save");
  // Still a single entry, so no renamed copy was made beside the link's target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user.path() / "outside/save"), {}), 1);
}

// Writes killed before their rename leave hidden temporary files; the next write of that file
// removes them, and only them.
TEST_F(FileSystemTest, AWriteRemovesTheLeftoverTemporaryFilesOfItsFileOnly) {
  const std::filesystem::path folder = user.path() / "data/JSON/save";
  // Six letters or digits after "tmp-", the form mkstemp gives, so these two count as real
  // leftovers.
  for (const char* leftover : {".savedata.txt.tmp-a1B2c3", ".savedata.txt.tmp-ZZZZZZ"})
    user.Put(std::string("data/JSON/save/") + leftover, "half a save");
  const std::vector<std::string> kept = {
      ".gamedata.txt.tmp-a1B2c3",   // another file's
      ".savedata.txt.tmp-a1B2c",    // five characters
      ".savedata.txt.tmp-a1B2c3d",  // seven
      ".savedata.txt.tmp-a1B2.3",   // not mkstemp's characters
      "savedata.txt.tmp-a1B2c3",    // not hidden
      ".savedata.txt.tmp-link00",   // a link (below)
      ".savedata.txt.tmp-fold00",   // a folder
  };
  // Stops before the last two names, which become a link and a folder instead: with seven names, i
  // runs from 0 to 4.
  for (std::size_t i = 0; i + 2 < kept.size(); ++i) user.Put("data/JSON/save/" + kept[i], "look-alike");
  // The folder exists thanks to the files put above, and a link may be made before its target.
  std::filesystem::create_symlink(user.path() / "outside.txt", folder / kept[kept.size() - 2]);
  user.Put("outside.txt", "the link's target");
  std::filesystem::create_directories(folder / kept.back());

  ASSERT_TRUE(fs->Write("JSON/save/savedata.txt", "{}").ok);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  // Directory order is unspecified, so both lists are sorted before they are compared.
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  // What should remain is the seven look-alikes and the file just written, without the two real
  // leftovers.
  expected.push_back("savedata.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(user.Get("outside.txt"), "the link's target");
}

TEST_F(FileSystemTest, OnlyOneFileSystemIsMountedAtATime) {
  EXPECT_EQ(FileSystem::Current(), fs.get());
  // Both folders exist, so the refusal comes from fs still being mounted.
  EXPECT_FALSE(FileSystem::Mount({packaged.path(), user.path()}));
  // Destroying the object is what unmounts it.
  fs.reset();
  EXPECT_EQ(FileSystem::Current(), nullptr);
}

// Uses no fixture, since a file system that is already mounted would make this mount fail for
// another reason.
TEST(FileSystemMount, MissingPackagedRootIsAClearError) {
  TempDir user;
  std::string error;
  EXPECT_FALSE(FileSystem::Mount({user.path() / "no-such-assets", user.path()}, &error));
  EXPECT_NE(error.find("no-such-assets"), std::string::npos) << error;
  // A failed mount must not stay registered, or later mounts would be refused.
  EXPECT_EQ(FileSystem::Current(), nullptr);
}

}  // namespace
}  // namespace engine
