/*
 * Checks how InitData turns the text columns of six table records into enums and unlock numbers.
 * Small builders supply rows that parse, and each test overwrites one or two columns before it
 * calls InitData. Bad text must raise std::invalid_argument with the column name in quotes, so
 * that a broken table cell can be found from the message. The tables of cases run the same rules
 * over several records.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/records/CapableItem.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"

namespace {

// uniqueID is both the key of the row and the enum name that InitData parses into EffectID, so it
// must be a real WarriorSkillEnum name.
EffectSkillItem GoodSkill() {
  EffectSkillItem row;
  row.uniqueID = "ThornsDamage";
  row.EffectBuffIDString = "B_Poison";
  return row;
}
GameOperaItem GoodOpera() {
  GameOperaItem row;
  row.uniqueID = "zhameian";
  row.OpearSkillString = "Opera_ZhaMeiAn";
  return row;
}
// InitData reads four text columns here. The value "300" has to be a number because the unlock
// type is money; with the type opera it could be any text.
GameNeEquieItem GoodEquipment() {
  GameNeEquieItem row;
  row.uniqueID = "Ne2";
  row.NeEffect = "NezhaBig2HunTianLing";
  row.UnlockTypeString = "money";
  row.UnlockValueString = "300";
  return row;
}
ChorusBlockingItem GoodFormation() {
  ChorusBlockingItem row;
  row.uniqueID = "BaoChorus3Tail";
  row.ChorusBlockingUnlockTypeString = "finishGame";
  row.ChorusBlockingUnlockValueString = "2";
  return row;
}
CapableItem GoodUpgrade() {
  CapableItem row;
  row.uniqueID = "UPCoreHP";
  // "none" is a real enum name and parses, whereas empty text is refused.
  row.EffectBuffIDString = "none";
  return row;
}
GameBaikeItem GoodBaike() {
  GameBaikeItem row;
  row.uniqueID = "fahai";
  row.BaikeTypeString = "monster";
  return row;
}

TEST(TableRowInitData, GoodRowsParseEveryEnumColumn) {
  auto skill = GoodSkill();
  skill.InitData();
  EXPECT_EQ(skill.EffectID, WarriorSkillEnum::ThornsDamage);
  EXPECT_EQ(skill.EffectBuffID, GameMonsterBuffEnum::B_Poison);

  auto opera = GoodOpera();
  opera.InitData();
  EXPECT_EQ(opera.OperaID, GameWarrOpearEnum::zhameian);
  EXPECT_EQ(opera.OpearSkill, WarriorSkillEnum::Opera_ZhaMeiAn);

  auto equipment = GoodEquipment();
  equipment.InitData();
  EXPECT_EQ(equipment.NeEffectSkill, WarriorSkillEnum::NezhaBig2HunTianLing);
  EXPECT_EQ(equipment.UnlockType, WarrGameElementsUnlockEnum::money);
  // The text "300" becomes the int 300 because money is one of the types whose value is parsed.
  EXPECT_EQ(equipment.UnlockValue, 300);

  auto formation = GoodFormation();
  formation.InitData();
  EXPECT_EQ(formation.ChorusBlockingSkill, WarriorSkillEnum::BaoChorus3Tail);
  EXPECT_EQ(formation.UnlockType, WarrGameElementsUnlockEnum::finishGame);
  EXPECT_EQ(formation.UnlockValue, 2);

  auto upgrade = GoodUpgrade();
  upgrade.InitData();
  EXPECT_EQ(upgrade.CapableID, CapableItemEnum::UPCoreHP);
  EXPECT_EQ(upgrade.EffectBuffID, GameMonsterBuffEnum::none);

  auto baike = GoodBaike();
  baike.InitData();
  EXPECT_EQ(baike.BaikeType, GameBaikeTypeEnum::monster);
}

// One enum column of one record: sets the column of a good row to `text` and runs InitData.
struct EnumColumnCase {
  // Must equal the name that InitData puts in its message, since the test searches for it in
  // quotes.
  const char* column;
  // Text that the column accepts. It serves as the control run and as the source of the wrong-case
  // name.
  const char* goodText;
  // Lets whatever InitData throws pass through to the caller.
  std::function<void(const std::string&)> initWith;
};

// Binds a row builder and a pointer to one string member, which lets records of different types
// share one table of cases. Every call builds a new row, so bad text from one call can't reach the
// next.
template <class Row>
std::function<void(const std::string&)> InitWith(Row (*good)(), std::string Row::*column) {
  return [good, column](const std::string& text) {
    Row row = good();
    row.*column = text;
    row.InitData();
  };
}

// Gives a name that differs from a valid one only in the case of its first letter: "B_Poison"
// becomes "b_Poison" and "money" becomes "Money". Text without a letter comes back unchanged.
std::string FlipFirstLetterCase(std::string text) {
  for (char& c : text) {
    // The cast to unsigned char is needed because the cctype functions are undefined for negative
    // char values other than EOF.
    if (std::isalpha(static_cast<unsigned char>(c))) {
      c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                                                      : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      break;
    }
  }
  return text;
}

TEST(TableRowInitData, UnknownWrongCaseOrEmptyNameFailsNamingTheColumn) {
  const std::vector<EnumColumnCase> cases = {
      {"uniqueID", "ThornsDamage", InitWith(&GoodSkill, &EffectSkillItem::uniqueID)},
      {"EffectBuffIDString", "B_Poison", InitWith(&GoodSkill, &EffectSkillItem::EffectBuffIDString)},
      {"uniqueID", "zhameian", InitWith(&GoodOpera, &GameOperaItem::uniqueID)},
      {"OpearSkillString", "Opera_ZhaMeiAn", InitWith(&GoodOpera, &GameOperaItem::OpearSkillString)},
      {"NeEffect", "NezhaBig2HunTianLing", InitWith(&GoodEquipment, &GameNeEquieItem::NeEffect)},
      {"UnlockTypeString", "money", InitWith(&GoodEquipment, &GameNeEquieItem::UnlockTypeString)},
      {"uniqueID", "BaoChorus3Tail", InitWith(&GoodFormation, &ChorusBlockingItem::uniqueID)},
      {"ChorusBlockingUnlockTypeString", "finishGame",
       InitWith(&GoodFormation, &ChorusBlockingItem::ChorusBlockingUnlockTypeString)},
      {"uniqueID", "UPCoreHP", InitWith(&GoodUpgrade, &CapableItem::uniqueID)},
      {"EffectBuffIDString", "none", InitWith(&GoodUpgrade, &CapableItem::EffectBuffIDString)},
      {"BaikeTypeString", "monster", InitWith(&GoodBaike, &GameBaikeItem::BaikeTypeString)},
  };
  for (const auto& c : cases) {
    // The control run comes first: if the good text already threw, the failures expected below
    // would prove nothing about the bad names.
    ASSERT_NO_THROW(c.initWith(c.goodText)) << c.column;
    // An unknown name, a name wrong only in case, and an empty one. Matching must therefore be
    // exact, with no fallback to none for an empty cell.
    for (const std::string& bad : {std::string("NoSuchMember"), FlipFirstLetterCase(c.goodText), std::string()}) {
      SCOPED_TRACE(std::string(c.column) + " = \"" + bad + "\"");
      try {
        c.initWith(bad);
        // Reached only when InitData returns normally. An exception of another type isn't caught
        // here and fails the test through gtest.
        ADD_FAILURE() << "InitData accepted the name";
      } catch (const std::invalid_argument& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("\"" + std::string(c.column) + "\""), std::string::npos) << what;
        // The message must quote the rejected text as well; for the empty name the search is for
        // two quotes side by side.
        EXPECT_NE(what.find("\"" + bad + "\""), std::string::npos) << what;
      }
    }
  }
}

// The unlock columns of equipment and formation rows share one rule; both records are checked.
struct UnlockCase {
  const char* type;
  const char* value;
  bool ok;
  // Compared only when ok is true; the rejected cases fill this and expectValue with placeholders.
  WarrGameElementsUnlockEnum expectType;
  int expectValue;
};

TEST(TableRowInitData, UnlockValueIsANumberOnlyForTheCountingRules) {
  using U = WarrGameElementsUnlockEnum;
  // For money, finishTurn and finishGame the whole text must be an int: a sign is allowed, but
  // spaces on either side, a fraction or letters are not, and 2147483648 is one above the int
  // maximum. For opera and none the text isn't parsed and the value stays 0, even when the text is
  // empty.
  const std::vector<UnlockCase> cases = {
      {"opera", "zhameian", true, U::opera, 0},     // the opera name stays in the text
      {"none", "", true, U::none, 0},
      {"opera", "", true, U::opera, 0},
      {"money", "120", true, U::money, 120},
      {"finishTurn", "8", true, U::finishTurn, 8},
      {"finishGame", "0", true, U::finishGame, 0},
      {"money", "-5", true, U::money, -5},
      {"money", "", false, U::none, 0},
      {"money", "12.5", false, U::none, 0},
      {"money", "abc", false, U::none, 0},
      {"finishTurn", " 8", false, U::none, 0},
      {"finishTurn", "8 ", false, U::none, 0},
      {"finishGame", "2147483648", false, U::none, 0},
      {"finishGame", "zhameian", false, U::none, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " / \"" + c.value + "\"");
    // Both rows are built anew for each case, so a failed InitData leaves nothing behind for the
    // next one.
    auto equipment = GoodEquipment();
    equipment.UnlockTypeString = c.type;
    equipment.UnlockValueString = c.value;
    auto formation = GoodFormation();
    formation.ChorusBlockingUnlockTypeString = c.type;
    formation.ChorusBlockingUnlockValueString = c.value;
    if (c.ok) {
      equipment.InitData();
      formation.InitData();
      EXPECT_EQ(equipment.UnlockType, c.expectType);
      EXPECT_EQ(equipment.UnlockValue, c.expectValue);
      // Parsing must leave the text as it was, because for the opera type the name exists only
      // there.
      EXPECT_EQ(equipment.UnlockValueString, c.value);
      EXPECT_EQ(formation.UnlockType, c.expectType);
      EXPECT_EQ(formation.UnlockValue, c.expectValue);
    } else {
      try {
        equipment.InitData();
        ADD_FAILURE() << "equipment row accepted the value";
      } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"UnlockValueString\""), std::string::npos) << e.what();
      }
      // A separate try block, so the formation row is checked even when the equipment row
      // misbehaves. The two records name this column differently, and each message must use its
      // own record's name.
      try {
        formation.InitData();
        ADD_FAILURE() << "formation row accepted the value";
      } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"ChorusBlockingUnlockValueString\""), std::string::npos) << e.what();
      }
    }
  }
}

}  // namespace
