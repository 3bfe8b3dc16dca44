/*
 * Draws the parts of a costume as SVG fragments, built up from paths, rectangles and circles.
 * Later pieces paint over earlier ones, so the order of the appends decides what is seen. Canvas
 * sizes come from the size constants, or from PropSize for a prop, and Px turns them into pixels.
 * Fractions of w and h are mixed with fixed pixel offsets, so a changed size needs a look at both.
 * The id prefixes gradient names, which must differ between fragments that share one document.
 */
#include "Costume.h"

#include <cmath>

namespace art {
namespace {

// Rounds to nearest, since a plain cast would turn a product that falls just short, such as
// 47.9999, into 47.
int Px(double units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); }

// Adds whole arcs until the row is covered, so it may run past x + w. On the 220 px robe the lower
// row starts at 17.6 and is 184.8 wide: 12 arcs of 16 px end at 209.6 instead of 202.4. The 1 px
// slack keeps rounding from adding one more arc when the width is a multiple of size. size must be
// above zero or the loop never ends.
std::string Waves(double x, double y, double w, Rgb colour, double size) {
  // Rows of sea-and-cliff waves at a hem.
  std::string d;
  for (double px = x; px < x + w - 1; px += size)
    d += "M" + N(px) + " " + N(y) + " q" + N(size / 2) + " " + N(-size * 0.7) + " " + N(size) + " 0 ";
  return Path(d, "fill=\"none\" " + Stroke(colour, 2.2));
}

}  // namespace

// PropSvg draws to this size, so the prop's canvas must use it too. The default covers the four
// long-shafted props and None: 2.4 by 16 units is 48 by 320 px.
PartSize PropSize(Prop prop) {
  switch (prop) {
    case Prop::Fan: return {4, 4};
    case Prop::Umbrella: return {6, 10};
    case Prop::Whisk: return {2.5, 9};
    case Prop::Pagoda: return {3.5, 5};
    case Prop::Lantern: return {3.5, 7};
    case Prop::Sword: return {2, 10};
    default: return {2.4, 16};
  }
}

