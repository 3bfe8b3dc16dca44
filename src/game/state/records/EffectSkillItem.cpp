/*
 * Resolves a skill row's two text ids to enums and builds its description by filling placeholders.
 * InitData has to run before GetSkillDes, which looks the debuff up by the parsed EffectBuffID.
 */
#include "game/state/records/EffectSkillItem.h"

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/TextFormat.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/TableColumnParse.h"

void EffectSkillItem::InitData() {
  EffectID = ParseEnumColumn<WarriorSkillEnum>("uniqueID", uniqueID);
  EffectBuffID = ParseEnumColumn<GameMonsterBuffEnum>("EffectBuffIDString", EffectBuffIDString);
}

std::string EffectSkillItem::GetSkillDes(const std::vector<int>& NumList) const {
  std::string des = EffectDes;
  if (!NumList.empty()) {
    des = ReplaceAll(std::move(des), "[num1]", BlueValue(std::to_string(NumList[0])));
    // The first number has two placeholders: [num1] shows it as it is, [snum1] shows it through
    // FormatTenths.
    des = ReplaceAll(std::move(des), "[snum1]", BlueValue(FormatTenths(NumList[0])));
  }
  static constexpr const char* more[] = {"[num2]", "[num3]", "[num4]"};
  // Index i fills more[i - 1], so NumList[1] goes to [num2]; numbers after the fourth are ignored.
  for (std::size_t i = 1; i < NumList.size() && i <= 3; ++i)
    des = ReplaceAll(std::move(des), more[i - 1], BlueValue(std::to_string(NumList[i])));
  if (EffectBuffID != GameMonsterBuffEnum::none) {
    const auto* buff = BaseData::GameMonsterBuffDic.Find(EffectBuffID);
    if (buff && *buff) {
      des = ReplaceAll(std::move(des), "[buffdes]", BlueValue((*buff)->GetBuffDes()));
    } else {
      // Without the debuff row the placeholder stays; the skill text is still usable.
      engine::Log::Warningf("GetSkillDes {}: no debuff row {}", uniqueID, EnumToString(EffectBuffID));
    }
  }
  return des;
}
