/*
 * Parses an ability row's id, computes big-attack damage and fills the description. EffDes goes
 * through BigAttackNum, which reads the current kill count, so a big attack's text changes as
 * kills add up.
 */
#include "game/state/records/MonsterAbilityItem.h"

#include <cstdint>
#include <cstdlib>

#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/TextFormat.h"
#include "game/state/records/TableColumnParse.h"

namespace {

// n / 10 in its shortest decimal form: 5 -> "0.5", 10 -> "1", 15 -> "1.5".
std::string ShortTenths(int n) {
  // Widened first, because the absolute value of the lowest int does not fit in an int.
  std::int64_t v = n;
  // The sign is kept apart since -5 / 10 is 0 and would lose it; -5 gives "-0.5".
  std::string sign = v < 0 ? "-" : "";
  std::int64_t a = std::llabs(v);
  std::string text = sign + std::to_string(a / 10);
  if (a % 10 != 0) text += "." + std::to_string(a % 10);
  return text;
}

}  // namespace

void MonsterAbilityItem::InitData() { AbilityID = ParseEnumColumn<MonsterAbilityEnum>("uniqueID", uniqueID); }

int MonsterAbilityItem::BigAttackNum() const {
  if (AbilityEffectNum.empty()) return 0;
  std::int64_t a = AbilityEffectNum[0];
  // Multiplying before dividing keeps the tenths: 15 with 3 kills is 15 + 45 / 10 = 19, the
  // fraction dropped.
  return exact::ClampToInt(a + a * BaseData::MonsterKillNum / 10);
}

std::string MonsterAbilityItem::EffDes() const {
  std::string des = AbilityDes;
  const auto& n = AbilityEffectNum;
  if (!n.empty()) {
    std::string first;
    if (AbilityBaseType == BigAttackType)
      first = std::to_string(BigAttackNum());
    else if (AbilityID == MonsterAbilityEnum::MonAttackRecoverHP)
      first = ShortTenths(n[0]);  // this ability heals in tenths
    else
      first = std::to_string(n[0]);
    des = ReplaceAll(std::move(des), "[num1]", BlueValue(first));
  }
  if (n.size() >= 2) des = ReplaceAll(std::move(des), "[num2]", BlueValue(std::to_string(n[1])));
  if (n.size() >= 3) des = ReplaceAll(std::move(des), "[num3]", BlueValue(std::to_string(n[2])));
  return des;
}
