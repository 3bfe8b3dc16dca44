#pragma once

#include <string>
#include <vector>

// The build list: index 0 the title, index 1 the battle, then the older front end (reached by scene
// name only, and in this order by its scene changer); each is assets/scenes/<name>.json.
inline constexpr const char* kTitleSceneName = "startRoud";
inline constexpr const char* kBattleSceneName = "battle";

inline std::vector<std::string> GameBuildScenes() {
  return {kTitleSceneName, kBattleSceneName, "start",       "level1",      "groudlevel1",
          "groudlevel2",   "groudlevel3",    "groudlevel4", "groudlevel5", "endlevel"};
}