// The hem's ends lie at h - 6 and its control point at h + 4. The curve's lowest point is midway
// between them, at h - 1, which keeps it on the canvas.
std::string RobeSvg(const Persona& p, const std::string& id) {
  const double w = Px(kRobeSize.w), h = Px(kRobeSize.h);
  const Rgb robe = p.robe, dark = robe.Darker(0.25), trim = p.trim;
  std::string out = "<defs>" + LinearGradient(id + "robe", robe.Lighter(0.1), robe.Darker(0.12)) + "</defs>\n";
  const bool dan = p.face == FaceKind::Dan;
  // Shoulders at the top, widening to the hem; women's roles wear a skirt below a jacket.
  const std::string body = "M" + N(w * 0.1) + " 34 Q" + N(w * 0.12) + " 6 " + N(w * 0.34) + " 4 H" + N(w * 0.66) +
                           " Q" + N(w * 0.88) + " 6 " + N(w * 0.9) + " 34 L" + N(w * 0.95) + " " + N(h - 6) + " Q" +
                           N(w * 0.5) + " " + N(h + 4) + " " + N(w * 0.05) + " " + N(h - 6) + " Z";
  out += Path(body, "fill=\"url(#" + id + "robe)\" " + Stroke(dark, 3));
  // The skirt repeats the robe's hem curve so that the two edges coincide; change them together.
  if (dan) {
    out += Path("M" + N(w * 0.12) + " " + N(h * 0.55) + " H" + N(w * 0.88) + " L" + N(w * 0.95) + " " + N(h - 6) +
                    " Q" + N(w * 0.5) + " " + N(h + 4) + " " + N(w * 0.05) + " " + N(h - 6) + " Z",
                Fill(robe.Lighter(0.45)) + " " + Stroke(dark, 2));
    // The seven pleats step by 0.095 of the width at the top but 0.11 at the hem, so they fan out:
    // the fourth runs straight down at 0.5, while the first goes from 0.215 to 0.17.
    for (int i = 1; i < 8; ++i)
      out +=
          Path("M" + N(w * (0.12 + i * 0.095)) + " " + N(h * 0.56) + " L" + N(w * (0.06 + i * 0.11)) + " " + N(h - 4),
               "fill=\"none\" " + Stroke(dark, 1.2, 0.6));
  }
  if (p.general) {
    // Armour: rows of scales over the chest and a round mirror on the belly.
    for (int row = 0; row < 4; ++row)
      for (int i = 0; i < 7; ++i)
        out += Path("M" + N(w * 0.24 + i * 18 + (row % 2) * 9) + " " + N(30 + row * 14) + " q9 12 18 0",
                    "fill=\"none\" " + Stroke(trim.Darker(0.1), 2));
    // The mirror spans about y 93 to 125 and the belt, painted later, starts at 115, so the belt
    // crosses its lower part. The flap begins at 130, just under the belt.
    out += Circle(w * 0.5, h * 0.42, 16, Fill(trim) + " " + Stroke(palette::kInk, 2));
    out += Circle(w * 0.5, h * 0.42, 8, Fill(trim.Lighter(0.5)));
    // The front flap.
    out += Path("M" + N(w * 0.36) + " " + N(h * 0.5) + " H" + N(w * 0.64) + " L" + N(w * 0.6) + " " + N(h - 10) + " H" +
                    N(w * 0.4) + " Z",
                Fill(robe.Mix(palette::kLacquer, 0.3)) + " " + Stroke(trim, 2.5));
  } else {
    // Collar crossing right over left, and an embroidered roundel.
    out += Path("M" + N(w * 0.38) + " 4 L" + N(w * 0.62) + " " + N(h * 0.36) + " M" + N(w * 0.62) + " 4 L" +
                    N(w * 0.5) + " " + N(h * 0.2),
                "fill=\"none\" " + Stroke(trim, 6));
    out += Circle(w * 0.5, h * 0.36 + 18, 13 + 3 * Unit(p.id, 20), "fill=\"none\" " + Stroke(trim, 2.2));
    out += Path("M" + N(w * 0.5 - 8) + " " + N(h * 0.36 + 18) + " q8 -10 16 0 q-8 10 -16 0", Fill(trim));
  }
  // Belt: a jade hoop for officials and leads, a sash for others.
  const double beltY = h * 0.47;
  // Follows both branches so that it lies over armour and collar alike. The general flag alone
  // picks the strap's colour; the jade plates are drawn either way.
  out += Rect(w * 0.15, beltY - 7, w * 0.7, 14, 6,
              Fill(p.general ? palette::kInk : trim.Darker(0.15)) + " " + Stroke(palette::kInk, 1.5));
  for (int i = 0; i < 5; ++i)
    out += Rect(w * 0.2 + i * w * 0.13, beltY - 5, 12, 10, 2, Fill(palette::kJade.Lighter(0.35)));
  out += Waves(w * 0.08, h - 18, w * 0.84, trim, 16);
  out += Waves(w * 0.1, h - 30, w * 0.8, trim.Lighter(0.3), 20);
  return out;
}

std::string SleeveSvg(const Persona& p, const std::string& id) {
  const double w = Px(kSleeveSize.w), h = Px(kSleeveSize.h);
  std::string out = "<defs>" + LinearGradient(id + "silk", palette::kWhite, Rgb{214, 220, 226}) + "</defs>\n";
  // The arm in the robe's colour, then the long white water sleeve falling from the wrist.
  out += Path("M" + N(w * 0.35) + " 4 Q" + N(w * 0.85) + " 8 " + N(w * 0.78) + " " + N(h * 0.5) + " L" + N(w * 0.2) +
                  " " + N(h * 0.5) + " Q" + N(w * 0.12) + " 10 " + N(w * 0.35) + " 4 Z",
              Fill(p.robe) + " " + Stroke(p.robe.Darker(0.3), 2.5));
  // The band spans y 84.6 to 94.6. It hides the arm's lower edge at 90, and the silk starts at
  // 93.6, inside the band, so no gap opens between them.
  out += Rect(w * 0.16, h * 0.47, w * 0.66, 10, 3, Fill(p.trim) + " " + Stroke(palette::kInk, 1));
  // Added to control points and not to end points, so the silk bends while wrist and hem stay put.
  // A Unit of 0.5 gives no bend; 0.8 moves the control points 3 px right.
  const double sway = 10 * (Unit(p.id, 30) - 0.5);
  out +=
      Path("M" + N(w * 0.18) + " " + N(h * 0.52) + " Q" + N(w * 0.02 + sway) + " " + N(h * 0.78) + " " + N(w * 0.06) +
               " " + N(h - 4) + " Q" + N(w * 0.5) + " " + N(h + 2) + " " + N(w * 0.96) + " " + N(h - 10) + " Q" +
               N(w * 0.88 + sway) + " " + N(h * 0.72) + " " + N(w * 0.8) + " " + N(h * 0.52) + " Z",
           "fill=\"url(#" + id + "silk)\" " + Stroke(Rgb{150, 160, 170}, 2));
  for (int i = 1; i < 4; ++i)
    out += Path("M" + N(w * (0.2 + i * 0.15)) + " " + N(h * 0.56) + " Q" + N(w * (0.15 + i * 0.16) + sway) + " " +
                    N(h * 0.8) + " " + N(w * (0.12 + i * 0.2)) + " " + N(h - 8),
                "fill=\"none\" " + Stroke(Rgb{176, 186, 196}, 1.2, 0.8));
  return out;
}

