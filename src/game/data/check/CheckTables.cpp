/*
 * Fixed lists for checking the tables, written by hand except for the numbered text ids, which are
 * built in loops. Each function fills a local static on its first call and returns a reference to
 * it, so the lists last until the program ends and callers can keep the reference without copying.
 */
#include "game/data/check/CheckTables.h"

#include <string>

namespace check_tables {

const std::vector<std::pair<WarriorSkillEnum, int>>& SkillNumberCounts() {
  using S = WarriorSkillEnum;
  // The number is the full count, the first one included: LifeSteal with 2 needs one more number
  // after its first.
  static const std::vector<std::pair<S, int>> counts{
      {S::DiaochanBigAttack, 2},    {S::AddNormalCritiAttack, 2}, {S::LifeSteal, 2},
      {S::ChorusBackBoom, 2},       {S::ChorusBackAgain, 2},      {S::HealHeart, 2},
      {S::Opera_ZhaMeiAn, 2},       {S::Opera_WuShu, 2},          {S::NezhaBig2HunTianLing, 3},
      {S::NezhaBig3FengHuoLun, 3},  {S::NezhaBig4JinZhuan, 3},    {S::NezhaBig5QianKunQuan, 2},
      {S::NezhaBig6JiuLong, 2},     {S::NezhaBig7YinJian, 2},     {S::NezhaBig8YangJian, 3},
      {S::NezhaBig9LingLongDeng, 2}, {S::BaoChorus6CheSiMen, 2},
  };
  return counts;
}

const std::vector<std::pair<MonsterAbilityEnum, int>>& AbilityNumberCounts() {
  using A = MonsterAbilityEnum;
  // MonsterLowHPUPAttack is the one ability here that needs three numbers.
  static const std::vector<std::pair<A, int>> counts{
      {A::AoGuangBigAttack2, 2}, {A::MonsterLowHPUPAttack, 3}, {A::Only1DamgeHalfHP, 2}};
  return counts;
}

const std::vector<std::pair<CoreEffectEnum, int>>& CoreNumberCounts() {
  using C = CoreEffectEnum;
  static const std::vector<std::pair<C, int>> counts{
      {C::TimeReduceCoreHP, 2},     {C::FastMonAttackTime, 2}, {C::CoreDown50UPAttack, 2},
      {C::EneryLowAndUPAttack, 2},  {C::CoreMin30SlowMonster, 2}, {C::StealHPMax, 2},
      {C::DpsDownPoemUPAttack, 2},
  };
  return counts;
}

const std::vector<std::pair<std::string_view, int>>& RunMonsters() {
  // The views point at string literals, which outlast the vector; a view of an id built at run
  // time would dangle here.
  static const std::vector<std::pair<std::string_view, int>> rows{
      {"level1001", 2},   {"level2001", 2},   {"level3001", 2},  {"Monster1001", 1},
      {"Monster1002", 1}, {"Monster1003", 2}, {"Monster1004", 2}};
  return rows;
}

const std::vector<std::string_view>& LeadCards() {
  static const std::vector<std::string_view> ids{"NE0001-N", "BAI0003-B", "ZHA0001-B", "LIAN0001-D"};
  return ids;
}

const std::vector<std::string_view>& FixedEffectClips() {
  static const std::vector<std::string_view> clips{"getweapen", "getrole", "ison", "skillup"};
  return clips;
}

const std::vector<std::string>& LookedUpTextIds() {
  // Holds strings and not views, because the ids made in the loops have no literal behind them.
  // The lambda runs once and gives 56 ids: 17 written out and 39 from the loops.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out{"choose_ui1", "choose_ui2", "win_text1", "win_text12", "win_text16",
                                 "base_ui_speed", "base_ui_outtime", "cal_text3", "cal_text4", "cal_text5",
                                 "newUI_text6", "newUI_text7", "warr_text1", "warr_text2", "warr_text3",
                                 "warrior_text8", "1_second"};
    for (int i = 1; i <= 19; ++i) out.push_back("damage_text" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) out.push_back("role_text" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) out.push_back("level_dif_" + std::to_string(i));
    // This range starts at 0, unlike the three above, and gives level_num_0 to level_num_3.
    for (int i = 0; i <= 3; ++i) out.push_back("level_num_" + std::to_string(i));
    // The prefix is made a std::string first because two char pointers cannot be added.
    for (const char* unlock : {"opera", "money", "finishTurn", "finishGame"}) out.push_back(std::string("nelock_") + unlock);
    return out;
  }();
  return ids;
}

}  // namespace check_tables
