/*
 * Sets up a warrior placed in a run and computes its defence, attack speed, damage, crit and
 * dodge. The instance holds temporary changes and the id of its card; Card() looks that card up in
 * WarrHaveCardDic on each use, so upgrades to the owned card show up at once. InitWarrInst
 * therefore needs the card to be owned already. Attack flows from the card through UPAttack and
 * DownAttack to the lead multiplier, and big damage takes its own path through resistance and a
 * possible crit.
 */
#include "game/state/records/WarriorInstInfo.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

int NowTime() {
  // Without a clock the time counts as 0, so an instance can be set up before one exists.
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}


// "1.5", "1.12", "2", "-0.3": hundredths in their shortest decimal form.
std::string HundredthsText(int hundredths) {
  // Widened so that even the lowest int can be negated.
  std::int64_t v = hundredths;
  std::string text;
  if (v < 0) {
    text.push_back('-');
    v = -v;
  }
  text.append(std::to_string(v / 100));
  std::int64_t frac = v % 100;
  if (frac == 0) return text;
  text.push_back('.');
  // The tens digit is written even when it is 0: 105 becomes "1.05", while 150 drops its last zero
  // and becomes "1.5".
  text.push_back(static_cast<char>('0' + frac / 10));
  if (frac % 10 != 0) text.push_back(static_cast<char>('0' + frac % 10));
  return text;
}

}  // namespace

void WarriorInstInfo::InitWarrInst(const WarrBaseInfo& card) {
  // Has to precede TotalDefenceMaxNum, which reaches the card through this id.
  BaseModelID = card.uniqueID;
  TempUpAttackSpeed = 0;
  DownAttack = 0;
  UPAttack = 0;
  MoreAttackNowNum = 0;
  // -1 stands for no place on the ground, as 0 could be a real index.
  SitGroundNum = -1;
  SitGroundSortID = -1;
  SitGroundAreaID = -1;
  IsInArena = false;
  NowDefence = TotalDefenceMaxNum();
  WarrMoveState = GroudWarrMoveState::none;
  int now = NowTime();
  WarrBornTime = now;
  // With no talk lines the previous MyTalkPoem stays.
  if (!card.BattleTalkList.empty())
    MyTalkPoem = card.BattleTalkList[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(card.BattleTalkList.size())))];
  // Starting from an empty dictionary drops skills of an earlier card; the listed skills all count
  // their time from now.
  WarrSkillLastTimeDic = {};
  for (WarriorSkillEnum skill : card.WarrSkillTypeList) WarrSkillLastTimeDic.Set(skill, now);
}

// Hands out the owned card itself, not a copy, so a change through this reference reaches every
// warrior with the same BaseModelID.
WarrBaseInfo& WarriorInstInfo::Card() const {
  auto* card = BaseData::WarrHaveCardDic.Find(BaseModelID);
  if (!card || !*card) throw std::out_of_range("warrior card \"" + BaseModelID + "\" is not owned");
  return **card;
}

int WarriorInstInfo::TotalDefenceMaxNum() const {
  std::int64_t d = Card().BaseDefence;
  d += BaseData::WarrTeaTerm(CapableItemEnum::AddDefence);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UpDefnce1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UpDefnce2);
  return exact::ClampToInt(d);
}

int WarriorInstInfo::WarrNowAttackTimePercent() const {
  // 100 means unchanged speed: a temporary 20 and a monster slow of 15, with nothing else, give
  // 105.
  std::int64_t p = 100 + static_cast<std::int64_t>(TempUpAttackSpeed);
  p += BaseData::WarrTeaTerm(CapableItemEnum::AddAttackSpeed);
  p += BaseData::WarrCoreTerm(CoreEffectEnum::UPAttackSpeedLevel1);
  p += BaseData::WarrCoreTerm(CoreEffectEnum::UPAttackSpeedLevel2);
  p += BaseData::WarrCoreTerm(CoreEffectEnum::UPAttackSpeedLevel3);
  p -= BaseData::SumMonsterAbilityTerms({MonsterAbilityEnum::MonSlowWarrAttack1, MonsterAbilityEnum::MonSlowWarrAttack2,
                                         MonsterAbilityEnum::MonSlowWarrAttack3});
  if (BaseData::IsStartUp) p += BaseData::WarrCoreTerm(CoreEffectEnum::StartUPAttackSpeed);
  if (BaseData::WarrDebugAttackTimeNum > 0) p += BaseData::WarrDebugAttackTimeNum;
  return exact::ClampToInt(p);
}

int WarriorInstInfo::WarrNowAttackTime() const {
  // The card's interval already carries the speed cores and the percent carries them again: both stand.
  int percent = WarrNowAttackTimePercent();
  // The interval rule takes the change alone, so 105 is passed as 5.
  return GameUtilRules::CalculateAttackInterval(Card().WarrModelAttackTime(), exact::Sum(percent, -100));
}

int WarriorInstInfo::MyCalBaseAttack() const {
  return exact::Sum(Card().WarrModelAttack(), UPAttack);
}

