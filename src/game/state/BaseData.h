#pragma once

// The one static game state. Fields live in BaseDataState; each rule group keeps its operations in a
// header of its own under rules/, so every rule of a core kind, skill or ability is found by name in
// one place. BaseData gathers them: BaseData::GetCoreEffectNum, BaseData::MonsterKillNum, ...

#include "game/state/BaseDataState.h"
#include "game/state/rules/AbilityRules.h"
#include "game/state/rules/CoreRules.h"
#include "game/state/rules/EconomyRules.h"
#include "game/state/rules/GameUtilRules.h"
#include "game/state/rules/HistoryRules.h"
#include "game/state/rules/MonsterRules.h"
#include "game/state/rules/OperaRules.h"
#include "game/state/rules/SkillRules.h"
#include "game/state/rules/TallyRules.h"
#include "game/state/rules/WarriorRules.h"

struct BaseData : BaseDataState,
                  EconomyRules,
                  CoreRules,
                  OperaRules,
                  MonsterRules,
                  AbilityRules,
                  SkillRules,
                  WarriorRules,
                  TallyRules,
                  HistoryRules {
  BaseData() = delete;
};
