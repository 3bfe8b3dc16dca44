#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small builders for SVG text: colours, a document, and the shapes every picture is made of.
namespace art {

struct Rgb {
  int r = 0, g = 0, b = 0;
  std::string Hex() const;
  Rgb Mix(Rgb other, double t) const;  // t = 0 gives this, 1 gives other
  Rgb Lighter(double t) const { return Mix({255, 255, 255}, t); }
  Rgb Darker(double t) const { return Mix({0, 0, 0}, t); }
};
Rgb FromHex(std::string_view hex);  // "#RRGGBB"

// The house palette (docs/ART.md).
namespace palette {
inline constexpr Rgb kLacquer{168, 32, 26};
inline constexpr Rgb kGold{212, 164, 55};
inline constexpr Rgb kDeepGold{140, 106, 28};
inline constexpr Rgb kInk{30, 26, 23};
inline constexpr Rgb kPaper{243, 233, 210};
inline constexpr Rgb kJade{60, 127, 95};
inline constexpr Rgb kIndigo{47, 74, 122};
inline constexpr Rgb kPlum{128, 52, 98};
inline constexpr Rgb kCinnabar{214, 72, 40};
inline constexpr Rgb kWhite{250, 247, 240};
inline constexpr Rgb kRoleLead = kLacquer;
inline constexpr Rgb kRoleTank = kIndigo;
inline constexpr Rgb kRoleHelper = kJade;
}  // namespace palette

// Stable small numbers from a name, for variations that must differ per picture but not per build.
std::uint32_t Hash(std::string_view text);
double Unit(std::string_view text, int salt);  // 0..1

// Number formatting without locale, short.
std::string N(double v);
// Escapes &, < and > for text content.
std::string Escape(std::string_view text);

class SvgDoc {
 public:
  SvgDoc(int width, int height) : width_(width), height_(height) {}
  SvgDoc& Def(std::string_view def) {
    defs_.append(def);
    return *this;
  }
  SvgDoc& Add(std::string_view element) {
    body_.append(element);
    return *this;
  }
  std::string Text() const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  std::string defs_, body_;
};

// Shapes; style is raw attributes such as fill="#..." stroke="#...".
std::string Rect(double x, double y, double w, double h, double r, std::string_view style);
std::string Circle(double cx, double cy, double r, std::string_view style);
std::string Ellipse(double cx, double cy, double rx, double ry, std::string_view style);
std::string Path(std::string_view d, std::string_view style);
std::string Group(std::string_view transform, std::string_view content);
// Text in the house serif (Noto Serif CJK SC), centred on (x, y) as the middle of the glyphs.
std::string Label(double x, double y, double size, std::string_view text, std::string_view style,
                  std::string_view weight = "bold");
std::string Fill(Rgb c, double opacity = 1);
std::string Stroke(Rgb c, double width, double opacity = 1);
std::string LinearGradient(std::string_view id, Rgb from, Rgb to, bool vertical = true);
std::string RadialGradient(std::string_view id, Rgb inner, Rgb outer, double innerOpacity = 1, double outerOpacity = 1);

}  // namespace art