std::string HeaddressSvg(const Persona& p, const std::string& id) {
  // Only the width follows kHeaddressSize. Heights are plain pixels chosen against its 140 px
  // canvas and must be edited by hand if that changes.
  const double w = Px(kHeaddressSize.w);
  const double band = 78, bandH = 22;  // px: the band sits on the forehead, below it only pendants
  const Rgb gold = palette::kGold, dark = palette::kDeepGold;
  std::string out = "<defs>" + LinearGradient(id + "gold", gold.Lighter(0.3), dark) + "</defs>\n";
  const std::string metal = "fill=\"url(#" + id + "gold)\" " + Stroke(palette::kInk, 1.6);
  auto pompom = [&](double x, double y, double r, Rgb c) {
    return Circle(x, y, r, Fill(c) + " " + Stroke(c.Darker(0.35), 1.2));
  };
  // The cases draw what stands above or hangs beside the gold band, which is shared and comes
  // after the switch. A value with no case gets just the band and its studs.
  switch (p.headdress) {
    case Headdress::Crown:
    case Headdress::Phoenix: {
      out += Path("M" + N(w * 0.22) + " " + N(band + bandH) + " L" + N(w * 0.2) + " 30 Q" + N(w * 0.5) + " 4 " +
                      N(w * 0.8) + " 30 L" + N(w * 0.78) + " " + N(band + bandH) + " Z",
                  metal);
      // The abs term bends the row into an arch, with pompoms at y 56, 48, 40, 48 and 56.
      for (int i = 0; i < 5; ++i) out += pompom(w * (0.3 + i * 0.1), 40 + std::abs(i - 2) * 8, 7, p.accent);
      out += pompom(w * 0.5, 18, 9, palette::kLacquer);
      if (p.headdress == Headdress::Phoenix) {
        // The phoenix's wings and two long pheasant plumes.
        for (int s : {-1, 1})
          out += Path("M" + N(w * 0.5) + " 36 q" + N(s * 60) + " -30 " + N(s * 82) + " 6 q" + N(-s * 30) + " -4 " +
                          N(-s * 60) + " 20 Z",
                      Fill(gold) + " " + Stroke(dark, 1.5));
      }
      // Tassels hanging beside the face.
      for (int s : {-1, 1})
        for (int i = 0; i < 3; ++i) {
          // The strings hang 52, 60 and 68 px from the middle and get shorter outwards. The
          // innermost pompom ends at 136 + 3.5 = 139.5, just inside the 140 px canvas.
          const double x = w * 0.5 + s * (52 + i * 8);
          out += Path("M" + N(x) + " " + N(band) + " V" + N(136 - i * 6),
                      "fill=\"none\" " + Stroke(p.accent.Darker(0.1), 2));
          out += pompom(x, 136 - i * 6, 3.5, p.accent);
        }
      break;
    }
    case Headdress::Helmet:
    case Headdress::Pheasant: {
      out += Path("M" + N(w * 0.24) + " " + N(band + bandH) + " Q" + N(w * 0.2) + " 24 " + N(w * 0.5) + " 22 Q" +
                      N(w * 0.8) + " 24 " + N(w * 0.76) + " " + N(band + bandH) + " Z",
                  metal);
      out += pompom(w * 0.5, 16, 12, palette::kLacquer);
      out += Path("M" + N(w * 0.5) + " 6 l-4 -6 h8 Z", Fill(gold));
      for (int s : {-1, 1}) out += pompom(w * 0.5 + s * 44, band + 6, 9, p.accent);
      // The control points at y -10 lie above the canvas, but they only pull the curve: its centre
      // line climbs no higher than about y 1.4.
      if (p.headdress == Headdress::Pheasant) {
        // Two long pheasant feathers curving out: the mark of a young warrior.
        for (int s : {-1, 1})
          out += Path("M" + N(w * 0.5 + s * 10) + " 30 Q" + N(w * 0.5 + s * 40) + " -10 " + N(w * 0.5 + s * 88) + " 6",
                      "fill=\"none\" " + Stroke(Rgb{120, 80, 40}, 5));
      }
      break;
    }
    // Rect takes a left edge, so the wings need two offsets instead of one multiplied by s: -88 is
    // the 48 px gap plus the 40 px width, giving x 2 to 42 and 138 to 178.
    case Headdress::OfficialHat: {
      out += Path("M" + N(w * 0.26) + " " + N(band + bandH) + " V40 Q" + N(w * 0.5) + " 18 " + N(w * 0.74) + " 40 V" +
                      N(band + bandH) + " Z",
                  Fill(palette::kInk) + " " + Stroke(gold, 2));
      // The winged hat: two flat wings on springs.
      for (int s : {-1, 1})
        out += Rect(w * 0.5 + (s < 0 ? -88 : 48), 44, 40, 12, 5, Fill(palette::kInk) + " " + Stroke(gold, 1.5));
      out += Circle(w * 0.5, 52, 7, Fill(p.accent.Mix(gold, 0.5)));
      break;
    }
    case Headdress::Buns: {
      for (int s : {-1, 1}) {
        out += Circle(w * 0.5 + s * 30, 56, 18, Fill(palette::kInk));
        out += Path("M" + N(w * 0.5 + s * 18) + " 54 h" + N(s * 24), "fill=\"none\" " + Stroke(palette::kLacquer, 5));
      }
      out += Rect(w * 0.28, band, w * 0.44, bandH - 6, 6, Fill(palette::kLacquer) + " " + Stroke(gold, 1.5));
      break;
    }
    case Headdress::Scholar: {
      out += Path("M" + N(w * 0.27) + " " + N(band + bandH) + " L" + N(w * 0.3) + " 34 H" + N(w * 0.7) + " L" +
                      N(w * 0.73) + " " + N(band + bandH) + " Z",
                  Fill(p.robe.Darker(0.2)) + " " + Stroke(palette::kInk, 2));
      out += Circle(w * 0.5, band + 4, 7, Fill(palette::kJade.Lighter(0.3)));
      // Two ribbons trailing behind.
      for (int s : {-1, 1})
        out += Path("M" + N(w * 0.5 + s * 38) + " 60 q" + N(s * 16) + " 30 " + N(s * 6) + " 70",
                    "fill=\"none\" " + Stroke(p.robe.Darker(0.2), 6));
      break;
    }
    case Headdress::MonkCap: {
      out += Path("M" + N(w * 0.24) + " " + N(band + bandH) + " Q" + N(w * 0.5) + " 10 " + N(w * 0.76) + " " +
                      N(band + bandH) + " Z",
                  Fill(p.robe.Mix(palette::kInk, 0.3)) + " " + Stroke(palette::kInk, 2));
      out += Rect(w * 0.24, band, w * 0.52, bandH, 4, Fill(p.trim) + " " + Stroke(palette::kInk, 1.5));
      break;
    }
  }
  // Painted after the switch so that it covers the lower edge of the hat.
  out += Rect(w * 0.25, band, w * 0.5, bandH, 5, metal);
  for (int i = 0; i < 4; ++i)
    out += Circle(w * (0.32 + i * 0.12), band + bandH / 2, 4, Fill(i % 2 ? palette::kJade : palette::kLacquer));
  return out;
}

