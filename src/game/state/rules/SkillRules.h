#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/state/Enums.h"

struct WarrBaseInfo;
struct WarriorInstInfo;

// Warrior skills read through the team slots. Every member of WarriorSkillEnum has its rule here,
// under its own name; the stage and the pages call these and apply the result.
//
// Holders: the entries of GetWarrSkillList(skill), one per team slot whose card holds the skill, in
// slot order, each the card's numbers at its level. "Row value" is the level-0 number of the skill's
// own row (operas, formations, row-wide values).
//
// Skills with no battle rule:
//   BaiNiangziBigAttack, DiaochanBigAttack, NezhaBigAttack, BaozhengBigAttack: signature skills of the
//     leads, shown by their texts only (DiaochanBigAttack writes [num2] in hundredths, see
//     DiaochanBigAttackNum2Text).
//   UPWarrAttack, AddAttackSpeed, MuliWarrAttack, AddDefence, HealDefense: a helper's timer runs for
//     them without effect (HealHeartTick); a row of theirs with a debuff makes them debuff carriers.
//   Opera_LianHuan, Opera_FengYiTing, Opera_BaiShe, Opera_DaoXianCao: texts of the opera rows only.
//   NezhaBig9LingLongDeng: only what all equipment shares (NezhaEquipNumbers).
//   BaoChorus1Line: the default formation; a movement pattern only.
struct SkillRules {
  // For each team slot, in slot order, whose card holds the skill: that card's numbers at its level.
  static std::vector<std::vector<int>> GetWarrSkillList(WarriorSkillEnum SkillID);
  // The skill's numbers without a card: EffectMinNumList[i] + upnum x EffectUPNumList[i].
  static std::vector<int> GetSkillNum(WarriorSkillEnum skillid, int upnum);
  // Row value i (level 0); 0 when the row has no such number.
  static int SkillRowValue(WarriorSkillEnum skill, std::size_t i);
  static bool AnySlotHoldsSkill(WarriorSkillEnum skill);

  // --- DiaochanBigAttack: its [num2] shows v[1] x 0.01 with one decimal (150 -> "1.5").
  static std::string DiaochanBigAttackNum2Text(int v1);

  // --- ThornsDamage: each monster hit the lead does not dodge returns damage to the monster.
  static bool ThornsDamageActive();
  static int ThornsDamageToMonster();

  // --- AddNormalCritiAttack: the lead's normal crit chance and crit damage percent.
  static int AddNormalCritiAttackChance();
  static int AddNormalCritiAttackDamage();

  // --- LifeSteal: heart HP a landed single character gives back (rolls once per holder).
  static int LifeStealHeal();

  // --- DodgeMonsterAttack: the holders' part of both dodge chances of the lead.
  static bool DodgeMonsterAttackHeld();
  static int DodgeMonsterAttackHolderSum();

  // --- ChorusBackAddAttack, ChorusBackBoom, ChorusBackClear, ChorusBackAgain, ChorusBackHeal:
  // chorus members of that kind at battle start (the first holder's value[0]).
  static int ChorusBackMembers(WarriorSkillEnum chorusSkill);
  // ChorusBackAddAttack with zhameian active: hundredths joining the additive attack multiplier.
  static int ChorusBackAddAttackMultiplierHundredths();
  // ChorusBackBoom: the chorus damage of one flying member, one entry per holder.
  static std::vector<int> ChorusBackBoomDamages();
  // ChorusBackClear: chorus damage to the monster after destroying `destroyed` characters in flight.
  static int ChorusBackClearDamage(int destroyed, int leadTotalAttack);
  // ChorusBackAgain: new plain members a knocked-back member brings in (one roll per holder).
  static int ChorusBackAgainNewMembers();
  // ChorusBackHeal: the row's debuff and how many times a knocked-back member gives it.
  static GameMonsterBuffEnum ChorusBackHealDebuff();
  static int ChorusBackHealDebuffTimes();

  // --- HealHeart (and the timers of every helper skill): runs the skill timers of a helper or tank
  // standing on the stage; returns the heart HP to heal now.
  static int HealHeartTick(WarriorInstInfo& warrior, const WarrBaseInfo& card, int nowTime);

