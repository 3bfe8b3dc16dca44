/*
 * Parses an equipment row's unlock rule and its skill, which comes from NeEffect while uniqueID
 * stays plain text.
 */
#include "game/state/records/GameNeEquieItem.h"

#include "game/state/records/TableColumnParse.h"

void GameNeEquieItem::InitData() {
  NeEffectSkill = ParseEnumColumn<WarriorSkillEnum>("NeEffect", NeEffect);
  UnlockRule rule = ParseUnlockRule("UnlockTypeString", UnlockTypeString, "UnlockValueString", UnlockValueString);
  UnlockType = rule.type;
  UnlockValue = rule.value;
}
