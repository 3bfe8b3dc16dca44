/*
 * Exercises the fetching of packaged game data by location, first from a folder root and then from
 * a zip mounted in its place. The asynchronous cases create a World, queue a read through
 * DataRequests or one of the loaders, check that nothing has arrived yet and then step the World,
 * because replies are delivered during a step. DataRequests::Serve is the synchronous route and is
 * used to compare single locations with their read status. A LogCapture has to be opened before
 * the calls or steps whose messages are checked.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DataFixture.h"
#include "engine/audio/AudioFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/data/DataRequests.h"
#include "game/data/PackagedDataAsyncReader.h"

namespace {

// One frame at 60 frames per second, about 16.7 ms. The tests count steps, not elapsed time.
constexpr float kDt = 1.0f / 60;
// Relative to a root, so the same text can be joined to the fixture folder, used as the entry name
// in the zip and appended after the "!/" of a jar location.
const std::string kSong = "JSON/cn/song.json";

using PackagedReaders = DataTest;

// The fixture tables as a zip packaged root (an app package), mounted in place of the folder.
class ZipPackagedReaders : public DataTest {
 public:
  // The base set-up runs first because the zip's path is derived from userDir_. What fs_ held is
  // then released, and a mount of the zip with the same user folder takes its place, so packaged
  // reads go to the archive.
  void SetUp() override {
    DataTest::SetUp();
    fs_.reset();
    // The zip lies beside the user folder, not inside it: a user folder named "u" gives "u.zip" in
    // the same parent.
    zip_ = userDir_.parent_path() / (userDir_.filename().string() + ".zip");
    // Binary mode on both sides keeps the bytes equal, so song_ can later be compared exactly with
    // what comes out of the archive. This file becomes the archive's one entry.
    std::ifstream in(Fixture() / kSong, std::ios::binary);
    song_.assign(std::istreambuf_iterator<char>(in), {});
    std::ofstream(zip_, std::ios::binary) << audiotest::Zip({{kSong, song_}});
    std::string error;
    fs_ = engine::FileSystem::Mount({zip_, userDir_}, &error);
    ASSERT_NE(fs_, nullptr) << error;
  }
  // The error_code overload of remove keeps a failed deletion from throwing out of the tear-down.
  void TearDown() override {
    DataTest::TearDown();
    std::error_code ec;
    std::filesystem::remove(zip_, ec);
  }
  std::filesystem::path zip_;
  std::string song_;
};

// Missing and Refused are kept apart: nothing.json would lie under the packaged root but does not
// exist, while /etc/passwd and the http location are outside what may be read at all. A jar
// location is Missing, not Refused, even while the packaged root is a folder.
TEST_F(PackagedReaders, TheSeamServesOnlyFilesInsideTheTwoRoots) {
  // The helper writes below the user root's JSON folder, which is why the matching location in the
  // table contains "/JSON/".
  WriteUserFile("gamedata.txt", "{\"v\":1}");
  const std::string packaged = "file://" + Fixture().string();
  const std::string user = "file://" + userDir_.string();
  struct Case {
    std::string url;
    bool ok;
    engine::ReadStatus status;
  };
  const Case cases[] = {
      {packaged + "/" + kSong, true, engine::ReadStatus::Ok},
      {user + "/JSON/gamedata.txt", true, engine::ReadStatus::Ok},
      // The per-user location serves the per-user copy only, not the packaged one behind it.
      {user + "/" + kSong, false, engine::ReadStatus::Missing},
      {packaged + "/JSON/nothing.json", false, engine::ReadStatus::Missing},
      {packaged + "/JSON/../../etc/passwd", false, engine::ReadStatus::Refused},
      {"file:///etc/passwd", false, engine::ReadStatus::Refused},
      {"http://example.com/JSON/cn/song.json", false, engine::ReadStatus::Refused},
      {"jar:file://" + Fixture().string() + "!/" + kSong, false, engine::ReadStatus::Missing},
      {"", false, engine::ReadStatus::Refused},
  };
  for (const Case& c : cases) {
    const DataResponse r = DataRequests::Serve(c.url);
    EXPECT_EQ(r.ok(), c.ok) << c.url << ": " << r.error;
    EXPECT_EQ(r.status, c.status) << c.url;
    // Missing and Refused share one result, ConnectionError. Both must bring a reason and no text,
    // so that a caller never receives content along with a failure.
    if (!c.ok) {
      EXPECT_EQ(r.result, DataResponse::Result::ConnectionError) << c.url;
      EXPECT_NE(r.error, "") << c.url;
      EXPECT_EQ(r.text, "") << c.url;
    }
  }
  EXPECT_EQ(DataRequests::Serve(user + "/JSON/gamedata.txt").text, "{\"v\":1}");
}

// Two GETs ask for the same file, one without an owner and one tied to a component. Only the first
// may be answered once the component's node is gone.
TEST_F(PackagedReaders, AGetRepliesOnALaterFrameAndNotForADestroyedOwner) {
  engine::World world;
  world.Step(kDt);
  std::optional<DataResponse> reply;
  int ownedReplies = 0;
  engine::Node* node = world.CreateNode("Reader");
  auto* owner = node->AddComponent<engine::Behaviour>();
  DataRequests& requests = DataRequests::Of(world);
  requests.Get("file://" + (Fixture() / kSong).string(), [&](const DataResponse& r) { reply = r; });
  requests.Get(
      "file://" + (Fixture() / kSong).string(), [&](const DataResponse&) { ++ownedReplies; }, owner);
  EXPECT_FALSE(reply.has_value()) << "a GET must not reply inside the call";
  // The destruction falls between the request and the step that would deliver its reply.
  world.Destroy(node);
  world.Step(kDt);
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->ok());
  EXPECT_NE(reply->text.find("夜深沉"), std::string::npos);
  // A further step gives a late reply the chance to show up. The dropped request must also have
  // left the queue, or Pending would not be 0.
  world.Step(kDt);
  EXPECT_EQ(ownedReplies, 0);
  EXPECT_EQ(requests.Pending(), 0u);
}

// A request made by a behaviour during a frame waits for the next frame, and a handler that throws
// is logged while the others still get their replies.
struct AsksInUpdate : engine::Behaviour {
  int asked = 0, replied = 0;
  std::string url;
  void Update() override {
    // The post-increment lets just the first Update ask: asked is 0 then and 1 at the second.
    // Without it each frame would queue another GET.
    if (asked++ == 0) DataRequests::Of(GetWorld()).Get(url, [this](const DataResponse&) { ++replied; });
  }
};

// The two direct requests are queued before the first step, the asker's during it, so replied is 0
// after one step and 1 after two. The throwing handler is registered ahead of the counting one, so
// after reaching 1 shows that the exception did not stop a later reply.
TEST_F(PackagedReaders, ARequestFromAnUpdateRepliesNextFrameAndAThrowingHandlerIsLogged) {
  engine::World world;
  auto* asker = world.CreateNode("Asker")->AddComponent<AsksInUpdate>();
  asker->url = "file://" + (Fixture() / kSong).string();
  int after = 0;
  DataRequests::Of(world).Get(asker->url, [](const DataResponse&) { throw std::runtime_error("boom"); });
  DataRequests::Of(world).Get(asker->url, [&](const DataResponse&) { ++after; });
  engine::LogCapture capture;
  world.Step(kDt);
  EXPECT_EQ(asker->replied, 0);
  world.Step(kDt);
  EXPECT_EQ(asker->replied, 1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(capture.Contains("the reply handler failed: boom"));
}

// MacWebRequestJsonString hands over a bare string, so a missing file can only show as empty text,
// while the AsyncText of ReadJsonFileAsync also tells whether the read succeeded.
TEST_F(PackagedReaders, AFolderRootIsReadDirectlyOnALaterFrameAndAFailureLogsNothing) {
  engine::World world;
  EXPECT_EQ(PackagedDataAsyncReader::PackagedFullPath(kSong), (Fixture() / kSong).string());
  PackagedDataAsyncReader reader;
  std::optional<AsyncText> song;
  reader.ReadJsonFileAsync(kSong, [&](const AsyncText& t) { song = t; });
  std::optional<std::string> missing;
  engine::LogCapture capture;
  _GameUtilTools::MacWebRequestJsonString("JSON/nothing.json", [&](const std::string& t) { missing = t; });
  // An empty optional means that no reply has come. A reply with empty text still sets it, so the
  // two cases cannot be confused.
  EXPECT_FALSE(song || missing);
  world.Step(kDt);
  ASSERT_TRUE(song && missing);
  EXPECT_TRUE(song->ok);
  EXPECT_NE(song->text.find("夜深沉"), std::string::npos);
  EXPECT_EQ(*missing, "");
  EXPECT_FALSE(capture.Contains("Failed to load file: "));
}

TEST_F(PackagedReaders, PathsThatClimbOutOrAreAbsoluteAreRefusedWithoutARead) {
  // A file the climb would reach, next to the packaged data's parent folder.
  std::ofstream(userDir_ / "gamedata.txt") << "secret";
  engine::World world;
  PackagedDataAsyncReader reader;
  std::vector<AsyncText> replies;
  // The last path only leaves the root at its second "..": JSON is entered, the first ".." returns
  // to the root and the next one climbs above it.
  for (const char* path : {"../gamedata.txt", "/etc/passwd", "JSON/../../gamedata.txt"})
    reader.ReadJsonFileAsync(path, [&](const AsyncText& t) { replies.push_back(t); });
  engine::LogCapture capture;
  // This loader takes no callback, so its outcome can only be seen in the log.
  MacLoadFile::LoadFileFromPackagedData("/etc/passwd");
  EXPECT_TRUE(replies.empty());
  world.Step(kDt);
  ASSERT_EQ(replies.size(), 3u);
  for (const AsyncText& t : replies) {
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.status, engine::ReadStatus::Refused) << t.error;
    EXPECT_EQ(t.text, "");
  }
  EXPECT_TRUE(capture.Contains("Failed to load file: /etc/passwd: refused"));
  // A Unix passwd file has a line starting with "root:", so finding that in the log would mean the
  // file had been read and printed.
  EXPECT_FALSE(capture.Contains("root:"));
}

// The location is logged inside the call, before any step, while the text or the error follows
// only with the step. The song table is a JSON array, hence the "[" right after the heading.
TEST_F(PackagedReaders, LoadFileFromPackagedDataLogsTheLocationThenTheTextOrTheError) {
  engine::World world;
  engine::LogCapture capture;
  MacLoadFile::LoadFileFromPackagedData(kSong);
  MacLoadFile::LoadFileFromPackagedData("JSON/nothing.json");
  EXPECT_TRUE(capture.Contains("Loading file from: " + (Fixture() / kSong).string()));
  EXPECT_TRUE(capture.Contains("Loading file from: " + (Fixture() / "JSON/nothing.json").string()));
  EXPECT_FALSE(capture.Contains("File content:"));
  world.Step(kDt);
  EXPECT_TRUE(capture.Contains("File content:\n["));
  EXPECT_EQ(capture.Count("Failed to load file: file://" + (Fixture() / "JSON/nothing.json").string()), 1);
}

TEST_F(ZipPackagedReaders, AZipRootIsReadThroughAJarLocationOnALaterFrame) {
  engine::World world;
  const std::string jar = "jar:file://" + zip_.string() + "!/" + kSong;
  EXPECT_EQ(PackagedDataAsyncReader::PackagedFullPath(kSong), jar);
  std::optional<std::string> song, missing;
  engine::LogCapture capture;
  _GameUtilTools::MacWebRequestJsonString(kSong, [&](const std::string& t) { song = t; });
  _GameUtilTools::MacWebRequestJsonString("JSON/nothing.json", [&](const std::string& t) { missing = t; });
  MacLoadFile::LoadFileFromPackagedData(kSong);
  EXPECT_FALSE(song || missing);
  world.Step(kDt);
  ASSERT_TRUE(song && missing);
  EXPECT_EQ(*song, song_);
  EXPECT_EQ(*missing, "");
  // The one failure comes from MacWebRequestJsonString, since LoadFileFromPackagedData was asked
  // for the song alone. With a folder root the same call logs no such line.
  EXPECT_EQ(capture.Count("Failed to load file: jar:file://"), 1) << "only the missing file fails";
  EXPECT_TRUE(capture.Contains("Loading file from: " + jar));
  EXPECT_TRUE(capture.Contains("File content:\n" + song_));
  // The archive's jar location serves nothing outside it.
  EXPECT_EQ(DataRequests::Serve("jar:file:///etc/passwd.zip!/x").status, engine::ReadStatus::Missing);
  // Being the mounted root does not make the zip itself readable as a plain file.
  EXPECT_EQ(DataRequests::Serve("file://" + zip_.string()).ok(), false);
}

}  // namespace
