/*
 * Turns frame styles and ornament settings into SVG text and wraps it as pictures. FramePicture
 * defines the rim gradient, has FrameSvg draw the frame with its fibres and corner scrolls, and
 * passes both to Whole, which assembles the document. The drawing functions return fragments that
 * work only inside a document, and FrameSvg also needs the gradient defined there under the
 * matching id. Nothing is kept between calls.
 */
#include "Parts.h"

#include <cmath>

namespace art {

// dx and dy scale the offsets as well as mirror them, so they must be 1 or -1. Mirroring one axis
// reverses the turn of an arc, so the sweep flags depend on the sign of dx * dy.
std::string CloudCorner(double x, double y, double r, int dx, int dy, Rgb colour) {
  // Two curls of a spiral, the classic cloud motif, drawn as one stroke.
  std::string d = "M" + N(x) + " " + N(y + dy * r) + " Q" + N(x) + " " + N(y) + " " + N(x + dx * r) + " " + N(y) +
                  " M" + N(x + dx * r * 0.35) + " " + N(y + dy * r * 0.75) + " a" + N(r * 0.3) + " " + N(r * 0.3) +
                  " 0 1 " + (dx * dy > 0 ? "1 " : "0 ") + N(dx * r * 0.4) + " " + N(-dy * r * 0.4) + " M" +
                  N(x + dx * r * 0.75) + " " + N(y + dy * r * 0.35) + " a" + N(r * 0.22) + " " + N(r * 0.22) + " 0 1 " +
                  (dx * dy > 0 ? "0 " : "1 ") + N(-dx * r * 0.3) + " " + N(dy * r * 0.3);
  return Path(d, "fill=\"none\" " + Stroke(colour, std::max(1.5, r * 0.14)));
}

// Each fibre takes its position, length and angle from Unit with the seed and its own indices,
// with no running generator state. A count of zero or less gives an empty string.
std::string PaperFibres(double x, double y, double w, double h, const std::string& seed, Rgb colour, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const double px = x + w * Unit(seed, i * 3), py = y + h * Unit(seed, i * 3 + 1);
    const double len = 6 + 18 * Unit(seed, i * 3 + 2);
    const double a = 6.2832 * Unit(seed, i * 7 + 5);
    out += Path("M" + N(px) + " " + N(py) + " q" + N(len * 0.5 * std::cos(a) + 2) + " " +
                    N(len * 0.5 * std::sin(a) - 2) + " " + N(len * std::cos(a)) + " " + N(len * std::sin(a)),
                "fill=\"none\" " + Stroke(colour, 0.8, 0.25));
  }
  return out;
}

std::string FrameSvg(double x, double y, double w, double h, const FrameStyle& s, const std::string& id) {
  std::string out;
  const double rw = s.rimWidth;
  // The rim: a lacquer band with a darker outer edge and a gold line inside.
  out += Rect(x + 1, y + 1, w - 2, h - 2, s.radius, Fill(s.rim.Darker(0.35)));
  out += Rect(x + 3, y + 3, w - 6, h - 6, s.radius * 0.8, "fill=\"url(#" + id + "rim)\"");
  if (s.fill) {
    out += Rect(x + rw, y + rw, w - 2 * rw, h - 2 * rw, s.radius * 0.4, Fill(*s.fill));
    // The number of fibres grows with the area: 256 by 256 gives 72 + 4 = 76.
    out += PaperFibres(x + rw, y + rw, w - 2 * rw, h - 2 * rw, id, s.fill->Darker(0.4),
                       static_cast<int>((w * h) / 900) + 4);
  } else {
    // Cut the middle out: an even-odd path leaves it transparent.
    out = "";
    // The rectangles drawn so far are dropped, as they would fill the middle. The replacement
    // paths have square corners and do not use the radius. The gradient band stops 2 pixels short
    // of the hole, so the dark band shows on both sides of it.
    const std::string outer =
        "M" + N(x + 1) + " " + N(y + 1) + " h" + N(w - 2) + " v" + N(h - 2) + " h" + N(-(w - 2)) + " Z";
    const std::string inner = "M" + N(x + rw) + " " + N(y + rw) + " v" + N(h - 2 * rw) + " h" + N(w - 2 * rw) + " v" +
                              N(-(h - 2 * rw)) + " Z";
    out += Path(outer + " " + inner, "fill-rule=\"evenodd\" " + Fill(s.rim.Darker(0.35)));
    const std::string outer2 =
        "M" + N(x + 3) + " " + N(y + 3) + " h" + N(w - 6) + " v" + N(h - 6) + " h" + N(-(w - 6)) + " Z";
    const std::string inner2 = "M" + N(x + rw - 2) + " " + N(y + rw - 2) + " v" + N(h - 2 * rw + 4) + " h" +
                               N(w - 2 * rw + 4) + " v" + N(-(h - 2 * rw + 4)) + " Z";
    out += Path(outer2 + " " + inner2, "fill-rule=\"evenodd\" fill=\"url(#" + id + "rim)\"");
  }
  out += Rect(x + rw * 0.55, y + rw * 0.55, w - rw * 1.1, h - rw * 1.1, s.radius * 0.6,
              "fill=\"none\" " + Stroke(s.line, std::max(1.5, rw * 0.14)));
  if (s.corners) {
    const double r = rw * 1.3, m = rw * 0.55 + r * 0.15;
    out += CloudCorner(x + m, y + m, r, 1, 1, s.line);
    out += CloudCorner(x + w - m, y + m, r, -1, 1, s.line);
    out += CloudCorner(x + m, y + h - m, r, 1, -1, s.line);
    out += CloudCorner(x + w - m, y + h - m, r, -1, -1, s.line);
  }
  return out;
}

Picture FramePicture(const std::string& path, int w, int h, const FrameStyle& style, const std::string& origin) {
  const std::string id = "f";
  const std::string defs = LinearGradient(id + "rim", style.rim.Lighter(0.18), style.rim.Darker(0.15));
  // The slice border is 1.9 rim widths, rounded up to whole pixels: a rim of 14 gives 26.6, so 27.
  const int border = static_cast<int>(std::ceil(style.rimWidth * 1.9));
  return Whole(path, w, h, defs, FrameSvg(0, 0, w, h, style, id), origin, Slice{border, border, border, border});
}

// Without a slice the picture carries an empty optional.
Picture Whole(const std::string& path, int w, int h, const std::string& defs, const std::string& body,
              const std::string& origin, std::optional<Slice> slice) {
  SvgDoc doc(w, h);
  doc.Def(defs).Add(body);
  return Picture{path, doc.Text(), w, h, slice, origin};
}

}  // namespace art
