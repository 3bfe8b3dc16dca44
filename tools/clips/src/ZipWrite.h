#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace clips {

// Writes the entries (name, bytes) as a zip archive, stored without compression (the clips are
// compressed already) and with a fixed date, so a rebuild gives the same file. The archive is written
// beside the target and renamed over it. False and *error on failure.
bool WriteZip(const std::filesystem::path& target, const std::vector<std::pair<std::string, std::string>>& entries,
              std::string* error);

}  // namespace clips
