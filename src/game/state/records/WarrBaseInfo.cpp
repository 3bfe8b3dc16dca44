/*
 * Parses a warrior card's text columns, fills in its skill descriptions and computes the card's
 * own attack, interval and big-attack damage. InitData has to run after loading, because skill
 * checks and descriptions read the enum lists it builds. Upgrades write into the card's base
 * fields, while tea-shop, core and formation bonuses are added at each read and never stored, so
 * the two kinds do not mix.
 */
#include "game/state/records/WarrBaseInfo.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Utf8.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/TextFormat.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/TableColumnParse.h"

namespace {

// Length in UTF-16 units, the way the table's author counted characters: "暂无" is 2 long, not 6.
std::size_t TextLength(const std::string& text) { return engine::Utf16Length(text); }

}  // namespace

void WarrBaseInfo::InitData() {
  // The derived lists are emptied before they are filled, so a second call does not double them or
  // trip the duplicate check.
  BaseSeasonEffectList = {};
  WarrOpearName = ParseEnumColumn<GameBaseOpearEnum>("OpearNameString", OpearNameString);
  RoleType = ParseEnumColumn<WarrRoleEnum>("RoleTypeString", RoleTypeString);
  WarrSkillTypeList.clear();
  CanRandOpearNameList.clear();
  // The first entry decides for the whole column: a short placeholder such as "暂无" leaves the list
  // empty, while a first name of four or more units has all entries parsed.
  if (!CanRandOpearNameString.empty() && TextLength(CanRandOpearNameString.front()) >= 4)
    for (const std::string& name : CanRandOpearNameString)
      CanRandOpearNameList.push_back(ParseEnumColumn<GameBaseOpearEnum>("CanRandOpearNameString", name));
  for (const std::string& name : WarrSkillTypeListString) {
    WarriorSkillEnum skill = ParseEnumColumn<WarriorSkillEnum>("WarrSkillTypeListString", name);
    // The skill descriptions are keyed by skill, so a card can list each skill once only.
    if (std::find(WarrSkillTypeList.begin(), WarrSkillTypeList.end(), skill) != WarrSkillTypeList.end())
      throw std::invalid_argument("column WarrSkillTypeListString: \"" + name + "\" is listed twice");
    WarrSkillTypeList.push_back(skill);
  }
}

bool WarrBaseInfo::CheckHaveSkill(WarriorSkillEnum skill) const {
  if (skill == WarriorSkillEnum::none) return false;
  return std::find(WarrSkillTypeList.begin(), WarrSkillTypeList.end(), skill) != WarrSkillTypeList.end();
}

std::vector<int> WarrBaseInfo::GetSkillNum(WarriorSkillEnum skill, int upnum) const {
  return BaseData::GetSkillNum(skill, exact::Sum(upnum, SkillLevelNum));
}

engine::OrderedDict<WarriorSkillEnum, std::vector<std::string>> WarrBaseInfo::GetWarrSkillDes(bool UpSkill) const {
  engine::OrderedDict<WarriorSkillEnum, std::vector<std::string>> des;
  for (WarriorSkillEnum skill : WarrSkillTypeList) {
    const auto* found = BaseData::GameEffectSkillDic.Find(skill);
    // A skill without a row stops the whole description, unlike a missing debuff row below, which
    // leaves its placeholder in the text.
    if (!found || !*found) throw std::invalid_argument("no skill row for " + EnumToString(skill));
    const EffectSkillItem& row = **found;
    std::vector<int> v = GetSkillNum(skill, 0);
    if (UpSkill) {
      for (std::size_t i = 0; i < v.size(); ++i) {
        // The preview adds one step to the current number and then caps it: 30 with step 5 and cap
        // 32 shows 32. The 64-bit sum is clamped afterwards, so it cannot wrap.
        std::int64_t next = static_cast<std::int64_t>(v[i]) + exact::NumberAt(row.EffectUPNumList, i);
        // A missing cap leaves the next level uncapped.
        if (i < row.EffectMaxNumList.size() && row.EffectMaxNumList[i] < next) next = row.EffectMaxNumList[i];
        v[i] = exact::ClampToInt(next);
      }
    }
    std::string text = row.EffectDes;
    if (!v.empty()) {
      // Placeholders beyond the numbers at hand stay in the text. "[num1]" does not match inside
      // "[snum1]", so the tenths form of the same number survives for the next line.
      text = ReplaceAll(text, "[num1]", BlueValue(std::to_string(v[0])));
      if (text.find("[snum1]") != std::string::npos) text = ReplaceAll(text, "[snum1]", BlueValue(FormatTenths(v[0])));
    }
    if (v.size() >= 2) {
      std::string num2 = skill == WarriorSkillEnum::DiaochanBigAttack ? BaseData::DiaochanBigAttackNum2Text(v[1])
                                                                      : std::to_string(v[1]);
      text = ReplaceAll(text, "[num2]", BlueValue(num2));
    }
    if (v.size() >= 3) text = ReplaceAll(text, "[num3]", BlueValue(std::to_string(v[2])));
    if (v.size() >= 4) text = ReplaceAll(text, "[num4]", BlueValue(std::to_string(v[3])));
    // Comes last, so placeholders inside the debuff's own text are not filled with the skill's
    // numbers.
    if (row.EffectBuffID != GameMonsterBuffEnum::none) {
      const auto* buff = BaseData::GameMonsterBuffDic.Find(row.EffectBuffID);
      if (buff && *buff) text = ReplaceAll(text, "[buffdes]", BlueValue((*buff)->GetBuffDes()));
    }
    des.Set(skill, {row.EffectName, text});
  }
  return des;
}

