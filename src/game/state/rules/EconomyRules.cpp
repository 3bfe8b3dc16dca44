/*
 * Applies changes to the heart's HP and the tickets in BaseData, and works out the heart maximum,
 * the win payments and the chorus figures on demand. The derived figures are not stored: each call
 * reads the owned cores, tea-shop upgrades and team again, so a core gained or lost counts from
 * the next call. Where a figure has both percent and tea-shop terms, the tea-shop amount is added
 * last and is not multiplied. UPCoreHP takes its cap from MidHeartTotalMaxNum, while the damage
 * and ticket methods guard only the lower end.
 */
#include "game/state/rules/EconomyRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// Percent steps are exact (ExactNumbers.h): a float factor such as 1.05f x 100 would truncate to 104.
using exact::ApplyPercent;
using exact::NumberAt;
using exact::PercentOf;
using exact::Sum;

// n[0] of an owned core (already times its copies); nothing when the core is not owned.
std::optional<int> OwnedCoreNum(CoreEffectEnum core) { return BaseData::OwnedCoreNum(core, 0); }
int CoreNumOrZero(CoreEffectEnum core) { return BaseData::WarrCoreTerm(core); }

// v[0] of a bought tea-shop upgrade; 0 when not bought.
int TeaValue(CapableItemEnum upgrade) { return BaseData::WarrTeaTerm(upgrade); }

// Number i of the chorus warrior's first skill at its card's level, when that warrior sits in a team
// slot; 0 otherwise.
int ChorusWarriorSkillValue(std::size_t i) {
  if (!BaseData::CheckWarrInPos(BaseData::ChorusWarrID)) return 0;
  const CardRef* card = BaseData::WarrCardBaseDic.Find(BaseData::ChorusWarrID);
  // A warrior in a slot can still lack a card entry or have no skills; each such case counts as 0.
  if (!card || !*card || (*card)->WarrSkillTypeList.empty()) return 0;
  return NumberAt((*card)->GetSkillNum((*card)->WarrSkillTypeList[0], 0), i);
}

}  // namespace

// After a lowering, the current HP can stand above the maximum until the next UPCoreHP call cuts
// it back.
void EconomyRules::UPCoreMaxHP(int num) { BaseData::MidHeartMaxNum = Sum(BaseData::MidHeartMaxNum, num); }

int EconomyRules::UPCoreHP(int num) {
  engine::Log::Info("=========UPCoreHP" + std::to_string(num));
  // The second core works on the result of the first, so the two bonuses compound.
  if (auto n = OwnedCoreNum(CoreEffectEnum::RecoverEffectUP)) num = ApplyPercent(num, *n);
  if (auto n = OwnedCoreNum(CoreEffectEnum::RecoverEffectUP2)) num = ApplyPercent(num, *n);
  BaseData::MidHeartNowNum = Sum(BaseData::MidHeartNowNum, num);
  // The cap is read after the heal is added, so HP that already stood above a lowered maximum is
  // cut back here too.
  const int max = MidHeartTotalMaxNum();
  if (max < BaseData::MidHeartNowNum) BaseData::MidHeartNowNum = max;
  return num;
}

void EconomyRules::DownCoreHP(int num) {
  // Widened before the minus sign, because negating the lowest int would overflow.
  BaseData::MidHeartNowNum = Sum(BaseData::MidHeartNowNum, -std::int64_t{num});
  if (BaseData::MidHeartNowNum < 0) BaseData::MidHeartNowNum = 0;
}

int EconomyRules::MidHeartTotalMaxNum() {
  int m = BaseData::MidHeartMaxNum;
  // The percentage replaces m, so the core must be known to be owned; a plain 0 for a missing core
  // would wipe out the maximum. The flat cores come after it and are not cut: base 100 at 50
  // percent plus 20 gives 70, not 60.
  if (auto n = OwnedCoreNum(CoreEffectEnum::CoreDown50UPAttack)) m = PercentOf(m, *n);
  for (CoreEffectEnum core : {CoreEffectEnum::UPCoreHP1, CoreEffectEnum::UPCoreHP2, CoreEffectEnum::UPCoreHP3})
    m = Sum(m, CoreNumOrZero(core));
  return Sum(m, TeaValue(CapableItemEnum::UPCoreHP));
}

