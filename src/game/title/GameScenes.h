#pragma once

#include <string>
#include <vector>

// The build list: index 0 the title, index 1 the battle; each is assets/scenes/<name>.json.
inline constexpr const char* kTitleSceneName = "startRoud";
inline constexpr const char* kBattleSceneName = "battle";

inline std::vector<std::string> GameBuildScenes() { return {kTitleSceneName, kBattleSceneName}; }