void WarrBaseInfo::UpSkill() { SkillLevelNum = exact::Sum(SkillLevelNum, 1); }

// Level 0 is the floor; lowering it further changes nothing.
void WarrBaseInfo::DownSkill() { SkillLevelNum = std::max(0, SkillLevelNum - 1); }

void WarrBaseInfo::AddModelAttack(int up) { BaseAttack = exact::Sum(BaseAttack, up); }

// The result becomes the new base, so repeats compound: 100 raised by 10 twice goes to 110, then
// 121.
void WarrBaseInfo::AddModelAttackPercent(int up) { BaseAttack = exact::ApplyPercent(BaseAttack, up); }

void WarrBaseInfo::AddModelDefence(int up) { BaseDefence = exact::Sum(BaseDefence, up); }

void WarrBaseInfo::AddModelBigAttack(int up) { BaseBigAttack = exact::Sum(BaseBigAttack, up); }

int WarrBaseInfo::WarrModelAttack() const {
  return exact::Sum(BaseAttack, BaseData::WarrTeaTerm(CapableItemEnum::UPWarrAttack));
}

int WarrBaseInfo::WarrModelAttackTime() const {
  // All speed percents are summed before the interval is computed, so their order does not matter.
  std::int64_t p = BaseData::WarrCoreTerm(CoreEffectEnum::UPAttackSpeedLevel1);
  p += BaseData::WarrCoreTerm(CoreEffectEnum::UPAttackSpeedLevel2);
  p += BaseData::WarrCoreTerm(CoreEffectEnum::UPAttackSpeedLevel3);
  p += BaseData::BaoChorus2OneCircleSpeed();
  return GameUtilRules::CalculateAttackInterval(AttackSpeed, exact::ClampToInt(p));
}

int WarrBaseInfo::CalBigBaseDamage() const {
  int b = BaseBigAttack;
  // The reduction comes first and works on the bare base value.
  if (BaseData::CheckCoreEffectActive(CoreEffectEnum::DpsDownPoemUPAttack))
    b = BaseData::ReduceByPercent(b, BaseData::WarrCoreTerm(CoreEffectEnum::DpsDownPoemUPAttack));
  // Active cores apply one after another and compound: two of 10 turn 100 into 121, not 120.
  for (CoreEffectEnum core : {CoreEffectEnum::UPBigAttack1, CoreEffectEnum::UPBigAttack2, CoreEffectEnum::UPBigAttack3,
                              CoreEffectEnum::UPBigAttack4})
    if (BaseData::CheckCoreEffectActive(core)) b = exact::ApplyPercent(b, BaseData::WarrCoreTerm(core));
  // The tea bonus joins after the percents, so no core enlarges it.
  return exact::Sum(b, BaseData::WarrTeaTerm(CapableItemEnum::UPBigAttack));
}
