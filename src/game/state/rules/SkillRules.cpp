/*
 * Works out what the skills in the team slots, the active opera, the chosen chorus formation and
 * the lead's equipment bring to a battle. Holder rules walk the slots through ForEachHolder, which
 * hands each holding card's numbers to a lambda; opera and formation rules read level-0 numbers
 * through SkillRowValue and fall back to 0 or the unchanged value when their opera or formation is
 * not the current one. Core and tea-shop terms are added last. Only the slot addresses are kept
 * between calls, so results follow BaseData as it changes. HealHeartTick and NezhaAfterBigHit also
 * change the warrior or card passed in.
 */
#include "game/state/rules/SkillRules.h"

#include <cstdint>
#include <stdexcept>

#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/TextFormat.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

const EffectSkillItem* FindSkillRow(WarriorSkillEnum skill) {
  // Find yields a pointer to the stored smart pointer, so a missing key and an entry holding null
  // are two separate cases; both end as nullptr.
  const auto* row = BaseData::GameEffectSkillDic.Find(skill);
  return row && *row ? row->get() : nullptr;
}

bool ActiveOpera(GameWarrOpearEnum opera) { return BaseData::NowGameIsActiveOpear == opera; }

// The six slots in their fixed order; the slots are static fields, so their addresses never change.
const std::vector<CardRef*>& Slots() {
  // Built on the first call. It holds the addresses of the slots, not their cards, so a card put
  // into a slot later is still seen.
  static const std::vector<CardRef*> slots = BaseData::TeamSlots();
  return slots;
}

// Number i of a skill row at a level: its minimum plus level steps; 0 past the end of the row.
int SkillNumberAt(const EffectSkillItem& row, int level, std::size_t i) {
  if (i >= row.EffectMinNumList.size()) return 0;
  // Kept in 64 bits so that step * level is multiplied wide. A minimum of 20 with a step of 5
  // gives 20 + 15 = 35 at level 3 and the bare 20 at level 0.
  const std::int64_t step = exact::NumberAt(row.EffectUPNumList, i);
  return exact::Sum(exact::NumberAt(row.EffectMinNumList, i), step * level);
}

// One holder's numbers at its card's level, read from the row without building a list.
struct HolderNumbers {
  // Not owned: it points into the skill table. Use the struct inside the callback and call List()
  // for a copy to keep.
  const EffectSkillItem* row;
  int level;
  std::size_t size() const { return row ? row->EffectMinNumList.size() : 0; }
  // An index past the end reads as 0, which is why the rules below use v[0] and v[1] without
  // checking the size.
  int operator[](std::size_t i) const { return row ? SkillNumberAt(*row, level, i) : 0; }
  std::vector<int> List() const {
    std::vector<int> numbers(size());
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = (*this)[i];
    return numbers;
  }
};

// Calls f(HolderNumbers) for each team slot, in slot order, whose card holds the skill.
template <class F>
void ForEachHolder(WarriorSkillEnum skill, F f) {
  const EffectSkillItem* row = nullptr;
  bool rowRead = false;
  for (CardRef* slot : Slots()) {
    if (!*slot || !(*slot)->CheckHaveSkill(skill)) continue;
    // The row is looked up at the first holder and reused for later slots. A skill that no card
    // holds therefore never throws, even when its row is missing.
    if (!rowRead) {
      row = FindSkillRow(skill);
      if (!row) throw std::invalid_argument("no skill row for " + EnumToString(skill));
      rowRead = true;
    }
    f(HolderNumbers{row, (*slot)->SkillLevelNum});
  }
}

std::size_t HolderCount(WarriorSkillEnum skill) {
  std::size_t n = 0;
  // Each test adds 0 or 1, and an empty slot stops at the null check. No row is read, so a skill
  // without one can still be counted.
  for (CardRef* slot : Slots()) n += *slot && (*slot)->CheckHaveSkill(skill);
  return n;
}

}  // namespace

