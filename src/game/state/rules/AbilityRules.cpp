/*
 * Answers what the monster on the stage can do to a hit, a heal or its own HP, and keeps the
 * ability and debuff lists those answers come from. The lookups start at StageMonster::Record()
 * and give a neutral value when there is no monster. An ability counts either through an entry,
 * which has stacks, or as the big skill, which has just its row's numbers. The named effects build
 * on these lookups, so they describe the stage's monster even when another record is passed in.
 * Products are formed in 64 bits and brought back to int at the end.
 */
#include "game/state/rules/AbilityRules.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

// A missing key and a key holding a null row both come back as nullptr, so callers need one test.
const MonsterAbilityItem* AbilityRow(MonsterAbilityEnum a) {
  const auto* row = BaseData::MonsterAbilityDic.Find(a);
  return row && *row ? row->get() : nullptr;
}

const GameMonsterBuff* BuffRow(GameMonsterBuffEnum b) {
  const auto* row = BaseData::GameMonsterBuffDic.Find(b);
  return row && *row ? row->get() : nullptr;
}

// The result points into the vector, so a later push_back or erase can invalidate it. The callers
// below finish with it before they append.
template <class Entry, class Id, class Member>
Entry* FindIn(std::vector<Entry>& list, Id id, Member member) {
  for (auto& e : list)
    if (e.*member == id) return &e;
  return nullptr;
}

}  // namespace

// --- Lookups of the monster on the stage.

bool AbilityRules::CheckMonsterAbilityActive(MonsterAbilityEnum a) {
  const MonsterInstInfo* mon = StageMonster::Record();
  if (!mon) return false;
  return mon->MyBigSkill == a || mon->FindAbility(a) != nullptr;
}

// An entry wins over the big skill: its numbers were copied from the row when the ability was
// first taken on.
std::vector<int> AbilityRules::GetMonsterAbilityEffectList(MonsterAbilityEnum a) {
  const MonsterInstInfo* mon = StageMonster::Record();
  if (!mon) return {};
  if (const auto* entry = mon->FindAbility(a)) return entry->numbers;
  if (mon->MyBigSkill == a) {
    const MonsterAbilityItem* row = AbilityRow(a);
    return row ? row->AbilityEffectNum : std::vector<int>{};
  }
  return {};
}

// Effects that multiply by this value do nothing for an ability held only as the big skill, even
// though CheckMonsterAbilityActive is true for it.
int AbilityRules::GetMonsterAbilityEffectNum(MonsterAbilityEnum a) {
  const MonsterInstInfo* mon = StageMonster::Record();
  if (!mon) return 0;
  const auto* entry = mon->FindAbility(a);
  return entry ? entry->stacks : 0;
}

namespace {

// Only an entry has stacks: a big skill alone gives 0 here, as its stacks are 0.
int AbilityTerm(const MonsterInstInfo& mon, MonsterAbilityEnum a) {
  const auto* entry = mon.FindAbility(a);
  if (!entry || entry->numbers.empty()) return 0;
  return exact::ClampToInt(std::int64_t{entry->numbers[0]} * entry->stacks);
}

}  // namespace

int AbilityRules::GetMonsterAbilityTerm(MonsterAbilityEnum a) {
  const MonsterInstInfo* mon = StageMonster::Record();
  return mon ? AbilityTerm(*mon, a) : 0;
}

int AbilityRules::SumMonsterAbilityTerms(std::initializer_list<MonsterAbilityEnum> abilities) {
  const MonsterInstInfo* mon = StageMonster::Record();  // read once for all the terms
  if (!mon) return 0;
  std::int64_t sum = 0;
  for (MonsterAbilityEnum a : abilities) sum += AbilityTerm(*mon, a);
  return exact::ClampToInt(sum);
}

// --- Abilities of a run monster.

const MonsterAbilityEntry* MonsterInstInfo::FindAbility(MonsterAbilityEnum ability) const {
  for (const auto& e : AbilityList)
    if (e.ability == ability) return &e;
  return nullptr;
}

const MonsterBadBuffEntry* MonsterInstInfo::FindBadBuff(GameMonsterBuffEnum buff) const {
  for (const auto& e : BadBuffList)
    if (e.buff == buff) return &e;
  return nullptr;
}

