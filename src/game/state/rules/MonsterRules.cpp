/*
 * Connects the rules to the fighting monster through two registered hooks, and reads the monster
 * strength curves. Record and BeHurt take the first entry of BaseData::MonsterObjectDic and pass
 * it to their hook; without an entry or a hook they quietly do nothing. The curve getters are
 * strict instead: CurveAt throws when the tuning record is not loaded or the index is out of
 * range.
 */
#include "game/state/rules/MonsterRules.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameBaseData.h"

namespace {

// A static inside the function is built on first use, so a hook can be registered even during
// static initialisation.
StageMonster::RecordReader& Reader() {
  static StageMonster::RecordReader reader;
  return reader;
}

StageMonster::HurtHandler& Hurt() {
  static StageMonster::HurtHandler handler;
  return handler;
}

// The pointer leads into the dictionary and is valid only while the entry stays. It can point to a
// null handle, which the hooks must test for themselves.
const StageMonster::Object* StandingObject() {
  const auto* first = BaseData::MonsterObjectDic.First();
  return first ? &first->second : nullptr;
}

int CurveAt(const std::vector<int> GameBaseData::*list, const char* name, int index) {
  if (!BaseData::BaseLoadData) throw std::logic_error(std::string("monster curve ") + name + ": the tuning record is not loaded");
  const auto& values = (*BaseData::BaseLoadData).*list;
  if (index < 0 || static_cast<std::size_t>(index) >= values.size())
    throw std::out_of_range(std::string("monster curve ") + name + ": index " + std::to_string(index) +
                            " is outside the list of " + std::to_string(values.size()) + " items");
  return values[static_cast<std::size_t>(index)];
}

}  // namespace

void StageMonster::SetRecordReader(RecordReader reader) { Reader() = std::move(reader); }

void StageMonster::SetHurtHandler(HurtHandler handler) { Hurt() = std::move(handler); }

void StageMonster::ClearHooks() {
  Reader() = nullptr;
  Hurt() = nullptr;
}

MonsterInstInfo* StageMonster::Record() {
  const Object* standing = StandingObject();
  if (!standing || !Reader()) return nullptr;
  return Reader()(*standing);
}

void StageMonster::BeHurt(const std::string& warrID, int hurtNum, int hurtType, DamageTypeEnum damageType) {
  const Object* standing = StandingObject();
  if (!standing || !Hurt()) return;
  Hurt()(*standing, warrID, hurtNum, hurtType, damageType);
}

int MonsterRules::GetMonsterAddAttack() {
  return CurveAt(&GameBaseData::MonsterAddAttackList, "MonsterAddAttackList",
                 BaseData::ChooseGameDifficulty + BaseData::MonsterKillNum);
}

int MonsterRules::GetMonsterCurveHP() {
  // At difficulty 2 with 5 kills the attack curve reads index 7 and this one index 8, so the HP
  // list must reach one entry further.
  return CurveAt(&GameBaseData::MonsterHPList, "MonsterHPList",
                 BaseData::ChooseGameDifficulty + BaseData::MonsterKillNum + 1);
}

int MonsterRules::MonsterNowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}
