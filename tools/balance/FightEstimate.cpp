#include "FightEstimate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using A = MonsterAbilityEnum;

constexpr int kFlightDelay = 50;      // a character waits half a second before it flies
constexpr int kPoemToHit = 50;        // a finished poem reaches its target half a second later
constexpr int kPoemGone = 100;        // and its item is gone another half second after that
constexpr int kGiveUpTicks = 100000;  // a fight still going after 1000 game seconds counts as lost

int CharCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

const char* RowForPlace(int place) {
  static const char* acts[] = {"Monster1001", "Monster1002", "Monster1003", "Monster1004"};
  switch (place % 4) {
    case 0: return "level1001";
    case 1: return "level2001";
    case 2: return "level3001";
    default: return acts[place / 4];
  }
}

int Percent(int value, int p) { return static_cast<int>((1.0f + static_cast<float>(p) * 0.01f) * static_cast<float>(value)); }

int AbilityNum(A a, std::size_t i) {
  const auto v = BaseData::GetMonsterAbilityEffectList(a);
  return i < v.size() ? v[i] : 0;
}

int BuffRowNum(GameMonsterBuffEnum b) {
  const auto* row = BaseData::GameMonsterBuffDic.Find(b);
  return row && *row && !(*row)->EffectNum.empty() ? (*row)->EffectNum[0] : 0;
}

int BuffStacks(const MonsterInstInfo& mon, GameMonsterBuffEnum b) {
  const auto* e = mon.FindBadBuff(b);
  return e ? e->stacks : 0;
}

struct Poem {
  bool exists = false;
  bool flying = false;
  int launched = 0;
  int length = 1;
  int hitAt = -1;   // tick of the big hit while flying
  int goneAt = -1;  // tick the item disappears
};

struct Pending {
  int at;
  bool big;
  int crit;
  int lifeSteal;
};

class Fight {
 public:
  Fight(const std::string& leadId, int place, const Kit& kit, std::uint32_t seed) {
    engine::Random::Seed(seed);
    SetUpTeam(leadId, kit);
    SetUpHeart(place);
    SetUpMonster(place);
    SetUpChorus();
  }

  FightResult Run() {
    for (t_ = 0; t_ < kGiveUpTicks && !over_; ++t_) Tick();
    r_.ticks = t_;
    r_.timedOut = !over_;
    r_.heartLeft = BaseData::MidHeartNowNum;
    r_.won = over_ && won_;
    BaseData::MonsterObjectDic.Clear();
    StageMonster::ClearHooks();
    return r_;
  }

