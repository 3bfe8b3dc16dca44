#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"

// Settings first (they choose the language of every overlay), then the save, then the tables. A
// table that fails to load is reported and the others still load.
void BaseDataState::InItData() {
  _TimeIsPause = false;
  _GameUtilTools::ClearLoadErrors();
  _GameUtilTools::LoadGameDateOne();
  _GameUtilTools::LoadGameSaveDateOne();
  for (void (*loader)() : {&_GameUtilTools::Load_GameLanguagesJSON, &_GameUtilTools::Load_Monster2,
                           &_GameUtilTools::Load_BaikeItem, &_GameUtilTools::Load_SongItem,
                           &_GameUtilTools::Load_GroudLevel, &_GameUtilTools::Load_EffectSkill,
                           &_GameUtilTools::Load_CoreEffect, &_GameUtilTools::Load_GameBuff,
                           &_GameUtilTools::Load_GameOpera, &_GameUtilTools::Load_GameNeEquieItem,
                           &_GameUtilTools::Load_ChorusBlocking, &_GameUtilTools::Load_CapableItem,
                           &_GameUtilTools::Load_MonsterAbility, &_GameUtilTools::Load_Warr,
                           &_GameUtilTools::Load_BaseData})
    _GameUtilTools::RunLoaderReported(loader);
}
