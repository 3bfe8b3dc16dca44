#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/OrderedDict.h"
#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// A warrior card: the row of the warrior table as loaded and, during a run, the player's own copy of
// it. Upgrades of a run change the copy only (see Clone).
struct WarrBaseInfo {
  std::string uniqueID;
  std::string SkinModelID;
  std::string WarrName;
  std::string WarrDes;
  std::string OpearNameString;
  std::string BigImagePath;
  GameBaseOpearEnum WarrOpearName = GameBaseOpearEnum::none;
  std::string RoleTypeString;
  WarrRoleEnum RoleType = WarrRoleEnum::none;
  int BaseHP = 0;
  int Rare = 0;
  int BaseAttack = 0;
  int BaseBigAttack = 0;
  int BaseDefence = 0;
  int AttackSpeed = 0;
  int CardColdTime = 0;
  bool IsActiveThisVer = false;
  std::string BigSfx;
  int BornPoint = 0;
  int SkillLevelNum = 0;
  // Always emptied by InitData; a value in the table is not kept, so it is no JSON key.
  engine::OrderedDict<WarriorSkillEnum, std::vector<int>> BaseSeasonEffectList;
  std::vector<int> LockNeedList;
  std::vector<std::string> InPlayTalkList;
  std::vector<std::string> OutPlayTalkList;
  std::vector<std::string> BattleTalkList;
  std::vector<WarriorSkillEnum> WarrSkillTypeList;
  std::vector<std::string> WarrSkillTypeListString;
  std::vector<std::string> CanRandOpearNameString;
  std::vector<GameBaseOpearEnum> CanRandOpearNameList;

  static auto JsonFields() {
    using R = WarrBaseInfo;
    return std::make_tuple(
        JsonKey("uniqueID", &R::uniqueID), JsonKey("SkinModelID", &R::SkinModelID),
        JsonKey("WarrName", &R::WarrName), JsonKey("WarrDes", &R::WarrDes),
        JsonKey("OpearNameString", &R::OpearNameString), JsonKey("BigImagePath", &R::BigImagePath),
        JsonKey("RoleTypeString", &R::RoleTypeString), JsonKey("BaseHP", &R::BaseHP), JsonKey("Rare", &R::Rare),
        JsonKey("BaseAttack", &R::BaseAttack), JsonKey("BaseBigAttack", &R::BaseBigAttack),
        JsonKey("BaseDefence", &R::BaseDefence), JsonKey("AttackSpeed", &R::AttackSpeed),
        JsonKey("CardColdTime", &R::CardColdTime), JsonKey("IsActiveThisVer", &R::IsActiveThisVer),
        JsonKey("BigSfx", &R::BigSfx), JsonKey("BornPoint", &R::BornPoint),
        JsonKey("SkillLevelNum", &R::SkillLevelNum), JsonKey("LockNeedList", &R::LockNeedList),
        JsonKey("InPlayTalkList", &R::InPlayTalkList), JsonKey("OutPlayTalkList", &R::OutPlayTalkList),
        JsonKey("BattleTalkList", &R::BattleTalkList),
        JsonKey("WarrSkillTypeListString", &R::WarrSkillTypeListString),
        JsonKey("CanRandOpearNameString", &R::CanRandOpearNameString));
  }

  // Parses the text columns after loading. Throws std::invalid_argument naming the column and value.
  void InitData();

  // An independent copy for a run: every field is a value, so the copy shares nothing with this row.
  std::shared_ptr<WarrBaseInfo> Clone() const { return std::make_shared<WarrBaseInfo>(*this); }

  // `none` is never held.
  bool CheckHaveSkill(WarriorSkillEnum skill) const;
  // The skill's numbers at SkillLevelNum + upnum, uncapped.
  std::vector<int> GetSkillNum(WarriorSkillEnum skill, int upnum) const;
  // Per skill of the card, in card order: [EffectName, filled description]; UpSkill previews the next
  // level, capped by EffectMaxNumList.
  engine::OrderedDict<WarriorSkillEnum, std::vector<std::string>> GetWarrSkillDes(bool UpSkill) const;

  void UpSkill();
  void DownSkill();
  void AddModelAttack(int up);
  void AddModelAttackPercent(int up);
  void AddModelDefence(int up);
  void AddModelBigAttack(int up);

  // BaseAttack plus the tea-shop attack upgrade.
  int WarrModelAttack() const;
  // The card's attack interval in ticks, with the speed cores and the formation's speed.
  int WarrModelAttackTime() const;
  // Big-attack damage before the monster's resistances.
  int CalBigBaseDamage() const;
};
