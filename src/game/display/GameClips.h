#pragma once

#include <array>
#include <string_view>

// The clip archives of the packaged data and the clips the game's code asks for by name. Songs and
// big-attack effects are named by the data tables instead.
namespace game_clips {

inline constexpr const char* kMusicArchive = "AssetBundles/music";
inline constexpr const char* kSfxArchive = "AssetBundles/sfx";

inline constexpr const char* kTitleMusic = "start";
inline constexpr const char* kBattleMusic = "bgm1V2";
inline constexpr const char* kLateRunMusic = "endattack";

inline constexpr const char* kCoreTaken = "getweapen";
inline constexpr const char* kWarriorTaken = "getrole";
inline constexpr const char* kOperaActive = "ison";
inline constexpr const char* kSkillUp = "skillup";

inline constexpr std::array<std::string_view, 3> kCodeMusic{kTitleMusic, kBattleMusic, kLateRunMusic};
inline constexpr std::array<std::string_view, 4> kCodeEffects{kCoreTaken, kWarriorTaken, kOperaActive, kSkillUp};

}  // namespace game_clips
