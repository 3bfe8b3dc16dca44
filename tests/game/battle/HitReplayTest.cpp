/*
 * Records the hits of a live battle with their inputs, rolls and results, then plays each one
 * again through the combat functions and expects the same number. ReplayStage stands in for the
 * scene's objects, and ReplayRolls hands back the recorded rolls. Before each replay the record
 * reader and the heart's points are set from that hit's record.
 */
#include "BattleSceneFixture.h"

#include <optional>
#include <vector>

#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/StageHitStage.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/HitStage.h"
#include "game/state/combat/Hits.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/MonsterAbilityEntry.h"
#include "game/state/rules/MonsterRules.h"

namespace {

// The estimate's way of playing a hit: plain numbers for the stage's objects.
class ReplayStage : public combat::HitStage {
 public:
  // The lead and the pools are copied, but the monster is used in place, so a replay may change
  // the record's monster. The record must outlive the stage.
  explicit ReplayStage(StageHitRecord& r) : r_(r), pools_(r.pools) {
    if (r.lead) lead_ = *r.lead;
  }
  MonsterInstInfo& Monster() override { return r_.monster; }
  WarriorInstInfo* Lead() override { return lead_ ? &*lead_ : nullptr; }
  int Overtime() const override { return r_.overtime; }
  bool Stopped() const override { return false; }
  // The pointers lead into pools_, which must not change size while they are in use.
  std::vector<int*> ChorusPools() override {
    std::vector<int*> out;
    for (int& p : pools_) out.push_back(&p);
    return out;
  }
  void SendBackEmptyChorus() override {}
  // Keeps the damage in order of arrival, to be compared with the recorded list.
  void HeartHit(int damage, int) override { heartHits.push_back(damage); }
  std::vector<int> heartHits;

 private:
  StageHitRecord& r_;
  std::optional<WarriorInstInfo> lead_;
  std::vector<int> pools_;
};

TEST_F(BattleSceneTest, EveryHitOfAFightPlaysAgainThroughTheSharedPipelineToTheSameNumber) {
  std::vector<StageHitRecord> hits;
  // The callback holds a reference to the local hits, so it is cleared once the fight has run.
  StageHitRecord::Watch() = [&hits](const StageHitRecord& r) { hits.push_back(r); };
  StartBattle();
  PrepareRun("ZHA0001-B");
  CloseGuide();
  BaseData::MidHeartMaxNum = 1000000;
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == GroudGameState::WarriorDoAttack; }, 60 * 10));
  BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
  auto* mon = BaseData::MonsterObjectDic.First()->second.Get();
  // So many points on both sides keep the fight going for the whole run.
  mon->MonInfo->MonTotalHP = mon->MonInfo->MonNowHP = 100000000;
  // Dodges on both sides, so the hits use rolls.
  mon->MonInfo->AbilityList.push_back({MonsterAbilityEnum::UPMonDodge1, 1, 0, 0, {30}});
  BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(CoreEffectEnum::DodgeUP1), -1);
  RunUntil([] { return false; }, 60 * 40);
  StageHitRecord::Watch() = {};
  int monsterHits = 0, warriorHits = 0, rolled = 0;
  for (const auto& h : hits) {
    (h.monsterHit ? monsterHits : warriorHits) += 1;
    rolled += !h.rolls.empty();
  }
  ASSERT_GT(monsterHits, 5);
  ASSERT_GT(warriorHits, 5);
  ASSERT_GT(rolled, 10);
  // The fight's tally by kind is what the recorded hits dealt, kind by kind.
  for (DamageTypeEnum kind : {DamageTypeEnum::Singer, DamageTypeEnum::BigDamage}) {
    int dealt = 0;
    for (const auto& h : hits)
      if (!h.monsterHit && h.warriorType == kind) dealt += h.dealt;
    const int tally = BaseData::WarrThisTurnDamageDic.contains(kind) ? BaseData::WarrThisTurnDamageDic.at(kind) : 0;
    EXPECT_GT(dealt, 0) << static_cast<int>(kind);
    EXPECT_EQ(tally, dealt) << static_cast<int>(kind);
  }

  // Each hit again, from its record, with its own rolls.
  for (std::size_t i = 0; i < hits.size(); ++i) {
    StageHitRecord& r = hits[i];
    // The reader points at this turn's record and is replaced on the next. The last one is
    // replaced after the loop, before hits goes away.
    StageMonster::SetRecordReader([&r](const StageMonster::Object&) { return &r.monster; });
    BaseData::MidHeartNowNum = r.heartNow;
    ReplayStage stage(r);
    ReplayRolls rolls(r.rolls);
    if (r.monsterHit) {
      combat::MonPoemFlyDone(stage, rolls, r.damagetype, r.critiAttackNum);
      EXPECT_EQ(stage.heartHits, r.heartHits) << "monster hit " << i;
    } else {
      const auto result = combat::WarrDoAttack(stage, rolls, r.warrID, r.warriorType, r.hurtNum);
      EXPECT_EQ(result.dealt, r.dealt) << "warrior hit " << i;
      EXPECT_EQ(result.dodged, r.dodged) << "warrior hit " << i;
    }
    // Equal damage is not enough: the replay must also use up exactly the rolls the fight used.
    EXPECT_TRUE(rolls.AllUsed() && !rolls.Off()) << "hit " << i;
  }
  RegisterBattleTypes();  // the battle's own reader again
}

}  // namespace
