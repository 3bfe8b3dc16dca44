/*
 * Joins label and number without a space: "Level" and 3 give "Level:3".
 */
#include "game/run/PageBits.h"

#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"

namespace run_page {

std::string DifficultyLine() {
  return _GameUtilTools::GetLanguage("choose_ui1") + ":" + std::to_string(BaseData::ChooseGameDifficulty);
}

}  // namespace run_page
