/*
 * Plays one fight as plain numbers, without a scene. Fight's constructor seeds the random
 * generator and fills BaseData and its own records, then Run advances a tick counter until one
 * side falls or time runs out. On each tick the two clocks queue hits with the tick they are due,
 * and Deliver resolves the due ones through the shared combat functions, which act on the fight
 * through Stage. BaseData and the random generator are global, so fights must run one after
 * another, and each setup has to overwrite what the last fight left there.
 */
#include "FightEstimate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/HitStage.h"
#include "game/state/combat/Hits.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

constexpr int kFlightDelay = 50;      // a character waits half a second before it flies
constexpr int kPoemToHit = 50;        // a finished poem reaches its target half a second later
constexpr int kPoemGone = 100;        // and its item is gone another half second after that
constexpr int kGiveUpTicks = 100000;  // a fight still going after 1000 game seconds counts as lost

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits are
// 10. A Chinese character of three bytes counts as 1, so a poem's length is the number of shots it
// takes.
int CharCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Every fourth fight takes a row from acts: place 3 gives acts[0] and place 15 gives acts[3]. The
// others cycle through the three level rows, so place 5 gives level2001. The place must stay
// within 0 to 15, since acts has four entries.
const char* RowForPlace(int place) {
  static const char* acts[] = {"Monster1001", "Monster1002", "Monster1003", "Monster1004"};
  switch (place % 4) {
    case 0: return "level1001";
    case 1: return "level2001";
    case 2: return "level3001";
    default: return acts[place / 4];
  }
}

// Gives the first number of the debuff's row, or 0 when the row is absent, null or has no numbers,
// so a product with it becomes no damage.
int BuffRowNum(GameMonsterBuffEnum b) {
  const auto* row = BaseData::GameMonsterBuffDic.Find(b);
  return row && *row && !(*row)->EffectNum.empty() ? (*row)->EffectNum[0] : 0;
}

int BuffStacks(const MonsterInstInfo& mon, GameMonsterBuffEnum b) {
  const auto* e = mon.FindBadBuff(b);
  return e ? e->stacks : 0;
}

// A poem gathers one character per shot until launched reaches length, then flies, and is cleared
// at goneAt. Each reset passes length on, because it is worked out only once, during setup.
struct Poem {
  bool exists = false;
  bool flying = false;
  int launched = 0;
  int length = 1;
  int hitAt = -1;   // tick of the big hit while flying
  int goneAt = -1;  // tick the item disappears
};

// A hit on its way, due at tick `at`. A big hit carries 0 for crit and lifeSteal, and the
// monster's hits carry no lifeSteal.
struct Pending {
  int at;
  bool big;
  int crit;
  int lifeSteal;
};

class Fight {
 public:
  // The order matters. The seed comes before anything that may draw a random number, and the team
  // comes before the heart, which is built from the lead's BaseHP and the owned cores.
  Fight(const std::string& leadId, int place, const Kit& kit, std::uint32_t seed) {
    engine::Random::Seed(seed);
    SetUpTeam(leadId, kit);
    SetUpHeart(place);
    SetUpMonster(place);
    SetUpChorus();
  }

  FightResult Run() {
    // The counter still advances after the deciding tick, so a fight decided in tick 500 reports
    // 501 ticks. The result is therefore at least 1, and callers can divide by it.
    for (t_ = 0; t_ < kGiveUpTicks && !over_; ++t_) Tick();
    r_.ticks = t_;
    r_.timedOut = !over_;
    r_.heartLeft = BaseData::MidHeartNowNum;
    r_.won = over_ && won_;
    BaseData::MonsterObjectDic.Clear();
    // The record reader holds a raw pointer to this fight's monster, so it has to be removed
    // before the Fight is destroyed.
    StageMonster::ClearHooks();
    return r_;
  }

