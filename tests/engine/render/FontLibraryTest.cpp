/*
 * Follows a font from its resource name through the JSON mapping to a face of the system and on to
 * an opened font. The first test depends on the shipped assets and on the Noto Serif CJK fonts
 * being installed, while the others feed in mapping text of their own. Failed lookups give null
 * and a log message, which the tests read through a log capture.
 */
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/TempDir.h"

namespace engine {
namespace {

TEST(FontLibrary, ShippedMappingGivesTheNotoSerifCjkFaceOfEachLanguage) {
  TempDir user;
  auto fs = FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path()});
  ASSERT_TRUE(fs);
  FontLibrary fonts;
  std::string error;
  ASSERT_TRUE(fonts.LoadMapping(*fs, &error)) << error;

  auto cn = fonts.Face("font/cn/huiwenmingchao SDF");
  auto tr = fonts.Face("font/trcn/huiwenmingchao TR SDF");
  auto jp = fonts.Face("font/jp/huiwenmingchao jp SDF");
  ASSERT_TRUE(cn && tr && jp);
  EXPECT_EQ(cn->family, "Noto Serif CJK SC");
  EXPECT_EQ(tr->family, "Noto Serif CJK TC");
  // One collection file holds the languages as faces of their own.
  EXPECT_EQ(cn->file, tr->file);
  EXPECT_EQ(cn->file, jp->file);
  // With one file for several languages, only the index tells the faces apart.
  EXPECT_NE(cn->index, tr->index);
  EXPECT_NE(cn->index, jp->index);
  EXPECT_NE(fonts.Open(*cn, 24), nullptr);
  // Asking again for the same face and size returns the same pointer, not a second opened font.
  EXPECT_EQ(fonts.Open(*cn, 24), fonts.Open(*cn, 24));

  LogCapture capture;
  EXPECT_EQ(fonts.Face("font/xx/nothing SDF"), nullptr);
  EXPECT_TRUE(capture.Contains("font \"font/xx/nothing SDF\" is missing"));
}

TEST(FontLibrary, MappingErrorsNameTheFileTheKeyAndTheValue) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // From the outside in: broken syntax, a wrong type for the whole table, then wrong values inside
  // one entry.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"{\"faces\": []}", "\"faces\""},
      {"{\"faces\": {\"font/cn/a\": {\"family\": 3}}}", "faces.font/cn/a.family\" must be a family name, got {\"family\":3}"},
      {"{\"faces\": {\"font/cn/a\": {\"family\": \"X\", \"style\": 1}}}", "faces.font/cn/a.style\" must be a text, got 1"},
  };
  FontLibrary fonts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(fonts.LoadMappingText(c.json, "fonts.json", &error));
    EXPECT_NE(error.find("fonts.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(FontLibrary, UnknownFamilyIsNoneInsteadOfAnyFont) {
  std::string error;
  // An absent family has to fail by name rather than be replaced by some other font.
  EXPECT_FALSE(FindSystemFace("No Such Family Anywhere", "Regular", &error));
  EXPECT_NE(error.find("No Such Family Anywhere"), std::string::npos);

  FontLibrary fonts;
  // Loading succeeds although the family does not exist, because the family is looked up only when
  // the face is asked for.
  ASSERT_TRUE(fonts.LoadMappingText(R"({"faces": {"font/x": {"family": "No Such Family Anywhere"}}})", "m.json"));
  LogCapture capture;
  EXPECT_EQ(fonts.Face("font/x"), nullptr);
  EXPECT_EQ(fonts.Face("font/x"), nullptr);
  // Two failed lookups leave one message, so text drawn every frame with a missing font does not
  // flood the log.
  EXPECT_EQ(capture.Count("No Such Family Anywhere"), 1);
}

}  // namespace
}  // namespace engine
