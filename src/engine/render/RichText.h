#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

namespace engine {

struct StyledChar {
  char32_t codePoint;
  Rgba8 color;
  int size;
};

// UTF-8 text with the tags <color=#RRGGBB> (or #RRGGBBAA), </color>, <size=N> and </size>, nested
// freely. A tag that is malformed or unknown is shown as the text it is; an unmatched closing tag
// is dropped; invalid UTF-8 shows as U+FFFD.
std::vector<StyledChar> ParseRichText(std::string_view text, Rgba8 baseColor, int baseSize);

// The text without its tags (what a size-to-content or a search sees).
std::u32string StripRichText(std::string_view text);

}  // namespace engine