std::vector<std::vector<int>> SkillRules::GetWarrSkillList(WarriorSkillEnum SkillID) {
  std::vector<std::vector<int>> list;
  ForEachHolder(SkillID, [&](const HolderNumbers& v) { list.push_back(v.List()); });
  return list;
}

std::vector<int> SkillRules::GetSkillNum(WarriorSkillEnum skillid, int upnum) {
  const EffectSkillItem* row = FindSkillRow(skillid);
  if (!row) throw std::invalid_argument("no skill row for " + EnumToString(skillid));
  std::vector<int> numbers(row->EffectMinNumList.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = SkillNumberAt(*row, upnum, i);
  return numbers;
}

int SkillRules::SkillRowValue(WarriorSkillEnum skill, std::size_t i) {
  // A missing row counts as 0 here, where GetSkillNum throws; an opera or formation without a row
  // then simply adds nothing.
  const EffectSkillItem* row = FindSkillRow(skill);
  return row ? exact::NumberAt(row->EffectMinNumList, i) : 0;
}

bool SkillRules::AnySlotHoldsSkill(WarriorSkillEnum skill) { return HolderCount(skill) > 0; }

// --- DiaochanBigAttack

std::string SkillRules::DiaochanBigAttackNum2Text(int v1) {
  // Hundredths shown with one decimal: tenths rounded half away from zero (155 -> 1.6).
  std::int64_t v = v1;
  // The sign is taken off first because integer division cuts toward zero: -155 gives -(160 / 10)
  // = -16, while (-155 + 5) / 10 would give -15. In 64 bits, negating the lowest int cannot
  // overflow.
  std::int64_t tenths = v >= 0 ? (v + 5) / 10 : -((-v + 5) / 10);
  return FormatTenths(exact::ClampToInt(tenths));
}

// --- ThornsDamage

bool SkillRules::ThornsDamageActive() {
  return AnySlotHoldsSkill(WarriorSkillEnum::ThornsDamage) ||
         BaseData::CheckGameCapableActive(CapableItemEnum::ThornsDamage);
}

int SkillRules::ThornsDamageToMonster() {
  int t = 0;
  ForEachHolder(WarriorSkillEnum::ThornsDamage, [&](const HolderNumbers& v) {
    t = exact::Sum(t, v[0]);
    // The raise covers the total so far, so earlier slots are raised again. Two holders of 10 with
    // a 50 % raise give 15, then 25 raised to 37, not 30.
    t = OperaNeZhaRaise(t);  // compounds over the slots
  });
  // Added after the walk, so the opera does not raise the upgrade's damage, and the upgrade works
  // with no holder at all.
  return exact::Sum(t, BaseData::WarrTeaTerm(CapableItemEnum::ThornsDamage));
}

// --- AddNormalCritiAttack

int SkillRules::AddNormalCritiAttackChance() {
  // Empty means no holder, which differs from a holder whose number is 0: the latter still
  // receives the luck terms.
  std::optional<int> last;
  ForEachHolder(WarriorSkillEnum::AddNormalCritiAttack, [&](const HolderNumbers& v) { last = v[0]; });
  std::int64_t c = 0;
  if (last) {
    // The last holding slot gives the chance; luck joins only a chance that a holder gives.
    c = OperaAnTianHuiRaise(*last);
    c += BaseData::WarrCoreTerm(CoreEffectEnum::AddWarriorLuckNum);
    c += BaseData::WarrCoreTerm(CoreEffectEnum::AddWarriorLuckNum2);
    c += BaseData::WarrTeaTerm(CapableItemEnum::AddWarriorLuckNum);
  }
  // Outside the holder test, so the upgrade alone can give a chance. With a last holder of 20,
  // luck of 8 in total and an upgrade of 10 the chance is 38; without a holder it is 10.
  c += BaseData::WarrTeaTerm(CapableItemEnum::AddNormalCritiAttack);
  return exact::ClampToInt(c);
}

int SkillRules::AddNormalCritiAttackDamage() {
  // Without a chance to crit the damage percent is 0 as well, whatever cores and upgrades are
  // owned.
  if (AddNormalCritiAttackChance() <= 0) return 0;
  // The base percent when the chance comes from the upgrade alone. Holders replace it with their
  // sum and do not add to it.
  std::int64_t d = 150;
  if (HolderCount(WarriorSkillEnum::AddNormalCritiAttack) > 0) {
    int sum = 0;
    ForEachHolder(WarriorSkillEnum::AddNormalCritiAttack, [&](const HolderNumbers& v) {
      sum = exact::Sum(sum, v[1]);
      sum = OperaAnTianHuiRaise(sum);  // compounds over the running sum
    });
    // Holders that sum to 0 fall back to the base. Two holders of 100 with a 10 % raise give 110,
    // then 210 raised to 231.
    d = sum == 0 ? 150 : sum;
  }
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UPCriticalDamage1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UPCriticalDamage2);
  d += BaseData::WarrTeaTerm(CapableItemEnum::UPCriticalDamage);
  return exact::ClampToInt(d);
}

