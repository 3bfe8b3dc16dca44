#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Name of the game's folder under the XDG data home.
inline constexpr const char* kUserDirName = "opera-stage";
// Environment variable that moves the per-user root (tests point it at a temp folder).
inline constexpr const char* kUserDirEnv = "OPERA_USER_DIR";

using EnvLookup = std::function<std::optional<std::string>(const char*)>;
std::optional<std::string> ProcessEnv(const char* name);

// Order: the command-line option, OPERA_USER_DIR, $XDG_DATA_HOME/opera-stage,
// $HOME/.local/share/opera-stage. Relative XDG_DATA_HOME is ignored, as the XDG rules say.
// Returns nothing when no rule gives a folder (no HOME at all).
std::optional<std::filesystem::path> ResolveUserDir(const std::optional<std::string>& commandLine,
                                                    const EnvLookup& env = ProcessEnv);

}  // namespace engine