 private:
  void SetUpTeam(const std::string& leadId, const Kit& kit) {
    BaseData::GameCoreHaveDic.Clear();
    BaseData::SetGameCoreList = {CoreEffectEnum::none, CoreEffectEnum::none, CoreEffectEnum::none, CoreEffectEnum::none};
    for (CoreEffectEnum c : kit.cores) BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(c), -1);
    BaseData::WarrHaveCardDic.Clear();
    BaseData::WarrCardBaseDic.Clear();
    for (CardRef* slot : BaseData::TeamSlots()) *slot = nullptr;
    auto own = [](const std::string& id) {
      CardRef card = std::make_shared<WarrBaseInfo>(*BaseData::WarrModelBaseDic.at(id));
      BaseData::WarrHaveCardDic.Set(id, card);
      BaseData::WarrCardBaseDic.Set(id, card);
      return card;
    };
    lead_ = own(leadId);
    for (int i = 0; i < kit.leadSkillLevels; ++i) lead_->UpSkill();
    BaseData::GameDpsWarrInfo = lead_;
    CardRef* helperSlots[] = {&BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2, &BaseData::GameHelperWarrInfo3};
    CardRef* tankSlots[] = {&BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2};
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
    for (const CardRef& h : helpers_) {
      helperInsts_.emplace_back();
      helperInsts_.back().InitWarrInst(*h);
    }
    const std::string poem = BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai
                                 ? BaseData::GameNeEquieItemDic.at(BaseData::NeZhaNowBigAttack)->NePoem
                                 : leadInst_.MyTalkPoem;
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
    BaseData::MonsterKillNum = 0;
    mon_ = std::make_shared<MonsterInstInfo>();
    mon_->uniqueID = "Mons2000";
    mon_->InitMons(*BaseData::MonerDic.at(RowForPlace(place)), place);
    BaseData::MonsterKillNum = place;
    mon_->RefreshMon();
    BaseData::MonsterObjectDic.Clear();
    BaseData::MonsterObjectDic.Set(mon_->uniqueID, {});
    MonsterInstInfo* raw = mon_.get();
    StageMonster::SetRecordReader([raw](const StageMonster::Object&) { return raw; });
    if (BaseData::CheckMonsterAbilityActive(A::Only1DamgeHalfHP))
      mon_->MonNowHP = AbilityNum(A::Only1DamgeHalfHP, 1) * mon_->MonTotalHP / 100;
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
    overtime_ = 1 + (t_ > 20000) + (t_ > 30000) + (t_ > 40000) + (t_ > 50000);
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
      MonsterBeHurt(BuffRowNum(GameMonsterBuffEnum::B_Poison) * stacks, 2, &r_.otherDamage);
  }

  void LeadClock() {
    if (leadPoem_.exists && leadPoem_.flying && t_ >= leadPoem_.goneAt) leadPoem_ = Poem{false, false, 0, leadPoem_.length};
    if (!(static_cast<float>(leadInst_.WarrNowAttackTime()) * 0.3f < static_cast<float>(t_ - leadLastShot_))) return;
    leadLastShot_ = t_;
    if (!leadPoem_.exists) leadPoem_ = Poem{true, false, 0, leadPoem_.length};
    if (!leadPoem_.flying && ++leadPoem_.launched >= leadPoem_.length) {
      leadPoem_.flying = true;
      leadPoem_.hitAt = t_ + kPoemToHit;
      leadPoem_.goneAt = t_ + kPoemGone;
      pending_.push_back({leadPoem_.hitAt, true, 0, 0});
    }
    int crit = 0;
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

  void Deliver() {
    for (std::size_t i = 0; i < pending_.size() && !over_;) {
      if (pending_[i].at != t_) { ++i; continue; }
      const Pending p = pending_[i];
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      p.big ? LeadBigHit() : LeadSingleHit(p);
    }
    for (std::size_t i = 0; i < monHits_.size() && !over_;) {
      if (monHits_[i].at != t_) { ++i; continue; }
      const Pending p = monHits_[i];
      monHits_.erase(monHits_.begin() + static_cast<std::ptrdiff_t>(i));
      MonsterHit(p.big ? 1 : 3, p.crit);
    }
  }

  // --- the lead's hits

  void LeadSingleHit(const Pending& p) {
    const int a = leadInst_.CalDamageToMonster(*mon_) * overtime_;
    const int damage = p.crit <= 0 ? a : static_cast<int>((1.0f + static_cast<float>(p.crit) * 0.01f) * static_cast<float>(a));
    BaseData::StealHPMaxOnSingleHit();
    if (!WarrDoAttack(false, damage)) return;
    if (p.lifeSteal > 0) HealHeart(p.lifeSteal);
  }

  void LeadBigHit() {
    if (!leadPoem_.exists || !leadPoem_.flying) return;  // destroyed by the monster's big skill
    BaseData::DoBigAddBigDamageApply(*lead_);
    if (auto h = BaseData::DoBigAddHealAmount()) HealHeart(*h);
    if (auto refill = BaseData::DoBigAddDefenceRefill())
      for (int& pool : chorus_) pool = std::min(BaseData::ChorusDefenceNum(), pool + *refill);
    BaseData::DoBigAddAttackApply(leadInst_);
    if (int heal = BaseData::NezhaAfterBigHit(leadInst_, *lead_, BaseData::MidHeartTotalMaxNum())) HealHeart(heal);
    WarrDoAttack(true, leadInst_.CalBigDamageToMonster(*mon_) * overtime_);
  }

  // Returns false when the monster dodged.
  bool WarrDoAttack(bool big, int hurt) {
    if (!big && mon_->CalMonDodge() > 0 && GameUtilRules::MonsterGetRandomNum() < mon_->CalMonDodge()) return false;
    if (big && mon_->CalMonDodgePoem() > 0 && !BaseData::NezhaBig5QianKunQuanActive() &&
        GameUtilRules::MonsterGetRandomNum() < mon_->CalMonDodgePoem())
      return false;
    MonsterBeHurt(hurt, big ? 1 : 3, big ? &r_.leadBig : &r_.leadSingle);
    if (!big)
      for (const auto& [buff, numbers] : BaseData::SkillDebuffsForSingleHit()) mon_->AddBadBuff(leadInst_.uniqueID, buff, numbers);
    if (mon_->MonNowHP <= 0) Finish(true);
    return true;
  }

  void MonsterBeHurt(int hurt, int hurtType, std::int64_t* tally) {
    int h = hurt;
    if (int stacks = BuffStacks(*mon_, GameMonsterBuffEnum::B_Vulnerability)) {
      const int e = BuffRowNum(GameMonsterBuffEnum::B_Vulnerability);
      h += static_cast<int>(static_cast<float>(e) * 0.01f * static_cast<float>(stacks) * static_cast<float>(h));
      if (h == hurt) h += 1;
    }
    if (hurtType == 3) {
      if (int thorns = mon_->CalMonThornsNum(); thorns > 0) MonsterDoAttack(thorns, 3);
      if (BaseData::CheckMonsterAbilityActive(A::Only1DamgeHalfHP)) h = AbilityNum(A::Only1DamgeHalfHP, 0);
    }
    const int d = mon_->CalMonDefence();
    if (d >= 1) h = h < d ? 1 : h - d;
    const int before = mon_->MonNowHP;
    mon_->ReduceMonHP(h);
    *tally += before - mon_->MonNowHP;
  }

  // --- the monster's hits

  void MonsterHit(int damagetype, int crit) {
    if (damagetype == 1 && !monPoem_.flying) return;
    int a = damagetype == 3 ? mon_->TotalMonAttack() * overtime_ : mon_->CalMonBigAttack();
    a -= BuffStacks(*mon_, GameMonsterBuffEnum::B_Weak) * BuffRowNum(GameMonsterBuffEnum::B_Weak);
    const int dodge = damagetype == 1 ? leadInst_.WarrDodgeNormalAttackNum() : leadInst_.WarrDodgeBigAttackNum();
    if (dodge > 0 && GameUtilRules::MonsterGetRandomNum() < dodge) return;
    if (crit >= 1) a = Percent(a, crit);
    if (BaseData::CheckMonsterAbilityActive(A::MonsterLowHPUPAttack) &&
        static_cast<float>(mon_->MonTotalHP) * static_cast<float>(AbilityNum(A::MonsterLowHPUPAttack, 0)) * 0.01f >=
            static_cast<float>(mon_->MonNowHP))
      a = Percent(a, AbilityNum(A::MonsterLowHPUPAttack, 1) * BaseData::GetMonsterAbilityEffectNum(A::MonsterLowHPUPAttack));
    if (BaseData::ThornsDamageActive()) MonsterBeHurt(BaseData::ThornsDamageToMonster(), 3, &r_.otherDamage);
    if (!chorus_.empty() && a > 0 && !BaseData::CheckMonsterAbilityActive(A::IgnoreDefenceDamage)) {
      int c = a;
      if (BaseData::CheckMonsterAbilityActive(A::DefenceMoreDamage))
        c = Percent(a, AbilityNum(A::DefenceMoreDamage, 0) * BaseData::GetMonsterAbilityEffectNum(A::DefenceMoreDamage));
      c = BaseData::HalveChorusDamage(c);
      for (int& pool : chorus_) {
        if (c < pool) {
          pool -= c;
          a = 0;
          break;
        }
        c -= pool;
        pool = 0;
      }
      ChorusLeaves();
    }
    if (a <= 0) return;
    MonsterDoAttack(a, damagetype);
  }

  void ChorusLeaves() {
    int left = 0;
    for (int pool : chorus_) left += pool <= 0;
    chorus_.erase(std::remove_if(chorus_.begin(), chorus_.end(), [](int p) { return p <= 0; }), chorus_.end());
    for (int i = 0; i < left; ++i) {
      for (int d : BaseData::ChorusBackBoomDamages()) MonsterBeHurt(d, 2, &r_.otherDamage);
      for (int n = BaseData::ChorusBackAgainNewMembers(); n > 0; --n) chorus_.push_back(BaseData::ChorusDefenceNum());
    }
  }

  void MonsterDoAttack(int dam, int damagetype) {
    if (BaseData::CheckMonsterAbilityActive(A::IgnoreDefenceDamage)) dam = Percent(dam, -AbilityNum(A::IgnoreDefenceDamage, 0));
    if (damagetype == 3) {
      if (int n = mon_->CalMonRecoverByAttackNum(); n > 0) mon_->UPMonsterHP(n);
      if (BaseData::CheckMonsterAbilityActive(A::ZeroAttackMaxPoemDamage)) return;
    } else {
      if (BaseData::CheckMonsterAbilityActive(A::AoGuangBigAttack2)) leadInst_.DownAttack += AbilityNum(A::AoGuangBigAttack2, 1);
      if (BaseData::CheckMonsterAbilityActive(A::FaHaiBigAttack2)) leadPoem_ = Poem{false, false, 0, leadPoem_.length};
      if (BaseData::CheckMonsterAbilityActive(A::ChenshimeiBigAttack2) && mon_->MonNowHP < BaseData::MidHeartNowNum)
        std::swap(mon_->MonNowHP, BaseData::MidHeartNowNum);
      if (BaseData::CheckMonsterAbilityActive(A::ZeroAttackMaxPoemDamage)) dam = BaseData::MidHeartTotalMaxNum();
    }
    const int d = leadInst_.NowDefence;
    if (d >= 1) dam = dam < d ? 1 : dam - d;
    HeartDamage(dam, damagetype == 1);
  }

  // --- the heart

  void HeartDamage(int amount, bool big) {
    if (mon_->MonNowHP <= 0) return;
    const int before = BaseData::MidHeartNowNum;
    BaseData::DownCoreHP(amount);
    (big ? r_.monBig : r_.monSingle) += before - BaseData::MidHeartNowNum;
    if (BaseData::MidHeartNowNum <= 0) Finish(false);
  }

  void HealHeart(int amount) {
    for (A a : {A::DownRecoverDefenceAndCoreEffect, A::DownRecoverDefenceAndCoreEffect2})
      if (BaseData::CheckMonsterAbilityActive(a))
        amount = Percent(amount, -AbilityNum(a, 0) * BaseData::GetMonsterAbilityEffectNum(a));
    const int before = BaseData::MidHeartNowNum;
    BaseData::UPCoreHP(amount);
    r_.healed += BaseData::MidHeartNowNum - before;
  }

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
};

}  // namespace

FightResult EstimateFight(const std::string& leadId, int difficulty, int place, const Kit& kit, std::uint32_t seed) {
  BaseData::ChooseGameDifficulty = difficulty;
  Fight fight(leadId, place, kit, seed);
  return fight.Run();
}
