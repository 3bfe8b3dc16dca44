/*
 * Fills the type registry by calling the registration function of each module in turn, engine
 * modules before game modules. It keeps no state of its own and makes no check for a repeated
 * call.
 */
#include "game/title/RegisterGameTypes.h"

#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/view/ViewTypes.h"
#include "game/battle/RegisterBattleTypes.h"
#include "game/data/LanguageWidgetTypes.h"
#include "game/data/PackagedDataAsyncReader.h"
#include "game/display/BGMManager.h"
#include "game/display/ViewRoutingTypes.h"
#include "game/display/desktop/TransparentWindow.h"
#include "game/run/rewards/RegisterRunTypes.h"
#include "game/state/GameTimeController.h"
#include "game/title/BuildSceneLoader.h"
#include "game/run/RegisterRunTypes.h"
#include "game/title/older/RegisterOlderFrontEndTypes.h"

void RegisterGameTypes() {
  // Engine modules, bottom up.
  engine::RegisterUiTypes();
  engine::RegisterAnimTypes();
  engine::RegisterViewTypes();
  engine::RegisterAudioTypes();
  // Game modules, bottom up.
  GameTimeController::RegisterType();
  RegisterLanguageWidgetTypes();
  PackagedDataAsyncReader::RegisterType();
  MacLoadFile::RegisterType();
  RegisterViewRoutingTypes();
  RegisterBGMManagerType();
  RegisterDesktopWindowTypes();
  // Some classes register through their own static RegisterType and others through a module
  // function. Both kinds belong in this list, because a type left out stays unknown to the
  // registry.
  BuildSceneLoader::RegisterType();
  RegisterBattleTypes();
  RegisterRewardPageTypes();
  RegisterRunTypes();
  RegisterOlderFrontEndTypes();
}