// --- LifeSteal

int SkillRules::LifeStealHeal() {
  std::int64_t s = 0;
  ForEachHolder(WarriorSkillEnum::LifeSteal, [&](const HolderNumbers& v) {
    int roll = GameUtilRules::WarriorGetRandomNum();
    std::int64_t chance = std::int64_t{v[0]} + (ActiveOpera(GameWarrOpearEnum::qianyuanshan) ? 100 : 0);
    // Each holder has its own roll, so one call can heal several times. The comparison is strict:
    // a roll equal to the chance fails.
    if (roll < chance) s += v[1];
  });
  // The upgrade's heal needs neither a holder nor a successful roll.
  s += BaseData::WarrTeaTerm(CapableItemEnum::LifeSteal);
  return exact::ClampToInt(s);
}

// --- DodgeMonsterAttack

bool SkillRules::DodgeMonsterAttackHeld() { return AnySlotHoldsSkill(WarriorSkillEnum::DodgeMonsterAttack); }

int SkillRules::DodgeMonsterAttackHolderSum() {
  std::int64_t sum = 0;
  // Depends on the opera alone, so it is read once before the walk. Holders of 10 and 15 with 5
  // per holder sum to 35.
  int perHolder = OperaQianYuanShanDodgePerHolder();
  ForEachHolder(WarriorSkillEnum::DodgeMonsterAttack,
                [&](const HolderNumbers& v) { sum += std::int64_t{v[0]} + perHolder; });
  return exact::ClampToInt(sum);
}

// --- Chorus knock-back skills

int SkillRules::ChorusBackMembers(WarriorSkillEnum chorusSkill) {
  auto holders = GetWarrSkillList(chorusSkill);
  // Only the first holding slot counts; further holders bring no extra members.
  return holders.empty() ? 0 : exact::NumberAt(holders.front(), 0);
}

int SkillRules::ChorusBackAddAttackMultiplierHundredths() {
  if (!ActiveOpera(GameWarrOpearEnum::zhameian)) return 0;
  std::int64_t holders = static_cast<std::int64_t>(HolderCount(WarriorSkillEnum::ChorusBackAddAttack));
  // The bonus grows with the number of holders, not with their levels: 3 holders and a row value
  // of 20 give 60 hundredths.
  return exact::ClampToInt(holders * OperaZhaMeiAnValue(1));
}

std::vector<int> SkillRules::ChorusBackBoomDamages() {
  std::vector<int> damages;
  for (const auto& v : GetWarrSkillList(WarriorSkillEnum::ChorusBackBoom)) {
    int d = exact::NumberAt(v, 1);
    // This test and the next compare the same active opera, so at most one raise applies and their
    // order does not matter. A damage of 30 with a row value of 20 becomes 36.
    if (ActiveOpera(GameWarrOpearEnum::zhameian)) d = exact::ApplyPercent(d, OperaZhaMeiAnValue(0));
    if (ActiveOpera(GameWarrOpearEnum::wushu)) d = exact::ApplyPercent(d, OperaWuShuValue(1));
    damages.push_back(d);
  }
  return damages;
}

