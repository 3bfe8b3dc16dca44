/*
 * Checks the helpers that turn enums, JSON objects and numbers into text and back. Enum names and
 * their numeric values are pinned, and the JSON tests push a Row through ReadRecordAs and
 * WriteRecord, both driven by the key and member pairs that JsonFields returns. The formatting
 * test needs no set-up and works on literals alone.
 */
#include <gtest/gtest.h>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"
#include "game/state/TextFormat.h"

namespace {

TEST(EnumNames, ParseIsExactAndFormattingRoundTrips) {
  EXPECT_EQ(ParseEnum<WarriorSkillEnum>("BaoChorus3Tail"), WarriorSkillEnum::BaoChorus3Tail);
  // The numbers are pinned as well as the names, so an enumerator inserted or moved ahead of one
  // of these fails here.
  EXPECT_EQ(static_cast<int>(WarriorSkillEnum::BaoChorus1Line), 51);
  EXPECT_EQ(static_cast<int>(CoreEffectEnum::AddToMonBuffTime), 55);
  EXPECT_EQ(static_cast<int>(MonsterAbilityEnum::ZeroPoemUpAttack), 54);
  EXPECT_EQ(static_cast<int>(GroudGameState::TurnDone), 8);
  struct Bad {
    const char* text;
  };
  for (Bad bad : {Bad{"baochorus3tail"}, Bad{""}, Bad{"NoSuchSkill"}, Bad{" BaoChorus3Tail"}})
    EXPECT_FALSE(TryParseEnum<WarriorSkillEnum>(bad.text).has_value()) << bad.text;
  try {
    ParseEnum<CapableItemEnum>("upcorehp");
    FAIL() << "parsed a wrong-case name";
  } catch (const EnumParseError& e) {
    EXPECT_EQ(e.EnumName(), "CapableItemEnum");
    EXPECT_EQ(e.Text(), "upcorehp");
  }
  for (const auto& entry : EnumMembers<CoreEffectEnum>())
    EXPECT_EQ(ParseEnum<CoreEffectEnum>(EnumToString(entry.value)), entry.value);
  EXPECT_EQ(EnumToString(static_cast<WarriorSkillEnum>(45)), "45");  // unused value
}

struct Inner {
  int level = 0;
  static auto JsonFields() { return std::make_tuple(JsonKey("level", &Inner::level)); }
};

// Several defaults are deliberately not zero or empty, so a test can tell a field that was left
// alone from one that was reset.
struct Row {
  std::string uniqueID = "keep";
  int count = 5;
  float speed = 1.5f;
  bool active = false;
  std::vector<int> nums{9};
  std::optional<std::string> quality;
  engine::OrderedDict<std::string, std::string> names;
  Inner inner;
  static auto JsonFields() {
    return std::make_tuple(JsonKey("uniqueID", &Row::uniqueID), JsonKey("count", &Row::count),
                           JsonKey("speed", &Row::speed), JsonKey("active", &Row::active), JsonKey("nums", &Row::nums),
                           JsonKey("quality", &Row::quality), JsonKey("names", &Row::names),
                           JsonKey("inner", &Row::inner));
  }
};

TEST(JsonRecord, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // An explicit null differs from an absent key: nums starts as {9} and null empties it, while the
  // missing uniqueID stays "keep".
  Row r = ReadRecordAs<Row>(ordered_json::parse(R"({"count": 3, "unknownKey": [1,2], "nums": null})"));
  EXPECT_EQ(r.uniqueID, "keep");
  EXPECT_EQ(r.count, 3);
  EXPECT_FLOAT_EQ(r.speed, 1.5f);
  EXPECT_TRUE(r.nums.empty());
  EXPECT_FALSE(r.quality.has_value());
}

TEST(JsonRecord, WrongTypeNamesTheKey) {
  struct Case {
    const char* json;
    const char* key;
  };
  // 4294967296 is 2^32 and would wrap to 0 in a 32-bit int, so it has to be refused, not narrowed.
  // Errors inside a list, dictionary or nested record must carry the path to the bad element, such
  // as nums[1].
  for (Case c : {Case{R"({"count": "3"})", "\"count\""}, Case{R"({"count": 1.5})", "\"count\""},
                 Case{R"({"count": 4294967296})", "\"count\""}, Case{R"({"nums": [1, "x"]})", "nums[1]"},
                 Case{R"({"active": 1})", "\"active\""}, Case{R"({"names": {"a": 1}})", "names.a"},
                 Case{R"({"inner": {"level": true}})", "inner."}}) {
    try {
      ReadRecordAs<Row>(ordered_json::parse(c.json));
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const JsonMappingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

TEST(JsonRecord, WritesKeysInFieldOrderAndReadsBack) {
  Row r;
  // "z" goes in before "a" so that insertion order and sorted order give different output.
  r.names.Set("z", "last");
  r.names.Set("a", "first");
  r.quality = std::nullopt;
  ordered_json j = WriteRecord(r);
  EXPECT_EQ(j.dump(),
            R"({"uniqueID":"keep","count":5,"speed":1.5,"active":false,"nums":[9],"quality":null,)"
            R"("names":{"z":"last","a":"first"},"inner":{"level":0}})");
  Row back = ReadRecordAs<Row>(j);
  EXPECT_EQ(back.names.Keys(), (std::vector<std::string>{"z", "a"}));
}

TEST(TextFormat, ReplacementIsLiteralAndNumbersIgnoreTheLocale) {
  // In a regex replacement "$&" would stand for the matched text; here it must be copied as it is.
  EXPECT_EQ(ReplaceAll("cost [num] $1 [num]", "[num]", "$&"), "cost $& $1 $&");
  EXPECT_EQ(ReplaceAll("none", "[num]", "1"), "none");
  EXPECT_EQ(FormatTenths(15), "1.5");
  EXPECT_EQ(FormatTenths(20), "2.0");
  // The integer part of -5 / 10 is 0 and has no sign, so the minus must be produced separately.
  EXPECT_EQ(FormatTenths(-5), "-0.5");
  EXPECT_EQ(FormatFloat(0.5f), "0.5");
  EXPECT_EQ(BlueValue("7"), "<color=#0056FF>7</color>");
}

}  // namespace