// No gradient is defined here, so id has no use; the parameter keeps the signature like that of
// the other parts.
std::string FlagsSvg(const Persona& p, const std::string& id) {
  const double w = Px(kFlagsSize.w), h = Px(kFlagsSize.h);
  std::string out;
  // Four triangular back flags fanned out from the shoulders, their poles crossing at the back.
  const double baseX = w / 2, baseY = h - 6;
  // Degrees, clockwise when positive. At 38 the tip of the 190 px pole lies 117 px from the base,
  // x 247 on the 260 px canvas, so there is little room for a wider angle or a longer pole.
  const double angles[4] = {-38, -14, 14, 38};
  const Rgb flag = p.robe.Mix(palette::kLacquer, 0.25);
  for (int i = 0; i < 4; ++i) {
    // Each flag is drawn upright with the pole's foot at the origin. The rotation therefore turns
    // it about its foot, and the translation then carries the foot to the base; in the other order
    // the base itself would swing.
    std::string g = Path("M0 0 V" + N(-h * 0.95), "fill=\"none\" " + Stroke(palette::kInk, 4));
    const double side = angles[i] < 0 ? -1 : 1;
    g += Path("M0 " + N(-h * 0.92) + " L" + N(side * 58) + " " + N(-h * 0.55) + " L0 " + N(-h * 0.3) + " Z",
              Fill(flag) + " " + Stroke(p.trim, 3));
    g += Path("M" + N(side * 10) + " " + N(-h * 0.6) + " q" + N(side * 12) + " -12 " + N(side * 22) + " 0",
              "fill=\"none\" " + Stroke(p.trim, 2.5));
    g += Circle(0, -h * 0.96, 6, Fill(palette::kGold) + " " + Stroke(palette::kInk, 1));
    out += Group("translate(" + N(baseX) + " " + N(baseY) + ") rotate(" + N(angles[i]) + ")", g);
  }
  (void)id;
  return out;
}

