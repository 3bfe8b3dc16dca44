/*
 * A filled table costs one count check, and a table still empty is tried again on the next call.
 */
#include "game/data/LanguageTableReady.h"

#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"

void MakeLanguageTableReady() {
  if (BaseData::_GameLanguagesDict.Count() != 0) return;
  _GameUtilTools::LoadGameDateOne();
  _GameUtilTools::RunLoaderReported(&_GameUtilTools::Load_GameLanguagesJSON);
}
