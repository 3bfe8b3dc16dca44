#pragma once

#include <string>
#include <string_view>

namespace engine {

// Paths inside the virtual file system are relative, use "/" only and never climb out of a root.
// Returns an empty text when the path is acceptable, otherwise why it is refused.
std::string WhyPathIsRefused(std::string_view path);
inline bool IsSafeRelativePath(std::string_view path) { return WhyPathIsRefused(path).empty(); }

}  // namespace engine
