#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ArtSet.h"
#include "Tables.h"

// One function per family of pictures; each adds its pictures (and skeletons) to the set.
namespace art {

void AddIcons(ArtSet& set, const Tables& tables);       // seal stamps under UI/bufficon, skillicon, ...
void AddFrames(ArtSet& set, const Tables& tables);      // rarity frames, card fronts, name plates
void AddCharacters(ArtSet& set, const Tables& tables);  // warrior skeletons, portraits, chorus, entry flag
void AddStage(ArtSet& set, const Tables& tables);       // backdrops, flowers, audience, projectiles
void AddInterface(ArtSet& set);                         // panels, buttons, sliders, title
void AddPages(ArtSet& set);                             // pictures of the battle, run and title pages
// The hand-written sources listed in "<srcDir>/manifest.json"; every file read is appended to read.
void AddHandDrawn(ArtSet& set, const std::filesystem::path& srcDir, std::vector<std::filesystem::path>& read);

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Utf8Chars(const std::string& text);

}  // namespace art
