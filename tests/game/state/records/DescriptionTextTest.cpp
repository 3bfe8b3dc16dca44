/*
 * Checks how skill and upgrade descriptions get their numbers in place of placeholders such as
 * [num1]. A skill text is filled from the numbers passed to GetSkillDes and, for [buffdes], from
 * the debuff row in BaseData. An upgrade text is filled from the row's own lists and the level
 * stored in CapableActiveDic. The helpers build small rows and the coloured markup that the
 * results are compared with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameMonsterBuff.h"
#include "support/StateFixture.h"

namespace {

std::string Blue(const std::string& v) { return "<color=#0056FF>" + v + "</color>"; }
// The arrow belongs to the first colour span, so current value and arrow share one colour and the
// next value has another.
std::string Range(const std::string& current, const std::string& next) {
  return "<color=#EF1818>" + current + "-></color><color=#AAC770>" + next + "</color>";
}

class DescriptionText : public StateTest {
 protected:
  // With the default of none the skill has no debuff, and [buffdes] is then left in the text.
  static EffectSkillItem Skill(std::string des, GameMonsterBuffEnum buff = GameMonsterBuffEnum::none) {
    EffectSkillItem row;
    row.uniqueID = "PoisonAttack";
    row.EffectDes = std::move(des);
    row.EffectBuffID = buff;
    return row;
  }
  // The row is stored under the same id that a skill names in EffectBuffID, which is how the
  // description finds it.
  static void AddBuff(GameMonsterBuffEnum id, std::string des, std::vector<int> numbers) {
    auto buff = std::make_shared<GameMonsterBuff>();
    buff->BuffID = id;
    buff->BuffDes = std::move(des);
    buff->EffectNum = std::move(numbers);
    BaseData::GameMonsterBuffDic.Set(id, buff);
  }
  static CapableItem Upgrade(std::string des, std::vector<int> min, std::vector<int> up) {
    CapableItem row;
    row.uniqueID = "UPCoreHP";
    row.CapableID = CapableItemEnum::UPCoreHP;
    row.CapableDes = std::move(des);
    row.EffectMinNumList = std::move(min);
    row.EffectUPNumList = std::move(up);
    return row;
  }
};

struct SkillDesCase {
  const char* des;
  std::vector<int> numbers;
  std::string expected;
};

TEST_F(DescriptionText, SkillNumbersFillTheirPlaceholdersAndOthersStay) {
  // The digit picks the number by position, counted from 1, and a placeholder without a number
  // stays as written. [snum1] shows a tenth of the value with one decimal, so 15 becomes 1.5 and
  // 20 becomes 2.0. Text such as $1 or $& has to come out unchanged, not be taken for a
  // replacement pattern.
  const std::vector<SkillDesCase> cases = {
      {"+[num1]% for [num2]s", {5}, "+" + Blue("5") + "% for [num2]s"},
      {"[num1]/[num2]/[num3]/[num4]", {1, 2, 3, 4}, Blue("1") + "/" + Blue("2") + "/" + Blue("3") + "/" + Blue("4")},
      {"[num1]/[num2]/[num3]/[num4]", {1, 2, 3}, Blue("1") + "/" + Blue("2") + "/" + Blue("3") + "/[num4]"},
      {"[num1]/[num2]/[num3]/[num4]", {1, 2}, Blue("1") + "/" + Blue("2") + "/[num3]/[num4]"},
      {"[num1] and again [num1]", {-7}, Blue("-7") + " and again " + Blue("-7")},
      {"x[snum1]", {15}, "x" + Blue("1.5")},
      {"x[snum1]", {20}, "x" + Blue("2.0")},
      {"x[snum1]", {5}, "x" + Blue("0.5")},
      {"[num1] is [snum1]", {123}, Blue("123") + " is " + Blue("12.3")},
      {"$1 costs [num1]$ \\0 $&", {9}, "$1 costs " + Blue("9") + "$ \\0 $&"},
      {"no placeholders", {1, 2, 3, 4, 5}, "no placeholders"},
      // Without numbers every number placeholder stays (the text is still shown).
      {"[num1] [snum1] [num2]", {}, "[num1] [snum1] [num2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.des);
    EXPECT_EQ(Skill(c.des).GetSkillDes(c.numbers), c.expected);
  }
}

TEST_F(DescriptionText, SkillDebuffDescriptionComesFromTheDebuffRow) {
  // The debuff text is filled with its own numbers, 3 and 4, without inner colours, and then
  // coloured as a whole. The skill's 30 goes only to the [num1] in the skill's own text.
  AddBuff(GameMonsterBuffEnum::B_Poison, "loses [num1] HP a second for $[num2]s", {3, 4});
  EXPECT_EQ(Skill("Poison: [buffdes] ([num1]%)", GameMonsterBuffEnum::B_Poison).GetSkillDes({30}),
            "Poison: " + Blue("loses 3 HP a second for $4s") + " (" + Blue("30") + "%)");
  // A skill without a debuff leaves the placeholder, even when debuff rows exist.
  EXPECT_EQ(Skill("[buffdes] [num1]").GetSkillDes({1}), "[buffdes] " + Blue("1"));
}

TEST_F(DescriptionText, SkillWhoseDebuffRowIsMissingKeepsThePlaceholderAndWarns) {
  engine::LogCapture capture;
  EXPECT_EQ(Skill("[buffdes]", GameMonsterBuffEnum::B_Weak).GetSkillDes({1}), "[buffdes]");
  // The warning names the debuff, so the missing row can be traced.
  EXPECT_TRUE(capture.Contains("B_Weak"));
}

TEST_F(DescriptionText, UpgradeShowsCurrentAndNextLevel) {
  struct Case {
    const char* name;
    // Empty means never bought; level 0 already stands for one purchase, so the two must stay
    // apart.
    std::optional<int> boughtLevel;
    const char* des;
    std::vector<int> min, up;
    std::string expected;
  };
  // A bought level L shows minimum + step * L and the same for L + 1: level 2 with minimum 10 and
  // step 5 gives 20 and 25. An upgrade never bought goes from 0 to its minimum. Where the minimum
  // or the step is missing, the placeholder stays.
  const std::vector<Case> cases = {
      {"never bought", std::nullopt, "HP +[num1]", {10}, {5}, "HP +" + Range("0", "10")},
      {"bought once", 0, "HP +[num1]", {10}, {5}, "HP +" + Range("10", "15")},
      {"bought three times", 2, "HP +[num1]", {10}, {5}, "HP +" + Range("20", "25")},
      {"two numbers", 1, "[num1] / [num2]", {10, 3}, {5, 1}, Range("15", "20") + " / " + Range("4", "5")},
      {"two numbers never bought", std::nullopt, "[num1] / [num2]", {10, 3}, {5, 1},
       Range("0", "10") + " / " + Range("0", "3")},
      {"second placeholder without a number", 0, "[num1] / [num2]", {10}, {5}, Range("10", "15") + " / [num2]"},
      {"repeated placeholder", 0, "[num1][num1]", {1}, {1}, Range("1", "2") + Range("1", "2")},
      {"dollar in text", 0, "$[num1]$0", {1}, {1}, "$" + Range("1", "2") + "$0"},
      {"no numbers at all", 0, "[num1]", {}, {}, "[num1]"},
      {"bought without step numbers", 0, "[num1]", {4}, {}, "[num1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one state, so the level left by the case before has to go first.
    BaseData::CapableActiveDic.Clear();
    BaseData::CapableActiveDic.Set(CapableItemEnum::TicketUP, 7);  // another upgrade's level is not ours
    if (c.boughtLevel) BaseData::CapableActiveDic.Set(CapableItemEnum::UPCoreHP, *c.boughtLevel);
    EXPECT_EQ(Upgrade(c.des, c.min, c.up).GetCapableDes(), c.expected);
  }
}

}  // namespace
