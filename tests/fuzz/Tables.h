/*
 * Ties each table loader to the files it reads, as one fixed list that is built on first use and
 * shared by reference. A caller can thus pick a row, write its input to the named files and run
 * the loader through the pointer.
 */
#pragma once

// The fifteen table loaders: the name of each one's target, its loader, its base file and the file
// its overlay lays over it ("" for a table without an overlay). Paths are below the data folder.

#include <array>

#include "game/data/GameUtilTools.h"

namespace fuzz {

// Rows are filled by position and three of the members are plain strings, so two swapped values
// would still compile.
struct TableTarget {
  const char* name;
  void (*load)();
  const char* baseFile;
  const char* overlayFile;
};

// The rows below spell their folders out, so changing these constants does not change any path
// there.
inline constexpr const char* kBaseLanguage = "cn";
inline constexpr const char* kOverlayLanguage = "en";

inline const std::array<TableTarget, 15>& Tables() {
  // The size is fixed: a sixteenth row would not compile, but a removed one would leave a last row
  // with null pointers, so change the count along with the rows.
  static const std::array<TableTarget, 15> tables{{
      {"table_languages", &_GameUtilTools::Load_GameLanguagesJSON, "languageText.json", ""},
      {"table_monster", &_GameUtilTools::Load_Monster2, "cn/RoundMonster3.json", "en/RoundMonster3.json"},
      {"table_baike", &_GameUtilTools::Load_BaikeItem, "cn/baike.json", "en/baike.json"},
      {"table_song", &_GameUtilTools::Load_SongItem, "cn/song.json", ""},
      {"table_groudlevel", &_GameUtilTools::Load_GroudLevel, "base/groudlevel.json", ""},
      {"table_effect_skill", &_GameUtilTools::Load_EffectSkill, "cn/effectSkill.json", "en/effectSkill.json"},
      {"table_core_effect", &_GameUtilTools::Load_CoreEffect, "cn/corePart.json", "en/corePart.json"},
      {"table_game_buff", &_GameUtilTools::Load_GameBuff, "cn/gamebuff.json", "en/gamebuff.json"},
      {"table_opera", &_GameUtilTools::Load_GameOpera, "cn/operalist.json", "en/operalist.json"},
      {"table_ne_item", &_GameUtilTools::Load_GameNeEquieItem, "cn/NeItem.json", "en/NeItem.json"},
      {"table_chorus_blocking", &_GameUtilTools::Load_ChorusBlocking, "cn/ChorusBlockingItem.json",
       "en/ChorusBlockingItem.json"},
      {"table_capable", &_GameUtilTools::Load_CapableItem, "cn/GameCapable.json", "en/GameCapable.json"},
      {"table_monster_ability", &_GameUtilTools::Load_MonsterAbility, "cn/MonsterAbility.json",
       "en/MonsterAbility.json"},
      {"table_warr", &_GameUtilTools::Load_Warr, "cn/warr2.json", "en/warr2.json"},
      {"table_basedata", &_GameUtilTools::Load_BaseData, "base/basedata.json", ""},
  }};
  return tables;
}

}  // namespace fuzz
