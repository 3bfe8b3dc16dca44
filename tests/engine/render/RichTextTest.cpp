/*
 * Turns marked-up text into one styled character per code point, each carrying its own colour and
 * size. Tags that are understood vanish from the output, and anything else stays visible as typed.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::u32string Chars(const std::vector<StyledChar>& text) {
  std::u32string out;
  for (const StyledChar& c : text) out.push_back(c.codePoint);
  return out;
}

TEST(RichText, ColourAndSizeTagsNestAndUnwind) {
  const Rgba8 base{10, 20, 30, 255};
  // Closing the size brings back 24 while the colour around it goes on until its own closing tag.
  auto text = ParseRichText("攻<color=#0056FF>击<size=40>力</size>+5</color>!", base, 24);
  ASSERT_EQ(Chars(text), U"攻击力+5!");
  EXPECT_EQ(text[0].color, base);
  EXPECT_EQ(text[1].color, (Rgba8{0x00, 0x56, 0xFF, 255}));
  EXPECT_EQ(text[2].size, 40);
  EXPECT_EQ(text[2].color, (Rgba8{0x00, 0x56, 0xFF, 255}));
  EXPECT_EQ(text[3].size, 24);
  EXPECT_EQ(text[4].color, (Rgba8{0x00, 0x56, 0xFF, 255}));
  EXPECT_EQ(text[5].color, base);
  EXPECT_EQ(text[5].size, 24);
}

TEST(RichText, MalformedTagsStayTextAndNothingBreaks) {
  struct Case {
    const char* input;
    std::u32string shown;
  };
  // Closing tags with nothing open are still recognised and dropped, unlike unknown or badly
  // formed tags. An invalid UTF-8 byte becomes U+FFFD and parsing carries on.
  const Case cases[] = {
      {"a<color=red>b", U"a<color=red>b"},
      {"a<color=#12345>b", U"a<color=#12345>b"},
      {"a<size=-3>b", U"a<size=-3>b"},
      {"a<size=12px>b", U"a<size=12px>b"},
      {"a<b>c", U"a<b>c"},
      {"1 < 2 > 0", U"1 < 2 > 0"},
      {"</color></size>x", U"x"},
      {"<color=#FF0000AA>x", U"x"},
      {"bad\xff utf8", U"bad\uFFFD utf8"},
      {"<", U"<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Chars(ParseRichText(c.input, Rgba8::White(), 10)), c.shown);
  }
  // With eight digits the last two are the alpha: 0x80 is 128.
  EXPECT_EQ(ParseRichText("<color=#FF000080>x", Rgba8::White(), 10)[0].color, (Rgba8{255, 0, 0, 128}));
  EXPECT_EQ(StripRichText("<color=#0056FF>99</color>点"), U"99点");
}

}  // namespace
}  // namespace engine
