#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/state/BaseData.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"
#include "game/state/rules/MonsterRules.h"
#include "support/StateFixture.h"

// Small builders for the warrior tests: skill rows, cards in team slots, owned cores, bought upgrades.
namespace warriors_test {

inline void AddSkillRow(WarriorSkillEnum skill, std::vector<int> min, std::vector<int> up = {},
                        std::vector<int> max = {}, std::string des = "",
                        GameMonsterBuffEnum buff = GameMonsterBuffEnum::none) {
  auto row = std::make_shared<EffectSkillItem>();
  row->uniqueID = EnumToString(skill);
  row->EffectID = skill;
  row->EffectName = "name-" + row->uniqueID;
  row->EffectDes = std::move(des);
  if (up.empty()) up.assign(min.size(), 0);
  if (max.empty()) max.assign(min.size(), 1000000);
  row->EffectMinNumList = std::move(min);
  row->EffectUPNumList = std::move(up);
  row->EffectMaxNumList = std::move(max);
  row->EffectBuffIDString = EnumToString(buff);
  row->EffectBuffID = buff;
  BaseData::GameEffectSkillDic.Set(skill, row);
}

// An owned card (in WarrHaveCardDic and WarrCardBaseDic) with the given skills and level.
inline CardRef MakeCard(const std::string& id, std::vector<WarriorSkillEnum> skills, int level = 0,
                        WarrRoleEnum role = WarrRoleEnum::dpser) {
  auto card = std::make_shared<WarrBaseInfo>();
  card->uniqueID = id;
  card->RoleType = role;
  card->WarrSkillTypeList = std::move(skills);
  card->SkillLevelNum = level;
  card->BaseAttack = 100;
  card->BaseBigAttack = 100;
  card->AttackSpeed = 150;
  BaseData::WarrHaveCardDic.Set(id, card);
  BaseData::WarrCardBaseDic.Set(id, card);
  return card;
}

// One owned copy of a core kind with the given numbers.
inline void OwnCore(CoreEffectEnum kind, std::vector<int> numbers) {
  auto inst = std::make_shared<GameCoreEffectInst>();
  inst->CoreID = kind;
  inst->EffectNum = std::move(numbers);
  inst->EffectUpNum.assign(inst->EffectNum.size(), 0);
  inst->Level = 1;
  BaseData::GameCoreHaveDic[kind].push_back(inst);
}

// A tea-shop upgrade bought at level 0 with the given values.
inline void BuyTea(CapableItemEnum upgrade, std::vector<int> values) {
  auto row = std::make_shared<CapableItem>();
  row->uniqueID = EnumToString(upgrade);
  row->CapableID = upgrade;
  row->EffectUPNumList.assign(values.size(), 0);
  row->EffectMaxNumList = values;
  row->EffectMinNumList = std::move(values);
  BaseData::CapableItemDic.Set(upgrade, row);
  BaseData::CapableActiveDic.Set(upgrade, 0);
}

inline void ChooseEquipment(const std::string& id, WarriorSkillEnum skill) {
  auto item = std::make_shared<GameNeEquieItem>();
  item->uniqueID = id;
  item->NeEffect = EnumToString(skill);
  item->NeEffectSkill = skill;
  BaseData::GameNeEquieItemDic.Set(id, item);
  BaseData::NeZhaNowBigAttack = id;
}

// A warrior readied for the lead card.
inline WarriorInstInfo ReadyLead(const WarrBaseInfo& card) {
  WarriorInstInfo lead;
  lead.uniqueID = "Warr1000";
  lead.InitWarrInst(card);
  return lead;
}

}  // namespace warriors_test

// Every warrior test starts from the initial state, no owned core and no monster on the stage.
class WarriorTest : public StateTest {
 protected:
  void TearDown() override {
    StageMonster::ClearHooks();
    StateTest::TearDown();
  }
};
