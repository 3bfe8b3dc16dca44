#include "game/battle/RegisterBattleTypes.h"

#include "game/battle/hud/RegisterHudTypes.h"

void RegisterBattleTypes() {
  RegisterHudTypes();
}
