#pragma once

#include <string>

#include "Svg.h"

namespace art {

enum class SealShape { Square, Round, Oval };

struct SealStyle {
  SealShape shape = SealShape::Square;
  Rgb ink = palette::kLacquer;  // the stamp's colour
  bool carvedText = true;       // white text cut into the colour; false draws coloured text on paper
  int size = 128;
};

// A seal stamp carrying one or more characters, with a worn edge that differs per `seed`.
std::string SealSvg(const std::string& characters, const SealStyle& style, const std::string& seed);

}  // namespace art