// The steel gradient is written for each prop, used or not, so even None yields a defs block and
// not an empty string.
std::string PropSvg(const Persona& p, const std::string& id) {
  const PartSize size = PropSize(p.prop);
  const double w = Px(size.w), h = Px(size.h), cx = w / 2;
  const std::string wood = Fill(Rgb{120, 72, 40}) + " " + Stroke(palette::kInk, 1.5);
  std::string out =
      "<defs>" + LinearGradient(id + "steel", Rgb{236, 240, 244}, Rgb{150, 160, 170}, false) + "</defs>\n";
  const std::string steel = "fill=\"url(#" + id + "steel)\" " + Stroke(palette::kInk, 1.5);
  switch (p.prop) {
    case Prop::Spear:
    case Prop::Halberd:
    case Prop::Staff:
    case Prop::Oar: {
      // The shaft comes first, from y 30 to h - 4, so that the head, caps or blade can cover its
      // ends.
      out += Rect(cx - 3.5, 30, 7, h - 34, 3,
                  p.prop == Prop::Staff ? Fill(palette::kGold) + " " + Stroke(palette::kInk, 1.5) : wood);
      if (p.prop == Prop::Spear) {
        out += Path("M" + N(cx) + " 2 L" + N(cx + 9) + " 34 L" + N(cx) + " 42 L" + N(cx - 9) + " 34 Z", steel);
        out += Path("M" + N(cx - 10) + " 44 q10 16 20 0", Fill(palette::kLacquer));  // red tassel
      } else if (p.prop == Prop::Halberd) {
        out += Path("M" + N(cx) + " 2 L" + N(cx + 6) + " 36 L" + N(cx - 6) + " 36 Z", steel);
        out += Path("M" + N(cx + 4) + " 30 Q" + N(w) + " 40 " + N(cx + 4) + " 62 Z", steel);
      } else if (p.prop == Prop::Staff) {
        out += Rect(cx - 5, 26, 10, 16, 3, Fill(palette::kLacquer));
        out += Rect(cx - 5, h - 20, 10, 16, 3, Fill(palette::kLacquer));
      } else {
        out += Path("M" + N(cx - 3) + " " + N(h - 80) + " Q" + N(cx - w * 0.5) + " " + N(h - 30) + " " + N(cx) + " " +
                        N(h - 4) + " Q" + N(cx + w * 0.5) + " " + N(h - 30) + " " + N(cx + 3) + " " + N(h - 80) + " Z",
                    wood);
      }
      break;
    }
    case Prop::Sword:
      // Only the blade stretches with h; guard, grip and tassel keep their size. The guard starts
      // 2 px above the blade's lower end and hides the joint.
      out += Path("M" + N(cx) + " 2 L" + N(cx + 5) + " 14 V" + N(h - 50) + " H" + N(cx - 5) + " V14 Z", steel);
      out += Rect(cx - 16, h - 52, 32, 8, 3, Fill(palette::kGold) + " " + Stroke(palette::kInk, 1.2));
      out += Rect(cx - 4, h - 44, 8, 30, 2, Fill(palette::kLacquer.Darker(0.2)));
      out += Path("M" + N(cx) + " " + N(h - 14) + " q-6 8 0 12 q6 -4 0 -12", Fill(palette::kLacquer));
      break;
    case Prop::Fan: {
      std::string ribs;
      // Nine ribs fan from 27 to 153 degrees, and the minus before w puts the first on the left.
      // 0.7 * i is evaluated before the division by 8, so nothing is truncated. The middle rib has
      // sine 1 and ends at y 72 - 68 = 4, beyond the paper's top edge at 10, so its tip shows.
      for (int i = 0; i <= 8; ++i)
        ribs += "M" + N(cx) + " " + N(h - 8) + " L" + N(cx + std::cos(3.1416 * (0.15 + 0.7 * i / 8)) * -w * 0.48) +
                " " + N(h - 8 - std::sin(3.1416 * (0.15 + 0.7 * i / 8)) * h * 0.85) + " ";
      out += Path("M" + N(cx) + " " + N(h - 8) + " L" + N(cx - w * 0.42) + " " + N(h * 0.35) + " Q" + N(cx) + " " +
                      N(-h * 0.1) + " " + N(cx + w * 0.42) + " " + N(h * 0.35) + " Z",
                  Fill(palette::kPaper) + " " + Stroke(p.accent, 2.5));
      out += Path(ribs, "fill=\"none\" " + Stroke(p.accent.Darker(0.2), 1));
      out += Circle(cx, h * 0.4, 8, Fill(p.accent, 0.7));
      break;
    }
    case Prop::Umbrella:
      out += Path("M" + N(cx) + " 10 L" + N(w - 4) + " " + N(h * 0.38) + " Q" + N(cx) + " " + N(h * 0.3) + " 4 " +
                      N(h * 0.38) + " Z",
                  Fill(palette::kJade.Lighter(0.25)) + " " + Stroke(palette::kInk, 2));
      for (int i = 1; i < 5; ++i)
        out += Path("M" + N(cx) + " 10 L" + N(4 + (w - 8) * i / 5) + " " + N(h * 0.35),
                    "fill=\"none\" " + Stroke(palette::kInk, 1, 0.6));
      // Painted over the canopy and its ribs, starting 2 px above the peak to leave a small tip.
      out += Rect(cx - 2.5, 8, 5, h - 14, 2, wood);
      out += Path("M" + N(cx) + " " + N(h - 8) + " q0 8 -8 6", "fill=\"none\" " + Stroke(Rgb{120, 72, 40}, 5));
      break;
    case Prop::Whisk:
      out += Rect(cx - 3, 4, 6, h * 0.4, 2, wood);
      // The nine hairs share one root at x 25. The extra 3 px at their ends leans the tuft to the
      // right: they finish between x 18 and 38.
      for (int i = -4; i <= 4; ++i)
        out += Path("M" + N(cx) + " " + N(h * 0.4) + " Q" + N(cx + i * 3) + " " + N(h * 0.7) + " " +
                        N(cx + i * 2.5 + 3) + " " + N(h - 4),
                    "fill=\"none\" " + Stroke(palette::kWhite.Darker(0.05), 2.5));
      break;
    case Prop::Pagoda:
      // Tiers are 16 px high on a 22 px step. The fourth spans y 22 to 6, so a fifth needs a
      // taller canvas from PropSize.
      for (int tier = 0; tier < 4; ++tier) {
        const double tw = w * (0.9 - tier * 0.17), ty = h - 12 - tier * 22;
        out += Path("M" + N(cx - tw / 2) + " " + N(ty) + " H" + N(cx + tw / 2) + " L" + N(cx + tw * 0.32) + " " +
                        N(ty - 16) + " H" + N(cx - tw * 0.32) + " Z",
                    Fill(palette::kGold) + " " + Stroke(palette::kInk, 1.5));
      }
      out += Path("M" + N(cx) + " 2 V" + N(h - 100), "fill=\"none\" " + Stroke(palette::kGold, 4));
      break;
    case Prop::Lantern:
      out += Path("M" + N(cx) + " 2 V24", "fill=\"none\" " + Stroke(palette::kInk, 3));
      out += Ellipse(cx, h * 0.5, w * 0.42, h * 0.3, Fill(palette::kLacquer) + " " + Stroke(palette::kGold, 3));
      // The caps follow the body so that they cover its top at y 28 and its bottom at y 112.
      out += Rect(cx - w * 0.25, h * 0.18, w * 0.5, 8, 2, Fill(palette::kGold));
      out += Rect(cx - w * 0.25, h * 0.78, w * 0.5, 8, 2, Fill(palette::kGold));
      out += Path("M" + N(cx) + " " + N(h * 0.8) + " V" + N(h - 4), "fill=\"none\" " + Stroke(palette::kLacquer, 4));
      break;
    case Prop::None: break;
  }
  return out;
}

}  // namespace art
