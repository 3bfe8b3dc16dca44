/*
 * Runs a ResourceCache over a mounted pair of folders with a loader that counts its calls, to tell
 * a load from an answer out of the cache. Names may leave out the extension, the per-user file
 * wins over the packaged one, and a failed lookup gives null.
 */
#include "engine/io/ResourceCache.h"

#include <gtest/gtest.h>

#include "engine/io/TempDir.h"

namespace engine {
namespace {

TEST(ResourceCache, FindsByExtensionCachesAndGivesNoneForMissing) {
  TempDir packaged, user;
  packaged.Put("UI/warr/dan1.png", "png bytes");
  packaged.Put("Prefabs/Monster.json", "{}");
  user.Put("UI/warr/dan1.png", "my png");
  // The caches are not handed this object but depend on its being mounted, so it must stay alive
  // while they are used.
  auto fs = FileSystem::Mount({packaged.path(), user.path()});
  ASSERT_TRUE(fs);

  int loads = 0;
  ResourceCache<std::string> sprites("sprite", {".png", ".jpg"}, [&](const std::string&, const std::string& bytes) {
    ++loads;
    return std::make_shared<std::string>(bytes);
  });
  LogCapture capture;
  std::shared_ptr<std::string> first = sprites.Get("UI/warr/dan1");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, "my png");
  // Compares pointers, not text: both calls share one object.
  EXPECT_EQ(sprites.Get("UI/warr/dan1"), first);
  EXPECT_EQ(loads, 1);

  EXPECT_EQ(sprites.Get("UI/warr/nobody"), nullptr);
  EXPECT_EQ(sprites.Get("UI/warr/nobody"), nullptr);
  // Two failed lookups, but only one log line.
  EXPECT_EQ(capture.Count("sprite \"UI/warr/nobody\" is missing"), 1);
  EXPECT_EQ(sprites.Get("../UI/warr/dan1"), nullptr);
  // The exact file name also works, and a folder is no resource.
  EXPECT_TRUE(sprites.Get("UI/warr/dan1.png"));
  EXPECT_EQ(sprites.Get("UI/warr"), nullptr);

  // The file exists here but its loader returns null, which is logged differently from a missing
  // file.
  ResourceCache<std::string> failing("template", {".json"},
                                     [](const std::string&, const std::string&) { return nullptr; });
  EXPECT_EQ(failing.Get("Prefabs/Monster"), nullptr);
  EXPECT_TRUE(capture.Contains("could not be loaded"));
}

}  // namespace
}  // namespace engine