  // --- VulnerabilityAttack, WeakMonsterAttack, SlowMonsterAttack, PoisonAttack (and every skill whose
  // row names a debuff): the debuffs one landed single character gives, in table order, one per holder.
  static std::vector<std::pair<GameMonsterBuffEnum, std::vector<int>>> SkillDebuffsForSingleHit();

  // --- Opera_NeZha: while nezhanaohai is active, the attack product's percent and the thorns raise.
  static int OperaNeZhaAttackPercent();
  static int OperaNeZhaRaise(int value);
  // --- Opera_AnTianHui: while antianhui is active, crit chances and crit damage raised by row value %.
  static int OperaAnTianHuiRaise(int value);
  // --- Opera_QianYuanShan: while qianyuanshan is active, added per DodgeMonsterAttack holder.
  static int OperaQianYuanShanDodgePerHolder();
  // --- Opera_ZhaMeiAn: while zhameian is active, row value i; else 0.
  static int OperaZhaMeiAnValue(std::size_t i);
  // --- Opera_LiMao: while limao is active, the extra effects of ChorusBackClear and ChorusBackHeal.
  static bool OperaLiMaoActive();
  // --- Opera_WuShu: while wushu is active, row value i; else 0.
  static int OperaWuShuValue(std::size_t i);

  // --- NezhaBig2HunTianLing .. NezhaBig9LingLongDeng: the chosen equipment of a nezhanaohai lead.
  static bool NezhaEquipActive();
  static WarriorSkillEnum NezhaEquipSkill();
  // The equipment skill's numbers read from the card at its level.
  static std::vector<int> NezhaEquipNumbers(const WarrBaseInfo& card);
  // After each big hit: NezhaBig3FengHuoLun, NezhaBig4JinZhuan and NezhaBig8YangJian change the lead;
  // returns the heart HP NezhaBig2HunTianLing heals (0 for the others).
  static int NezhaAfterBigHit(WarriorInstInfo& lead, WarrBaseInfo& card, int heartTotalMax);
  // NezhaBig5QianKunQuan: big hits are never dodged by the monster's poem dodge.
  static bool NezhaBig5QianKunQuanActive();
  // NezhaBig6JiuLong, NezhaBig7YinJian: the debuff the monster gets when the warriors start attacking,
  // with its source id.
  static std::optional<std::pair<std::string, GameMonsterBuffEnum>> NezhaEquipOpeningDebuff();

  // --- Chorus formations (BaoNowChorusType): row value i of the chosen formation, 0 for another.
  static int ChosenFormationValue(WarriorSkillEnum formation, std::size_t i);
  // BaoChorus2OneCircle: speed percent joining every card's attack interval.
  static int BaoChorus2OneCircleSpeed();
  // BaoChorus3Tail: percent more tickets per win.
  static int BaoChorus3TailTicketPercent();
  // BaoChorus4TwinLong: a monster hit reaching the chorus is avoided whole.
  static bool BaoChorus4TwinLongAvoids(int leadDodgeBigAttack);
  // Its chance (a WarriorGetRandomNum roll below it avoids); nothing for another formation.
  static std::optional<std::int64_t> BaoChorus4TwinLongChance(int leadDodgeBigAttack);
  // BaoChorus5HeLong: the debuff each new member gives the monster (none for another formation).
  static GameMonsterBuffEnum BaoChorus5HeLongDebuff();
  // BaoChorus6CheSiMen: every [0] game seconds each member regains [1] defence.
  static int BaoChorus6CheSiMenIntervalTicks();
  static int BaoChorus6CheSiMenRefill();
  // BaoChorus7KeyHead: attack each leaving member adds to the lead card.
  static int BaoChorus7KeyHeadAttack();
  // BaoChorus8Fence: rise of ChorusDefenceChangeNum per leaving member.
  static int BaoChorus8FenceDefence();
  // BaoChorus9HalfCircle: ticks each leaving member delays the monster's next attack.
  static int BaoChorus9HalfCircleDelayTicks();
  // BaoChorus10MoveLine: hundredths joining the additive attack multiplier.
  static int BaoChorus10MoveLineMultiplierHundredths();
};
