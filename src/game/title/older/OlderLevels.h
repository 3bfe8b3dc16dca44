#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"

class LevelChooseItem;

// What the two older level screens share: the unlock codes and the first steps of a choice.
namespace older_levels {

inline constexpr int kLevelCount = 5;

// An empty list becomes "1", "0", "0", "0", "0"; then each button shows its level's code (a button
// past the codes counts as locked, "0"). One warning names the levels that have no name row.
void InitLevelButtons(const std::vector<engine::Handle<LevelChooseItem>>& buttons, const char* screen);

// Logs "goto level" + id, then for an id of 1 to 5: not endless, a new level ("1") becomes entered
// ("2"). False, logged, for any other id: nothing changes and nothing should load.
bool EnterLevel(int levelid, const char* screen);

// Logs "GotoEndLess", sets endless and asks for the scene "endlevel".
void GotoEndLess();

}  // namespace older_levels
