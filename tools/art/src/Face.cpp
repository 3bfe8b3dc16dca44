/*
 * Draws a face as one SVG fragment, painted from back to front: hair, skin, the make-up of the
 * face kind, brows, eyes, nose, mouth and, for an Elder, a beard. The persona's id feeds the small
 * differences in eyes and brows through Unit, while variant picks the forehead mark and the
 * patches of a Jing face. The helpers for eyes and brows draw around the origin and then place the
 * result with a group transform, whereas the rest uses coordinates around the fixed centre cx, cy.
 */
#include "Face.h"

#include <cmath>

namespace art {
namespace {

std::string Eye(double cx, double cy, double tilt, double size, bool fierce) {
  // An almond pointing up at the outer corner; fierce eyes are rounder with a bigger iris.
  const double w = size, h = size * (fierce ? 0.55 : 0.38);
  std::string d = "M" + N(-w) + " 0 Q0 " + N(-h * 1.6) + " " + N(w) + " " + N(-h * 0.6) + " Q0 " + N(h * 1.2) + " " +
                  N(-w) + " 0 Z";
  std::string g = Path(d, Fill(palette::kWhite) + " " + Stroke(palette::kInk, 2.2));
  g += Circle(w * 0.1, -h * 0.2, h * (fierce ? 0.85 : 0.75), Fill(palette::kInk));
  g += Circle(w * 0.1 + 1.5, -h * 0.35, 1.3, Fill(palette::kWhite));
  return Group("translate(" + N(cx) + " " + N(cy) + ") rotate(" + N(tilt) + ")", g);
}

// Two curves share their end points, so the brow tapers to a point at both ends. Their control
// points are thick apart, and a quadratic curve goes half of the way, so a thick of 7 gives 3.5 px
// in the middle.
std::string Brow(double cx, double cy, double tilt, double length, double thick, Rgb colour, double arch) {
  std::string d = "M" + N(-length / 2) + " " + N(thick * 0.2) + " Q0 " + N(-arch) + " " + N(length / 2) + " " +
                  N(-thick * 0.4) + " Q0 " + N(-arch + thick) + " " + N(-length / 2) + " " + N(thick * 0.2) + " Z";
  return Group("translate(" + N(cx) + " " + N(cy) + ") rotate(" + N(tilt) + ")", Path(d, Fill(colour)));
}

// A Jing face takes its accent colour here, the others lacquer. Chou and Monkey faces do not call
// this. Variants 4, 9, 14 and so on reach the default, a ring with a dot.
std::string ForeheadMark(const Persona& p, double cx, double cy) {
  const Rgb c = p.face == FaceKind::Jing ? p.accent : palette::kLacquer;
  switch (p.variant % 5) {
    case 0: return Circle(cx, cy, 3.5, Fill(c));
    case 1:
      return Path("M" + N(cx) + " " + N(cy - 9) + " Q" + N(cx + 6) + " " + N(cy) + " " + N(cx) + " " + N(cy + 6) +
                      " Q" + N(cx - 6) + " " + N(cy) + " " + N(cx) + " " + N(cy - 9) + " Z",
                  Fill(c));  // a flame
    case 2:
      return Path("M" + N(cx - 9) + " " + N(cy - 2) + " Q" + N(cx) + " " + N(cy + 9) + " " + N(cx + 9) + " " +
                      N(cy - 2) + " Q" + N(cx) + " " + N(cy + 4) + " " + N(cx - 9) + " " + N(cy - 2) + " Z",
                  Fill(c));  // a crescent
    case 3:
      return Path("M" + N(cx) + " " + N(cy - 7) + " L" + N(cx + 5) + " " + N(cy) + " L" + N(cx) + " " + N(cy + 7) +
                      " L" + N(cx - 5) + " " + N(cy) + " Z",
                  Fill(c));  // a lozenge
    default: return Circle(cx, cy, 5, "fill=\"none\" " + Stroke(c, 2.2)) + Circle(cx, cy, 1.8, Fill(c));
  }
}

}  // namespace

std::string FaceSvg(const Persona& p, const std::string& id) {
  const double cx = 60, cy = 76;
  // Each measure is a base plus a span scaled by Unit. A Unit of 0.5 gives a tilt of 11 degrees,
  // an arch of 8, eyes at y 74, a size of 10.25 and a spread of 18.5.
  const double tilt = 6 + 10 * Unit(p.id, 1);  // how much the eyes sweep up
  const double arch = 4 + 8 * Unit(p.id, 2);   // brow arch
  const double eyeY = 72 + 4 * Unit(p.id, 3);
  const double eyeSize = 9 + 2.5 * Unit(p.id, 4);
  const double spread = 17 + 3 * Unit(p.id, 5);
  // The accent colour fades to nothing at the rim, so the rouge blends into any face colour
  // without a hard edge.
  std::string defs = "<radialGradient id=\"" + id + "cheek\"><stop offset=\"0\" stop-color=\"" + p.accent.Hex() +
                     "\" stop-opacity=\"0.75\"/><stop offset=\"1\" stop-color=\"" + p.accent.Hex() +
                     "\" stop-opacity=\"0\"/></radialGradient>";
  std::string out = "<defs>" + defs + "</defs>\n";
  // Hair behind the face.
  out += Ellipse(cx, cy - 10, 47, 54, Fill(palette::kInk));
  // The outline mirrors around cx and runs from y 14 to the chin at 132. It is narrower than the
  // hair ellipse, which shows about 5 px at the sides.
  const std::string face = "M" + N(cx - 42) + " " + N(cy - 18) + " Q" + N(cx - 44) + " " + N(cy - 62) + " " + N(cx) +
                           " " + N(cy - 62) + " Q" + N(cx + 44) + " " + N(cy - 62) + " " + N(cx + 42) + " " +
                           N(cy - 18) + " Q" + N(cx + 40) + " " + N(cy + 34) + " " + N(cx) + " " + N(cy + 56) + " Q" +
                           N(cx - 40) + " " + N(cy + 34) + " " + N(cx - 42) + " " + N(cy - 18) + " Z";
  out += Path(face, Fill(p.faceColour) + " " + Stroke(palette::kInk.Lighter(0.2), 1.5));
  const bool painted = p.face == FaceKind::Jing || p.face == FaceKind::Monkey;
  // White brows keep a dark Jing face readable. Only red and green are summed, so a strong blue
  // still counts as dark: 30 + 60 = 90 gives white, while a red face with 190 + 30 = 220 gets ink.
  // A white beard greys the brows of an Elder and no other kind.
  const Rgb browColour = p.face == FaceKind::Jing
                             ? (p.faceColour.r + p.faceColour.g < 200 ? palette::kWhite : palette::kInk)
                         : p.face == FaceKind::Elder && p.beardWhite ? Rgb{200, 200, 200}
                                                                     : palette::kInk;
  switch (p.face) {
    case FaceKind::Dan:
    case FaceKind::Sheng:
    case FaceKind::Elder: {
      // Multiplies the gradient's own 0.75, so the rouge peaks at 0.75 for Dan, about 0.53 for
      // Sheng and 0.34 for Elder.
      const double strength = p.face == FaceKind::Dan ? 1.0 : p.face == FaceKind::Sheng ? 0.7 : 0.45;
      out += "<g opacity=\"" + N(strength) + "\">" +
             Ellipse(cx - spread, eyeY + 6, 17, 24, "fill=\"url(#" + id + "cheek)\"") +
             Ellipse(cx + spread, eyeY + 6, 17, 24, "fill=\"url(#" + id + "cheek)\"") + "</g>\n";
      if (p.face == FaceKind::Dan) {
        // Side curls on the cheeks and a fringe of small curls on the brow.
        for (int s : {-1, 1})
          out += Path("M" + N(cx + s * 41) + " " + N(cy - 30) + " q" + N(-s * 12) + " 22 " + N(-s * 2) + " 50 q" +
                          N(s * 4) + " -26 " + N(s * 2) + " -50 Z",
                      Fill(palette::kInk));
        // Curls 11 px wide on a 9 px step overlap into a closed fringe. The abs term lowers the
        // outer ones, from y 24 in the middle to 28.5 at the ends.
        for (int i = 0; i < 7; ++i)
          out += Circle(cx - 27 + i * 9, cy - 52 + std::abs(i - 3) * 1.5, 5.5, Fill(palette::kInk));
      }
      out += ForeheadMark(p, cx, cy - 38);
      break;
    }
    case FaceKind::Jing: {
      // Eye patches in the accent colour, their shape by variant.
      const int shape = (p.variant / 5 + p.variant) % 3;
      for (int s : {-1, 1}) {
        std::string d;
        if (shape == 0)  // drops falling from the brow
          d = "M" + N(cx + s * 6) + " " + N(eyeY - 18) + " Q" + N(cx + s * 38) + " " + N(eyeY - 26) + " " +
              N(cx + s * 36) + " " + N(eyeY + 4) + " Q" + N(cx + s * 22) + " " + N(eyeY + 22) + " " + N(cx + s * 8) +
              " " + N(eyeY + 4) + " Z";
        else if (shape == 1)  // butterflies
          d = "M" + N(cx + s * 4) + " " + N(eyeY - 4) + " L" + N(cx + s * 40) + " " + N(eyeY - 24) + " L" +
              N(cx + s * 34) + " " + N(eyeY + 12) + " L" + N(cx + s * 12) + " " + N(eyeY + 14) + " Z";
        else  // crescents under the brow
          d = "M" + N(cx + s * 6) + " " + N(eyeY - 10) + " Q" + N(cx + s * 24) + " " + N(eyeY - 32) + " " +
              N(cx + s * 40) + " " + N(eyeY - 8) + " Q" + N(cx + s * 24) + " " + N(eyeY + 18) + " " + N(cx + s * 6) +
              " " + N(eyeY - 10) + " Z";
        out += Path(d, Fill(p.accent));
      }
      // The nose and a mouth patch.
      out += Path("M" + N(cx - 6) + " " + N(eyeY + 8) + " Q" + N(cx) + " " + N(eyeY + 34) + " " + N(cx + 6) + " " +
                      N(eyeY + 8) + " Z",
                  Fill(p.accent, 0.85));
      out += Ellipse(cx, cy + 32, 16, 9, Fill(p.accent.Mix(palette::kLacquer, 0.4), 0.9));
      // Where the stripe below applies, it is painted over this mark.
      out += ForeheadMark(p, cx, cy - 40);
      // A vertical stripe splitting the brow on the fiercest faces.
      if (p.variant % 3 == 0)
        out += Path("M" + N(cx - 3) + " " + N(cy - 60) + " L" + N(cx + 3) + " " + N(cy - 60) + " L" + N(cx + 2) + " " +
                        N(eyeY - 8) + " L" + N(cx - 2) + " " + N(eyeY - 8) + " Z",
                    Fill(palette::kLacquer));
      break;
    }
    case FaceKind::Chou:
      // Painted before brows and eyes, which must stay visible on the white patch.
      out += Path("M" + N(cx - 20) + " " + N(eyeY - 14) + " H" + N(cx + 20) + " L" + N(cx + 14) + " " + N(eyeY + 22) +
                      " H" + N(cx - 14) + " Z",
                  Fill(palette::kWhite) + " " + Stroke(palette::kInk, 1.5));
      break;
    case FaceKind::Monkey: {
      const std::string heart = "M" + N(cx) + " " + N(eyeY + 34) + " Q" + N(cx - 40) + " " + N(eyeY + 4) + " " +
                                N(cx - 26) + " " + N(eyeY - 22) + " Q" + N(cx - 10) + " " + N(eyeY - 34) + " " + N(cx) +
                                " " + N(eyeY - 14) + " Q" + N(cx + 10) + " " + N(eyeY - 34) + " " + N(cx + 26) + " " +
                                N(eyeY - 22) + " Q" + N(cx + 40) + " " + N(eyeY + 4) + " " + N(cx) + " " +
                                N(eyeY + 34) + " Z";
      out += Path(heart, Fill(p.accent) + " " + Stroke(palette::kInk, 2));
      for (int i = 0; i < 9; ++i)
        out += Path("M" + N(cx - 40 + i * 10) + " " + N(cy - 52 + std::abs(i - 4) * 3) + " l4 -7 l4 7",
                    "fill=\"none\" " + Stroke(palette::kInk, 1.5));
      break;
    }
  }
  // Wider than painted on purpose of the eyes alone: a general with a plain face gets the round
  // eyes but keeps the thin 4.5 brows.
  const bool fierce = painted || p.general;
  out += Brow(cx - spread, eyeY - 14, -tilt - 4, 26, painted ? 7 : 4.5, browColour, arch);
  out += Brow(cx + spread, eyeY - 14, tilt + 4, 26, painted ? 7 : 4.5, browColour, arch);
  out += Eye(cx - spread, eyeY, -tilt, eyeSize, fierce);
  // Scaling x by -1 flips around x 0, and the shift by twice the eye's centre brings it back: with
  // a spread of 18 the centre is 78, and 156 - 78 = 78. The tilt keeps its sign because the flip
  // reverses it.
  out += "<g transform=\"translate(" + N(2 * (cx + spread)) + " 0) scale(-1 1)\">" +
         Eye(cx + spread, eyeY, -tilt, eyeSize, fierce) + "</g>\n";
  // Nose line and lips.
  out += Path(
      "M" + N(cx - 4) + " " + N(eyeY + 22) + " Q" + N(cx) + " " + N(eyeY + 26) + " " + N(cx + 4) + " " + N(eyeY + 22),
      "fill=\"none\" " + Stroke(palette::kInk.Lighter(0.3), 1.6));
  const double mouthW = p.face == FaceKind::Dan ? 6 : 9;
  // Ink makes the Jing mouth stand out from the lacquer-tinted patch beneath it.
  out += Path("M" + N(cx - mouthW) + " " + N(cy + 30) + " Q" + N(cx) + " " + N(cy + 26) + " " + N(cx + mouthW) + " " +
                  N(cy + 30) + " Q" + N(cx) + " " + N(cy + 37) + " " + N(cx - mouthW) + " " + N(cy + 30) + " Z",
              Fill(p.face == FaceKind::Jing ? palette::kInk : palette::kLacquer));
  if (p.face == FaceKind::Elder) {
    // The hanging beard of old men's roles, over the mouth.
    const Rgb beard = p.beardWhite ? Rgb{236, 236, 232} : palette::kInk;
    // Must follow the mouth, which is drawn for an Elder too and is covered here. The lower ends,
    // 140 and 138, are absolute, so moving cy shifts the top of the beard and not its tip.
    out += Path("M" + N(cx - 26) + " " + N(cy + 22) + " Q" + N(cx) + " " + N(cy + 16) + " " + N(cx + 26) + " " +
                    N(cy + 22) + " L" + N(cx + 22) + " 140 L" + N(cx - 22) + " 140 Z",
                Fill(beard) + " " + Stroke(beard.Darker(0.25), 1.2));
    for (int i = -2; i <= 2; ++i)
      out += Path("M" + N(cx + i * 8) + " " + N(cy + 26) + " L" + N(cx + i * 7.5) + " 138",
                  "fill=\"none\" " + Stroke(beard.Darker(0.3), 1, 0.6));
  }
  return out;
}

}  // namespace art