int SkillRules::ChorusBackClearDamage(int destroyed, int leadTotalAttack) {
  if (destroyed <= 0 || !OperaLiMaoActive()) return 0;
  // Widened before multiplying, so a large attack times many destroyed characters is clamped
  // instead of overflowing.
  return exact::ClampToInt(static_cast<std::int64_t>(destroyed) * leadTotalAttack);
}

int SkillRules::ChorusBackAgainNewMembers() {
  int added = 0;
  for (const auto& v : GetWarrSkillList(WarriorSkillEnum::ChorusBackAgain)) {
    // The opera term is 0 unless wushu is active. A number of 30 and a row value of 20 make a
    // chance of 50, and each holder adds one member at most.
    std::int64_t chance = static_cast<std::int64_t>(exact::NumberAt(v, 1)) + OperaWuShuValue(0);
    if (GameUtilRules::WarriorGetRandomNum() < chance) ++added;
  }
  return added;
}

GameMonsterBuffEnum SkillRules::ChorusBackHealDebuff() {
  // Read from the row whether or not a card holds the skill; ChorusBackHealDebuffTimes is what
  // becomes 0 without holders.
  const EffectSkillItem* row = FindSkillRow(WarriorSkillEnum::ChorusBackHeal);
  return row ? row->EffectBuffID : GameMonsterBuffEnum::none;
}

int SkillRules::ChorusBackHealDebuffTimes() {
  std::int64_t holders = static_cast<std::int64_t>(HolderCount(WarriorSkillEnum::ChorusBackHeal));
  // One time per holder, plus row value 0 under limao: 2 holders with a row value of 1 give 2 * 2
  // = 4 times.
  std::int64_t perHolder = 1 + (OperaLiMaoActive() ? SkillRowValue(WarriorSkillEnum::ChorusBackHeal, 0) : 0);
  return exact::ClampToInt(holders * perHolder);
}

// --- HealHeart and the other helper skill timers

int SkillRules::HealHeartTick(WarriorInstInfo& warrior, const WarrBaseInfo& card, int nowTime) {
  if (card.RoleType != WarrRoleEnum::helper && card.RoleType != WarrRoleEnum::tanker) return 0;
  std::int64_t heal = 0;
  for (WarriorSkillEnum skill : card.WarrSkillTypeList) {
    // Points into the warrior's own timer table, so the assignment below restarts the timer in
    // place. A skill without an entry is skipped, as nothing here adds one.
    int* last = warrior.WarrSkillLastTimeDic.Find(skill);
    std::vector<int> v = card.GetSkillNum(skill, 0);
    if (!last || v.empty()) continue;
    // Number 0 counts hundreds of time units and the test is strict: a 3 is due at 301, not at
    // 300. The timer restarts from nowTime, so lateness is not carried over and a long gap fires
    // once.
    if (static_cast<std::int64_t>(v[0]) * 100 < static_cast<std::int64_t>(nowTime) - *last) {
      *last = nowTime;
      if (skill == WarriorSkillEnum::HealHeart) heal += exact::NumberAt(v, 1);
    }
  }
  return exact::ClampToInt(heal);
}

// --- Debuff carriers

std::vector<std::pair<GameMonsterBuffEnum, std::vector<int>>> SkillRules::SkillDebuffsForSingleHit() {
  std::vector<std::pair<GameMonsterBuffEnum, std::vector<int>>> gifts;
  for (const auto& [skill, row] : BaseData::GameEffectSkillDic) {
    if (!row || row->EffectBuffID == GameMonsterBuffEnum::none) continue;
    // Copied to a plain local because a lambda cannot capture a structured binding such as row
    // before C++20.
    const GameMonsterBuffEnum buff = row->EffectBuffID;
    ForEachHolder(skill, [&](const HolderNumbers& v) { gifts.emplace_back(buff, v.List()); });
  }
  return gifts;
}

// --- Operas

int SkillRules::OperaNeZhaAttackPercent() {
  return ActiveOpera(GameWarrOpearEnum::nezhanaohai) ? SkillRowValue(WarriorSkillEnum::Opera_NeZha, 0) : 0;
}

