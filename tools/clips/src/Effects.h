#pragma once

#include <cstdint>
#include <string>

#include "Synth.h"

namespace clips {

// The sound effects, one recipe each: "core" (a core taken), "warrior" (a warrior joins), "opera"
// (an opera becomes active), "skill" (an upgrade) and "bigattack" (a whole poem flung), varied by seed.
// False when the recipe is unknown.
bool ComposeEffect(const std::string& recipe, std::uint64_t seed, Track& out);

}  // namespace clips
