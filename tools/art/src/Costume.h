#pragma once

#include <string>

#include "Persona.h"

// The costume parts of a warrior, each on its own canvas at 20 pixels per skeleton unit.
namespace art {

inline constexpr double kPixelsPerUnit = 20;

struct PartSize {
  double w, h;  // skeleton units
};
inline constexpr PartSize kRobeSize{11, 13}, kSleeveSize{4, 9}, kHeaddressSize{9, 7}, kFlagsSize{13, 10};
PartSize PropSize(Prop prop);

std::string RobeSvg(const Persona& p, const std::string& id);
// The left sleeve; the right one is its mirror image.
std::string SleeveSvg(const Persona& p, const std::string& id);
std::string HeaddressSvg(const Persona& p, const std::string& id);
std::string FlagsSvg(const Persona& p, const std::string& id);
std::string PropSvg(const Persona& p, const std::string& id);

}  // namespace art
