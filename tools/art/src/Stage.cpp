// The stage: theatre backdrops by the monster's hit points, the opera backdrops behind the lead,
// season flowers, the audience, the heart, projectile backings, big-attack pictures and sparks.
#include <cmath>
#include <stdexcept>

#include "Families.h"
#include "Parts.h"

namespace art {
namespace {

const double kPi = 3.14159265358979;

// The lantern is centred on x, y and scaled by s, but its cord starts at the canvas top, y 0,
// whatever the scale. The cord ends at y - 0.6s, where the gold cap drawn later covers its end. A
// broken lantern gets a crack in place of the tassel.
std::string Lantern(double x, double y, double s, Rgb glow, bool broken) {
  std::string out = Path("M" + N(x) + " 0 V" + N(y - s * 0.6), "fill=\"none\" " + Stroke(palette::kInk, 3));
  out += Ellipse(x, y, s * 0.75, s * 0.6, Fill(palette::kLacquer) + " " + Stroke(palette::kGold, 3));
  out += Ellipse(x, y, s * 0.45, s * 0.5, Fill(glow, 0.5));
  out += Rect(x - s * 0.4, y - s * 0.7, s * 0.8, s * 0.16, 3, Fill(palette::kGold));
  out += Rect(x - s * 0.4, y + s * 0.56, s * 0.8, s * 0.16, 3, Fill(palette::kGold));
  if (broken)
    out += Path("M" + N(x - s * 0.3) + " " + N(y - s * 0.3) + " l" + N(s * 0.25) + " " + N(s * 0.3) + " l" +
                    N(-s * 0.1) + " " + N(s * 0.3),
                "fill=\"none\" " + Stroke(palette::kInk, 3));
  else
    out += Path("M" + N(x) + " " + N(y + s * 0.7) + " V" + N(y + s * 1.3),
                "fill=\"none\" " + Stroke(palette::kLacquer, 5));
  return out;
}

// The ridge is 13 points evenly spaced from 0 to w, each rising above base by at least 0.3 of
// height if Unit is not negative. With base 560 and height 220, a Unit value of 0.5 gives 560 -
// 220 * 0.65 = 417. The shape is closed 10 below base, so whatever is drawn next can overlap its
// foot.
std::string Mountains(double w, double base, Rgb colour, const std::string& seed, double height) {
  std::string d = "M0 " + N(base);
  for (int i = 0; i <= 12; ++i) d += " L" + N(w * i / 12) + " " + N(base - height * (0.3 + 0.7 * Unit(seed, i)));
  return Path(d + " L" + N(w) + " " + N(base + 10) + " L0 " + N(base + 10) + " Z", Fill(colour));
}

std::string Clouds(double w, double y, Rgb colour, double opacity, const std::string& seed, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    // The offsets 50 and 90 keep the draws for position and size on separate indices as long as
    // count is at most 40. The second ellipse is shifted by r and raised a little, which makes the
    // cloud lopsided.
    const double x = w * Unit(seed, i), cy = y + 80 * Unit(seed, i + 50), r = 40 + 50 * Unit(seed, i + 90);
    out += Ellipse(x, cy, r * 2.2, r * 0.7, Fill(colour, opacity));
    out += Ellipse(x + r, cy - r * 0.3, r * 1.3, r * 0.6, Fill(colour, opacity));
  }
  return out;
}

// The theatre: a painted backdrop behind a lit stage; fury 0 to 3 darkens the sky, brings storm
// clouds, lightning and at last flames along the boards.
Picture Theatre(const std::string& path, int fury) {
  // The boards end here, clear below the fighters' name plates; the stage's audience anchors sit under it.
  constexpr double kApronY = 990;
  const int w = 1920, h = 1080;
  // The four entries are indexed directly by fury, so it must be 0 to 3.
  const Rgb skyTop[4] = {{70, 96, 140}, {150, 90, 70}, {120, 30, 36}, {40, 10, 16}};
  const Rgb skyLow[4] = {{238, 214, 170}, {236, 170, 100}, {200, 80, 50}, {120, 30, 20}};
  // The names given to the gradients are the ones the url(#...) fills below refer to, so both have
  // to change together.
  std::string defs =
      LinearGradient("sky", skyTop[fury], skyLow[fury]) + LinearGradient("floor", {150, 96, 56}, {70, 40, 24}) +
      RadialGradient("spot", {255, 246, 220}, {255, 246, 220}, fury == 3 ? 0.18 : 0.32, 0) +
      LinearGradient("fire", {255, 210, 80}, {200, 40, 20}) + LinearGradient("house", {74, 42, 34}, {30, 18, 16});
  // The string is painted in order, and later parts hide earlier ones. The backdrop is therefore
  // drawn wider than its opening and trimmed by the walls, valance and boards that follow.
  std::string b = Rect(0, 0, w, h, 0, Fill(palette::kInk));
  // The painted backdrop cloth.
  b += Rect(220, 110, 1480, 620, 0, "fill=\"url(#sky)\"");
  const Rgb sun = fury < 2 ? palette::kPaper : Rgb{230, 60, 40};
  b += Circle(1320, 290, 80, Fill(sun, 0.9));
  // Mountains always starts at x 0, so the group moves both ridges onto the cloth, which begins at
  // 220. The far ridge's seed includes fury and changes shape with it, while the near ridge keeps
  // its shape and changes only in colour.
  b += Group("translate(220 0)",
             Mountains(1480, 560, skyTop[fury].Mix(palette::kInk, 0.4), "far" + std::to_string(fury), 220) +
                 Mountains(1480, 640, skyTop[fury].Mix(palette::kInk, 0.65), "near", 150));
  // Fury 1, 2 and 3 give 7, 10 and 13 clouds at opacity 0.5, 0.65 and 0.8. They are spread over
  // the full width, and the side walls drawn next cover those that fall outside the cloth.
  if (fury >= 1)
    b += Clouds(1920, 150, fury >= 2 ? Rgb{40, 20, 26} : Rgb{240, 220, 200}, 0.35 + 0.15 * fury,
                "c" + std::to_string(fury), 4 + fury * 3);
  if (fury >= 2)
    b += Path("M1000 130 L960 260 L1010 270 L950 420 L1060 240 L1010 232 L1050 130 Z",
              Fill(Rgb{255, 240, 180}, fury == 3 ? 0.9 : 0.7));
  // Proscenium: pillars, the valance and the curtains drawn aside.
  b += Rect(0, 0, 230, h, 0, Fill(palette::kLacquer.Darker(0.3)));
  b += Rect(1690, 0, 230, h, 0, Fill(palette::kLacquer.Darker(0.3)));
  for (int s = 0; s < 2; ++s) {
    // These positions put the inner edge of each pillar, 230 and 1690, level with the inner edge
    // of the wall behind it.
    const double x = s == 0 ? 150 : 1690;
    b += Rect(x, 100, 80, 700, 6, Fill(palette::kLacquer) + " " + Stroke(palette::kGold, 4));
    b += Path("M" + N(x + 40) + " 140 q-30 60 0 120 q30 60 0 120 q-30 60 0 120 q30 60 0 120",
              "fill=\"none\" " + Stroke(palette::kGold, 5));
  }
  b += Rect(0, 0, w, 110, 0, Fill(palette::kLacquer.Darker(0.15)));
  // Twenty-four scallops of 80 fill the width of 1920 exactly.
  for (int i = 0; i < 24; ++i)
    b += Path("M" + N(i * 80) + " 110 q40 46 80 0",
              Fill(palette::kLacquer.Darker(0.05)) + " " + Stroke(palette::kGold, 3));
  b += Rect(0, 100, w, 10, 0, Fill(palette::kGold));
  b += Rect(640, 18, 640, 70, 8, Fill(palette::kInk) + " " + Stroke(palette::kGold, 4));
  b += Label(960, 52, 50, fury < 2 ? "出将入相" : "风云变色", Fill(palette::kGold), "900");
  // The boards.
  b += Path("M0 730 H1920 V1080 H0 Z", "fill=\"url(#floor)\"");
  for (int i = -6; i <= 18; ++i)
    b += Path("M" + N(960 + (i - 6) * 70) + " 730 L" + N(960 + (i - 6) * 180) + " 1080",
              "fill=\"none\" " + Stroke({60, 34, 20}, 3, 0.6));
  b += Rect(0, 726, w, 10, 0, Fill(palette::kGold.Darker(0.3)));
  // At fury 3 only the outer two lanterns break. Comparing doubles is exact here, since x is one
  // of the whole numbers listed.
  for (double x : {420.0, 960.0, 1500.0})
    b += Lantern(x, 170, 46, fury < 3 ? Rgb{255, 230, 150} : Rgb{255, 120, 60}, fury == 3 && x != 960);
  // Spotlights on the boards.
  b += Ellipse(960, 860, 760, 170, "fill=\"url(#spot)\"");
  // The front of the stage and the dark house below it, where the audience stands.
  b += Rect(0, kApronY, w, h - kApronY, 0, "fill=\"url(#house)\"");
  // The ledge spans 986 to 1002 and so hides the seam at 990 between the boards and the house.
  b += Rect(0, kApronY - 4, w, 16, 0, Fill(palette::kLacquer.Darker(0.25)) + " " + Stroke(palette::kGold, 3));
  if (fury == 3)
    for (int i = 0; i < 18; ++i) {
      // Flames are 80 wide and 108 apart, from a centre of 40 to one of 40 + 17 * 108 = 1876, so
      // the last ends at 1916, inside the canvas. Their base is the top of the ledge, kApronY - 4,
      // and has to move with it.
      const double x = 40 + i * 108, hh = 70 + 90 * Unit("flame", i), base = kApronY - 4;
      b += Path("M" + N(x - 40) + " " + N(base) + " Q" + N(x - 30) + " " + N(base - hh * 0.6) + " " + N(x) + " " +
                    N(base - hh) + " Q" + N(x + 30) + " " + N(base - hh * 0.6) + " " + N(x + 40) + " " + N(base) + " Z",
                "fill=\"url(#fire)\" fill-opacity=\"0.85\"");
    }
  // The red wash comes last so that it tints everything, the dark house included, at 0.06, 0.12 or
  // 0.18.
  if (fury >= 1) b += Rect(0, 0, w, h, 0, Fill(Rgb{120, 0, 0}, 0.06 * fury));
  return Whole(path, w, h, defs, b, "stage");
}

// Backdrops behind the lead, one per lead opera: painted screens in the colours of their story.
Picture OperaBackdrop(const std::string& opera) {
  // Each branch supplies the gradient and a background covering the whole canvas, and the frame
  // after the branches is common to them all. A new opera needs a branch here and an entry in the
  // list in AddStage.
  const int w = 1280, h = 720;
  std::string defs, b;
  if (opera == "nezhanaohai") {
    defs = LinearGradient("bg", {90, 150, 200}, {30, 70, 130});
    b = Rect(0, 0, w, h, 0, "fill=\"url(#bg)\"");
    // The dragon palace under rolling waves.
    b += Rect(500, 260, 280, 200, 0, Fill({40, 90, 120})) +
         Path("M470 270 L640 180 L810 270 Z", Fill(palette::kGold.Darker(0.2)));
    // Odd rows are shifted half a wave to the left. Fourteen waves of 100 still reach 1350 in
    // those rows, past the right edge at 1280. Opacity falls from 0.7 in the top row to 0.3 in the
    // sixth.
    for (int row = 0; row < 6; ++row)
      for (int i = 0; i < 14; ++i)
        b += Path("M" + N(i * 100 - (row % 2) * 50) + " " + N(480 + row * 42) + " q50 -60 100 0",
                  "fill=\"none\" " + Stroke(palette::kWhite, 5, 0.7 - row * 0.08));
  } else if (opera == "baishezhuan") {
    defs = LinearGradient("bg", {200, 220, 214}, {120, 160, 150});
    b = Rect(0, 0, w, h, 0, "fill=\"url(#bg)\"");
    // West Lake: the pagoda on its hill, the broken bridge over still water, willows.
    b += Mountains(w, 430, {110, 140, 130}, "lake", 160);
    b += Rect(930, 170, 50, 260, 0, Fill({150, 120, 100}));
    // Each roof sits 42 below the last and is 2 wider on either side, from 110 across at the top
    // to 130 at the bottom, while its upper edge stays at 920 to 990.
    for (int i = 0; i < 6; ++i)
      b += Path("M" + N(900 - i * 2) + " " + N(190 + i * 42) + " H" + N(1010 + i * 2) + " L" + N(990) + " " +
                    N(176 + i * 42) + " H" + N(920) + " Z",
                Fill({80, 70, 70}));
    // The water is drawn after the hill and pagoda so that its edge at 430 covers the 10 units
    // Mountains adds below its base.
    b += Rect(0, 430, w, 290, 0, Fill({170, 200, 196}, 0.9));
    b += Path("M200 520 Q420 400 640 520", "fill=\"none\" " + Stroke({110, 110, 110}, 18));
    for (int i = 0; i < 7; ++i)
      b += Path("M" + N(80 + i * 24) + " 0 Q" + N(60 + i * 30) + " 200 " + N(100 + i * 20) + " 360",
                "fill=\"none\" " + Stroke(palette::kJade, 4, 0.7));
  } else if (opera == "zhameian") {
    defs = LinearGradient("bg", {120, 40, 36}, {60, 20, 20});
    b = Rect(0, 0, w, h, 0, "fill=\"url(#bg)\"");
    // The court of Kaifeng: a tablet over the judge's bench and the sea-and-sun screen.
    b += Rect(340, 150, 600, 380, 6, Fill({232, 214, 170}) + " " + Stroke(palette::kGold, 8));
    b += Circle(640, 300, 90, Fill(palette::kLacquer));
    for (int i = 0; i < 5; ++i)
      b += Path("M" + N(360 + i * 120) + " 470 q60 -40 120 0", "fill=\"none\" " + Stroke({40, 90, 130}, 8));
    // The tablet is drawn over the background above the screen, and both are centred on x 640, as
    // are the sun and the bench.
    b += Rect(440, 40, 400, 90, 6, Fill(palette::kInk) + " " + Stroke(palette::kGold, 5));
    b += Label(640, 85, 60, "明镜高悬", Fill(palette::kGold), "900");
    b += Rect(260, 560, 760, 160, 0, Fill(palette::kLacquer.Darker(0.2)) + " " + Stroke(palette::kGold, 5));
  } else if (opera == "lianhuanji") {
    defs = LinearGradient("bg", {60, 40, 90}, {170, 110, 140});
    b = Rect(0, 0, w, h, 0, "fill=\"url(#bg)\"");
    // A moonlit pavilion among peach trees.
    b += Circle(960, 170, 90, Fill(palette::kPaper, 0.95));
    b +=
        Path("M340 300 L640 200 L940 300 Z", Fill(palette::kInk)) + Rect(400, 300, 480, 30, 0, Fill(palette::kLacquer));
    // The posts fill the space between the beam, which ends at 330, and the floor slab, which
    // starts at 590.
    for (double x : {420.0, 620.0, 840.0}) b += Rect(x, 330, 24, 260, 0, Fill(palette::kLacquer.Darker(0.2)));
    b += Rect(360, 590, 560, 40, 0, Fill({200, 190, 170}));
    // The blossoms come last and may fall in front of the pavilion. With 40 of them, the offsets
    // 100 and 200 keep the draws for x, y and radius separate.
    for (int i = 0; i < 40; ++i)
      b += Circle(1280 * Unit("peach", i), 60 + 300 * Unit("peach", i + 100), 8 + 6 * Unit("peach", i + 200),
                  Fill({240, 170, 190}, 0.8));
  } else {
    // An unknown name stops the run with an exception instead of yielding an empty screen with a
    // frame.
    throw std::runtime_error("stage: no backdrop for the opera \"" + opera + "\"");
  }
  // A painted screen: a lacquer frame with a gold line and lattice corners, so it stands on the boards.
  b += Rect(6, 6, w - 12, h - 12, 4, "fill=\"none\" " + Stroke(palette::kLacquer.Darker(0.3), 12));
  b += Rect(18, 18, w - 36, h - 36, 2, "fill=\"none\" " + Stroke(palette::kGold, 4));
  // The sign arguments mirror the ornament on the right and at the bottom, so all four face the
  // middle.
  for (int sx : {0, 1})
    for (int sy : {0, 1})
      b += CloudCorner(sx ? w - 44 : 44, sy ? h - 44 : 44, 26, sx ? -1 : 1, sy ? -1 : 1, palette::kGold);
  return Whole("UI/stage/opera/" + opera, w, h, defs, b, "stage");
}

Picture Flower(const std::string& season) {
  const int s = 256;
  const double c = s / 2.0;
  std::string b;
  Rgb petal, centre = palette::kGold;
  int petals = 5;
  double length = 70, width = 40;
  // Any name but the first three gets the winter petals, while the snow further down tests for
  // "winter" itself. The season also becomes part of the output path.
  if (season == "spring") {
    petal = {244, 170, 190};
    petals = 5;
  } else if (season == "summer") {
    petal = {236, 140, 170};
    petals = 8;
    length = 90;
    width = 36;
  } else if (season == "autumn") {
    petal = {236, 186, 60};
    petals = 16;
    length = 88;
    width = 14;
    centre = {190, 110, 30};
  } else {
    petal = {200, 40, 50};
    petals = 5;
    length = 60;
    width = 44;
  }
  // A branch behind, then the petals round the centre.
  b += Path("M10 246 Q90 200 " + N(c) + " " + N(c),
            "fill=\"none\" " + Stroke(season == "summer" ? palette::kJade : Rgb{80, 50, 40}, 9));
  // The leaf is added before the petals, so they lie over it where the two meet.
  if (season == "summer")
    b += Ellipse(60, 210, 54, 22, Fill(palette::kJade) + " " + Stroke(palette::kJade.Darker(0.3), 2));
  for (int i = 0; i < petals; ++i) {
    // A petal is an ellipse whose lower end touches the centre, rotated about that point. For
    // spring it spans 0 to 70 above the centre and the petals turn by 72 degrees; autumn's sixteen
    // turn by 22.5.
    const double a = 360.0 * i / petals;
    b += Group("translate(" + N(c) + " " + N(c) + ") rotate(" + N(a) + ")",
               Ellipse(0, -length / 2, width / 2, length / 2, Fill(petal) + " " + Stroke(petal.Darker(0.3), 2)));
  }
  // Drawn after the petals to cover the place where their inner ends overlap.
  b += Circle(c, c, season == "autumn" ? 22 : 16, Fill(centre) + " " + Stroke(centre.Darker(0.3), 2));
  if (season == "winter")
    for (int i = 0; i < 8; ++i)
      b += Circle(30 + 200 * Unit("snow", i), 20 + 200 * Unit("snow", i + 9), 5, Fill(palette::kWhite, 0.9));
  return Whole("UI/stage/flower/" + season, s, s, "", b, "stage");
}

Picture AudienceFigure(bool cheer) {
  const int w = 200, h = 240;
  // Coat, head and hair are shared, so both figures have the same outline and can be swapped in
  // place; only the colour, arms and face depend on cheer.
  const Rgb coat = cheer ? Rgb{180, 70, 60} : Rgb{80, 90, 110};
  std::string b = Path("M20 240 Q30 150 100 140 Q170 150 180 240 Z", Fill(coat) + " " + Stroke(palette::kInk, 3));
  b += Circle(100, 100, 48, Fill({236, 206, 180}) + " " + Stroke(palette::kInk, 3));
  b += Path("M52 92 Q60 40 100 44 Q140 40 148 92 Q120 70 100 72 Q80 70 52 92 Z", Fill(palette::kInk));
  if (cheer) {
    // Arms thrown up, eyes closed in delight, mouth open.
    b += Path("M40 170 L10 80", "fill=\"none\" " + Stroke(coat, 20)) +
         Path("M160 170 L190 80", "fill=\"none\" " + Stroke(coat, 20));
    // SVG's y axis points down, so the negative control offset bows these closed eyes upwards.
    b += Path("M78 100 q8 -8 16 0 M106 100 q8 -8 16 0", "fill=\"none\" " + Stroke(palette::kInk, 3));
    b += Ellipse(100, 124, 14, 10, Fill(palette::kLacquer));
  } else {
    // Arms crossed, brows down, a sour mouth.
    b += Path("M50 190 H150", "fill=\"none\" " + Stroke(coat.Darker(0.2), 22));
    b += Path("M74 88 l20 8 M126 88 l-20 8", "fill=\"none\" " + Stroke(palette::kInk, 4));
    b += Circle(86, 104, 4, Fill(palette::kInk)) + Circle(114, 104, 4, Fill(palette::kInk));
    // The same upward bow makes a frown here: the corners are at 128 and the middle, halfway to
    // the control point, at 123.
    b += Path("M86 128 q14 -10 28 0", "fill=\"none\" " + Stroke(palette::kInk, 4));
  }
  return Whole(std::string("UI/stage/audience/") + (cheer ? "cheer" : "boo"), w, h, "", b, "stage");
}

Picture Shout(bool cheer) {
  const int w = 180, h = 120;
  const Rgb fill = cheer ? palette::kPaper : Rgb{214, 214, 220};
  // The balloon's body runs from y 14 to 90 and its tail ends at 40, 114. The text below is
  // centred at 52, the middle of the body without the tail.
  std::string b =
      Path("M20 14 H160 Q172 14 172 26 V78 Q172 90 160 90 H70 L40 114 L48 90 H20 Q8 90 8 78 V26 Q8 14 20 14 Z",
           Fill(fill) + " " + Stroke(cheer ? palette::kLacquer : palette::kInk, 4));
  b += Label(90, 52, 54, cheer ? "好！" : "嘘～", Fill(cheer ? palette::kLacquer : palette::kInk), "900");
  return Whole(std::string("UI/stage/audience/") + (cheer ? "cheer_shout" : "boo_shout"), w, h, "", b, "stage");
}

std::string HeartPath(double c, double top, double s) {
  // Four cubic curves run from the notch round the left lobe to the tip and back up the right,
  // with mirrored control points. For centre 128, top 40 and size 180, the notch is at y 90.4, the
  // tip at 211 and the sides at x 38 and 218.
  return "M" + N(c) + " " + N(top + s * 0.28) + " C" + N(c - s * 0.1) + " " + N(top) + " " + N(c - s * 0.5) + " " +
         N(top) + " " + N(c - s * 0.5) + " " + N(top + s * 0.32) + " C" + N(c - s * 0.5) + " " + N(top + s * 0.6) +
         " " + N(c - s * 0.15) + " " + N(top + s * 0.75) + " " + N(c) + " " + N(top + s * 0.95) + " C" +
         N(c + s * 0.15) + " " + N(top + s * 0.75) + " " + N(c + s * 0.5) + " " + N(top + s * 0.6) + " " +
         N(c + s * 0.5) + " " + N(top + s * 0.32) + " C" + N(c + s * 0.5) + " " + N(top) + " " + N(c + s * 0.1) + " " +
         N(top) + " " + N(c) + " " + N(top + s * 0.28) + " Z";
}

// A disc behind one flying character; its look tells the kind of hit.
Picture FlyBacking(const std::string& name) {
  const int s = 128;
  const double c = s / 2.0;
  std::string defs, b;
  if (name == "baoji") {  // a critical hit: a gold burst
    defs = RadialGradient("g", {255, 240, 160}, palette::kGold);
    std::string d;
    for (int i = 0; i < 24; ++i) {
      // Even points lie at radius 62 and odd ones at 40, so 24 points make a star with 12 tips, 30
      // degrees apart.
      const double a = 2 * kPi * i / 24, r = i % 2 ? 40 : 62;
      d += (i ? " L" : "M") + N(c + r * std::cos(a)) + " " + N(c + r * std::sin(a));
    }
    b = Path(d + " Z", "fill=\"url(#g)\" " + Stroke(palette::kCinnabar, 3));
  } else if (name == "baozheng") {  // Judge Bao's lines: a black seal with a gold rim
    b = Circle(c, c, 58, Fill(palette::kInk) + " " + Stroke(palette::kGold, 6)) +
        Circle(c, c, 46, "fill=\"none\" " + Stroke(palette::kGold, 2));
  } else if (name == "huo") {  // life steal: a flame
    defs = LinearGradient("g", {255, 220, 90}, {214, 50, 30});
    b = Path("M64 6 Q92 40 96 70 Q100 110 64 122 Q28 110 32 70 Q36 48 52 34 Q54 58 66 60 Q58 30 64 6 Z",
             "fill=\"url(#g)\" " + Stroke({150, 30, 20}, 3));
  } else if (name == "nezha") {  // Nezha's fire wheel
    // The ring is 12 thick about radius 50, so it covers 44 to 56. The spokes below run from 16 to
    // 46 and end under neither a gap nor the outer edge, and the flames start at 56.
    b = Circle(c, c, 50, "fill=\"none\" " + Stroke(palette::kGold, 12)) + Circle(c, c, 14, Fill(palette::kGold));
    for (int i = 0; i < 8; ++i) {
      const double a = 2 * kPi * i / 8;
      b += Path("M" + N(c + 16 * std::cos(a)) + " " + N(c + 16 * std::sin(a)) + " L" + N(c + 46 * std::cos(a)) + " " +
                    N(c + 46 * std::sin(a)),
                "fill=\"none\" " + Stroke(palette::kGold, 5));
      // The control point is turned one radian from the spoke's direction, so all eight flames
      // curl the same way round and the wheel seems to spin.
      b += Path("M" + N(c + 56 * std::cos(a)) + " " + N(c + 56 * std::sin(a)) + " q" + N(10 * std::cos(a + 1)) + " " +
                    N(10 * std::sin(a + 1)) + " " + N(6 * std::cos(a)) + " " + N(6 * std::sin(a)),
                Fill(palette::kCinnabar) + " " + Stroke(palette::kCinnabar, 6));
    }
  } else {  // the template's own: a paper disc with a red ring
    // Every name not matched above ends here, "default" among them, and still gives the file its
    // name.
    b = Circle(c, c, 56, Fill(palette::kPaper) + " " + Stroke(palette::kLacquer, 5)) +
        Circle(c, c, 46, "fill=\"none\" " + Stroke(palette::kGold, 2));
  }
  return Whole("UI/flyitem/" + name, s, s, defs, b, "projectiles");
}

// A big-attack picture: a burst in the attacker's colour, a motif and the key character.
Picture BigPicture(const std::string& path, Rgb colour, const std::string& character, const std::string& motif) {
  const int s = 512;
  const double c = s / 2.0;
  std::string defs = RadialGradient("burst", colour.Lighter(0.5), colour.Darker(0.3), 1, 0.9);
  std::string b = Circle(c, c, 240, "fill=\"url(#burst)\" " + Stroke(palette::kGold, 10));
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * kPi * i / 16;
    // Each ray is a triangle with its point at radius 120 and its broad end at 228, 0.08 radians
    // to either side. The point stays clear of the central disc of 110, and the broad end stays
    // inside the rim at 240.
    b += Path("M" + N(c + 120 * std::cos(a)) + " " + N(c + 120 * std::sin(a)) + " L" + N(c + 228 * std::cos(a + 0.08)) +
                  " " + N(c + 228 * std::sin(a + 0.08)) + " L" + N(c + 228 * std::cos(a - 0.08)) + " " +
                  N(c + 228 * std::sin(a - 0.08)) + " Z",
              Fill(colour.Lighter(0.7), 0.45));
  }
  // The motif goes over the rays but under the nearly opaque disc, so whatever it draws within
  // radius 110 is mostly hidden. It must already be in the coordinates of this 512 canvas.
  b += motif;
  b += Circle(c, c, 110, Fill(palette::kPaper, 0.92) + " " + Stroke(colour.Darker(0.4), 6));
  b += Label(c, c, 150, character, Fill(colour.Darker(0.45)), "900");
  return Whole(path, s, s, defs, b, "big attacks");
}