void EconomyRules::UpTicket(int num) { BaseData::GameTicketNowNum = Sum(BaseData::GameTicketNowNum, num); }

void EconomyRules::DownTicket(int num) {
  BaseData::GameTicketNowNum = Sum(BaseData::GameTicketNowNum, -std::int64_t{num});
  if (BaseData::GameTicketNowNum < 0) BaseData::GameTicketNowNum = 0;
}

int EconomyRules::TurnGetTicketNum() {
  // Integer division, so two kills add one ticket: 5 kills give 2 + 21 = 23. The percent bonuses
  // below compound: 58 kills give 50, a 20 percent core makes it 60, and a 10 percent formation
  // then makes it 66.
  int t = BaseData::MonsterKillNum / 2 + 21;
  if (auto n = OwnedCoreNum(CoreEffectEnum::GetTicketUP)) t = Sum(t, PercentOf(t, *n));
  // The formation's row may be absent from a trimmed skill table: then it adds nothing.
  if (BaseData::BaoNowChorusType == WarriorSkillEnum::BaoChorus3Tail &&
      BaseData::GameEffectSkillDic.contains(WarriorSkillEnum::BaoChorus3Tail))
    t = Sum(t, PercentOf(t, NumberAt(BaseData::GetSkillNum(WarriorSkillEnum::BaoChorus3Tail, 0), 0)));
  return Sum(t, TeaValue(CapableItemEnum::TicketUP));
}

int EconomyRules::GetTeaNum() {
  const int k = BaseData::MonsterKillNum;
  std::int64_t tea = 2 * static_cast<std::int64_t>(BaseData::ChooseGameDifficulty) + k / 4;
  // The extras are tied to the exact count. At difficulty 1, 12 kills pay 2 + 3 + 1 = 6 and 16
  // kills pay 2 + 4 + 3 = 9, but 17 kills pay 2 + 4 = 6.
  if (k == 16) tea += 3;
  if (k == 12) tea += 1;
  return exact::ClampToInt(tea);
}

int EconomyRules::ChorusTotalNum() {
  int a = ChorusWarriorSkillValue(0);
  for (WarriorSkillEnum skill : {WarriorSkillEnum::ChorusBackAddAttack, WarriorSkillEnum::ChorusBackBoom,
                                 WarriorSkillEnum::ChorusBackClear, WarriorSkillEnum::ChorusBackAgain,
                                 WarriorSkillEnum::ChorusBackHeal}) {
    const auto holders = BaseData::GetWarrSkillList(skill);
    // Only the first holder's number counts, so two warriors with the same skill do not stack;
    // different skills do.
    if (!holders.empty()) a = Sum(a, NumberAt(holders.front(), 0));
  }
  return a;
}

int EconomyRules::ChorusDefenceNum() {
  // Number 1 of the same skill whose number 0 sets the chorus size. DefenceUP50 works on the sum
  // already raised by DefenceUP100: 40 with values 100 and 50 becomes 80, then 120.
  int a = Sum(ChorusWarriorSkillValue(1), BaseData::ChorusDefenceChangeNum);
  if (auto n = OwnedCoreNum(CoreEffectEnum::DefenceUP100)) a = Sum(a, PercentOf(a, *n));
  if (auto n = OwnedCoreNum(CoreEffectEnum::DefenceUP50)) a = Sum(a, PercentOf(a, *n));
  return Sum(a, TeaValue(CapableItemEnum::DefenceUP));
}

int EconomyRules::GameTicketTotalMaxNum() { return BaseData::GameTicketMaxNum; }
int EconomyRules::GameTicketGetWarrNowCost() { return BaseData::GameTicketGetWarrCost; }
int EconomyRules::GameCardMaxNowNum() { return BaseData::GameCardMaxNum; }
