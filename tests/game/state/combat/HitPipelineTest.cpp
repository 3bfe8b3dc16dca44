/*
 * Follows a hit through the combat functions in both directions, from warriors to the monster and
 * from the monster to the heart. The functions see the battle only through a HitStage, here a
 * FakeStage of plain numbers that notes its calls, while the static tables and heart values live
 * in BaseData. Dodge chances draw from a HitRolls object, so tests can script, record or replay
 * them. In the calls below kind 1 is the big attack and kind 3 the single hit. A game over makes
 * Stopped true, which cuts short the rest of a hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../monsters/MonsterFixture.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/HitStage.h"
#include "game/state/combat/Hits.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using A = MonsterAbilityEnum;
using B = GameMonsterBuffEnum;

// A stage of plain numbers: pools, a heart that the game-over flag follows, and notes of every call.
class FakeStage : public combat::HitStage {
 public:
  std::shared_ptr<MonsterInstInfo> mon;
  WarriorInstInfo* lead = nullptr;
  int overtime = 1;
  std::vector<int> pools;
  std::vector<int> heartHits;
  // Also drives Stopped, so a test that goes on after a game over must set it back to 0.
  int gameOvers = 0;
  int shakes = 0;
  int dodges = 0;
  int poemsDestroyed = 0;
  int sentBack = 0;

  MonsterInstInfo& Monster() override { return *mon; }
  WarriorInstInfo* Lead() override { return lead; }
  int Overtime() const override { return overtime; }
  bool Stopped() const override { return gameOvers > 0; }
  // Hands out pointers into pools, so damage soaked by the chorus is written straight into the
  // test's vector. Resizing pools during a hit would leave them dangling.
  std::vector<int*> ChorusPools() override {
    std::vector<int*> out;
    for (int& p : pools) out.push_back(&p);
    return out;
  }
  void SendBackEmptyChorus() override {
    for (int p : pools) sentBack += p <= 0;
  }
  // The damage is noted before the check for a dead monster, so heartHits can list a hit that left
  // the heart unchanged. The game over is counted once even if later hits arrive at an empty
  // heart.
  void HeartHit(int damage, int) override {
    heartHits.push_back(damage);
    if (mon->MonNowHP <= 0) return;
    BaseData::DownCoreHP(damage);
    if (BaseData::MidHeartNowNum <= 0 && gameOvers == 0) ++gameOvers;
  }
  void BigHitShake() override { ++shakes; }
  void DestroyLeadPoem() override { ++poemsDestroyed; }
  void Dodged() override { ++dodges; }
};

// Starts each test with a monster at 1000 of 1000 HP and a heart at 400 of 400. There is no lead
// until Lead() is called, so tests without that call run with a null lead.
class HitPipelineTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    stage.mon = RunMonster();
    stage.mon->MonTotalHP = 1000;
    stage.mon->MonNowHP = 1000;
    PutOnStage(stage.mon);
    BaseData::MidHeartMaxNum = 400;
    BaseData::MidHeartNowNum = 400;
  }

  // Appends to the list of that kind, so a second call with the same kind adds an effect and does
  // not replace the first.
  static void Core(CoreEffectEnum kind, std::vector<int> numbers) {
    auto inst = std::make_shared<GameCoreEffectInst>();
    inst->CoreID = kind;
    inst->EffectNum = std::move(numbers);
    BaseData::GameCoreHaveDic[kind].push_back(inst);
  }

  // The upgrade step is 0, so the thorns strike for exactly the given value. The row and the
  // active entry are both set, in separate tables.
  static void TeaThorns(int value) {
    auto row = std::make_shared<CapableItem>();
    row->CapableID = CapableItemEnum::ThornsDamage;
    row->EffectMinNumList = {value};
    row->EffectUPNumList = {0};
    BaseData::CapableItemDic.Set(CapableItemEnum::ThornsDamage, row);
    BaseData::CapableActiveDic.Set(CapableItemEnum::ThornsDamage, 0);
  }

  // A lead of plain attack 100 in the lead slot.
  WarriorInstInfo& Lead() {
    // The stage keeps a pointer to the fixture's own warrior, so the returned reference can be
    // changed later in the test and the combat functions see the change.
    auto card = std::make_shared<WarrBaseInfo>();
    card->uniqueID = "LEAD";
    card->RoleType = WarrRoleEnum::dpser;
    card->BaseAttack = 100;
    card->BaseBigAttack = 300;
    card->AttackSpeed = 100;
    BaseData::WarrHaveCardDic.Set(card->uniqueID, card);
    BaseData::WarrCardBaseDic.Set(card->uniqueID, card);
    BaseData::GameDpsWarrInfo = card;
    lead.uniqueID = "Warr1000";
    lead.InitWarrInst(*card);
    stage.lead = &lead;
    return lead;
  }

  FakeStage stage;
  WarriorInstInfo lead;
};

// Defence is subtracted, with two special results: a hit equal to it deals 0, and a hit below it
// still deals 1. So 10 against 10 gives 0 while 3 against 10 gives 1. A defence of zero or less
// leaves the hit as it is.
TEST(FlatDefence, BelowEqualAboveAndNoDefence) {
  struct Case {
    int hit, defence, dealt;
  } cases[] = {{10, 10, 0}, {10, 11, 1}, {11, 10, 1}, {3, 10, 1}, {0, 5, 1}, {10, 0, 10}, {10, -3, 10}, {25, 1, 24}};
  for (const Case& c : cases)
    EXPECT_EQ(BaseData::FlatDefence(c.hit, c.defence), c.dealt) << c.hit << " against " << c.defence;
}

TEST_F(HitPipelineTest, MonsterDefenceAndVulnerabilityOnAWarriorHit) {
  Buff(B::B_Vulnerability, {10});
  struct Case {
    int defence, vulnerabilityStacks, hurt, dealt;
  } cases[] = {
      {10, 0, 10, 0},  // equal to the defence, no +1 without a vulnerability entry
      {11, 0, 10, 1},  // below the defence
      {0, 1, 3, 4},    // the 10 % bonus truncates to 0, so the entry adds 1
      {0, 1, 30, 33},  // the bonus itself
      {0, 3, 10, 13},  // 30 % of 10
      {2, 1, 3, 2},    // 4 before the defence of 2
  };
  for (const Case& c : cases) {
    auto& mon = *stage.mon;
    // Abilities, debuffs and lost HP would carry over into the next case, so the monster is
    // stripped and healed first.
    mon.AbilityList.clear();
    mon.BadBuffList.clear();
    mon.MonNowHP = 1000;
    if (c.defence > 0) Hold(mon, A::UPDefence1, {c.defence});
    for (int i = 0; i < c.vulnerabilityStacks; ++i) mon.AddBadBuff("Warr1000", B::B_Vulnerability, {10});
    const int dealt = combat::MonsterBeHurt(stage, "Warr1000", c.hurt, 1, DamageTypeEnum::BigDamage);
    EXPECT_EQ(dealt, c.dealt) << "defence " << c.defence << " stacks " << c.vulnerabilityStacks << " hurt " << c.hurt;
    EXPECT_EQ(mon.MonNowHP, 1000 - c.dealt);
  }
}

TEST_F(HitPipelineTest, MonsterSingleHitWithWeaknessOvertimeAndCrit) {
  auto& mon = *stage.mon;
  ASSERT_EQ(mon.TotalMonAttack(), 100);
  Buff(B::B_Weak, {20});
  mon.AddBadBuff("Warr1000", B::B_Weak, {20});
  stage.overtime = 2;
  // The two hits take 900 together, which would empty the usual heart of 400 and end the game.
  BaseData::MidHeartMaxNum = 5000;
  BaseData::MidHeartNowNum = 5000;
  // Weakness comes off after the overtime factor: 100 x 2 - 20 = 180, where taking it off first
  // would give 160. The crit of 300 then adds three times that: 180 x 4 = 720.
  EXPECT_EQ(combat::MonsterHitBase(mon, 3, 2), 180);
  combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 0);
  combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 300);
  EXPECT_EQ(stage.heartHits, (std::vector<int>{180, 720}));
  EXPECT_EQ(BaseData::MidHeartNowNum, 5000 - 900);
  EXPECT_EQ(stage.shakes, 0);
  // The big attack takes no overtime factor and shakes the stage.
  Ability(A::FaHaiBigAttack, {60});
  mon.MyBigSkill = A::FaHaiBigAttack;
  EXPECT_EQ(combat::MonsterHitBase(mon, 1, 5), mon.CalMonBigAttack() - 20);
}

TEST_F(HitPipelineTest, BigSkillWithoutARowDealsNothing) {
  stage.mon->MyBigSkill = A::ChenshimeiBigAttack;  // no row in the table
  // The hit is dropped altogether, not passed on as a hit of 0: HeartHit is never called.
  combat::MonPoemFlyDone(stage, HitRolls::Live(), 1, 0);
  EXPECT_TRUE(stage.heartHits.empty());
  EXPECT_EQ(BaseData::MidHeartNowNum, 400);
}

// Pools are walked in order and each takes what it can. With {4, 7} the first leaves 6 of the 10,
// and 7 is more than 6, so the second stops the hit with 1 left. With {4, 6} the second only
// equals the rest, which is not enough, and the heart takes the full 10, not the remainder.
TEST_F(HitPipelineTest, ChorusPoolsStopAHitOnlyWhenOneHoldsMoreThanIsLeft) {
  struct Case {
    std::vector<int> pools, after;
    int heart;
  } cases[] = {
      {{4, 6}, {0, 0}, 10},   // no pool can stop it: every pool empties and the heart takes all 10
      {{4, 7}, {0, 1}, 0},    // the second keeps 1
      {{0, 11}, {0, 1}, 0},   // an empty member is skipped
      {{20, 5}, {10, 5}, 0},  // stopped at the first
  };
  auto& mon = *stage.mon;
  Hold(mon, A::UPMonAttack1, {-90});  // attack 100 - 90 % = 10
  ASSERT_EQ(mon.TotalMonAttack(), 10);
  for (const Case& c : cases) {
    stage.pools = c.pools;
    stage.heartHits.clear();
    combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 0);
    EXPECT_EQ(stage.pools, c.after);
    EXPECT_EQ(stage.heartHits, c.heart ? std::vector<int>{c.heart} : std::vector<int>{});
  }
  // Ignoring defence passes the chorus and cuts the heart's share.
  Hold(mon, A::IgnoreDefenceDamage, {30});
  stage.pools = {4, 7};
  stage.heartHits.clear();
  combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 0);
  EXPECT_EQ(stage.pools, (std::vector<int>{4, 7}));
  EXPECT_EQ(stage.heartHits, std::vector<int>{7});
}

TEST_F(HitPipelineTest, DodgesUseTheirRollsAndTheSwappedPairing) {
  Lead();
  Core(CoreEffectEnum::DodgeUP1, {30});  // the normal dodge, which the game applies to the big attack
  Ability(A::FaHaiBigAttack, {60});
  stage.mon->MyBigSkill = A::FaHaiBigAttack;
  ASSERT_EQ(lead.WarrDodgeNormalAttackNum(), 30);
  ASSERT_EQ(lead.WarrDodgeBigAttackNum(), 0);

  // A roll below the chance dodges: 29 is under 30 and misses, while the 30 in the next replay
  // lands. The chance used for this big attack is the one the lead reports as its normal dodge.
  ReplayRolls bigDodged({{true, 29}});
  combat::MonPoemFlyDone(stage, bigDodged, 1, 0);
  EXPECT_EQ(stage.dodges, 1);
  EXPECT_TRUE(stage.heartHits.empty());

  ReplayRolls bigLands({{true, 30}});
  combat::MonPoemFlyDone(stage, bigLands, 1, 0);
  EXPECT_EQ(stage.heartHits.size(), 1u);
  EXPECT_TRUE(bigLands.AllUsed() && !bigLands.Off());

  // A single character rolls nothing: its dodge (the big one) is 0.
  ReplayRolls none({});
  combat::MonPoemFlyDone(stage, none, 3, 0);
  EXPECT_FALSE(none.Off());
  EXPECT_EQ(stage.heartHits.size(), 2u);

  // The monster's dodge of warrior hits: single hits only, unless it holds the poem dodge.
  Hold(*stage.mon, A::UPMonDodge1, {40});
  // The same strict comparison applies to the monster's chance of 40: 39 dodges and 40 lands. The
  // landed hits of 50 and 70 account for the 120 HP lost at the end.
  ReplayRolls singles({{true, 39}, {true, 40}});
  EXPECT_TRUE(combat::WarrDoAttack(stage, singles, "Warr1000", DamageTypeEnum::Singer, 50).dodged);
  EXPECT_EQ(combat::WarrDoAttack(stage, singles, "Warr1000", DamageTypeEnum::Singer, 50).dealt, 50);
  ReplayRolls bigNoRoll({});
  EXPECT_EQ(combat::WarrDoAttack(stage, bigNoRoll, "Warr1000", DamageTypeEnum::BigDamage, 70).dealt, 70);
  EXPECT_FALSE(bigNoRoll.Off());
  EXPECT_EQ(stage.mon->MonNowHP, 1000 - 120);
}

TEST_F(HitPipelineTest, NoLeadMeansNoDodgeNoDefenceAndNoLeadEffects) {
  // This ability lowers the lead's attack, so without a lead it has nothing to act on. The hit
  // must still reach the heart, at its full big attack value.
  Hold(*stage.mon, A::AoGuangBigAttack2, {0, 5});
  Ability(A::AoGuangBigAttack, {60});
  stage.mon->MyBigSkill = A::AoGuangBigAttack;
  ReplayRolls none({});
  combat::MonPoemFlyDone(stage, none, 1, 0);
  EXPECT_FALSE(none.Off());
  EXPECT_EQ(stage.heartHits, std::vector<int>{stage.mon->CalMonBigAttack()});
}

TEST_F(HitPipelineTest, LeadHitsWithOvertimeCritAndTheLeadsDefence) {
  Lead();
  ASSERT_EQ(lead.CalDamageToMonster(*stage.mon), 100);
  // Overtime multiplies first and the crit percentage is added to that result: 100 x 2 = 200, and
  // with a crit of 150 it is 200 x 2.5 = 500.
  EXPECT_EQ(combat::LeadSingleDamage(lead, *stage.mon, 2, 0), 200);
  EXPECT_EQ(combat::LeadSingleDamage(lead, *stage.mon, 2, 150), 500);
  EXPECT_EQ(combat::LeadSingleDamage(lead, *stage.mon, 1, 5), 105);  // 1.05f x 100 would give 104
  // The lead's defence follows the flat rule: 40 - 15 = 25, and a hit of 10 below the defence
  // still deals 1.
  lead.NowDefence = 15;
  combat::MonsterDoAttack(stage, 40, 3);
  combat::MonsterDoAttack(stage, 10, 3);
  EXPECT_EQ(stage.heartHits, (std::vector<int>{25, 1}));
}

TEST_F(HitPipelineTest, WarriorsThornsStrikeOnEveryUndodgedHit) {
  TeaThorns(8);
  auto& mon = *stage.mon;
  Hold(mon, A::UPMonAttack1, {-90});
  // The monster's attack is down to 10 and this pool holds more, so nothing gets through to the
  // heart.
  stage.pools = {50};
  combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 0);  // soaked by the chorus, thorns still strike
  EXPECT_EQ(mon.MonNowHP, 1000 - 8);
  EXPECT_EQ(BaseData::WarrThisTurnDamageDic.at(DamageTypeEnum::ThornsDamage), 8);
  EXPECT_TRUE(stage.heartHits.empty());
}

TEST_F(HitPipelineTest, MonsterThornsEndingTheGameStopTheRestOfTheHit) {
  TeaThorns(8);
  auto& mon = *stage.mon;
  Hold(mon, A::ThornsToWarrDamagePoint1, {50});
  // The heart has less than the 50 that the monster's thorns deal, so the answer to the first
  // thorns strike already ends the game.
  BaseData::MidHeartNowNum = 30;
  stage.pools = {5, 5};
  combat::MonPoemFlyDone(stage, HitRolls::Live(), 3, 0);
  // The monster's thorns answered the warriors' thorns and ended the game: no chorus walk, no heart
  // hit after it, one game over.
  EXPECT_EQ(stage.heartHits, std::vector<int>{50});
  EXPECT_EQ(stage.gameOvers, 1);
  EXPECT_EQ(stage.pools, (std::vector<int>{5, 5}));
  // Still full: the warriors' thorns of 8 are not taken off either once the answer to them has
  // ended the game.
  EXPECT_EQ(mon.MonNowHP, 1000);

  // A warrior's single hit stops the same way, before its own damage and debuffs.
  stage.gameOvers = 0;
  BaseData::MidHeartNowNum = 30;
  auto result = combat::WarrDoAttack(stage, HitRolls::Live(), "Warr1000", DamageTypeEnum::Singer, 100);
  EXPECT_EQ(result.dealt, 0);
  EXPECT_EQ(mon.MonNowHP, 1000);
}

TEST_F(HitPipelineTest, BigAttackSideEffects) {
  Lead();
  auto& mon = *stage.mon;
  Ability(A::ChenshimeiBigAttack, {});
  mon.MyBigSkill = A::ChenshimeiBigAttack;
  Hold(mon, A::ChenshimeiBigAttack2, {0});
  Hold(mon, A::FaHaiBigAttack2, {0});
  Hold(mon, A::AoGuangBigAttack2, {0, 7});
  mon.MonNowHP = 30;
  BaseData::MidHeartNowNum = 200;
  combat::MonsterDoAttack(stage, 10, 1);
  // The swap comes before the damage. The monster's 30 and the heart's 200 change places, then the
  // hit of 10 leaves the heart at 20.
  EXPECT_EQ(mon.MonNowHP, 200);
  EXPECT_EQ(BaseData::MidHeartNowNum, 30 - 10);
  EXPECT_EQ(stage.poemsDestroyed, 1);
  EXPECT_EQ(lead.DownAttack, 7);

  // A monster already at 0 swaps nothing, and its hit leaves the heart alone.
  mon.MonNowHP = 0;
  BaseData::MidHeartNowNum = 200;
  combat::MonsterDoAttack(stage, 10, 1);
  EXPECT_EQ(mon.MonNowHP, 0);
  EXPECT_EQ(BaseData::MidHeartNowNum, 200);
}

TEST_F(HitPipelineTest, ZeroAttackMaxPoemDamage) {
  Lead();
  lead.NowDefence = 12;
  Hold(*stage.mon, A::ZeroAttackMaxPoemDamage, {0});
  // A single hit under this ability makes no HeartHit call at all. The big attack ignores the 50
  // passed in and uses the heart's total maximum, from which the lead's defence of 12 is still
  // subtracted.
  combat::MonsterDoAttack(stage, 50, 3);
  EXPECT_TRUE(stage.heartHits.empty());
  combat::MonsterDoAttack(stage, 50, 1);
  EXPECT_EQ(stage.heartHits, std::vector<int>{BaseData::MidHeartTotalMaxNum() - 12});
}

TEST_F(HitPipelineTest, LowHPRageAndPoolDamageAbilities) {
  auto& mon = *stage.mon;
  // The last argument is the number of stacks. At or below 30 % of total HP, two stacks of 20 %
  // raise 100 to 140; at 301 of 1000 the threshold is not yet met.
  Hold(mon, A::MonsterLowHPUPAttack, {30, 20}, 2);
  mon.MonNowHP = 301;
  EXPECT_EQ(BaseData::MonsterLowHPUPAttack(mon, 100), 100);
  mon.MonNowHP = 300;  // exactly 30 % of 1000
  EXPECT_EQ(BaseData::MonsterLowHPUPAttack(mon, 100), 140);
  Hold(mon, A::DefenceMoreDamage, {5});
  EXPECT_EQ(BaseData::DefenceMoreDamage(100), 105);
}

TEST_F(HitPipelineTest, HealCutsAreExactAndNeverTakeAway) {
  auto& mon = *stage.mon;
  EXPECT_EQ(BaseData::DownRecoverCut(100), 100);
  Hold(mon, A::DownRecoverDefenceAndCoreEffect, {47});
  EXPECT_EQ(BaseData::DownRecoverCut(100), 53);  // single precision gives 52
  // The two cuts apply one after the other and are not added: 53 halved is 26.5, truncated to 26,
  // where a summed cut of 97 % would leave 3.
  Hold(mon, A::DownRecoverDefenceAndCoreEffect2, {50});
  EXPECT_EQ(BaseData::DownRecoverCut(100), 26);
  Hold(mon, A::DownRecoverDefenceAndCoreEffect, {47}, 2);  // 3 stacks: 141 %, capped
  EXPECT_EQ(BaseData::DownRecoverCut(100), 0);
  EXPECT_EQ(BaseData::DownRecoverCut(7), 0);
}

TEST_F(HitPipelineTest, Only1DamgeHalfHPStartAndFixedHurt) {
  auto& mon = *stage.mon;
  EXPECT_EQ(BaseData::Only1DamgeHalfHPStartHP(999), 999);
  // The first number is what a single hit deals, whatever its size, and the second is the
  // percentage of HP to start with. Half of 999 truncates to 499.
  Hold(mon, A::Only1DamgeHalfHP, {1, 50});
  EXPECT_EQ(BaseData::Only1DamgeHalfHPStartHP(999), 499);
  // 2000000000 x 50 does not fit an int, so the product needs a wider type before the division.
  EXPECT_EQ(BaseData::Only1DamgeHalfHPStartHP(2000000000), 1000000000);
  EXPECT_EQ(combat::MonsterBeHurt(stage, "Warr1000", 500, 3, DamageTypeEnum::Singer), 1);
  EXPECT_EQ(combat::MonsterBeHurt(stage, "Warr1000", 500, 1, DamageTypeEnum::BigDamage), 500);
  mon.AbilityList.clear();
  // Without the second number there is no percentage to apply, and the starting HP stays whole.
  Hold(mon, A::Only1DamgeHalfHP, {1});
  EXPECT_EQ(BaseData::Only1DamgeHalfHPStartHP(999), 999);
}

// The dictionary adds up by damage type while the list keeps one entry per hit, so the two Singer
// hits give one sum of 42 but two of the four entries. Hits by the monster go to a separate
// dictionary. The list's sum of 151 must match the HP the monster lost.
TEST_F(HitPipelineTest, TalliesAddUpTheHitsDealt) {
  Lead();
  combat::WarrDoAttack(stage, HitRolls::Live(), "Warr1000", DamageTypeEnum::Singer, 30);
  combat::WarrDoAttack(stage, HitRolls::Live(), "Warr1000", DamageTypeEnum::Singer, 12);
  combat::WarrDoAttack(stage, HitRolls::Live(), "Warr1000", DamageTypeEnum::BigDamage, 100);
  combat::MonsterBeHurt(stage, "", 9, 2, DamageTypeEnum::Poison);
  combat::MonsterDoAttack(stage, 40, 3);
  combat::MonsterDoAttack(stage, 60, 1);
  EXPECT_EQ(BaseData::WarrThisTurnDamageDic.at(DamageTypeEnum::Singer), 42);
  EXPECT_EQ(BaseData::WarrThisTurnDamageDic.at(DamageTypeEnum::BigDamage), 100);
  EXPECT_EQ(BaseData::WarrThisTurnDamageDic.at(DamageTypeEnum::Poison), 9);
  EXPECT_EQ(BaseData::WarrThisTurnDamageList.size(), 4u);
  EXPECT_EQ(BaseData::MonsterThisTurnDamageDic.at(DamageTypeEnum::Singer), 40);
  EXPECT_EQ(BaseData::MonsterThisTurnDamageDic.at(DamageTypeEnum::BigDamage), 60);
  int sum = 0;
  for (const auto& [type, damage] : BaseData::WarrThisTurnDamageList) sum += damage;
  EXPECT_EQ(sum, 1000 - stage.mon->MonNowHP);
}

TEST_F(HitPipelineTest, ReplayingRecordedRollsGivesTheSameHits) {
  Lead();
  Core(CoreEffectEnum::DodgeUP1, {35});
  Hold(*stage.mon, A::UPMonDodge1, {45});
  Ability(A::FaHaiBigAttack, {60});
  stage.mon->MyBigSkill = A::FaHaiBigAttack;
  // Big enough that forty big attacks cannot end the game, since a stopped stage would cut the
  // hits short and leave rolls unused.
  BaseData::MidHeartMaxNum = 100000;
  BaseData::MidHeartNowNum = 100000;
  // A full copy, put back before the replay so that both runs start from the same HP and
  // abilities.
  const MonsterInstInfo monsterBefore = *stage.mon;

  // Passes live rolls through and keeps them in order. The replay must make the same calls in the
  // same sequence, because a roll is matched by its position alone.
  RecordingRolls recording(HitRolls::Live());
  std::vector<int> live;
  for (int i = 0; i < 40; ++i) {
    live.push_back(combat::WarrDoAttack(stage, recording, "Warr1000", DamageTypeEnum::Singer, 20 + i).dealt);
    combat::MonPoemFlyDone(stage, recording, 1, 0);
  }
  const std::vector<int> liveHeart = stage.heartHits;

  *stage.mon = monsterBefore;
  stage.heartHits.clear();
  BaseData::MidHeartNowNum = 100000;
  ReplayRolls replay(recording.rolls);
  std::vector<int> replayed;
  for (int i = 0; i < 40; ++i) {
    replayed.push_back(combat::WarrDoAttack(stage, replay, "Warr1000", DamageTypeEnum::Singer, 20 + i).dealt);
    combat::MonPoemFlyDone(stage, replay, 1, 0);
  }
  EXPECT_EQ(replayed, live);
  EXPECT_EQ(stage.heartHits, liveHeart);
  // Rolls left over would mean the second run asked for fewer than the first, even if the damage
  // happened to agree.
  EXPECT_TRUE(replay.AllUsed());
  EXPECT_FALSE(replay.Off());
  // Both dodges happened at least once and some hits landed, so the rolls decided something.
  EXPECT_LT(liveHeart.size(), 40u);
  // A dodged hit reports 0 dealt. The damage asked for is at least 20, so a zero in the list
  // cannot come from the input.
  EXPECT_GT(std::count(live.begin(), live.end(), 0), 0);
}

}  // namespace