std::string WaveMotif(Rgb c) {
  std::string out;
  // Each line is one crest and one trough, 440 long in all, and starts 20 further right and 6
  // higher than the one before. The first starts at 30, 420 and the second at 50, 414.
  for (int i = 0; i < 5; ++i)
    out += Path("M" + N(30 + i * 20) + " " + N(420 - i * 6) + " q110 -140 220 0 q110 140 220 0",
                "fill=\"none\" " + Stroke(c, 12, 0.6));
  return out;
}

std::string RingMotif(Rgb c, int count) {
  std::string out;
  // Radii start at 130, just outside BigPicture's central disc, and grow by 28. Four rings reach
  // 214, still inside the rim, at opacity 0.34; each further ring would be fainter and a fifth
  // would lie beyond the rim.
  for (int i = 0; i < count; ++i)
    out += Circle(256, 256, 130 + i * 28, "fill=\"none\" " + Stroke(c, 6, 0.7 - i * 0.12));
  return out;
}

// The guillotines of Judge Bao's court: dog, tiger and dragon heads.
Picture Guillotine(int n) {
  const int w = 512, h = 512;
  const char* heads[3] = {"狗", "虎", "龙"};
  // The head, colour and ground tables have three entries, so n must be 0, 1 or 2.
  const Rgb colours[3] = {{130, 110, 90}, {200, 140, 40}, palette::kGold};
  std::string defs = LinearGradient("blade", Rgb{240, 244, 248}, Rgb{140, 150, 160});
  // Each court's guillotine on its own ground: bronze for the dog, indigo for the tiger, lacquer for the dragon.
  const Rgb grounds[3] = {{86, 64, 44}, palette::kIndigo.Darker(0.2), palette::kLacquer.Darker(0.1)};
  std::string b = Circle(256, 256, 246, Fill(grounds[n]) + " " + Stroke(colours[n], 10));
  // The number of rings shows the rank: one for n = 0 and three for n = 2, at radii 226, 212 and
  // 198.
  for (int i = 0; i <= n; ++i) b += Circle(256, 256, 226 - i * 14, "fill=\"none\" " + Stroke(colours[n], 2.5, 0.8));
  b += Rect(100, 300, 312, 80, 10, Fill(palette::kLacquer.Darker(0.2)) + " " + Stroke(palette::kGold, 5));
  // The blade's lower edge lies at y 300, the top of the block, so the two meet without a gap.
  b += Path("M120 300 L150 130 Q300 80 400 180 L392 300 Z", "fill=\"url(#blade)\" " + Stroke(palette::kInk, 4));
  // The disc and its character grow together with n, from 60 and 72 to 76 and 88, so the character
  // keeps filling the disc.
  b += Circle(110, 340, 60 + n * 8, Fill(colours[n]) + " " + Stroke(palette::kInk, 4));
  b += Label(110, 340, 72 + n * 8, heads[n], Fill(palette::kInk), "900");
  b += Label(300, 430, 64, "铡", Fill(palette::kGold), "900");
  // File numbers start at 1 while n starts at 0, so n = 0 becomes BaoBig1.
  return Whole("UI/skillicon/BaoBig" + std::to_string(n + 1), w, h, defs, b, "big attacks");
}

