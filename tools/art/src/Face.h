#pragma once

#include <string>

#include "Persona.h"

namespace art {

// The head: hair, the painted face and its features, on a 120 x 140 canvas (6 x 7 skeleton units).
inline constexpr int kHeadW = 120, kHeadH = 140;
std::string FaceSvg(const Persona& p, const std::string& idPrefix);

}  // namespace art
