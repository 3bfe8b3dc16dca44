// links: game_state
// One hit of the lead against a monster with 10 abilities and 4 debuffs, with 20 cores owned and a
// full team: the numbers the stage asks for on every single character.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/HitStage.h"
#include "game/state/combat/Hits.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"
#include "game/state/rules/MonsterRules.h"

namespace {

// Installs one skill's numbers under its enum value, which is how the cards name their skills. The
// optional buff ties the skill to a debuff on the monster.
void SkillRow(WarriorSkillEnum skill, std::vector<int> min, GameMonsterBuffEnum buff = GameMonsterBuffEnum::none) {
  auto row = std::make_shared<EffectSkillItem>();
  row->uniqueID = EnumToString(skill);
  row->EffectID = skill;
  // Both lists take their length from min, so they have to be filled before min is moved away
  // below. For {20, 3} they become {1, 1} and {1000, 1000}.
  row->EffectUPNumList.assign(min.size(), 1);
  row->EffectMaxNumList.assign(min.size(), 1000);
  row->EffectMinNumList = std::move(min);
  row->EffectBuffID = buff;
  BaseData::GameEffectSkillDic.Set(skill, row);
}

// Every card gets the same base numbers, so team members differ only in role and skills. The card
// goes into both the owned and the base dictionary under its id, and the caller puts the result in
// a team seat.
CardRef Card(const std::string& id, WarrRoleEnum role, std::vector<WarriorSkillEnum> skills) {
  auto card = std::make_shared<WarrBaseInfo>();
  card->uniqueID = id;
  card->RoleType = role;
  card->BaseAttack = 120;
  card->BaseBigAttack = 300;
  card->BaseDefence = 10;
  card->AttackSpeed = 150;
  card->SkillLevelNum = 2;
  card->WarrSkillTypeList = std::move(skills);
  BaseData::WarrHaveCardDic.Set(id, card);
  BaseData::WarrCardBaseDic.Set(id, card);
  return card;
}

// Appends to the list of its kind, so a second call with the same kind would add another core and
// not replace the first.
void Core(CoreEffectEnum kind, std::vector<int> numbers) {
  auto inst = std::make_shared<GameCoreEffectInst>();
  inst->CoreID = kind;
  inst->EffectNum = std::move(numbers);
  inst->Level = 1;
  BaseData::GameCoreHaveDic[kind].push_back(inst);
}

// Needs both entries: the row with the numbers and the active entry with a count of 1.
void Tea(CapableItemEnum c, int value) {
  auto row = std::make_shared<CapableItem>();
  row->CapableID = c;
  row->EffectMinNumList = {value};
  row->EffectUPNumList = {1};
  BaseData::CapableItemDic.Set(c, row);
  BaseData::CapableActiveDic.Set(c, 1);
}

// Builds the whole fight in global state and returns the one shared monster. It installs a record
// reader as well, so each benchmark calls ClearHooks when its loop is done.
MonsterInstInfo& SetUpFight() {
  // The benchmark library may call a benchmark function several times while it looks for an
  // iteration count. Without this reset the cores, which are appended, would pile up from call to
  // call.
  BaseDataState::ResetToInitialValues();
  // A fixed seed starts every call on the same sequence of rolls, which keeps runs comparable.
  engine::Random::Seed(42);
  using S = WarriorSkillEnum;
  SkillRow(S::AddNormalCritiAttack, {10, 50});
  SkillRow(S::LifeSteal, {20, 3});
  SkillRow(S::DodgeMonsterAttack, {5});
  SkillRow(S::ThornsDamage, {8});
  SkillRow(S::HealHeart, {3, 10});
  // The four rows with a buff name the same four debuffs that are put on the monster below.
  SkillRow(S::PoisonAttack, {2, 5}, GameMonsterBuffEnum::B_Poison);
  SkillRow(S::VulnerabilityAttack, {10}, GameMonsterBuffEnum::B_Vulnerability);
  SkillRow(S::SlowMonsterAttack, {10}, GameMonsterBuffEnum::B_Slow);
  SkillRow(S::WeakMonsterAttack, {10}, GameMonsterBuffEnum::B_Weak);
  SkillRow(S::Opera_AnTianHui, {10});
  SkillRow(S::BaoChorus2OneCircle, {10});
  BaseData::BaoNowChorusType = S::BaoChorus2OneCircle;
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::antianhui;

  BaseData::GameDpsWarrInfo = Card("NE0001-N", WarrRoleEnum::dpser, {S::NezhaBigAttack, S::AddNormalCritiAttack});
  BaseData::GameTankerWarrInfo1 = Card("t1", WarrRoleEnum::tanker, {S::DodgeMonsterAttack, S::ThornsDamage});
  BaseData::GameTankerWarrInfo2 = Card("t2", WarrRoleEnum::tanker, {S::HealHeart, S::VulnerabilityAttack});
  BaseData::GameHelperWarrInfo1 = Card("h1", WarrRoleEnum::helper, {S::AddNormalCritiAttack, S::LifeSteal});
  BaseData::GameHelperWarrInfo2 = Card("h2", WarrRoleEnum::helper, {S::PoisonAttack, S::SlowMonsterAttack});
  BaseData::GameHelperWarrInfo3 = Card("h3", WarrRoleEnum::helper, {S::WeakMonsterAttack, S::LifeSteal});

  using C = CoreEffectEnum;
  // Nineteen kinds here and one more below make the 20 cores.
  for (C kind : {C::UPAttackNumLevel1, C::UPAttackNumLevel2, C::UPAttackNumLevel3, C::UPAttackNumLevel4,
                 C::UPAttackSpeedLevel1, C::UPAttackSpeedLevel2, C::UPAttackSpeedLevel3, C::AddWarriorLuckNum,
                 C::AddWarriorLuckNum2, C::UPCriticalDamage1, C::UPCriticalDamage2, C::UPBigAttack1, C::UPBigAttack2,
                 C::DodgeUP1, C::DodgeUP2, C::UpDefnce1, C::UpDefnce2, C::StartUPAttackSpeed, C::StartUPAttack})
    Core(kind, {7, 3});
  Core(C::DpsDownPoemUPAttack, {20, 15});
  Tea(CapableItemEnum::UPWarrAttack, 10);
  Tea(CapableItemEnum::AddAttackSpeed, 5);
  Tea(CapableItemEnum::AddWarriorLuckNum, 2);
  Tea(CapableItemEnum::UPCriticalDamage, 10);
  BaseData::IsStartUp = true;

  auto tuning = std::make_shared<GameBaseData>();
  // Flat lists of 30 entries, so the numbers are the same whichever entry the rules pick.
  tuning->MonsterHPList.assign(30, 5000);
  tuning->MonsterAddAttackList.assign(30, 20);
  BaseData::BaseLoadData = tuning;
  auto row = std::make_shared<MonsterBaseInfo>();
  row->uniqueID = "level1001";
  row->BaseAttack = 100;
  row->MonsterAttackTime = 200;
  // The monster finds this row through BaseMonModelID, which is set to the same id below.
  BaseData::MonerDic.Set(row->uniqueID, row);

  // Static because the record reader goes on handing out its address after this function returns.
  // That also lets the reader's lambda use it without a capture.
  static MonsterInstInfo monster;
  // The static keeps what the previous benchmark did to it, such as lost HP, so it is replaced by
  // a fresh one before being filled.
  monster = MonsterInstInfo{};
  monster.BaseMonModelID = row->uniqueID;
  using A = MonsterAbilityEnum;
  for (A a : {A::UPMonAttack1, A::UPMonDodge1, A::UPMonDodge2, A::UPDefence1, A::UPDefence2, A::MonSlowWarrAttack1,
              A::MonSlowWarrAttack2, A::MonDefencePoemAttack1, A::DownWarrLuckNum, A::MonAttackRecoverHP})
    monster.AbilityList.push_back(MonsterAbilityEntry{a, 2, 0, 0, {3, 2}});
  // The entries name "Warr1000", the id that the single-hit benchmarks give their lead, so the two
  // have to be changed together.
  for (GameMonsterBuffEnum b : {GameMonsterBuffEnum::B_Poison, GameMonsterBuffEnum::B_Vulnerability,
                                GameMonsterBuffEnum::B_Slow, GameMonsterBuffEnum::B_Weak})
    monster.BadBuffList.push_back(MonsterBadBuffEntry{b, "Warr1000", 0, 0, 1, {10}});
  // The stored object is empty. The reader below ignores the object it is passed and answers with
  // the static record, so the rules see a monster without any stage.
  BaseData::MonsterObjectDic.Set("Mons2000", {});
  StageMonster::SetRecordReader([](const StageMonster::Object&) { return &monster; });
  return monster;
}

// Times the rules alone: the formulas are called one by one and nothing is written back to the
// monster here. A dodged hit skips the damage part, so the reported time is an average over hits
// and misses.
void BM_LeadSingleHit(benchmark::State& state) {
  MonsterInstInfo& monster = SetUpFight();
  WarriorInstInfo lead;
  lead.uniqueID = "Warr1000";
  lead.InitWarrInst(*BaseData::GameDpsWarrInfo);
  for (auto _ : state) {
    int attack = lead.TotalAttack();
    int interval = lead.WarrNowAttackTime();
    // One single character: the monster's dodge, the hit with a possible crit, defence, life steal
    // and the debuffs it carries.
    int damage = 0;
    // A roll below the dodge value is a miss, which leaves the damage at 0.
    if (GameUtilRules::MonsterGetRandomNum() >= monster.CalMonDodge()) {
      damage = lead.CalDamageToMonster(monster);
      // The crit is a percentage on top, in whole numbers: with a bonus of 50, a damage of 125
      // becomes 125 * 150 / 100 = 187.
      if (GameUtilRules::WarriorGetRandomNum() < lead.BaseCritePercent())
        damage = damage * (100 + lead.BaseCriteNum()) / 100;
      // Defence can cancel a hit but not turn it negative: 30 damage against 40 defence gives 0.
      // The heal is added afterwards only so that its result is used; the sum is not a damage
      // figure.
      damage = std::max(0, damage - monster.CalMonDefence());
      damage += BaseData::LifeStealHeal();
      benchmark::DoNotOptimize(BaseData::SkillDebuffsForSingleHit());
    }
    // Marks the results as used, since the compiler could otherwise drop the calculations that
    // lead to them.
    benchmark::DoNotOptimize(attack);
    benchmark::DoNotOptimize(interval);
    benchmark::DoNotOptimize(damage);
  }
  StageMonster::ClearHooks();
}
BENCHMARK(BM_LeadSingleHit);

// Only the big attack's damage formula is timed; the loop itself makes no dodge or crit roll and
// applies nothing to the monster.
void BM_LeadBigHit(benchmark::State& state) {
  MonsterInstInfo& monster = SetUpFight();
  WarriorInstInfo lead;
  lead.InitWarrInst(*BaseData::GameDpsWarrInfo);
  for (auto _ : state) benchmark::DoNotOptimize(lead.CalBigDamageToMonster(monster));
  StageMonster::ClearHooks();
}
BENCHMARK(BM_LeadBigHit);

// The stage side of a hit with nothing drawn: the monster, the lead, three chorus pools and a heart
// that cannot fall to 0.
class BenchStage : public combat::HitStage {
 public:
  // Keeps references only, so the monster and the lead have to outlive the stage.
  BenchStage(MonsterInstInfo& mon, WarriorInstInfo& lead) : mon_(mon), lead_(lead) {}
  MonsterInstInfo& Monster() override { return mon_; }
  WarriorInstInfo* Lead() override { return &lead_; }
  int Overtime() const override { return 1; }
  bool Stopped() const override { return false; }
  // Gives out the addresses of the stage's own pools, so whatever the pipeline takes from them
  // stays taken until the next refill.
  std::vector<int*> ChorusPools() override { return {&pools_[0], &pools_[1], &pools_[2]}; }
  // Refills only the spent pools: -5 goes back to 70 while 12 stays as it is. This lets the loop
  // run for any number of iterations with chorus members still there to be hit.
  void SendBackEmptyChorus() override {
    for (int& p : pools_)
      if (p <= 0) p = 70;
  }
  void HeartHit(int damage, int) override { benchmark::DoNotOptimize(damage); }