Picture Spark(const std::string& name, Rgb colour, int rays) {
  const int s = 192;
  const double c = s / 2.0;
  std::string defs = RadialGradient("g", palette::kWhite, colour, 1, 0);
  std::string d;
  for (int i = 0; i < rays * 2; ++i) {
    // Odd points are pulled in to radius 18 and even ones reach 84 less a share set by Unit, which
    // makes rays of uneven length. Keying on the name gives each spark its own pattern. Eight rays
    // take sixteen points, 22.5 degrees apart.
    const double a = kPi * i / rays, r = i % 2 ? 18 : 84 - 20 * Unit(name, i);
    d += (i ? " L" : "M") + N(c + r * std::cos(a)) + " " + N(c + r * std::sin(a));
  }
  std::string b =
      Circle(c, c, 90, "fill=\"url(#g)\"") + Path(d + " Z", Fill(colour) + " " + Stroke(palette::kWhite, 2));
  return Whole("UI/stage/spark/" + name, s, s, defs, b, "sparks");
}

}  // namespace

void AddStage(ArtSet& set, const Tables& tables) {
  // A band's position is also the fury passed to Theatre, so the order matters: hp100 is the calm
  // stage and hp25 the one in flames.
  const char* bands[4] = {"hp100", "hp75", "hp50", "hp25"};
  for (int i = 0; i < 4; ++i) set.Add(Theatre(std::string("UI/stage/theatre/") + bands[i], i));
  // OperaBgList order: the lead cards NE0001-N, BAI0003-B, ZHA0001-B, LIAN0001-D.
  for (const char* opera : {"nezhanaohai", "baishezhuan", "zhameian", "lianhuanji"}) set.Add(OperaBackdrop(opera));
  for (const char* season : {"spring", "summer", "autumn", "winter"}) set.Add(Flower(season));
  set.Add(AudienceFigure(true));
  set.Add(AudienceFigure(false));
  set.Add(Shout(true));
  set.Add(Shout(false));
  {
    // The heart box: a gold-rimmed lacquer case; the fill is the heart alone, cut by a fill amount.
    const int s = 256;
    // The box and the fill use the same HeartPath arguments, so the red heart lies exactly over
    // the dark one. Change them together.
    std::string box = Rect(8, 8, 240, 240, 36, Fill(palette::kInk.Lighter(0.1)) + " " + Stroke(palette::kGold, 8)) +
                      Path(HeartPath(128, 40, 180), Fill({70, 40, 40}) + " " + Stroke(palette::kGold.Darker(0.2), 4));
    // The left ornament is at 128 - 96 = 32 and the right at 224, with the sign turned round so
    // that the two mirror each other.
    for (int s2 : {-1, 1}) box += CloudCorner(128 + s2 * 96, 34, 18, -s2, 1, palette::kGold);
    set.Add(Whole("UI/stage/heart/box", s, s, "", box, "heart"));
    std::string defs = RadialGradient("h", {255, 120, 110}, {170, 20, 30});
    set.Add(
        Whole("UI/stage/heart/fill", s, s, defs,
              Path(HeartPath(128, 40, 180), "fill=\"url(#h)\"") + Ellipse(96, 90, 20, 12, Fill(palette::kWhite, 0.5)),
              "heart"));
  }
  // The first four names have branches of their own in FlyBacking, and "default" reaches its final
  // one.
  for (const char* fly : {"baoji", "baozheng", "huo", "nezha", "default"}) set.Add(FlyBacking(fly));
  // Poem backgrounds: a paper scroll for the lead's lines and a dark one for the monster's.
  for (const bool lead : {true, false}) {
    const int w = 480, h = 128;
    const Rgb paper = lead ? palette::kPaper : Rgb{60, 40, 48};
    std::string b =
        Rect(24, 14, w - 48, h - 28, 6, Fill(paper) + " " + Stroke(lead ? palette::kLacquer : palette::kCinnabar, 4));
    // The rollers cover 6 to 30 and 450 to 474, so each overlaps an end of the paper, which runs
    // from 24 to 456, by 6 units.
    for (int s2 : {0, 1})
      b += Rect(s2 ? w - 30 : 6, 4, 24, h - 8, 10,
                Fill(palette::kLacquer.Darker(0.2)) + " " + Stroke(palette::kGold, 3));
    b += Rect(36, 24, w - 72, h - 48, 3, "fill=\"none\" " + Stroke(palette::kGold, 1.5));
    // The Slice makes RasteriseOne write a .slice.json beside each of these two pictures.
    set.Add(Whole(std::string("UI/stage/poem/") + (lead ? "lead" : "monster"), w, h, "", b, "poems",
                  Slice{40, 40, 30, 30}));
  }
  // The monsters' big attacks, by the BigImage of their rows.
  for (const auto& row : tables.monsters) {
    // A name with no branch below throws, so a new BigImage in the table needs its colour,
    // character and motif here first.
    const std::string big = Text(row, "BigImage", "RoundMonster3.json");
    Rgb colour;
    std::string character, motif;
    if (big == "wuchou_big") {
      colour = {200, 120, 40};
      character = "刀";
      motif = RingMotif({255, 220, 120}, 3);
    } else if (big == "qingyi_big") {
      colour = {120, 170, 210};
      character = "霜";
      motif = WaveMotif(palette::kWhite);
    } else if (big == "xusheng_big") {
      colour = {150, 110, 150};
      character = "喝";
      motif = RingMotif(palette::kPaper, 4);
    } else if (big == "aoguang_big") {
      colour = {40, 110, 170};
      character = "浪";
      motif = WaveMotif({200, 230, 255});
    } else if (big == "fahai_big") {
      colour = {200, 160, 50};
      character = "钵";
      motif = RingMotif({255, 240, 170}, 2);
    } else if (big == "dongzhuo_big") {
      colour = {170, 50, 40};
      character = "火";
      motif = RingMotif({255, 150, 60}, 3);
    } else if (big == "chenshimei_big") {
      colour = {110, 60, 80};
      character = "剑";
      motif = RingMotif({230, 180, 200}, 2);
    } else throw std::runtime_error("RoundMonster3.json: no big-attack picture is drawn for \"" + big + "\"");
    // Rows may share a BigImage, and the check adds its picture only once.
    if (!set.Has("UI/skillicon/" + big)) set.Add(BigPicture("UI/skillicon/" + big, colour, character, motif));
  }
  for (int n = 0; n < 3; ++n) set.Add(Guillotine(n));
  // The poem template's own big picture, kept by the white-snake and chain-plot leads.
  set.Add(BigPicture("UI/skillicon/big_default", palette::kLacquer, "诗", RingMotif(palette::kGold, 3)));
  set.Add(Spark("hit", {255, 200, 90}, 8));
  set.Add(Spark("crit", palette::kCinnabar, 12));
  set.Add(Spark("heal", {110, 200, 120}, 6));
}

}  // namespace art