int SkillRules::OperaNeZhaRaise(int value) {
  if (!ActiveOpera(GameWarrOpearEnum::nezhanaohai)) return value;
  // The row value is a percentage on top of the value: 40 with a row value of 25 becomes 50.
  return exact::ApplyPercent(value, SkillRowValue(WarriorSkillEnum::Opera_NeZha, 0));
}

int SkillRules::OperaAnTianHuiRaise(int value) {
  if (!ActiveOpera(GameWarrOpearEnum::antianhui)) return value;
  return exact::ApplyPercent(value, SkillRowValue(WarriorSkillEnum::Opera_AnTianHui, 0));
}

int SkillRules::OperaQianYuanShanDodgePerHolder() {
  return ActiveOpera(GameWarrOpearEnum::qianyuanshan) ? SkillRowValue(WarriorSkillEnum::Opera_QianYuanShan, 0) : 0;
}

int SkillRules::OperaZhaMeiAnValue(std::size_t i) {
  return ActiveOpera(GameWarrOpearEnum::zhameian) ? SkillRowValue(WarriorSkillEnum::Opera_ZhaMeiAn, i) : 0;
}

bool SkillRules::OperaLiMaoActive() { return ActiveOpera(GameWarrOpearEnum::limao); }

int SkillRules::OperaWuShuValue(std::size_t i) {
  return ActiveOpera(GameWarrOpearEnum::wushu) ? SkillRowValue(WarriorSkillEnum::Opera_WuShu, i) : 0;
}

// --- Equipment of a nezhanaohai lead

bool SkillRules::NezhaEquipActive() { return BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai; }

WarriorSkillEnum SkillRules::NezhaEquipSkill() {
  const auto* item = BaseData::GameNeEquieItemDic.Find(BaseData::NeZhaNowBigAttack);
  // A name without an equipment row throws, so callers check NezhaEquipActive first.
  // NezhaEquipNumbers does no such check and leaves it to its caller.
  if (!item || !*item) throw std::invalid_argument("no equipment row \"" + BaseData::NeZhaNowBigAttack + "\"");
  return (*item)->NeEffectSkill;
}

std::vector<int> SkillRules::NezhaEquipNumbers(const WarrBaseInfo& card) {
  return card.GetSkillNum(NezhaEquipSkill(), 0);
}

int SkillRules::NezhaAfterBigHit(WarriorInstInfo& lead, WarrBaseInfo& card, int heartTotalMax) {
  if (!NezhaEquipActive()) return 0;
  WarriorSkillEnum skill = NezhaEquipSkill();
  int v2 = exact::NumberAt(card.GetSkillNum(skill, 0), 2);
  switch (skill) {
    case WarriorSkillEnum::NezhaBig2HunTianLing:
      // A share of the maximum, truncated: 5 percent of 310 heals 15.
      return exact::ClampToInt(static_cast<std::int64_t>(v2) * heartTotalMax / 100);
    case WarriorSkillEnum::NezhaBig3FengHuoLun:
      // Adds to what earlier big hits gave, so the bonus grows with each one.
      lead.TempUpAttackSpeed = exact::Sum(lead.TempUpAttackSpeed, v2);
      return 0;
    case WarriorSkillEnum::NezhaBig4JinZhuan: card.AddModelBigAttack(v2); return 0;
    case WarriorSkillEnum::NezhaBig8YangJian:
      // The percentage is taken of the card's model attack, not of UPAttack, so earlier gains do
      // not compound. 80 at 10 percent adds 8; a gain below 1 is cut to 0.
      lead.UPAttack = exact::ClampToInt(lead.UPAttack + static_cast<std::int64_t>(card.WarrModelAttack()) * v2 / 100);
      return 0;
    default: return 0;
  }
}

bool SkillRules::NezhaBig5QianKunQuanActive() {
  return NezhaEquipActive() && NezhaEquipSkill() == WarriorSkillEnum::NezhaBig5QianKunQuan;
}

