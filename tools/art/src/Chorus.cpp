// The chorus of runners (a plain figure and one colour per member kind) with a looping walk, and the
// entry flag whose sweep opens every fight.
#include <cmath>

#include "ArtSet.h"
#include "Parts.h"
#include "SkeletonJson.h"
#include "Svg.h"

namespace art {
namespace {

constexpr double kPpu = 20;
// Turns skeleton units into whole pixels at 20 per unit: 4.5 units give 90 pixels and 1.2 give 24.
// Rounding, not cutting, keeps a product such as 23.999 at 24.
int Px(double units) { return static_cast<int>(std::lround(units * kPpu)); }

struct ChorusColour {
  const char* name;
  Rgb tunic;
};

// Member kinds 1 to 5 are green, red, purple, blue and yellow; the plain figure wears cream.
const ChorusColour kChorus[] = {{"plain", {226, 214, 190}},  {"green", {96, 170, 110}}, {"red", {214, 90, 70}},
                                {"purple", {160, 110, 180}}, {"blue", {96, 140, 206}},  {"yellow", {232, 196, 84}}};

std::string ChorusHead(Rgb tunic) {
  // The size in units must equal the head's entry in the parts table of AddChorus, which sizes the
  // canvas; otherwise the drawing is cropped or leaves a margin. The body, leg and banner
  // functions depend on their entries in the same way.
  const double w = Px(4), h = Px(4.5);
  std::string out =
      Ellipse(w / 2, h * 0.58, w * 0.36, h * 0.36, Fill(Rgb{246, 226, 212}) + " " + Stroke(palette::kInk, 1.5));
  // The runner's tall black hat with a coloured pompom.
  out += Path("M" + N(w * 0.16) + " " + N(h * 0.42) + " L" + N(w * 0.26) + " 4 H" + N(w * 0.74) + " L" + N(w * 0.84) +
                  " " + N(h * 0.42) + " Z",
              Fill(palette::kInk));
  out += Circle(w / 2, 8, 7, Fill(tunic.Darker(0.1)) + " " + Stroke(palette::kInk, 1));
  out += Circle(w * 0.38, h * 0.6, 2.6, Fill(palette::kInk)) + Circle(w * 0.62, h * 0.6, 2.6, Fill(palette::kInk));
  out += Path("M" + N(w * 0.44) + " " + N(h * 0.76) + " q" + N(w * 0.06) + " 4 " + N(w * 0.12) + " 0",
              "fill=\"none\" " + Stroke(palette::kLacquer, 2));
  return out;
}

std::string ChorusBody(Rgb tunic) {
  const double w = Px(6), h = Px(7);
  std::string out =
      Path("M" + N(w * 0.25) + " 4 H" + N(w * 0.75) + " L" + N(w * 0.92) + " " + N(h - 4) + " H" + N(w * 0.08) + " Z",
           Fill(tunic) + " " + Stroke(tunic.Darker(0.35), 2.5));
  out += Rect(w * 0.12, h * 0.55, w * 0.76, 10, 3, Fill(palette::kInk));
  // The character for "brave" on the chest, as the runners' jackets carry it.
  out += Circle(w / 2, h * 0.33, 18, Fill(palette::kPaper) + " " + Stroke(palette::kInk, 1.5));
  out += Label(w / 2, h * 0.33, 22, "勇", Fill(palette::kInk));
  return out;
}

std::string ChorusLeg(Rgb tunic) {
  const double w = Px(2), h = Px(5.5);
  // The trouser leg ends at h - 18 and the boot starts at h - 20, so they overlap by 2 pixels and
  // no gap shows between them.
  return Rect(w * 0.18, 0, w * 0.64, h - 18, 6, Fill(tunic.Darker(0.2)) + " " + Stroke(palette::kInk, 1.5)) +
         Path("M" + N(w * 0.1) + " " + N(h - 20) + " H" + N(w * 0.9) + " V" + N(h - 2) + " H" + N(w * 0.05) + " Z",
              Fill(palette::kInk));
}

std::string ChorusBanner(Rgb tunic) {
  const double w = Px(4), h = Px(9);
  // The pole covers x 6 to 11 and the cloth starts at 11, so they touch. The hem's corners lie at
  // 45% of the height and its middle point at 38%, which cuts the swallowtail notch.
  return Rect(w * 0.1 - 2, 0, 5, h, 2, Fill(Rgb{120, 72, 40})) +
         Path("M" + N(w * 0.1 + 3) + " 8 H" + N(w - 4) + " V" + N(h * 0.45) + " L" + N(w * 0.55) + " " + N(h * 0.38) +
                  " L" + N(w * 0.1 + 3) + " " + N(h * 0.45) + " Z",
              Fill(tunic) + " " + Stroke(palette::kGold, 2.5));
}

void AddChorus(ArtSet& set) {
  for (const ChorusColour& c : kChorus) {
    const std::string folder = std::string("Skeleton/chorus/") + c.name;
    struct PartDef {
      const char* slot;
      const char* bone;
      double x, y, w, h;
      std::string svg;
    };
    // Draw order: far leg, banner, body, near leg, head.
    const PartDef parts[] = {{"legL", "legL", 0, -2.75, 2, 5.5, ChorusLeg(c.tunic.Darker(0.1))},
                             {"banner", "banner", 0.8, 2.5, 4, 9, ChorusBanner(c.tunic)},
                             {"body", "body", 0, 3, 6, 7, ChorusBody(c.tunic)},
                             {"legR", "legR", 0, -2.75, 2, 5.5, ChorusLeg(c.tunic)},
                             {"head", "head", 0, 1.8, 4, 4.5, ChorusHead(c.tunic)}};
    SkeletonBuilder b;
    b.Bone("root", "", 0, 0);
    // Heights are worked out from the ground up: the hip is at 5.5, a leg hangs from 0.2 above it
    // and is 5.5 long, so the foot ends 0.2 above the root. A leg's picture is centred 2.75 below
    // its bone, which puts the swing's pivot at the top of the leg.
    b.Bone("hip", "root", 0, 5.5);
    b.Bone("body", "hip", 0, 0);
    b.Bone("head", "hip", 0, 6.5);
    b.Bone("legL", "hip", -1.1, 0.2);
    b.Bone("legR", "hip", 1.1, 0.2);
    b.Bone("banner", "body", 2.8, 2.5);
    for (const PartDef& p : parts) {
      SvgDoc doc(Px(p.w), Px(p.h));
      doc.Add(p.svg);
      // The picture is stored under the same path that the slot names below; if the two differ,
      // the skeleton asks for a picture that was not made.
      set.Add(Picture{folder + "/" + p.slot, doc.Text(), doc.Width(), doc.Height(), std::nullopt, "chorus"});
      b.SpriteSlot(p.slot, p.bone, folder + "/" + p.slot, p.x, p.y, p.w, p.h);
    }
    // A quick runner's step: legs swing in turn, the hip bobs twice per stride, the banner trails.
    b.Duration("walk", 0.8);
    // The last key equals the first, here and in the other walk tracks, so the loop closes without
    // a jump.
    b.Rotate("walk", "legL", {{0, 20}, {0.4, -20}, {0.8, 20}});
    b.Rotate("walk", "legR", {{0, -20}, {0.4, 20}, {0.8, -20}});
    // The hip is highest at 0.2 and 0.6 seconds, halfway between the legs' extremes, when they
    // pass each other.
    b.Translate("walk", "hip", {{0, 0, 0}, {0.2, 0, 0.35}, {0.4, 0, 0}, {0.6, 0, 0.35}, {0.8, 0, 0}});
    b.Rotate("walk", "banner", {{0, -4}, {0.4, 4}, {0.8, -4}});
    b.Rotate("walk", "head", {{0, 1.5}, {0.4, -1.5}, {0.8, 1.5}});
    set.Add(SkeletonFile{folder + "/SkeletonData", b.Build()});
  }
}

void AddEntryFlag(ArtSet& set) {
  const std::string folder = "Skeleton/stage/entryflag";
  const double poleW = 1.2, poleH = 22, clothW = 16, clothH = 11;
  {
    SvgDoc doc(Px(poleW), Px(poleH));
    doc.Add(Rect(Px(poleW) / 2.0 - 5, 14, 10, Px(poleH) - 14, 4,
                 Fill(Rgb{110, 66, 36}) + " " + Stroke(palette::kInk, 1.5)));
    // Drawn after the pole so that it covers the top end: the ball reaches from 1 to 23 pixels
    // down, and the pole starts at 14.
    doc.Add(Circle(Px(poleW) / 2.0, 12, 11, Fill(palette::kGold) + " " + Stroke(palette::kInk, 1.5)));
    set.Add(Picture{folder + "/pole", doc.Text(), doc.Width(), doc.Height(), std::nullopt, "entry flag"});
  }
  {
    const double w = Px(clothW), h = Px(clothH);
    SvgDoc doc(Px(clothW), Px(clothH));
    // The name has to match the url(#cloth) in the fill below, or the cloth loses its gradient.
    doc.Def(LinearGradient("cloth", palette::kLacquer.Lighter(0.15), palette::kLacquer.Darker(0.2)));
    // A banner with a flame-toothed edge, the character for "play" on it.
    std::string edge = "M4 4 H" + N(w - 30);
    // One pass draws one tooth, 28 pixels tall: the first runs from (290, 4) out to (316, 18) and
    // back to (290, 32).
    for (double y = 4; y < h - 10; y += 28)
      edge += " L" + N(w - 4) + " " + N(y + 14) + " L" + N(w - 30) + " " + N(y + 28);
    edge += " V" + N(h - 4) + " H4 Z";
    doc.Add(Path(edge, "fill=\"url(#cloth)\" " + Stroke(palette::kGold, 5)));
    doc.Add(Rect(18, 18, w - 70, h - 36, 6, "fill=\"none\" " + Stroke(palette::kGold, 2.5)));
    // Centred on the cloth without its 30-pixel toothed strip, so the disc and the character sit
    // in the middle of the plain field.
    doc.Add(Circle((w - 30) / 2, h / 2, h * 0.32, Fill(palette::kPaper) + " " + Stroke(palette::kGold, 4)));
    doc.Add(Label((w - 30) / 2, h / 2, h * 0.42, "戏", Fill(palette::kInk), "900"));
    set.Add(Picture{folder + "/cloth", doc.Text(), doc.Width(), doc.Height(), std::nullopt, "entry flag"});
  }
  SkeletonBuilder b;
  b.Bone("root", "", 0, 0);
  b.Bone("pole", "root", 0, 0);
  // The bone sits at the cloth's upper corner beside the pole. The picture is shifted by half its
  // width and height from there, so the cloth turns about the place where it is tied.
  b.Bone("cloth", "pole", 0.5, poleH - 1.5);
  b.SpriteSlot("pole", "pole", folder + "/pole", 0, poleH / 2, poleW, poleH);
  b.SpriteSlot("cloth", "cloth", folder + "/cloth", clothW / 2, -clothH / 2, clothW, clothH);
  // Carried in from the left, waved over the stage, carried out to the right: 1.5 s, played once.
  b.Duration("animation", 1.5);
  // The two rises of 0.8, at 0.6 and 0.9 seconds, are the wave over the stage. The pole stays at x
  // 0 between 0.45 and 1.05 and is 40 units off to a side at the start and the end.
  b.Translate("animation", "pole",
              {{0, -40, 0}, {0.45, 0, 0}, {0.6, 0, 0.8}, {0.75, 0, 0}, {0.9, 0, 0.8}, {1.05, 0, 0}, {1.5, 40, 0}});
  b.Rotate("animation", "pole", {{0, -12}, {0.45, 0}, {1.05, 0}, {1.5, 12}});
  // The cloth swings the other way about every 0.3 seconds, quicker than the pole leans, so it
  // seems to flutter while it is carried.
  b.Rotate("animation", "cloth", {{0, 8}, {0.3, -6}, {0.6, 6}, {0.9, -6}, {1.2, 6}, {1.5, 0}});
  set.Add(SkeletonFile{folder + "/SkeletonData", b.Build()});
}

}  // namespace

// The two use separate folders, so neither can trip the set's duplicate check against the other.
// Calling this twice on one set would throw.
void AddChorusAndFlag(ArtSet& set) {
  AddChorus(set);
  AddEntryFlag(set);
}

}  // namespace art
