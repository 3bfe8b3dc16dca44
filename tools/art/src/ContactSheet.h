#pragma once

#include <filesystem>
#include <vector>

#include "ArtSet.h"

namespace art {

// Pages of thumbnails of every picture with its resource path ("sheet-01.png", ...) into folder,
// read back from the generated PNGs under out. Returns the number of pages.
int WriteContactSheets(const std::vector<Picture>& pictures, const std::filesystem::path& out,
                       const std::filesystem::path& folder);

}  // namespace art
