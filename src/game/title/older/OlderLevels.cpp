/*
 * Works on the unlock codes in BaseData, one string per level, so level n sits at index n - 1.
 * InitLevelButtons hands them out by the button's position in the list, not by its LevelID, and
 * EnterLevel moves a code on when its level is chosen. EnterLevel and GotoEndLess set the same
 * endless flag to opposite values.
 */
#include "game/title/older/OlderLevels.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/state/BaseData.h"
#include "game/title/older/LevelChooseItem.h"

namespace older_levels {

void InitLevelButtons(const std::vector<engine::Handle<LevelChooseItem>>& buttons, const char* screen) {
  auto& codes = BaseData::LevelUnLockInfo;
  // codes is a reference, so these defaults are stored in BaseData and not just used for drawing.
  if (codes.empty()) codes = {"1", "0", "0", "0", "0"};
  std::string unnamed;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    LevelChooseItem* button = buttons[i].Get();
    if (!button) continue;
    if (!button->InitLevelItem(i < codes.size() ? codes[i] : "0"))
      unnamed += (unnamed.empty() ? "" : ", ") + std::to_string(button->LevelID);
  }
  if (!unnamed.empty())
    engine::Log::Warning(
        fmt::format("{}: no level name row for level {}; those buttons keep their scene text", screen, unnamed));
}

bool EnterLevel(int levelid, const char* screen) {
  engine::Log::Info("goto level" + std::to_string(levelid));
  if (levelid < 1 || levelid > kLevelCount) {
    engine::Log::Error(
        fmt::format("{}.ChooseLevel: no level {} (levels are 1 to {}); nothing loads", screen, levelid, kLevelCount));
    return false;
  }
  BaseData::IsEndLess = false;
  auto& codes = BaseData::LevelUnLockInfo;
  const auto at = static_cast<std::size_t>(levelid - 1);
  // A list that is too short is left alone: with two codes, level 5 has index 4, so nothing is
  // marked, yet the call still returns true.
  if (at < codes.size() && codes[at] == "1") codes[at] = "2";
  return true;
}

void GotoEndLess() {
  engine::Log::Info("GotoEndLess");
  BaseData::IsEndLess = true;
  engine::World::Current().LoadScene("endlevel");
}

}  // namespace older_levels