 private:
  MonsterInstInfo& mon_;
  WarriorInstInfo& lead_;
  int pools_[3] = {70, 70, 70};
};

// One full single hit of the lead through the shared pipeline: its damage with the crit, the
// monster's dodge, vulnerability, thorns back at the heart, defence, tallies, HP and the debuffs it
// carries; the same numbers the rule-only case asks for, plus what the stage does with them.
void BM_LeadSingleHitPipeline(benchmark::State& state) {
  MonsterInstInfo& monster = SetUpFight();
  // About 1.07 billion HP, so that the monster lasts: at 500 a hit it would take over two million
  // hits to bring it down.
  monster.MonTotalHP = monster.MonNowHP = 1 << 30;
  WarriorInstInfo lead;
  lead.uniqueID = "Warr1000";
  lead.InitWarrInst(*BaseData::GameDpsWarrInfo);
  BenchStage stage(monster, lead);
  for (auto _ : state) {
    int interval = lead.WarrNowAttackTime();
    // Rolled before the damage is calculated and passed in as a bonus, with 0 standing for no
    // crit; the case above applies the percentage itself.
    int crit = GameUtilRules::WarriorGetRandomNum() < lead.BaseCritePercent() ? lead.BaseCriteNum() : 0;
    const int damage = combat::LeadSingleDamage(lead, monster, 1, crit);
    auto result = combat::WarrDoAttack(stage, HitRolls::Live(), lead.uniqueID, DamageTypeEnum::Singer, damage);
    benchmark::DoNotOptimize(BaseData::LifeStealHeal());
    benchmark::DoNotOptimize(interval);
    benchmark::DoNotOptimize(result);
    // The tallies of a fight grow by one hit each time; a fight holds a few thousand.
    if (BaseData::WarrThisTurnDamageList.size() > 4096) BaseData::WarrThisTurnDamageList.clear();
    // Keep the debuff stacks as they were set up.
    for (auto& e : monster.BadBuffList) e.stacks = 1;
  }
  // The reader is global, so it is taken out before another benchmark installs its own.
  StageMonster::ClearHooks();
}
BENCHMARK(BM_LeadSingleHitPipeline);

// One monster single character through the pipeline: weakness, the lead's dodge, crit, thorns, the
// chorus pools and the heart.
void BM_MonsterSingleHitPipeline(benchmark::State& state) {
  // Uses the same fight and stage as the lead's case, but the hit goes the other way, so the pools
  // and the heart of BenchStage come into play.
  MonsterInstInfo& monster = SetUpFight();
  monster.MonTotalHP = monster.MonNowHP = 1 << 30;
  WarriorInstInfo lead;
  lead.uniqueID = "Warr1000";
  lead.InitWarrInst(*BaseData::GameDpsWarrInfo);
  BenchStage stage(monster, lead);
  for (auto _ : state) {
    combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 0);
    // Both tallies are kept bounded so that memory does not grow with the iteration count. A list
    // is emptied once it holds 4097 entries or more, which happens inside the timed loop but
    // seldom enough to weigh little.
    if (BaseData::WarrThisTurnDamageList.size() > 4096) BaseData::WarrThisTurnDamageList.clear();
    if (BaseData::MonsterThisTurnDamageList.size() > 4096) BaseData::MonsterThisTurnDamageList.clear();
  }
  StageMonster::ClearHooks();
}
BENCHMARK(BM_MonsterSingleHitPipeline);

}  // namespace

BENCHMARK_MAIN();
