#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ArtSet.h"

namespace art {

// Renders every picture with librsvg into "<out>/<path>.png" (and its slice file), on `jobs`
// threads. Returns one message per picture that failed (naming its origin and path); a picture
// that parses but draws nothing at all is a failure too.
std::vector<std::string> RasteriseAll(const std::vector<Picture>& pictures, const std::filesystem::path& out, int jobs);

// Writes a file through a temporary beside it, so a reader never sees half of one.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace art
