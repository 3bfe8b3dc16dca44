/*
 * Turns enum values into texts for display by pairing members with ids of the language table. Each
 * public function passes its own list to Display, which looks the matching id up through
 * GetLanguage at the time of the call, so the text follows the current language. The four lists
 * share "damage_text5" for none.
 */
#include "game/data/EnumExtensions.h"

#include <string_view>
#include <utility>

#include "game/data/GameUtilTools.h"
#include "game/state/EnumTable.h"

namespace {

template <class E>
using TextIds = std::initializer_list<std::pair<E, std::string_view>>;

template <class E>
std::string Display(E value, TextIds<E> ids) {
  // A linear search in which the first match wins. Poison of DamageTypeEnum, for example, reaches
  // "damage_text19" and returns GetLanguage of that id. The fallback below covers members without
  // a pair; an id the table lacks still gives GetLanguage's "error".
  for (const auto& [member, id] : ids)
    if (member == value) return _GameUtilTools::GetLanguage(id);
  return EnumToString(value);
}

}  // namespace

std::string EnumExtensions::ToChinese(GameWarrOpearEnum value) {
  using E = GameWarrOpearEnum;
  return Display<E>(value, {{E::none, "damage_text5"},
                            {E::nezhanaohai, "role_text8"},
                            {E::zhameian, "role_text7"},
                            {E::baishezhuan, "role_text5"},
                            {E::lianhuanji, "role_text6"}});
}

// The member names are those of GameWarrOpearEnum but the ids differ: nezhanaohai gives
// "role_text4" here and "role_text8" in ToChinese, so the two lists cannot be merged.
std::string EnumExtensions::OpearToChinese(GameBaseOpearEnum value) {
  using E = GameBaseOpearEnum;
  return Display<E>(value, {{E::none, "damage_text5"},
                            {E::nezhanaohai, "role_text4"},
                            {E::zhameian, "role_text3"},
                            {E::baishezhuan, "role_text1"},
                            {E::lianhuanji, "role_text2"}});
}

std::string EnumExtensions::ToChinese(DamageTypeEnum value) {
  using E = DamageTypeEnum;
  return Display<E>(value, {{E::none, "damage_text5"},
                            {E::BigDamage, "damage_text1"},
                            {E::ThornsDamage, "damage_text2"},
                            {E::Singer, "damage_text3"},
                            {E::Chorus, "damage_text4"},
                            {E::Poison, "damage_text19"}});
}

std::string EnumExtensions::ToChinese(WarrOneInfoTypeEnum value) {
  using E = WarrOneInfoTypeEnum;
  // The ids do not follow the order of the list: WarrBigAttack has 9 while WarrAttackSpeed has 7.
  // Keep explicit pairs instead of computing an id from a position.
  return Display<E>(value, {{E::none, "damage_text5"},
                            {E::WarrAttack, "damage_text6"},
                            {E::WarrBigAttack, "damage_text9"},
                            {E::WarrAttackSpeed, "damage_text7"},
                            {E::ChorusHP, "damage_text8"},
                            {E::ChorusNum, "damage_text10"},
                            {E::CritPercent, "damage_text11"},
                            {E::CritDamage, "damage_text12"},
                            {E::BigCritPercent, "damage_text13"},
                            {E::BigCritDamage, "damage_text14"},
                            {E::DodgePercent, "damage_text15"},
                            {E::DefenceNum, "damage_text16"},
                            {E::Recovery, "damage_text17"},
                            {E::Resistance, "damage_text18"}});
}
