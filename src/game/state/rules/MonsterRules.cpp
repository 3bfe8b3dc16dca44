#include "game/state/rules/MonsterRules.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"

namespace {

StageMonster::RecordReader& Reader() {
  static StageMonster::RecordReader reader;
  return reader;
}

StageMonster::HurtHandler& Hurt() {
  static StageMonster::HurtHandler handler;
  return handler;
}

const StageMonster::Object* StandingObject() {
  const auto* first = BaseData::MonsterObjectDic.First();
  return first ? &first->second : nullptr;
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

int MonsterRules::MonsterNowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}
