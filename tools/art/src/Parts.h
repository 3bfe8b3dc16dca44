#pragma once

#include <optional>
#include <string>

#include "ArtSet.h"
#include "Svg.h"

// Parts shared by frames, panels and page pictures.
namespace art {

struct FrameStyle {
  Rgb rim = palette::kLacquer;                // the lacquered border
  Rgb line = palette::kGold;                  // the thin inner line
  std::optional<Rgb> fill = palette::kPaper;  // none leaves the middle transparent
  double rimWidth = 14;
  double radius = 10;
  bool corners = true;  // cloud scrolls at the corners
};

// A framed rectangle filling (x, y, w, h).
std::string FrameSvg(double x, double y, double w, double h, const FrameStyle& style, const std::string& idPrefix);
// A gold cloud scroll of radius r at (x, y), opening towards (dx, dy) = (+-1, +-1).
std::string CloudCorner(double x, double y, double r, int dx, int dy, Rgb colour);
// Faint fibres of xuan paper over (x, y, w, h), different per seed.
std::string PaperFibres(double x, double y, double w, double h, const std::string& seed, Rgb colour, int count);

// A picture of one framed rectangle, sliced at its border.
Picture FramePicture(const std::string& path, int w, int h, const FrameStyle& style, const std::string& origin);
// A whole document around some body text.
Picture Whole(const std::string& path, int w, int h, const std::string& defs, const std::string& body,
              const std::string& origin, std::optional<Slice> slice = std::nullopt);

}  // namespace art
