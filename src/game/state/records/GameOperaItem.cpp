/*
 * Parses an opera row's id and the name of its skill into enums.
 */
#include "game/state/records/GameOperaItem.h"

#include "game/state/records/TableColumnParse.h"

void GameOperaItem::InitData() {
  OperaID = ParseEnumColumn<GameWarrOpearEnum>("uniqueID", uniqueID);
  OpearSkill = ParseEnumColumn<WarriorSkillEnum>("OpearSkillString", OpearSkillString);
}