 private:
  void SetUpTeam(const std::string& leadId, const Kit& kit) {
    BaseData::GameCoreHaveDic.Clear();
    BaseData::SetGameCoreList = {CoreEffectEnum::none, CoreEffectEnum::none, CoreEffectEnum::none,
                                 CoreEffectEnum::none};
    for (CoreEffectEnum c : kit.cores) BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(c), -1);
    BaseData::WarrHaveCardDic.Clear();
    BaseData::WarrCardBaseDic.Clear();
    for (CardRef* slot : BaseData::TeamSlots()) *slot = nullptr;
    // Copies the table row, so that skill upgrades change this fight's card and not the loaded
    // table that later fights start from. Both dictionaries and the team slot refer to the same
    // copy.
    auto own = [](const std::string& id) {
      CardRef card = std::make_shared<WarrBaseInfo>(*BaseData::WarrModelBaseDic.at(id));
      BaseData::WarrHaveCardDic.Set(id, card);
      BaseData::WarrCardBaseDic.Set(id, card);
      return card;
    };
    lead_ = own(leadId);
    // Upgrades come before InitWarrInst below, so the lead's fight record is built from the
    // upgraded card.
    for (int i = 0; i < kit.leadSkillLevels; ++i) lead_->UpSkill();
    BaseData::GameDpsWarrInfo = lead_;
    CardRef* helperSlots[] = {&BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2,
                              &BaseData::GameHelperWarrInfo3};
    CardRef* tankSlots[] = {&BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2};
    // Only three helper slots and two tank slots exist, so further ids in the kit are ignored.
    for (std::size_t i = 0; i < kit.helpers.size() && i < 3; ++i) {
      *helperSlots[i] = own(kit.helpers[i]);
      helpers_.push_back(*helperSlots[i]);
    }
    for (std::size_t i = 0; i < kit.tankers.size() && i < 2; ++i) *tankSlots[i] = own(kit.tankers[i]);
    BaseData::NowGameBaseOpear = lead_->WarrOpearName;
    BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::none;
    BaseData::NeZhaNowBigAttack = "Ne1";
    BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus1Line;
    BaseData::ChorusDefenceChangeNum = 0;
    leadInst_.uniqueID = "Warr1000";
    leadInst_.InitWarrInst(*lead_);
    // Keeps helperInsts_ in the same order as helpers_, because Tick pairs the two by index.
    for (const CardRef& h : helpers_) {
      helperInsts_.emplace_back();
      helperInsts_.back().InitWarrInst(*h);
    }
    const std::string poem = BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai
                                 ? BaseData::GameNeEquieItemDic.at(BaseData::NeZhaNowBigAttack)->NePoem
                                 : leadInst_.MyTalkPoem;
    // At least one character, so an empty poem still takes one shot to complete.
    leadPoem_.length = std::max(1, CharCount(poem));
  }

  void SetUpHeart(int place) {
    BaseData::MidHeartMaxNum = lead_->BaseHP;
    // Turn-end cores gained earlier are counted as if owned from the first win.
    if (auto n0 = BaseData::OwnedCoreNum(CoreEffectEnum::TurnEndUPHP, 0)) BaseData::MidHeartMaxNum += *n0 * place;
    BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
    r_.heartMax = BaseData::MidHeartNowNum;
  }

  void SetUpMonster(int place) {
    // The previous fight left its own kill count in this global, so it is reset before InitMons
    // and set to this fight's place afterwards.
    BaseData::MonsterKillNum = 0;
    mon_ = std::make_shared<MonsterInstInfo>();
    mon_->uniqueID = "Mons2000";
    mon_->InitMons(*BaseData::MonerDic.at(RowForPlace(place)), place);
    BaseData::MonsterKillNum = place;
    mon_->RefreshMon();
    BaseData::MonsterObjectDic.Clear();
    BaseData::MonsterObjectDic.Set(mon_->uniqueID, {});
    MonsterInstInfo* raw = mon_.get();
    // The dictionary entry is an empty object, so the reader ignores its argument and returns this
    // fight's record. mon_ keeps that record alive.
    StageMonster::SetRecordReader([raw](const StageMonster::Object&) { return raw; });
    mon_->MonNowHP = BaseData::Only1DamgeHalfHPStartHP(mon_->MonTotalHP);
    r_.monsterHP = mon_->MonNowHP;
    monPoem_.length = std::max(1, CharCount(mon_->MyTalkPoem));
  }

  void SetUpChorus() {
    const int members = BaseData::ChorusTotalNum();
    const int pool = BaseData::ChorusDefenceNum();
    for (int i = 0; i < members; ++i) chorus_.push_back(pool);
  }

  // --- the clock of one tick

  void Tick() {
    BaseData::IsStartUp = t_ < BaseData::StartUpWindowTicks();
    // One step is added for each threshold passed: tick 35000 is past two of them and gives 3, and
    // the highest value is 5.
    overtime_ = 1 + (t_ > 20000) + (t_ > 30000) + (t_ > 40000) + (t_ > 50000);
    // The comparison is strict, so this runs at ticks 101, 202 and so on.
    if (t_ - lastSecond_ > 100) OncePerSecond();
    for (std::size_t i = 0; i < helperInsts_.size(); ++i)
      if (int heal = BaseData::HealHeartTick(helperInsts_[i], *helpers_[i], t_)) HealHeart(heal);
    LeadClock();
    MonsterClock();
    Deliver();
  }

  void OncePerSecond() {
    lastSecond_ = t_;
    if (auto d = BaseData::TimeReduceCoreHPDamage()) HeartDamage(*d, false);
    if (BaseData::IsStartUp)
      if (auto h = BaseData::StartUPHealAmount()) HealHeart(*h);
    if (int n = mon_->CalMonRecoverBySecondNum(); n > 0) mon_->UPMonsterHP(n);
    if (int stacks = BuffStacks(*mon_, GameMonsterBuffEnum::B_Poison))
      combat::MonsterBeHurt(stage_, "", BuffRowNum(GameMonsterBuffEnum::B_Poison) * stacks, 2, DamageTypeEnum::Poison);
  }

  // Fires once more than 0.3 of the attack time has passed. With an attack time of 100 the next
  // shot comes 31 ticks after the last, and its character lands 50 + 150 = 200 ticks after firing.
  // Shots made while a poem flies do not count towards the next one.
  void LeadClock() {
    if (leadPoem_.exists && leadPoem_.flying && t_ >= leadPoem_.goneAt)
      leadPoem_ = Poem{false, false, 0, leadPoem_.length};
    if (!(static_cast<float>(leadInst_.WarrNowAttackTime()) * 0.3f < static_cast<float>(t_ - leadLastShot_))) return;
    leadLastShot_ = t_;
    if (!leadPoem_.exists) leadPoem_ = Poem{true, false, 0, leadPoem_.length};
    if (!leadPoem_.flying && ++leadPoem_.launched >= leadPoem_.length) {
      leadPoem_.flying = true;
      leadPoem_.hitAt = t_ + kPoemToHit;
      leadPoem_.goneAt = t_ + kPoemGone;
      // The shot that completes the poem queues the big hit and, further down, its own single
      // character as well.
      pending_.push_back({leadPoem_.hitAt, true, 0, 0});
    }
    int crit = 0;
    // No random number is drawn when the crit chance is 0, so a change in that chance also shifts
    // the later rolls of the same seed. Crit and life steal are fixed at launch, while the damage
    // is worked out on landing.
    if (leadInst_.BaseCritePercent() > 0 && GameUtilRules::WarriorGetRandomNum() < leadInst_.BaseCritePercent())
      crit = leadInst_.BaseCriteNum();
    const int steal = BaseData::LifeStealHeal();
    const int flight = static_cast<int>(static_cast<float>(leadInst_.WarrNowAttackTime()) * 1.5f);
    pending_.push_back({t_ + kFlightDelay + flight, false, crit, steal});
  }

  void MonsterClock() {
    if (monPoem_.exists && monPoem_.flying && t_ >= monPoem_.goneAt) monPoem_ = Poem{false, false, 0, monPoem_.length};
    if (!(static_cast<float>(mon_->MonNowAttackTime()) * 0.3f < static_cast<float>(t_ - monLastShot_))) return;
    monLastShot_ = t_;
    if (!monPoem_.exists) monPoem_ = Poem{true, false, 0, monPoem_.length};
    if (!monPoem_.flying && ++monPoem_.launched >= monPoem_.length) {
      monPoem_.flying = true;
      monPoem_.goneAt = t_ + kPoemGone;
      monHits_.push_back({t_ + kPoemToHit, true, 0, 0});
    }
    int crit = 0;
    if (mon_->CalMonCritiPercent() > 0 && GameUtilRules::MonsterGetRandomNum() < mon_->CalMonCritiPercent())
      crit = mon_->CalMonCritiNum() + 150;
    const int flight = static_cast<int>(static_cast<float>(mon_->MonNowAttackTime()) * 1.5f);
    monHits_.push_back({t_ + kFlightDelay + flight, false, crit, 0});
  }

  // Hits are matched by exact tick, which works because every tick is visited once and hits are
  // queued at least 50 ticks ahead. The lead's hits go first, so if one of them ends the fight,
  // the monster's hits of that tick are not delivered.
  void Deliver() {
    for (std::size_t i = 0; i < pending_.size() && !over_;) {
      if (pending_[i].at != t_) {
        ++i;
        continue;
      }
      // Copied before the erase, which would otherwise leave a reference pointing at the next hit.
      const Pending p = pending_[i];
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      p.big ? LeadBigHit() : LeadSingleHit(p);
    }
    for (std::size_t i = 0; i < monHits_.size() && !over_;) {
      if (monHits_[i].at != t_) {
        ++i;
        continue;
      }
      const Pending p = monHits_[i];
      monHits_.erase(monHits_.begin() + static_cast<std::ptrdiff_t>(i));
      MonsterHit(p.big ? 1 : 3, p.crit);
    }
  }

  // --- the lead's hits, through the shared hit pipeline

  void LeadSingleHit(const Pending& p) {
    const int damage = combat::LeadSingleDamage(leadInst_, *mon_, overtime_, p.crit);
    // Runs even if the monster then dodges, unlike the life steal heal, which needs the hit to
    // land.
    BaseData::StealHPMaxOnSingleHit();
    if (!WarrDoAttack(DamageTypeEnum::Singer, damage)) return;
    if (p.lifeSteal > 0) HealHeart(p.lifeSteal);
  }

  void LeadBigHit() {
    if (!leadPoem_.exists || !leadPoem_.flying) return;  // destroyed by the monster's big skill
    ++r_.leadBigAttacks;
    // The skill effects run before LeadBigDamage reads leadInst_, so what they change there
    // already counts for this hit.
    BaseData::DoBigAddBigDamageApply(*lead_);
    if (auto h = BaseData::DoBigAddHealAmount()) HealHeart(*h);
    if (auto refill = BaseData::DoBigAddDefenceRefill())
      for (int& pool : chorus_) pool = std::min(BaseData::ChorusDefenceNum(), pool + *refill);
    BaseData::DoBigAddAttackApply(leadInst_);
    if (int heal = BaseData::NezhaAfterBigHit(leadInst_, *lead_, BaseData::MidHeartTotalMaxNum())) HealHeart(heal);
    WarrDoAttack(DamageTypeEnum::BigDamage, combat::LeadBigDamage(leadInst_, *mon_, overtime_));
  }

  // Returns false when the monster dodged.
  bool WarrDoAttack(DamageTypeEnum type, int hurt) {
    const auto result = combat::WarrDoAttack(stage_, HitRolls::Live(), leadInst_.uniqueID, type, hurt);
    if (result.dodged) return false;
    if (!over_ && mon_->MonNowHP <= 0) Finish(true);
    return true;
  }

  // Sorts damage by its source: under the lead's id, type 1 is a whole poem and other types single
  // characters.
  void MonsterHurt(const std::string& warrID, int hurt, int hurtType) {
    if (warrID == leadInst_.uniqueID) (hurtType == 1 ? r_.leadBig : r_.leadSingle) += hurt;
    else r_.otherDamage += hurt;
  }

  // --- the monster's hits

  void MonsterHit(int damagetype, int crit) {
    if (damagetype == 1 && !monPoem_.flying) return;
    if (damagetype == 1) ++r_.monBigAttacks;
    combat::MonPoemFlyDone(stage_, HitRolls::Live(), damagetype, crit);
  }

  // The leavers are counted before they are erased, then the leaving effects run once for each.
  // Pools of 0, 12 and -3 give two leavers and leave only the 12, to which new members may be
  // added.
  void ChorusLeaves() {
    int left = 0;
    for (int pool : chorus_) left += pool <= 0;
    chorus_.erase(std::remove_if(chorus_.begin(), chorus_.end(), [](int p) { return p <= 0; }), chorus_.end());
    for (int i = 0; i < left; ++i) {
      for (int d : BaseData::ChorusBackBoomDamages()) combat::MonsterBeHurt(stage_, "", d, 2, DamageTypeEnum::Chorus);
      for (int n = BaseData::ChorusBackAgainNewMembers(); n > 0; --n) chorus_.push_back(BaseData::ChorusDefenceNum());
    }
  }

  // --- the heart

  void HeartDamage(int amount, bool big) {
    // A monster with no HP left can no longer hurt the heart, and this also holds back the
    // once-a-second drain.
    if (mon_->MonNowHP <= 0) return;
    // The loss is measured on the heart itself, so the totals show what it really lost and not the
    // amount asked for.
    const int before = BaseData::MidHeartNowNum;
    BaseData::DownCoreHP(amount);
    (big ? r_.monBig : r_.monSingle) += before - BaseData::MidHeartNowNum;
    if (BaseData::MidHeartNowNum <= 0) Finish(false);
  }

  void HealHeart(int amount) {
    const int before = BaseData::MidHeartNowNum;
    BaseData::UPCoreHP(BaseData::DownRecoverCut(amount));
    r_.healed += BaseData::MidHeartNowNum - before;
  }

  // The estimate's side of a hit: plain numbers for the stage's objects.
  class Stage : public combat::HitStage {
   public:
    explicit Stage(Fight& f) : f_(f) {}
    MonsterInstInfo& Monster() override { return *f_.mon_; }
    WarriorInstInfo* Lead() override { return &f_.leadInst_; }
    int Overtime() const override { return f_.overtime_; }
    bool Stopped() const override { return f_.over_; }
    // The pointers lead into chorus_ and become invalid once ChorusLeaves erases or adds members,
    // so they must not be kept across SendBackEmptyChorus.
    std::vector<int*> ChorusPools() override {
      std::vector<int*> pools;
      for (int& p : f_.chorus_) pools.push_back(&p);
      return pools;
    }
    void SendBackEmptyChorus() override { f_.ChorusLeaves(); }
    void HeartHit(int damage, int damagetype) override { f_.HeartDamage(damage, damagetype == 1); }
    // Clearing the flying flag is what cancels a big hit already queued, since LeadBigHit checks
    // it on landing.
    void DestroyLeadPoem() override { f_.leadPoem_ = Poem{false, false, 0, f_.leadPoem_.length}; }
    void MonsterHurt(const std::string& warrID, int hurt, int hurtType) override {
      f_.MonsterHurt(warrID, hurt, hurtType);
    }

   private:
    Fight& f_;
  };

  // The first outcome stands, and later calls change nothing.
  void Finish(bool won) {
    if (over_) return;
    over_ = true;
    won_ = won;
  }

  CardRef lead_;
  std::vector<CardRef> helpers_;
  WarriorInstInfo leadInst_;
  std::vector<WarriorInstInfo> helperInsts_;
  std::shared_ptr<MonsterInstInfo> mon_;
  std::vector<int> chorus_;
  Poem leadPoem_, monPoem_;
  std::vector<Pending> pending_, monHits_;
  int t_ = 0, lastSecond_ = 0, leadLastShot_ = 0, monLastShot_ = 0, overtime_ = 1;
  bool over_ = false, won_ = false;
  FightResult r_;
  // Holds a reference to this very Fight, so a copied or moved Fight would have a stage that still
  // acts on the old one.
  Stage stage_{*this};
};

}  // namespace

FightResult EstimateFight(const std::string& leadId, int difficulty, int place, const Kit& kit, std::uint32_t seed) {
  BaseData::ChooseGameDifficulty = difficulty;
  Fight fight(leadId, place, kit, seed);
  return fight.Run();
}
