#pragma once

#include <string>
#include <vector>

// The characters of a poem by code point ("，" and "。" count as characters); invalid bytes read as
// U+FFFD. The one place the battle splits its lines.
std::vector<std::string> PoemCharacters(const std::string& poem);

namespace poem_text {
// The display pieces of a poem item joined with nothing between.
std::string Join(const std::vector<std::string>& pieces);
}  // namespace poem_text
