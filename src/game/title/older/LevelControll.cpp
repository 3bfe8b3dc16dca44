/*
 * Runs an older level screen: Start prepares the buttons and shows the endless progress, and the
 * other methods lead to a level, home or endless mode. Each level loads the same scene, "level1",
 * so the choice is handed over by EnterLevel and not by the scene's name.
 */
#include "game/title/older/LevelControll.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/state/BaseData.h"
#include "game/title/older/LevelChooseItem.h"
#include "game/title/older/OlderLevels.h"

void LevelControll::Start() {
  older_levels::InitLevelButtons(LevelList, "LevelControll");
  if (engine::UiText* text = EndNumText.Get()) {
    text->SetText("目前进度:" + std::to_string(BaseData::EndLessNum));
    // Green grows with the progress; past 1000 it would leave the colour range.
    const float green = std::clamp(static_cast<float>(BaseData::EndLessNum) * 0.001f, 0.0f, 1.0f);
    // A progress of 250 gives a green of 0.25, and 0 gives black.
    text->SetColor({0, green, 0, 1});
  }
}

void LevelControll::ChooseLevel(int levelid) {
  // A refused level leaves the player on this screen.
  if (!older_levels::EnterLevel(levelid, "LevelControll")) return;
  GetWorld().LoadScene("level1");
}

void LevelControll::BackHome() { GetWorld().LoadScene("start"); }

void LevelControll::GotoEndLess() { older_levels::GotoEndLess(); }

void LevelControll::Bind(engine::Binder<LevelControll>& b) {
  b.Field("LevelList", &LevelControll::LevelList)
      .Field("LevelTran", &LevelControll::LevelTran)
      .Field("EndNumText", &LevelControll::EndNumText)
      .Method("ChooseLevel", &LevelControll::ChooseLevel)
      .Method("BackHome", &LevelControll::BackHome)
      .Method("GotoEndLess", &LevelControll::GotoEndLess);
}