int WarriorInstInfo::AttackMultiplierHundredths() const { return BaseData::LeadAttackMultiplierHundredths(); }

int WarriorInstInfo::TotalAttack() const {
  // DownAttack is taken off before the multiplier, so its effect is multiplied too: 50 less 10 at
  // 150 hundredths gives 60. A result of 0 or less ends as 0.
  std::int64_t a = static_cast<std::int64_t>(MyCalBaseAttack()) - DownAttack;
  if (a <= 0) return 0;
  return exact::CeilTimesHundredths(a, AttackMultiplierHundredths());
}

int WarriorInstInfo::BaseCritePercent() const { return BaseData::AddNormalCritiAttackChance(); }

int WarriorInstInfo::BaseCriteNum() const { return BaseData::AddNormalCritiAttackDamage(); }

int WarriorInstInfo::BaseBigCritePercent() const {
  if (!BaseData::NezhaEquipActive()) return 0;
  std::vector<int> e = BaseData::NezhaEquipNumbers(Card());
  // The opera raise works on the equipment's chance alone; the luck terms are added after it.
  std::int64_t c = BaseData::OperaAnTianHuiRaise(exact::NumberAt(e, 0));
  c += BaseData::WarrCoreTerm(CoreEffectEnum::AddWarriorLuckNum);
  c += BaseData::WarrCoreTerm(CoreEffectEnum::AddWarriorLuckNum2);
  c += BaseData::WarrTeaTerm(CapableItemEnum::AddWarriorLuckNum);
  return exact::ClampToInt(c);
}

int WarriorInstInfo::BaseBigCriteNum() const {
  if (!BaseData::NezhaEquipActive()) return 0;
  std::vector<int> e = BaseData::NezhaEquipNumbers(Card());
  std::int64_t d = exact::NumberAt(e, 1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UPCriticalDamage1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UPCriticalDamage2);
  return exact::ClampToInt(d);
}

// The monster plays no part in this number; its dodge and defence are not applied here.
int WarriorInstInfo::CalDamageToMonster(const MonsterInstInfo& /*Mon*/) const { return TotalAttack(); }

int WarriorInstInfo::CalBigDamageToMonster(const MonsterInstInfo& /*Mon*/) const {
  const WarrBaseInfo& card = Card();
  int b = card.CalBigBaseDamage();
  // The two resistances form one reduction: 20 and 10 take off 30 percent at once, before any
  // crit.
  int r = BaseData::SumMonsterAbilityTerms({MonsterAbilityEnum::MonDefencePoemAttack2, MonsterAbilityEnum::MonDefencePoemAttack1});
  if (r > 0) b = BaseData::ReduceByPercent(b, r);
  // Leaving here means no random number is drawn without the equipment.
  if (!BaseData::NezhaEquipActive()) return b;
  std::vector<int> e = BaseData::NezhaEquipNumbers(card);
  int roll = GameUtilRules::WarriorGetRandomNum();
  // Luck lowers the roll but does not join the chance here.
  int c = BaseData::OperaAnTianHuiRaise(exact::NumberAt(e, 0));
  // At a chance of 30, a roll of 29 crits and a roll of 30 does not.
  if (roll >= c) return b;
  std::int64_t d = exact::NumberAt(e, 1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UPCriticalDamage1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::UPCriticalDamage2);
  // A big crit multiplies by d / 100 (not 1 + d / 100).
  return exact::PercentOf(b, d);
}

int WarriorInstInfo::WarrDodgeNormalAttackNum() const {
  std::int64_t d = BaseData::WarrCoreTerm(CoreEffectEnum::DodgeUP1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::DodgeUP2);
  d += BaseData::DodgeMonsterAttackHolderSum();
  d += BaseData::WarrTeaTerm(CapableItemEnum::DodgeMonsterAttack);
  return exact::ClampToInt(d);
}

int WarriorInstInfo::WarrDodgeBigAttackNum() const {
  // Big attacks can be dodged only while this skill is held; the core terms give nothing without
  // it, and the tea term counts for normal attacks alone.
  if (!BaseData::DodgeMonsterAttackHeld()) return 0;
  std::int64_t d = BaseData::DodgeMonsterAttackHolderSum();
  d += BaseData::WarrCoreTerm(CoreEffectEnum::DodgeUP1);
  d += BaseData::WarrCoreTerm(CoreEffectEnum::DodgeUP2);
  return exact::ClampToInt(d);
}

std::string WarriorInstInfo::AttackDes() const {
  // Same limit as the zero case in TotalAttack. Otherwise, with no temporary changes, attack 100
  // at 150 hundredths reads "150=100x1.5" and ends with a line break.
  if (DownAttack >= MyCalBaseAttack()) return "0";
  return std::to_string(TotalAttack()) + "=" + std::to_string(Card().WarrModelAttack()) + "x" +
         HundredthsText(AttackMultiplierHundredths()) + "\n";
}
