#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "game/state/Enums.h"

class MonsterGroudControll;
struct MonsterInstInfo;

// The monster on the stage, as the rules see it.
//
// The stage keeps the fighting monster's object in BaseData::MonsterObjectDic: at most one entry, the
// first is the one that stands, and the dictionary is empty between fights. The rules never touch the
// screen class itself; the battle code registers, once at start-up, how to read the record of a stage
// object and how to hand it a hit:
//
//   StageMonster::SetRecordReader([](const StageMonster::Object& m) { return m ? m->MonInfo.get() : nullptr; });
//   StageMonster::SetHurtHandler([](const StageMonster::Object& m, const std::string& warrID, int num,
//                                   int hurtType, DamageTypeEnum type) { if (m) m->MonsterBeHurt(warrID, num, hurtType, type); });
//
// Tests put any entry (a null handle does) into MonsterObjectDic and register a reader that returns
// their own record, and a handler that notes the hits.
struct StageMonster {
  using Object = engine::Handle<MonsterGroudControll>;
  using RecordReader = std::function<MonsterInstInfo*(const Object&)>;
  using HurtHandler =
      std::function<void(const Object&, const std::string& warrID, int hurtNum, int hurtType, DamageTypeEnum damageType)>;

  static void SetRecordReader(RecordReader reader);
  static void SetHurtHandler(HurtHandler handler);
  // Removes both hooks.
  static void ClearHooks();

  // The record of the monster that stands on the stage; nullptr when MonsterObjectDic is empty, no reader
  // is registered, or the reader finds no record.
  static MonsterInstInfo* Record();
  // Hands a hit to the monster that stands on the stage (MonsterBeHurt); nothing when none stands or no
  // handler is registered.
  static void BeHurt(const std::string& warrID, int hurtNum, int hurtType, DamageTypeEnum damageType);
};

// The monster curves of the tuning record.
struct MonsterRules {
  // MonsterAddAttackList at difficulty + kills.
  static int GetMonsterAddAttack();
  // MonsterHPList one step further along: difficulty + kills + 1.
  static int GetMonsterCurveHP();
  // Game time as the monster records stamp it (NowTime of the clock; 0 before a clock exists).
  static int MonsterNowTime();
};
