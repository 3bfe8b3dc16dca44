/*
 * Supplies monster tests with table rows, a clock they set by hand and a stage that reports its
 * hits. The row builders fill BaseData's dictionaries, RunMonster turns a row into a run record,
 * and PutOnStage makes that record the one the ability rules read. Rows and difficulty that should
 * affect the draw must be in place before RunMonster. The stage hooks are shared static state, so
 * they are cleared both before and after every test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/StateFixture.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/rules/MonsterRules.h"

// Rows built in code, a registered clock, and a stage that holds whichever record a test puts on it.
class MonsterTest : public StateTest {
 protected:
  // One call of the hurt handler. The defaulted comparison covers all four fields, so tests can
  // compare whole hit lists at once.
  struct Hit {
    std::string warrID;
    int num;
    int hurtType;
    DamageTypeEnum damageType;
    bool operator==(const Hit&) const = default;
  };

  void SetUp() override {
    StateTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // registered clock.
    ASSERT_TRUE(clock.RegisterInstance());
    StageMonster::ClearHooks();
  }
  void TearDown() override {
    // The hurt handler captures this, so it must be gone before the fixture object is destroyed.
    StageMonster::ClearHooks();
    StateTest::TearDown();
  }

  void SetNow(int ticks) {
    // Both clock fields get the same tick, so a rule sees one time whichever of them it reads.
    clock.CurrentTime = ticks;
    clock.NowTime = ticks;
  }

  // HP curve 1000 + 10 i, attack curve 5 i: every index reads back distinctly.
  static void Curves(int length = 27) {
    auto tuning = std::make_shared<GameBaseData>();
    for (int i = 0; i < length; ++i) {
      tuning->MonsterHPList.push_back(1000 + 10 * i);
      tuning->MonsterAddAttackList.push_back(5 * i);
    }
    BaseData::BaseLoadData = tuning;
  }

  static std::shared_ptr<MonsterAbilityItem> Ability(MonsterAbilityEnum id, std::vector<int> numbers, int rare = 1,
                                                     int baseType = 1, std::string des = "") {
    auto row = std::make_shared<MonsterAbilityItem>();
    row->uniqueID = EnumToString(id);
    row->AbilityEffectNum = std::move(numbers);
    row->AbilityBaseRare = rare;
    row->AbilityBaseType = baseType;
    row->AbilityDes = std::move(des);
    row->InitData();
    BaseData::MonsterAbilityDic.Set(id, row);
    // This is the same object the dictionary holds, so a test can change the row after monsters
    // have been created from it.
    return row;
  }

  static std::shared_ptr<GameMonsterBuff> Buff(GameMonsterBuffEnum id, std::vector<int> numbers) {
    auto row = std::make_shared<GameMonsterBuff>();
    row->uniqueID = EnumToString(id);
    row->BuffBaseTypeString = "Bad";
    row->EffectNum = std::move(numbers);
    row->InitData();
    BaseData::GameMonsterBuffDic.Set(id, row);
    return row;
  }

  static std::shared_ptr<MonsterBaseInfo> MonsterRow(const std::string& id, int baseAttack = 100,
                                                     std::vector<std::string> bigSkills = {"FaHaiBigAttack",
                                                                                           "FaHaiBigAttack2"}) {
    auto row = std::make_shared<MonsterBaseInfo>();
    row->uniqueID = id;
    row->BaseAttack = baseAttack;
    row->MonsterAttackTime = 200;
    row->BigSkillListString = std::move(bigSkills);
    row->MonsterBattleTalkList = {"山高月小", "水落石出", "大江东去"};
    row->InitMon();
    BaseData::MonerDic.Set(id, row);
    return row;
  }

  // A run monster of row `rowID` (created with the row and curves in place), not on the stage.
  std::shared_ptr<MonsterInstInfo> RunMonster(const std::string& rowID = "level1001", int place = 0) {
    // Curves or a monster row that the test has already installed are kept; the defaults fill in
    // only what is missing.
    if (!BaseData::BaseLoadData) Curves();
    auto row = BaseData::MonerDic.contains(rowID) ? BaseData::MonerDic.at(rowID) : MonsterRow(rowID);
    auto mon = std::make_shared<MonsterInstInfo>();
    // The counter gives every record its own id, which PutOnStage uses as the stage key.
    mon->uniqueID = "Mons" + std::to_string(BaseData::MonsterSortID++);
    mon->InitMons(*row, place);
    return mon;
  }

  // Puts the record on the stage as the standing monster; the stage notes the hits it is handed.
  void PutOnStage(const std::shared_ptr<MonsterInstInfo>& mon) {
    BaseData::MonsterObjectDic.Set(mon->uniqueID, {});
    // The reader ignores which object it is asked about and answers with this record. Capturing
    // the shared pointer keeps the record alive as long as the hook.
    StageMonster::SetRecordReader([mon](const StageMonster::Object&) { return mon.get(); });
    StageMonster::SetHurtHandler([this](const StageMonster::Object&, const std::string& warrID, int num, int type,
                                        DamageTypeEnum damageType) { hits.push_back({warrID, num, type, damageType}); });
  }

  // Emptying the dictionary is enough to leave the stage; the hooks stay set.
  static void LeaveStage() { BaseData::MonsterObjectDic.Clear(); }

  // Gives the record `stacks` stacks of an ability (its row is made when missing).
  static void Hold(MonsterInstInfo& mon, MonsterAbilityEnum id, std::vector<int> numbers, int stacks = 1) {
    // The row is built with rarity 1 and base type 1. A test that needs other values calls Ability
    // and AddOneAbility itself.
    Ability(id, std::move(numbers));
    for (int i = 0; i < stacks; ++i) mon.AddOneAbility(id);
  }

  GameTimeController clock;
  std::vector<Hit> hits;
};
