/*
 * Turns a chorus formation row's text columns into the enum and number fields, which hold none and
 * 0 until InitData has run.
 */
#include "game/state/records/ChorusBlockingItem.h"

#include "game/state/records/TableColumnParse.h"

void ChorusBlockingItem::InitData() {
  ChorusBlockingSkill = ParseEnumColumn<WarriorSkillEnum>("uniqueID", uniqueID);
  UnlockRule rule = ParseUnlockRule("ChorusBlockingUnlockTypeString", ChorusBlockingUnlockTypeString,
                                    "ChorusBlockingUnlockValueString", ChorusBlockingUnlockValueString);
  UnlockType = rule.type;
  UnlockValue = rule.value;
}
