/*
 * Checks the UTF-8 helpers against a table that lists each string's characters one by one, then
 * slices a line of a poem and turns it into code points and back. Counts, indexes and slice bounds
 * are in whole characters, not bytes, and the length in UTF-16 units is checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace {

struct Case {
  const char* text;
  std::size_t count;
  // Units, not characters: "𠀋は" counts 2, but takes 2 + 1 = 3 units.
  std::size_t utf16;
  std::vector<std::string> characters;  // every one, in order
};

TEST(Utf8Test, CountsIndexesAndSlicesMixedChineseJapaneseAndAscii) {
  // U+FFFD, the replacement character, as its three UTF-8 bytes.
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"床前明月光，疑是地上霜。", 12, 12, {"床", "前", "明", "月", "光", "，", "疑", "是", "地", "上", "霜", "。"}},
      {"Li 白、さくら。", 9, 9, {"L", "i", " ", "白", "、", "さ", "く", "ら", "。"}},
      {"𠀋は", 2, 3, {"𠀋", "は"}},  // outside the basic plane: one character, two UTF-16 units
      {"", 0, 0, {}},
      // Broken bytes: a lone bad byte, and a character cut short at the end.
      {"a\xFFz", 3, 3, {"a", fffd, "z"}},
      {"月\xE5\x85", 2, 2, {"月", fffd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::Utf8Count(c.text), c.count);
    EXPECT_EQ(engine::Utf16Length(c.text), c.utf16);
    std::vector<std::string> each;
    for (std::size_t i = 0; i < c.count; ++i) each.push_back(engine::Utf8At(c.text, i));
    // The cut-off bytes E5 85 must come back as a single replacement character, not one for each
    // byte.
    EXPECT_EQ(each, c.characters);
    // One past the last character gives an empty string; for the empty text that is index 0.
    EXPECT_EQ(engine::Utf8At(c.text, c.count), "");
    EXPECT_EQ(engine::Utf8CodePoints(c.text).size(), c.count);
  }
  const std::string poem = "床前明月光，疑是地上霜。";
  // Start 6 skips the five characters and the comma, and five more stop just before the full stop
  // at index 11.
  EXPECT_EQ(engine::Utf8Slice(poem, 6, 5), "疑是地上霜");
  EXPECT_EQ(engine::Utf8Slice(poem, 10), "霜。");
  // Only one character is left from index 11, so the length of 99 is cut to fit.
  EXPECT_EQ(engine::Utf8Slice(poem, 11, 99), "。");
  EXPECT_EQ(engine::Utf8Slice(poem, 12), "");
  EXPECT_EQ(engine::ToUtf8(engine::Utf8CodePoints(poem)), poem);
}

TEST(Utf8Test, CodePointsThatCannotBeWrittenBecomeTheReplacementCharacter) {
  EXPECT_EQ(engine::ToUtf8(U'。'), "。");
  // 0xD800 is half of a surrogate pair, and 0x110000 is one past the last code point.
  EXPECT_EQ(engine::ToUtf8(static_cast<char32_t>(0xD800)), "\xEF\xBF\xBD");
  EXPECT_EQ(engine::ToUtf8(static_cast<char32_t>(0x110000)), "\xEF\xBF\xBD");
}

}  // namespace
