/*
 * Parses a debuff row's id and type and fills its description; EffectSkillItem::GetSkillDes
 * highlights the returned text as a whole.
 */
#include "game/state/records/GameMonsterBuff.h"

#include "game/state/TextFormat.h"
#include "game/state/records/TableColumnParse.h"

void GameMonsterBuff::InitData() {
  BuffID = ParseEnumColumn<GameMonsterBuffEnum>("uniqueID", uniqueID);
  BuffBaseType = ParseEnumColumn<GameMonsterBuffTypeEnum>("BuffBaseTypeString", BuffBaseTypeString);
}

std::string GameMonsterBuff::GetBuffDes() const {
  std::string des = BuffDes;
  if (EffectNum.size() >= 1) des = ReplaceAll(std::move(des), "[num1]", std::to_string(EffectNum[0]));
  // With a single number, [num2] stays in the text.
  if (EffectNum.size() >= 2) des = ReplaceAll(std::move(des), "[num2]", std::to_string(EffectNum[1]));
  return des;
}
