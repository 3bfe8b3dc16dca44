/*
 * Drives the older board-level screen and leaves the shared work to older_levels: Start prepares
 * the buttons, and ChooseLevel loads the level's own scene.
 */
#include "game/title/older/GroudLevelControll.h"

#include "engine/core/World.h"
#include "game/title/older/LevelChooseItem.h"
#include "game/title/older/OlderLevels.h"

void GroudLevelControll::Start() { older_levels::InitLevelButtons(LevelList, "GroudLevelControll"); }

void GroudLevelControll::ChooseLevel(int levelid) {
  // A refused level stays on this screen; level 3, once accepted, loads "groudlevel3".
  if (!older_levels::EnterLevel(levelid, "GroudLevelControll")) return;
  GetWorld().LoadScene("groudlevel" + std::to_string(levelid));
}

void GroudLevelControll::GotoEndLess() { older_levels::GotoEndLess(); }

void GroudLevelControll::Bind(engine::Binder<GroudLevelControll>& b) {
  b.Field("LevelList", &GroudLevelControll::LevelList)
      .Field("LevelTran", &GroudLevelControll::LevelTran)
      .Method("ChooseLevel", &GroudLevelControll::ChooseLevel)
      .Method("GotoEndLess", &GroudLevelControll::GotoEndLess);
}
