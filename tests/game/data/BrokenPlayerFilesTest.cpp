/*
 * Damages a settings or save file on disk, runs the loaders and checks the file kept aside, the
 * replacement and the log. The parameterised test goes through the full start-up load, while the
 * later ones call a single loader, the JSON parser or the log formatter directly. Log capture
 * begins after the damage is in place and before the load, so the captured lines come from the
 * code under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DataFixture.h"
#include "engine/core/Log.h"
#include "game/data/JsonTextFault.h"
#include "game/data/RecordText.h"
#include "game/state/BaseData.h"

// What a player's damaged folder does to the start-up load: every broken settings or save file is
// kept aside (a link as the link itself), replaced by defaults, and named in the log.

namespace {

// NumberTooLarge writes 1e400, which is beyond the range of a double (about 1.8e308). Link puts a
// symbolic link to a readable, well-formed file in the place of the player's file.
enum class Damage { NumberTooLarge, Link };

struct BrokenFile {
  const char* name;
  const char* file;
  Damage damage;
  // The mark must differ from the values in the linked text: the default Music is 0.5 against 0.25
  // there, and GameGold is 0 against 99. Finding it therefore shows that defaults were written and
  // not the link's content.
  const char* defaultsMark;  // a piece of the defaults written in its place
};

class BrokenPlayerFiles : public DataTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenPlayerFiles, StartUpCompletesKeepsTheFileAsideAndWritesDefaults) {
  const BrokenFile& c = GetParam();
  const std::filesystem::path outside = userDir_ / "elsewhere.txt";
  const std::string outsideText = R"({"GameUniqueID":"linked","Music":"0.25","GameGold":"99","SaveVersion":4})";
  const std::string overflowing = R"({"GameUniqueID":"mine","Music":1e400,"GameLevel":1e400})";
  if (c.damage == Damage::Link) {
    std::ofstream(outside, std::ios::binary) << outsideText;
    // The save file lives in a subfolder, and a symbolic link cannot be created in a folder that
    // does not exist.
    std::filesystem::create_directories(UserFile(c.file).parent_path());
    std::filesystem::create_symlink(outside, UserFile(c.file));
  } else {
    WriteUserFile(c.file, overflowing);
  }

  engine::LogCapture capture;
  ASSERT_NO_THROW(BaseData::InItData());
  EXPECT_TRUE(_GameUtilTools::LoadErrors().empty());  // the tables still load

  const auto kept = KeptAside(c.file);
  ASSERT_EQ(kept.size(), 1u);
  if (c.damage == Damage::Link) {
    // is_symlink looks at the entry itself and does not follow it, so a copy of the target's
    // content would fail here. The link has to be moved aside as it is.
    EXPECT_TRUE(std::filesystem::is_symlink(kept.front()));
    EXPECT_EQ(std::filesystem::read_symlink(kept.front()), outside);
    std::ifstream target(outside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), outsideText) << "the link's target changed";
    EXPECT_TRUE(capture.Contains("refused to read " + UserFile(c.file).string()));
  } else {
    std::ifstream in(kept.front(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), overflowing);
  }
  // The new file must stand on its own. Had the defaults been written through the link, they would
  // have landed in the target outside.
  EXPECT_FALSE(std::filesystem::is_symlink(UserFile(c.file)));
  EXPECT_NE(ReadUserFile(c.file).find(c.defaultsMark), std::string::npos) << ReadUserFile(c.file);

  // The warning names the file, and "LoadGameDateOne" leads it.
  bool named = false;
  for (const std::string& line : capture.Texts())
    named =
        named || (line.rfind("LoadGameDateOne", 0) == 0 && line.find(UserFile(c.file).string()) != std::string::npos);
  EXPECT_TRUE(named);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, BrokenPlayerFiles,
    ::testing::Values(BrokenFile{"SettingsNumberTooLarge", "gamedata.txt", Damage::NumberTooLarge, R"("Music":"0.5")"},
                      BrokenFile{"SettingsLink", "gamedata.txt", Damage::Link, R"("Music":"0.5")"},
                      BrokenFile{"SaveNumberTooLarge", "save/savedata.txt", Damage::NumberTooLarge,
                                 R"("GameGold":"0")"},
                      BrokenFile{"SaveLink", "save/savedata.txt", Damage::Link, R"("GameGold":"0")"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTest, AnOverflowingNumberIsNamedByLineColumnAndKey) {
  WriteUserFile("gamedata.txt", "{\"GameUniqueID\":\"mine\",\n  \"Voice\": 1e400}");
  engine::LogCapture capture;
  _GameUtilTools::LoadGameDateOne();
  // Lines and columns count from 1, and the column is where the number begins: after two spaces,
  // "Voice" in quotes, a colon and a space, the 1 stands at column 12.
  EXPECT_TRUE(capture.Contains("gamedata.txt: line 2, column 12: key \"Voice\": number overflow"));

  JsonTextFault fault;
  // In a table the message also gives the row, counted from 1, with its uniqueID, while the
  // position inside a list counts from 0: the second entry of List is List[1].
  EXPECT_FALSE(TryParseJsonText("[{\"uniqueID\":\"a\"},\n {\"uniqueID\":\"b\", \"List\":[1, -1e999]}]", &fault));
  EXPECT_EQ(fault.Text(),
            "line 2, column 30: row 2 (uniqueID \"b\"): key \"List[1]\": number overflow parsing '-1e999'");
  // The same fault object is used again, so a new failure must overwrite the old position. The
  // text has six characters, and the error is placed at column 7, just past its end.
  EXPECT_FALSE(TryParseJsonText("[1, 2,", &fault));
  EXPECT_EQ(fault.line, 1u);
  EXPECT_EQ(fault.column, 7u);
  EXPECT_NE(fault.message.find("unexpected end of input"), std::string::npos) << fault.message;
}

TEST(SaveLogLine, EscapesControlsAndBadBytesAndCapsLongTexts) {
  struct Case {
    std::string text, logged;
  };
  // Plain ASCII and whole printable characters pass through unchanged. A newline and a tab get
  // their short escapes, while other control bytes and bytes that form no valid character become
  // \x with two capital hex digits.
  for (const Case& c : {Case{R"({"GameGold":"57"})", R"({"GameGold":"57"})"},
                        Case{"a\nb\tc\x01\x7f", "a\\nb\\tc\\x01\\x7F"}, Case{"\xff\xfe{}", "\\xFF\\xFE{}"},
                        Case{"\xc2\x85 \xe8\x8c\xb6", "\\u0085 \xe8\x8c\xb6"},  // a C1 control, then a CJK character
                        Case{"\xe8\x8c", "\\xE8\\x8C"}}) {                      // a character cut short
    EXPECT_EQ(record_text::LogLineOf(c.text), c.logged);
  }
  const std::string big(50000, 'x');
  // The cap is 4096 bytes of text, and the note after it gives the full size, so a reader can tell
  // that the line was shortened.
  EXPECT_EQ(record_text::LogLineOf(big), std::string(4096, 'x') + " ... (50000 bytes in all)");
  // A character that would straddle the cap is left out whole.
  const std::string straddling = std::string(4095, 'x') + "\xe8\x8c\xb6" + "tail";
  // The three-byte character begins at byte 4095 and would end past the cap, so the cut moves back
  // to 4095. The full size is 4095 + 3 + 4 = 4102.
  EXPECT_EQ(record_text::LogLineOf(straddling), std::string(4095, 'x') + " ... (4102 bytes in all)");
}

TEST_F(DataTest, ALongBinarySaveIsLoggedShortAndEscaped) {
  std::string garbage(300000, '\0');
  // Because 37 is odd, any 256 bytes in a row hold all 256 values, so control bytes and invalid
  // sequences fall well within the part that is logged.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 37) % 256);
  WriteUserFile("save/savedata.txt", garbage);
  engine::LogCapture capture;
  _GameUtilTools::LoadGameSaveDateOne();
  std::size_t longest = 0;
  for (const std::string& line : capture.Texts()) {
    longest = std::max(longest, line.size());
    // The bytes are read as unsigned char, because where char is signed, a byte from 0x80 up would
    // be negative and fail the comparison with 0x20.
    for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "a control character reached the log";
  }
  // An escaped byte can take four characters, as in \xFF, so 4096 bytes may grow to 16384. The
  // extra 100 leaves room for the rest of the line.
  EXPECT_LT(longest, 4 * 4096 + 100);
  EXPECT_TRUE(capture.Contains("(300000 bytes in all)"));
  EXPECT_EQ(KeptAside("save/savedata.txt").size(), 1u);
}

}  // namespace
