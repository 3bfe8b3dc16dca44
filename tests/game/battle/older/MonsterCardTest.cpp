/*
 * Fills the monster card from a monster row and checks its texts, its ability icons and their
 * hover pop-ups. InitMon draws on two sources: the row in MonInfo gives the name and numbers,
 * while the icons come from the monster standing on the stage. The card does not follow later
 * changes by itself in these tests, so InitMon is called again after the row, the kill count or
 * the standing monster changes.
 */
#include <gmock/gmock.h>

#include "OlderSceneFixture.h"
#include "engine/ui/UiText.h"
#include "game/battle/older/AbilityIconItem.h"
#include "game/battle/older/MonsterWillComeItem.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

class MonsterCardTest : public OlderSceneTest {
 protected:
  void SetUp() override {
    OlderSceneTest::SetUp();
    card = world->Find("Canvas")->FindChild("MonsterCard")->GetComponent<MonsterWillComeItem>();
    ASSERT_NE(card, nullptr);
    // The row is copied, so a test can change its attack time without altering the shared table.
    row = std::make_shared<MonsterBaseInfo>(*BaseData::MonerDic.First()->second);
  }
  std::string Text(const engine::Handle<engine::UiText>& t) const { return t->text; }
  // An icon's node is named after its ability, so the child names tell which icons are present and
  // in what order.
  std::vector<std::string> Icons() const {
    std::vector<std::string> names;
    for (engine::Node* n : card->GoodBuffListTran->Children()) names.push_back(n->Name());
    return names;
  }
  // Steps through the ability table to the entry at index i, which must be smaller than the
  // table's size. Taking kinds by position keeps the tests free of particular ability names.
  MonsterAbilityEnum Ability(int i) const {
    auto it = BaseData::MonsterAbilityDic.begin();
    for (int k = 0; k < i; ++k) ++it;
    return it->first;
  }

  MonsterWillComeItem* card = nullptr;
  std::shared_ptr<MonsterBaseInfo> row;
};

TEST_F(MonsterCardTest, TheCardShowsTheRowsNumbersAtTheCurrentKillCount) {
  struct Case {
    int attackTime;
    const char* shown;
  };
  // The stored time is in hundredths of a second and is shown without trailing zeros: 250 becomes
  // 2.5, 100 becomes 1 and 1010 becomes 10.1. The values 5 and 0 check the small end.
  for (const Case& c : {Case{250, "2.5秒"}, Case{100, "1秒"}, Case{333, "3.33秒"}, Case{5, "0.05秒"},
                        Case{1010, "10.1秒"}, Case{0, "0秒"}}) {
    SCOPED_TRACE(c.shown);
    row->MonsterAttackTime = c.attackTime;
    card->MonInfo = row;
    card->InitMon();
    EXPECT_EQ(Text(card->AttackWillTimeText), c.shown);
  }
  EXPECT_EQ(Text(card->MonNameText), row->MonsterName);
  EXPECT_EQ(Text(card->AtteText), std::to_string(row->CalAttack()));
  EXPECT_EQ(Text(card->HPText), std::to_string(row->CalMonBaseHP()));
  // Read when the card is filled: nine kills later the same row shows stronger numbers.
  const std::string attackAtZero = Text(card->AtteText), hpAtZero = Text(card->HPText);
  BaseData::MonsterKillNum = 9;
  card->InitMon();
  EXPECT_EQ(Text(card->AtteText), std::to_string(row->CalAttack()));
  EXPECT_EQ(Text(card->HPText), std::to_string(row->CalMonBaseHP()));
  // The equal checks above would also pass if CalAttack ignored the kill count, so these two
  // require that the numbers really changed.
  EXPECT_NE(Text(card->AtteText), attackAtZero);
  EXPECT_NE(Text(card->HPText), hpAtZero);
}

// The card's row is the same throughout while the standing monster's abilities change, so any
// change in the icons must come from the stage.
TEST_F(MonsterCardTest, IconsFollowTheMonsterOnTheStageNotTheCardsRow) {
  card->MonInfo = row;
  MonsterInstInfo& standing = StandMonster();
  standing.AbilityList = {{Ability(0), 1, 0, 0, {}}, {Ability(1), 2, 0, 0, {}}};
  card->InitMon();
  EXPECT_THAT(Icons(), ::testing::ElementsAre(EnumToString(Ability(0)), EnumToString(Ability(1))));
  auto* icon = card->GoodBuffListTran->Child(1)->GetComponent<AbilityIconItem>();
  const MonsterAbilityItem& abilityRow = *BaseData::MonsterAbilityDic.at(Ability(1));
  EXPECT_EQ(icon->AbilityItem, Ability(1));
  EXPECT_EQ(icon->MinNameText->text, abilityRow.AbilityName);
  EXPECT_EQ(icon->NameText->text, abilityRow.AbilityName);
  EXPECT_EQ(icon->DesText->text, abilityRow.EffDes());

  // Filled again: the old icons go; with no monster on the stage none come.
  standing.AbilityList = {{Ability(2), 1, 0, 0, {}}};
  // No frame runs between this call and the check, so the old icon nodes must leave the list
  // within InitMon itself and not at a later frame.
  card->InitMon();
  EXPECT_THAT(Icons(), ::testing::ElementsAre(EnumToString(Ability(2))));
  MonsterLeaves();
  card->InitMon();
  EXPECT_TRUE(Icons().empty());
}

// With MonInfo empty, InitMon must stop before it touches anything. The name staying shows that
// the texts were not blanked, and the icon staying shows that the list was not cleared first.
TEST_F(MonsterCardTest, WithoutAMonsterRowTheCardIsLeftAlone) {
  card->MonInfo = row;
  StandMonster().AbilityList = {{Ability(0), 1, 0, 0, {}}};
  card->InitMon();
  const std::string name = Text(card->MonNameText);
  card->MonInfo.reset();
  card->InitMon();
  EXPECT_EQ(Text(card->MonNameText), name);
  EXPECT_EQ(Icons().size(), 1u);
}

TEST_F(MonsterCardTest, AnAbilityIconShowsItsDescriptionOnlyWhileHovered) {
  card->MonInfo = row;
  StandMonster().AbilityList = {{Ability(0), 1, 0, 0, {}}};
  card->InitMon();
  Frames(1);  // the new icon is laid out
  engine::Node* pop = card->GoodBuffListTran->Child(0)->FindChild("PopBox");
  EXPECT_FALSE(pop->ActiveSelf());
  // The new icon is reached through its ability's name, since that is what its node is called.
  driver->Hover("MonsterCard/AbilityList/" + EnumToString(Ability(0)));
  EXPECT_TRUE(pop->ActiveSelf());
  driver->Leave();
  EXPECT_FALSE(pop->ActiveSelf());
}

TEST_F(MonsterCardTest, AnAbilityMissingFromTheTableLeavesTheIconBlankWithAWarning) {
  auto* icon = world->CreateNode("Icon")->AddComponent<AbilityIconItem>();
  const MonsterAbilityEnum gone = Ability(0);
  // The removal is asserted, because with the row still in the table no warning would be due and
  // the check below would mean nothing.
  ASSERT_TRUE(BaseData::MonsterAbilityDic.Remove(gone));
  engine::LogCapture log;
  icon->InitData(gone);
  // The kind is stored even though its row is missing, so the icon still tells which ability it
  // was given.
  EXPECT_EQ(icon->AbilityItem, gone);
  EXPECT_TRUE(log.Contains("is not in the ability table")) << ::testing::PrintToString(log.Texts());
}

}  // namespace
