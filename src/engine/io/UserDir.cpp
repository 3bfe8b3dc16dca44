/*
 * Picks the per-user folder from the first source that holds usable text; the path is only built
 * here, not created or checked on disk.
 */
#include "engine/io/UserDir.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> ProcessEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> ResolveUserDir(const std::optional<std::string>& commandLine,
                                                    const EnvLookup& env) {
  if (commandLine && !commandLine->empty()) return std::filesystem::path(*commandLine);
  // A variable set to empty text counts as unset, so the search moves on to the next source.
  if (auto dir = env(kUserDirEnv); dir && !dir->empty()) return std::filesystem::path(*dir);
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    return std::filesystem::path(*xdg) / kUserDirName;
  }
  if (auto home = env("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home) / ".local" / "share" / kUserDirName;
  }
  return std::nullopt;
}

}  // namespace engine
