#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The characters of a poem by code point ("，" and "。" count as characters); invalid bytes read as
// U+FFFD. The one place the battle splits its lines.
std::vector<std::string> PoemCharacters(const std::string& poem);

namespace poem_text {
// Where a poem written without spaces is split over the scroll's two lines: the count of characters
// on the first line, just after the punctuation mark nearest the middle, else half. 0 (one line, or
// the scroll's own wrap at the spaces) for short poems and poems with spaces.
std::size_t TwoLineBreak(const std::vector<std::string>& chars);
// What one flying character shows on its disc: the character, or a dot for a space between words
// (an empty disc reads as a picture that failed to load).
std::string ShotFace(const std::string& character);
// The display pieces of a poem item joined with nothing between, and a line break after the first
// `breakAfter` pieces (none for 0).
std::string Join(const std::vector<std::string>& pieces, std::size_t breakAfter = 0);
}  // namespace poem_text
