/*
 * Covers the core row as a record: reading it from JSON, turning its name columns into enum values
 * and filling its description. No state fixture is used, since the tests work on local objects
 * alone. Level-dependent texts are checked on GameCoreEffectInst, whose EffDes shows the current
 * numbers and UPEffDes those one level higher.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/JsonRecord.h"
#include "game/state/cores/CoreWorld.h"

using C = CoreEffectEnum;

namespace {

// Reading fills the plain columns; InitData then derives the enum fields from the text ones.
// Without that second step CoreID, NeedOpear and SameCoreList would not reflect the text.
GameCoreEffectBaseItem ReadRow(const char* text) {
  auto row = ReadRecordAs<GameCoreEffectBaseItem>(ordered_json::parse(text));
  row.InitData();
  return row;
}

TEST(CoreRow, ReadsItsColumnsAndParsesTheKinds) {
  auto row = ReadRow(R"({"uniqueID":"UPCoreHP1","NeedOpearString":"zhameian","CoreDes":"d","CoreMinName":"m",
    "EffectMoreAtti":"x","CoreBaseType":1,"CoreRare":3,"CorePrice":12,"EffectNum":[50,2],"EffectUpNum":[5],
    "SameCoreListStr":["UPCoreHP2","UPCoreHP1"],"CoreID":"DodgeUP1","Unknown":7})");
  // The kind comes from uniqueID; the CoreID column in the text says DodgeUP1 and is ignored, as
  // is the unknown column.
  EXPECT_EQ(row.CoreID, C::UPCoreHP1);
  EXPECT_EQ(row.NeedOpear, GameBaseOpearEnum::zhameian);
  EXPECT_EQ(row.SameCoreList, (std::vector<C>{C::UPCoreHP2, C::UPCoreHP1}));
  EXPECT_EQ(row.CoreRare, 3);
  EXPECT_EQ(row.CorePrice, 12);
  EXPECT_EQ(row.EffectNum, (std::vector<int>{50, 2}));
  // One step for two numbers is accepted as it stands and not padded.
  EXPECT_EQ(row.EffectUpNum, std::vector<int>{5});
  EXPECT_EQ(row.EffectMoreAtti, "x");
}

TEST(CoreRow, ANameThatIsNoMemberFailsNamingColumnAndValue) {
  struct Case {
    const char* json;
    const char* column;
    const char* value;
  };
  // Names must match in upper and lower case, and a single bad name in SameCoreListStr rejects the
  // row even when the others are valid.
  for (const Case& c : {Case{R"({"uniqueID":"upcorehp1","NeedOpearString":"none"})", "uniqueID", "upcorehp1"},
                        Case{R"({"uniqueID":"UPCoreHP1","NeedOpearString":"Zhameian"})", "NeedOpearString", "Zhameian"},
                        Case{R"({"uniqueID":"UPCoreHP1","NeedOpearString":"none","SameCoreListStr":["UPCoreHP1","Nope"]})",
                             "SameCoreListStr", "Nope"},
                        Case{R"({"uniqueID":"","NeedOpearString":"none"})", "uniqueID", "\"\""}}) {
    try {
      ReadRow(c.json);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << c.json;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.value), std::string::npos) << e.what();
    }
  }
}

TEST(CoreRow, DescriptionsFillUpToThreeNumbersInPlainDecimal) {
  const std::string des = "攻击+[num1]%，[num2]秒，[num3]次，[num1]";
  struct Case {
    std::vector<int> numbers, ups;
    std::string effDes, upEffDes;
  };
  // A placeholder without a number stays in the text, a repeated one is filled each time, and a
  // fourth number has no placeholder. For the next level each step is added first: 30 - 2 = 28.
  for (const Case& c : {
           Case{{10, 20, 30}, {5, 1, -2}, "攻击+10%，20秒，30次，10", "攻击+15%，21秒，28次，15"},
           Case{{10}, {5}, "攻击+10%，[num2]秒，[num3]次，10", "攻击+15%，[num2]秒，[num3]次，15"},
           Case{{10, 20}, {}, "攻击+10%，20秒，[num3]次，10", "攻击+10%，20秒，[num3]次，10"},  // no steps: unchanged
           Case{{10, 20, 30, 40}, {1, 1, 1, 1}, "攻击+10%，20秒，30次，10", "攻击+11%，21秒，31次，11"},
           Case{{}, {}, des, des},
       }) {
    GameCoreEffectBaseItem row;
    row.CoreDes = des;
    row.EffectNum = c.numbers;
    EXPECT_EQ(row.EffDes(), c.effDes);
    // The copy gets the same text and numbers as the row, so both must describe the current level
    // identically.
    GameCoreEffectInst copy;
    copy.CoreDes = des;
    copy.EffectNum = c.numbers;
    copy.EffectUpNum = c.ups;
    EXPECT_EQ(copy.EffDes(), c.effDes);
    EXPECT_EQ(copy.UPEffDes(), c.upEffDes);
    EXPECT_EQ(copy.EffectNum, c.numbers);  // describing the next level changes nothing
  }
}

TEST(CoreRow, ADescriptionShowsTheCopysOwnLevelledNumbers) {
  GameCoreEffectInst copy;
  copy.CoreDes = "心+[num1]";
  copy.EffectNum = {50};
  copy.EffectUpNum = {10};
  // Levelling turns 50 into 60, and the preview adds the step once more for 70.
  copy.UpCoreLevel();
  EXPECT_EQ(copy.EffDes(), "心+60");
  EXPECT_EQ(copy.UPEffDes(), "心+70");
}

}  // namespace
