// A wrong or missing source fails the art step, naming the file and the element.
#include <gtest/gtest.h>

#include <fstream>

#include "Families.h"
#include "Raster.h"
#include "engine/io/TempDir.h"

namespace art {
namespace {

// The parent folder is created first because an ofstream does not create folders. The temporary
// stream closes at the end of the statement, so the text is on disk before the code under test
// reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Returns the text of the exception that AddHandDrawn throws, or an empty string when it throws
// nothing. The expected texts are not empty, so a manifest that is wrongly accepted fails the
// search in the caller too.
std::string AddFails(const std::filesystem::path& dir) {
  ArtSet set;
  std::vector<std::filesystem::path> read;
  try {
    AddHandDrawn(set, dir, read);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(HandDrawnSources, BadManifestEntriesNameTheFileAndTheEntry) {
  struct Case {
    const char* manifest;
    const char* expected;
  };
  for (
      const Case& c : {
          Case{R"({"pictures": [{"file": "gone.svg", "path": "UI/x", "width": 8, "height": 8}]})",
               "pictures.0: the source \"gone.svg\" is missing"},
          Case{
              R"({"pictures": [{"file": "a.svg", "path": "UI/a", "width": 8, "height": 8}, {"file": "a.svg", "path": "UI/b", "height": 8}]})",
              "pictures.1: missing \"width\""},
          Case{R"({"pictures": [{"file": "a.svg", "path": "UI/a", "width": 8, "height": 8, "slice": {"left": -1}}]})",
               "slice.left"},
          Case{R"({"pics": []})", "manifest.json: expected"},
          Case{
              R"({"pictures": [{"file": "a.svg", "path": "UI/a", "width": 8, "height": 8}, {"file": "a.svg", "path": "UI/a", "width": 8, "height": 8}]})",
              "\"UI/a\" is made twice"},
      }) {
    // A new folder for each case keeps one case's manifest from being read by the next.
    TempDir dir;
    // This source is valid, so each case fails only for what its manifest says. In the second case
    // entry 0 is good and entry 1 lacks a width, which is why the message must say pictures.1.
    Write(dir.path() / "a.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"4\"/></svg>");
    Write(dir.path() / "manifest.json", c.manifest);
    const std::string error = AddFails(dir.path());
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.manifest << "\n gave: " << error;
  }
}

TEST(HandDrawnSources, BrokenOrEmptySvgFailsRasterisingWithItsSourceAndPath) {
  TempDir out;
  // The good picture comes first and the two bad ones after it, and its files are checked below as
  // well, so the failures must not cost the good picture its output.
  std::vector<Picture> pictures{
      {"UI/good",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"4\" "
       "fill=\"red\"/></svg>",
       8, 8, Slice{1, 2, 3, 4}, "good.svg"},
      {"UI/broken", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"8\" </svg>", 8, 8, std::nullopt,
       "broken.svg"},
      {"UI/empty", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"></svg>", 8, 8, std::nullopt,
       "empty.svg"}};
  const std::vector<std::string> failures = RasteriseAll(pictures, out.path(), 2);
  // This must stop the test on a wrong count, because the next line indexes both entries. They are
  // joined so that the order of the failures does not matter.
  ASSERT_EQ(failures.size(), 2u);
  std::string all = failures[0] + "\n" + failures[1];
  EXPECT_NE(all.find("broken.svg: \"UI/broken\""), std::string::npos) << all;
  EXPECT_NE(all.find("empty.svg: \"UI/empty\" draws nothing"), std::string::npos) << all;
  EXPECT_TRUE(std::filesystem::exists(out.path() / "UI/good.png"));
  EXPECT_FALSE(std::filesystem::exists(out.path() / "UI/broken.png"));
  std::ifstream slice(out.path() / "UI/good.slice.json");
  std::string text((std::istreambuf_iterator<char>(slice)), std::istreambuf_iterator<char>());
  // Four different numbers show up a swapped side: Slice{1, 2, 3, 4} is left, right, top, bottom.
  EXPECT_EQ(text, "{\"left\": 1, \"right\": 2, \"top\": 3, \"bottom\": 4}\n");
}

}  // namespace
}  // namespace art
