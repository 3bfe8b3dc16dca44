/*
 * Builds SVG as plain strings. Fill and Stroke turn colours into attribute text, the shape
 * functions splice that text and their numbers, formatted by N, into finished elements, and Group
 * can wrap those again. The caller appends elements and gradient definitions to an SvgDoc, whose
 * Text joins them into one document. Style, path and transform strings go in verbatim, so they
 * must already be valid attribute text; Label alone escapes its text.
 */
#include "Svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace art {

// Clamping keeps the index into digits within 0..15 even for channels that Mix pushed out of
// range. 168, 32, 26 gives "#A8201A": 168 / 16 is 10, "A", and 168 % 16 is 8.
std::string Rgb::Hex() const {
  static const char* digits = "0123456789ABCDEF";
  std::string s = "#";
  for (int v : {r, g, b}) {
    v = std::clamp(v, 0, 255);
    s += digits[v / 16];
    s += digits[v % 16];
  }
  return s;
}

// Interpolates each channel and rounds to the nearest whole number: 60 towards 255 at 0.5 is
// 157.5, stored as 158. t is not limited, so values outside 0..1 extrapolate.
Rgb Rgb::Mix(Rgb o, double t) const {
  auto m = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {m(r, o.r), m(g, o.g), m(b, o.b)};
}

Rgb FromHex(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#')
    throw std::invalid_argument("colour \"" + std::string(hex) + "\" is not #RRGGBB");
  // from_chars stops quietly at the first character that is no hex digit, so the end pointer is
  // checked too: "1G" parses as 1 but is refused because only one character was used.
  auto part = [&](std::size_t at) {
    int v = 0;
    auto [p, ec] = std::from_chars(hex.data() + at, hex.data() + at + 2, v, 16);
    if (ec != std::errc() || p != hex.data() + at + 2)
      throw std::invalid_argument("colour \"" + std::string(hex) + "\" is not #RRGGBB");
    return v;
  };
  return {part(1), part(3), part(5)};
}

// 32-bit FNV-1a. Unsigned overflow wraps by definition, and reading bytes as unsigned char keeps
// the result for Chinese names the same whether or not plain char is signed.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// The salt gives one name several unrelated values. The remainder runs from 0 to 10006, so
// dividing by 10006 reaches both 0 and 1.
double Unit(std::string_view text, int salt) {
  return static_cast<double>(Hash(std::string(text) + "#" + std::to_string(salt)) % 10007u) / 10006.0;
}

std::string N(double v) {
  char buffer[32];
  const double rounded = std::round(v * 100) / 100;
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string s(buffer, end);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Trimming zeros stops at the point, so whole digits survive: "100.00" becomes "100." and then
  // "100", while "12.50" becomes "12.5".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A small negative such as -0.001 rounds to negative zero and would print as "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

std::string SvgDoc::Text() const {
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) + "\" height=\"" +
                  std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) + " " +
                  std::to_string(height_) + "\">\n";
  if (!defs_.empty()) s += "<defs>" + defs_ + "</defs>\n";
  s += body_;
  s += "</svg>\n";
  return s;
}

std::string Rect(double x, double y, double w, double h, double r, std::string_view style) {
  return "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) + "\" rx=\"" + N(r) +
         "\" " + std::string(style) + "/>\n";
}

std::string Circle(double cx, double cy, double r, std::string_view style) {
  return "<circle cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\" " + std::string(style) + "/>\n";
}

std::string Ellipse(double cx, double cy, double rx, double ry, std::string_view style) {
  return "<ellipse cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) + "\" " +
         std::string(style) + "/>\n";
}

std::string Path(std::string_view d, std::string_view style) {
  return "<path d=\"" + std::string(d) + "\" " + std::string(style) + "/>\n";
}

std::string Group(std::string_view transform, std::string_view content) {
  return "<g transform=\"" + std::string(transform) + "\">\n" + std::string(content) + "</g>\n";
}

// SVG places text by its baseline, so y moves down by 0.36 of the size to centre the glyphs: size
// 50 at y 100 puts the baseline at 118.
std::string Label(double x, double y, double size, std::string_view text, std::string_view style,
                  std::string_view weight) {
  return "<text x=\"" + N(x) + "\" y=\"" + N(y + size * 0.36) + "\" font-family=\"Noto Serif CJK SC\" font-size=\"" +
         N(size) + "\" font-weight=\"" + std::string(weight) + "\" text-anchor=\"middle\" " + std::string(style) + ">" +
         Escape(text) + "</text>\n";
}

// Full opacity is the SVG default and is left out; gold at 0.5 gives fill="#D4A437"
// fill-opacity="0.5".
std::string Fill(Rgb c, double opacity) {
  std::string s = "fill=\"" + c.Hex() + "\"";
  if (opacity < 1) s += " fill-opacity=\"" + N(opacity) + "\"";
  return s;
}

std::string Stroke(Rgb c, double width, double opacity) {
  std::string s =
      "stroke=\"" + c.Hex() + "\" stroke-width=\"" + N(width) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  if (opacity < 1) s += " stroke-opacity=\"" + N(opacity) + "\"";
  return s;
}

// The end point (0, 1) runs the blend from top to bottom, (1, 0) from left to right. Shapes refer
// to the gradient by id, so ids must be unique within a document.
std::string LinearGradient(std::string_view id, Rgb from, Rgb to, bool vertical) {
  return "<linearGradient id=\"" + std::string(id) + "\" x1=\"0\" y1=\"0\" x2=\"" + (vertical ? "0" : "1") +
         "\" y2=\"" + (vertical ? "1" : "0") + "\"><stop offset=\"0\" stop-color=\"" + from.Hex() +
         "\"/><stop offset=\"1\" stop-color=\"" + to.Hex() + "\"/></linearGradient>\n";
}

std::string RadialGradient(std::string_view id, Rgb inner, Rgb outer, double innerOpacity, double outerOpacity) {
  return "<radialGradient id=\"" + std::string(id) + "\"><stop offset=\"0\" stop-color=\"" + inner.Hex() +
         "\" stop-opacity=\"" + N(innerOpacity) + "\"/><stop offset=\"1\" stop-color=\"" + outer.Hex() +
         "\" stop-opacity=\"" + N(outerOpacity) + "\"/></radialGradient>\n";
}

}  // namespace art