std::optional<std::pair<std::string, GameMonsterBuffEnum>> SkillRules::NezhaEquipOpeningDebuff() {
  if (!NezhaEquipActive()) return std::nullopt;
  WarriorSkillEnum skill = NezhaEquipSkill();
  if (skill != WarriorSkillEnum::NezhaBig6JiuLong && skill != WarriorSkillEnum::NezhaBig7YinJian) return std::nullopt;
  const EffectSkillItem* row = FindSkillRow(skill);
  // A missing row still returns a pair, with none as the debuff; nullopt is kept for other
  // equipment or another base opera.
  return std::make_pair(EnumToString(skill), row ? row->EffectBuffID : GameMonsterBuffEnum::none);
}

// --- Chorus formations

int SkillRules::ChosenFormationValue(WarriorSkillEnum formation, std::size_t i) {
  return BaseData::BaoNowChorusType == formation ? SkillRowValue(formation, i) : 0;
}

int SkillRules::BaoChorus2OneCircleSpeed() { return ChosenFormationValue(WarriorSkillEnum::BaoChorus2OneCircle, 0); }

int SkillRules::BaoChorus3TailTicketPercent() { return ChosenFormationValue(WarriorSkillEnum::BaoChorus3Tail, 0); }

std::optional<std::int64_t> SkillRules::BaoChorus4TwinLongChance(int leadDodgeBigAttack) {
  if (BaseData::BaoNowChorusType != WarriorSkillEnum::BaoChorus4TwinLong) return std::nullopt;
  // Summed in 64 bits and left unclamped, since it is only compared with a roll. A row value of 20
  // and a lead dodge of 15 avoid on rolls below 35.
  return static_cast<std::int64_t>(SkillRowValue(WarriorSkillEnum::BaoChorus4TwinLong, 0)) + leadDodgeBigAttack;
}

bool SkillRules::BaoChorus4TwinLongAvoids(int leadDodgeBigAttack) {
  const auto chance = BaoChorus4TwinLongChance(leadDodgeBigAttack);
  // The empty chance of another formation stops the test before a roll is drawn.
  return chance && GameUtilRules::WarriorGetRandomNum() < *chance;
}

GameMonsterBuffEnum SkillRules::BaoChorus5HeLongDebuff() {
  if (BaseData::BaoNowChorusType != WarriorSkillEnum::BaoChorus5HeLong) return GameMonsterBuffEnum::none;
  const EffectSkillItem* row = FindSkillRow(WarriorSkillEnum::BaoChorus5HeLong);
  return row ? row->EffectBuffID : GameMonsterBuffEnum::none;
}

int SkillRules::BaoChorus6CheSiMenIntervalTicks() {
  // The row counts in steps of 100 ticks, so 5 gives 500; another formation gives 0.
  return exact::ClampToInt(static_cast<std::int64_t>(ChosenFormationValue(WarriorSkillEnum::BaoChorus6CheSiMen, 0)) *
                           100);
}

int SkillRules::BaoChorus6CheSiMenRefill() { return ChosenFormationValue(WarriorSkillEnum::BaoChorus6CheSiMen, 1); }

int SkillRules::BaoChorus7KeyHeadAttack() { return ChosenFormationValue(WarriorSkillEnum::BaoChorus7KeyHead, 0); }

int SkillRules::BaoChorus8FenceDefence() { return ChosenFormationValue(WarriorSkillEnum::BaoChorus8Fence, 0); }

int SkillRules::BaoChorus9HalfCircleDelayTicks() {
  // Here one step is 10 ticks, not 100 as for BaoChorus6CheSiMen: 25 gives 250.
  return exact::ClampToInt(static_cast<std::int64_t>(ChosenFormationValue(WarriorSkillEnum::BaoChorus9HalfCircle, 0)) *
                           10);
}

int SkillRules::BaoChorus10MoveLineMultiplierHundredths() {
  return ChosenFormationValue(WarriorSkillEnum::BaoChorus10MoveLine, 0);
}
