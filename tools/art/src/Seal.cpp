/*
 * Draws a seal stamp as SVG text. One routine traces the outline as a polygon with a seeded
 * wobble, and the stamp is layered from it: halo, body, inner line, characters, then specks on
 * top. All measures are fractions of the style's size, so a stamp scales as a whole. The colour
 * scheme swaps ink and paper depending on whether the text is carved.
 */
#include "Seal.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Families.h"

namespace art {
namespace {

const double kPi = 3.14159265358979;

// An outline as a closed path with a slightly uneven edge, like a stone seal's print.
std::string WornOutline(SealShape shape, double c, double half, const std::string& seed) {
  std::string d;
  // Seventy-two steps put a point every 5 degrees, close enough for straight segments to pass as a
  // curve.
  const int steps = 72;
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * kPi * i / steps;
    const double ca = std::cos(a), sa = std::sin(a);
    double r;
    if (shape == SealShape::Square) {
      // A rounded square: superellipse.
      const double p = 5;
      // On the axes the radius is exactly half. At 45 degrees the sum is 2 * 0.7071^5 = 0.354, its
      // fifth root 0.812, and the radius 1.23 * half, short of a sharp corner's 1.41.
      r = half / std::pow(std::pow(std::fabs(ca), p) + std::pow(std::fabs(sa), p), 1 / p);
    } else if (shape == SealShape::Oval) {
      r = half / std::sqrt(ca * ca + sa * sa / 0.62);
    } else {
      r = half;
    }
    double x = ca * r, y = sa * r;
    if (shape == SealShape::Oval) std::swap(x, y);  // the oval stands upright
    // Both coordinates are scaled alike, so a point moves along its own radius. A Unit value of
    // 0.5 leaves it in place and 1 pushes it out by 1.75%.
    const double wobble = 1 + (Unit(seed, i) - 0.5) * 0.035;
    x *= wobble;
    y *= wobble;
    d += (i == 0 ? "M" : "L") + N(c + x) + " " + N(c + y) + " ";
  }
  return d + "Z";
}

}  // namespace

std::string SealSvg(const std::string& characters, const SealStyle& style, const std::string& seed) {
  const double s = style.size, c = s / 2;
  SvgDoc doc(style.size, style.size);
  const Rgb paper = palette::kPaper;
  const std::vector<std::string> chars = Utf8Chars(characters);
  const std::string outline = WornOutline(style.shape, c, s * 0.46, seed);
  // The altered seed gives the inner line its own wobble, so it does not run parallel to the outer
  // edge.
  const std::string inner = WornOutline(style.shape, c, s * 0.38, seed + "inner");
  // A faint paper halo keeps the stamp readable on dark panels.
  doc.Add(Path(WornOutline(style.shape, c, s * 0.49, seed + "halo"), Fill(paper, 0.55)));
  if (style.carvedText) {
    doc.Add(Path(outline, Fill(style.ink)));
    doc.Add(Path(inner, "fill=\"none\" " + Stroke(paper, s * 0.022, 0.9)));
  } else {
    doc.Add(Path(outline, Fill(paper)));
    doc.Add(Path(outline, "fill=\"none\" " + Stroke(style.ink, s * 0.05)));
    doc.Add(Path(inner, "fill=\"none\" " + Stroke(style.ink, s * 0.015, 0.7)));
  }
  const Rgb textColour = style.carvedText ? paper : style.ink;
  const std::string textStyle = Fill(textColour);
  if (chars.size() <= 1) {
    doc.Add(Label(c, c, s * 0.56, characters, textStyle, "900"));
  } else if (chars.size() == 2) {
    doc.Add(Label(c, c - s * 0.17, s * 0.32, chars[0], textStyle, "900"));
    doc.Add(Label(c, c + s * 0.17, s * 0.32, chars[1], textStyle, "900"));
  } else {
    // Four (or three) characters read right column first, top to bottom.
    const double q = s * 0.15, size = s * 0.29;
    // At size 128, q is 19.2, so the columns stand at x 83.2 and 44.8. Three characters leave the
    // lower left place empty, and those after the fourth are not drawn.
    const double xs[4] = {c + q, c + q, c - q, c - q}, ys[4] = {c - q, c + q, c - q, c + q};
    for (std::size_t i = 0; i < chars.size() && i < 4; ++i)
      doc.Add(Label(xs[i], ys[i], size, chars[i], textStyle, "900"));
  }
  // Worn specks where the ink did not take.
  for (int i = 0; i < 5; ++i) {
    // The offsets 100, 200 and 300 keep these draws apart from each other and from the outline's 0
    // to 71.
    const double x = s * (0.18 + 0.64 * Unit(seed, 100 + i)), y = s * (0.18 + 0.64 * Unit(seed, 200 + i));
    doc.Add(Circle(x, y, s * (0.008 + 0.012 * Unit(seed, 300 + i)),
                   Fill(style.carvedText ? style.ink.Lighter(0.35) : paper, 0.8)));
  }
  return doc.Text();
}

}  // namespace art