// Draws abilities by rarity, with counts that grow with num. For num 9 at difficulty 0, m is 10:
// three draws of rarity 1, two of rarity 2, one of rarity 3. At difficulty 2, m is 16 and the
// counts become 3, 4, 3 and 2. For num 0 nothing is drawn.
void MonsterInstInfo::GetRandomAddAbility(int num) {
  int difficulty = BaseData::ChooseGameDifficulty;
  AddAbility(1, (num + 3) / 4);
  int m = (num < 3 || difficulty < 1) ? num + 1 : num + 3 + 2 * difficulty;
  // The threshold matters here: m = 4 would already give 4 / 4 = 1 draw, but rarity 2 starts at 5.
  if (m >= 5) AddAbility(2, m / 4);
  if (m >= 8) AddAbility(3, m / 4 - 1);
  if (m >= 12) AddAbility(4, m / 4 - 2);
}

// Both lists are emptied before the draw; otherwise the new abilities would stack on the old ones.
// MyBigSkill is left as it is.
void MonsterInstInfo::RefreshAbility() {
  BadBuffList.clear();
  AbilityList.clear();
  // Draws for the kill count itself, one place further along than at creation.
  GetRandomAddAbility(BaseData::MonsterKillNum);
}

// Draws with replacement from the abilities of one rarity, big attacks excluded. Drawing the same
// ability twice gives one entry with two stacks, so abiNum counts stacks rather than distinct
// abilities.
void MonsterInstInfo::AddAbility(int rarenum, int abiNum) {
  if (abiNum <= 0) return;
  std::vector<MonsterAbilityEnum> pool;
  for (const auto& [id, row] : BaseData::MonsterAbilityDic)
    if (row && row->AbilityBaseType != MonsterAbilityItem::BigAttackType && row->AbilityBaseRare == rarenum)
      pool.push_back(row->AbilityID);
  // Without this return the draw below would index an empty pool.
  if (pool.empty()) return;
  for (int i = 0; i < abiNum; ++i)
    AddOneAbility(pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

// Keeps one entry per ability. A repeat adds a stack and moves latestTick, while the numbers stay
// those copied the first time.
void MonsterInstInfo::AddOneAbility(MonsterAbilityEnum abilityID) {
  int now = BaseData::MonsterNowTime();
  if (auto* entry = FindIn(AbilityList, abilityID, &MonsterAbilityEntry::ability)) {
    entry->stacks += 1;
    entry->latestTick = now;
    return;
  }
  // An ability without a row has no numbers to act with; it is not taken on.
  if (const MonsterAbilityItem* row = AbilityRow(abilityID))
    AbilityList.push_back({abilityID, 1, now, now, row->AbilityEffectNum});
}

// --- Debuffs laid on a run monster.

void MonsterInstInfo::AddBadBuff(const std::string& FromID, GameMonsterBuffEnum buffID,
                                 const std::vector<int>& numList) {
  // A debuff without a row is ignored here and in RemoveBadBuff.
  if (!BuffRow(buffID)) return;
  int now = BaseData::MonsterNowTime();
  if (auto* entry = FindIn(BadBuffList, buffID, &MonsterBadBuffEntry::buff)) {
    // The first source stays; the numbers are the latest.
    entry->changeTick = now;
    // Repeats merge into the one entry. Its poisonTick is not touched, so poisoning again does not
    // shift the rhythm of the poison hits.
    entry->stacks += 1;
    entry->numbers = numList;
    return;
  }
  BadBuffList.push_back({buffID, FromID, now, now, 1, numList});
}

// Takes off a single stack, and the entry itself with the last one. The first match is enough
// because AddBadBuff merges repeats.
void MonsterInstInfo::RemoveBadBuff(GameMonsterBuffEnum buffID) {
  if (!BuffRow(buffID)) return;
  for (auto it = BadBuffList.begin(); it != BadBuffList.end(); ++it) {
    if (it->buff != buffID) continue;
    if (it->stacks <= 1) {
      // The erase invalidates the iterator; the return below leaves the loop before it could be
      // advanced.
      BadBuffList.erase(it);
    } else {
      it->stacks -= 1;
      it->changeTick = BaseData::MonsterNowTime();
    }
    return;
  }
}

// Deals the poison damage that is due, at most one hit per 100 ticks. A late call deals one hit
// and restarts the wait from now; skipped intervals are not made up.
void MonsterInstInfo::CheckBadBuffState() {
  const GameMonsterBuff* poison = BuffRow(GameMonsterBuffEnum::B_Poison);
  // A poison whose row is gone or gives no number has nothing to deal: no hit at all, rather than a
  // hit of 0 that the monster's other debuffs could still raise.
  if (!poison || poison->EffectNum.empty()) return;
  // Walk by index: the hit is handed to the stage, which must not, but might, change the list.
  for (std::size_t i = 0; i < BadBuffList.size(); ++i) {
    if (BadBuffList[i].buff != GameMonsterBuffEnum::B_Poison) continue;
    int now = BaseData::MonsterNowTime();
    if (now - BadBuffList[i].poisonTick < 100) continue;
    // The strength comes from the buff's row, not from the numbers stored in the entry: a row
    // number of 4 with 3 stacks hits for 12.
    int damage = exact::ClampToInt(std::int64_t{poison->EffectNum[0]} * BadBuffList[i].stacks);
    StageMonster::BeHurt("", damage, 2, DamageTypeEnum::Poison);
    // The index and the kind are tested again because the hit may have shortened or reordered the
    // list.
    if (i < BadBuffList.size() && BadBuffList[i].buff == GameMonsterBuffEnum::B_Poison) BadBuffList[i].poisonTick = now;
  }
}

// --- Named effects on a hit.

namespace {

int BuffRowNumber0(GameMonsterBuffEnum b) {
  const GameMonsterBuff* row = BuffRow(b);
  return row ? exact::NumberAt(row->EffectNum, 0) : 0;
}

// Goes through the list lookup, so it also yields the row's numbers for a big skill without an
// entry.
int AbilityNumber(MonsterAbilityEnum a, std::size_t i) {
  return exact::NumberAt(BaseData::GetMonsterAbilityEffectList(a), i);
}

// Cut of p % (capped at 100) off amount, truncated.
int CutByPercent(int amount, std::int64_t p) {
  // Without the cap, a cut above 100 % would turn a positive amount negative.
  if (p > 100) p = 100;
  return exact::ApplyPercent(amount, -p);
}

}  // namespace

// The strict comparison decides the edge: against a defence of 5, hits of 4, 5 and 6 come out as
// 1, 0 and 1.
int AbilityRules::FlatDefence(int hit, int defence) {
  if (defence < 1) return hit;
  return hit < defence ? 1 : hit - defence;
}

int AbilityRules::MonsterWeakAmount(const MonsterInstInfo& mon) {
  const int e = BuffRowNumber0(GameMonsterBuffEnum::B_Weak);
  std::int64_t w = 0;
  for (const auto& entry : mon.BadBuffList)
    if (entry.buff == GameMonsterBuffEnum::B_Weak) w += std::int64_t{entry.stacks} * e;
  return exact::ClampToInt(w);
}

// With a row number of 50 and 2 stacks, a hit of 10 gains 50 x 2 x 10 / 100 = 10 and becomes 20.
int AbilityRules::VulnerableHurt(const MonsterInstInfo& mon, int hurt) {
  const int e = BuffRowNumber0(GameMonsterBuffEnum::B_Vulnerability);
  std::int64_t h = hurt;
  bool holds = false;
  for (const auto& entry : mon.BadBuffList) {
    if (entry.buff != GameMonsterBuffEnum::B_Vulnerability) continue;
    holds = true;
    // trunc(e x 0.01 x stacks x h), exactly.
    h += static_cast<std::int64_t>(exact::MulDiv(std::int64_t{e} * entry.stacks, h, 100));
  }
  // Small hits lose their bonus to truncation: 25 % of 3 is 0, so 3 becomes 4 here. A hit of 0
  // becomes 1 in the same way.
  if (holds && h == hurt) h += 1;
  return exact::ClampToInt(h);
}

// The ability comes from the stage but the HP from mon, so mon must be the stage's record for the
// two to match.
int AbilityRules::MonsterLowHPUPAttack(const MonsterInstInfo& mon, int attack) {
  using A = MonsterAbilityEnum;
  if (!CheckMonsterAbilityActive(A::MonsterLowHPUPAttack)) return attack;
  // MonTotalHP x [0] x 0.01 >= MonNowHP, compared exactly.
  const std::int64_t threshold = std::int64_t{mon.MonTotalHP} * AbilityNumber(A::MonsterLowHPUPAttack, 0);
  // Both sides are scaled by 100 to avoid a division. With 200 total HP and a first number of 30,
  // 6000 is compared with HP x 100: 60 HP qualifies, 61 does not.
  if (threshold < std::int64_t{mon.MonNowHP} * 100) return attack;
  const std::int64_t p =
      std::int64_t{AbilityNumber(A::MonsterLowHPUPAttack, 1)} * GetMonsterAbilityEffectNum(A::MonsterLowHPUPAttack);
  return exact::ApplyPercent(attack, p);
}

// With a first number of 20 and 2 stacks, 50 pool damage becomes 70.
int AbilityRules::DefenceMoreDamage(int poolDamage) {
  using A = MonsterAbilityEnum;
  if (!CheckMonsterAbilityActive(A::DefenceMoreDamage)) return poolDamage;
  const std::int64_t p =
      std::int64_t{AbilityNumber(A::DefenceMoreDamage, 0)} * GetMonsterAbilityEffectNum(A::DefenceMoreDamage);
  return exact::ApplyPercent(poolDamage, p);
}

bool AbilityRules::IgnoreDefenceDamageActive() {
  return CheckMonsterAbilityActive(MonsterAbilityEnum::IgnoreDefenceDamage);
}

// Stacks are not read, so this also works for a big skill alone: a first number of 30 turns 50
// into 35.
int AbilityRules::IgnoreDefenceDamage(int damage) {
  if (!IgnoreDefenceDamageActive()) return damage;
  return exact::ApplyPercent(damage, -std::int64_t{AbilityNumber(MonsterAbilityEnum::IgnoreDefenceDamage, 0)});
}

bool AbilityRules::ZeroAttackMaxPoemDamageActive() {
  return CheckMonsterAbilityActive(MonsterAbilityEnum::ZeroAttackMaxPoemDamage);
}

// An active ability with a short list gives 0, which differs from the empty result of an inactive
// one.
std::optional<int> AbilityRules::AoGuangBigAttack2DownAttack() {
  if (!CheckMonsterAbilityActive(MonsterAbilityEnum::AoGuangBigAttack2)) return std::nullopt;
  return AbilityNumber(MonsterAbilityEnum::AoGuangBigAttack2, 1);
}

bool AbilityRules::FaHaiBigAttack2Active() { return CheckMonsterAbilityActive(MonsterAbilityEnum::FaHaiBigAttack2); }

bool AbilityRules::ChenshimeiBigAttack2Swap(MonsterInstInfo& mon, int& heartNow) {
  if (!CheckMonsterAbilityActive(MonsterAbilityEnum::ChenshimeiBigAttack2)) return false;
  // Past this test the monster has more than 0 HP and less than the heart, so the swap lowers the
  // heart but cannot bring it to 0.
  if (mon.MonNowHP <= 0 || mon.MonNowHP >= heartNow) return false;
  std::swap(mon.MonNowHP, heartNow);
  return true;
}

// The cuts follow one another instead of adding up: two cuts of 50 % take 100 to 50 and then to
// 25, not to 0.
int AbilityRules::DownRecoverCut(int amount) {
  using A = MonsterAbilityEnum;
  for (A a : {A::DownRecoverDefenceAndCoreEffect, A::DownRecoverDefenceAndCoreEffect2})
    if (CheckMonsterAbilityActive(a))
      amount = CutByPercent(amount, std::int64_t{AbilityNumber(a, 0)} * GetMonsterAbilityEffectNum(a));
  return amount;
}

// Reads the ability from the stage, so the monster must already stand there with its abilities;
// otherwise totalHP comes back unchanged.
int AbilityRules::Only1DamgeHalfHPStartHP(int totalHP) {
  using A = MonsterAbilityEnum;
  if (!CheckMonsterAbilityActive(A::Only1DamgeHalfHP)) return totalHP;
  const auto numbers = GetMonsterAbilityEffectList(A::Only1DamgeHalfHP);
  // Checked by hand because a missing second number read as 0 would start the monster at 0 HP.
  if (numbers.size() < 2) {
    engine::Log::Warningf("Only1DamgeHalfHP holds {} numbers, needs 2: the monster keeps its full {} HP",
                          numbers.size(), totalHP);
    return totalHP;
  }
  return exact::MulDiv(totalHP, numbers[1], 100);
}

std::optional<int> AbilityRules::Only1DamgeHalfHPHurt() {
  if (!CheckMonsterAbilityActive(MonsterAbilityEnum::Only1DamgeHalfHP)) return std::nullopt;
  return AbilityNumber(MonsterAbilityEnum::Only1DamgeHalfHP, 0);
}
