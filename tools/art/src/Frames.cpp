// Frames: rarity frames round core and ability icons, the card fronts and name plates by opera, and
// the role backgrounds behind skill icons.
#include <cmath>
#include <tuple>

#include "Families.h"
#include "Parts.h"

namespace art {
namespace {

// Builds each frame as SVG text, gradients first and shapes after, and hands both to Whole, which
// makes the picture. Rarity is told by rim colour and by a count of gems, so the two must be
// changed together. Each opera's entry in kLooks gives the colours for both its card front and its
// name plate, and its name picks the pattern and the file name. AddFrames chooses the colours and
// sets the paths.
const char* kOrigin = "frames";

// An icon frame with a transparent middle; the number of gems on the rim shows the rarity.
Picture RarityFrame(const std::string& path, Rgb rim, int gems, bool octagon) {
  const int s = 160;
  std::string defs = LinearGradient("rim", rim.Lighter(0.3), rim.Darker(0.25));
  std::string b;
  if (octagon) {
    // The length cut off each corner. With 160 and 40 the outer outline runs from (40, 2) to (120,
    // 2), then slants to (158, 40).
    const double k = 40;
    const std::string outer = "M" + N(k) + " 2 H" + N(s - k) + " L" + N(s - 2) + " " + N(k) + " V" + N(s - k) + " L" +
                              N(s - k) + " " + N(s - 2) + " H" + N(k) + " L2 " + N(s - k) + " V" + N(k) + " Z";
    // The inner outline keeps 18 from the edges, and its corners start 4 further in than the outer
    // ones, at 44 and 116.
    const std::string inner = "M" + N(k + 4) + " 18 L18 " + N(k + 4) + " V" + N(s - k - 4) + " L" + N(k + 4) + " " +
                              N(s - 18) + " H" + N(s - k - 4) + " L" + N(s - 18) + " " + N(s - k - 4) + " V" +
                              N(k + 4) + " L" + N(s - k - 4) + " 18 Z";
    // Both outlines go into one path: under the even-odd rule the area inside both counts as
    // outside, which leaves the hole for the icon.
    b += Path(outer + " " + inner, "fill-rule=\"evenodd\" fill=\"url(#rim)\" " + Stroke(palette::kInk, 2.5));
  } else {
    FrameStyle style{rim, palette::kGold, std::nullopt, 16, 8, true};
    b += FrameSvg(0, 0, s, s, style, "");
    defs = LinearGradient("rim", rim.Lighter(0.18), rim.Darker(0.15));
  }
  for (int i = 0; i < gems; ++i) {
    // Centres the row whatever its length: two gems stand at 72 and 88, five run from 48 to 112.
    // With their radius, five still fit on the octagon's flat lower edge, which runs from 40 to
    // 120.
    const double x = s / 2.0 + (i - (gems - 1) / 2.0) * 16;
    b += Circle(x, s - 9, 5.5, Fill(palette::kPaper) + " " + Stroke(palette::kInk, 1.5));
    b += Circle(x, s - 9, 3, Fill(rim.Lighter(0.4)));
  }
  return Whole(path, s, s, defs, b, kOrigin);
}

// The opera's name is used as a file name and is also compared in OperaPattern, so renaming it
// changes both.
struct OperaLook {
  const char* opera;
  Rgb main, pattern;
};

// HpBgList order: lianhuanji, baishezhuan, zhameian, nezhanaohai.
const OperaLook kLooks[] = {{"lianhuanji", palette::kPlum, {236, 170, 200}},
                            {"baishezhuan", {46, 122, 110}, {200, 236, 226}},
                            {"zhameian", palette::kInk, palette::kGold},
                            {"nezhanaohai", {40, 96, 150}, {190, 220, 246}}};

// Repeats a small motif from left to right. A motif that starts before the right edge is drawn
// whole, so the last one may reach past x + w. A name without a branch of its own gets the
// blossoms, with no error.
std::string OperaPattern(const std::string& opera, double x, double y, double w, double h, Rgb c) {
  std::string out;
  if (opera == "nezhanaohai") {
    // The step equals the width of one wave, so the waves join into a continuous line.
    for (double px = x; px < x + w; px += 24)
      out += Path("M" + N(px) + " " + N(y + h * 0.6) + " q12 -16 24 0", "fill=\"none\" " + Stroke(c, 2.5));
  } else if (opera == "baishezhuan") {
    for (double px = x + 10; px < x + w; px += 36)
      out += Path("M" + N(px) + " " + N(y + h * 0.7) + " q8 -20 16 0 q-8 -6 -16 0", Fill(c));
  } else if (opera == "zhameian") {
    for (double px = x + 8; px < x + w; px += 30)
      out += Path("M" + N(px) + " " + N(y + h * 0.5) + " h14 v-8 h-8 v4", "fill=\"none\" " + Stroke(c, 2));
  } else {
    for (double px = x + 12; px < x + w; px += 30)
      out += Circle(px, y + h * 0.55, 5, Fill(c)) + Circle(px + 7, y + h * 0.45, 3, Fill(c, 0.7));
  }
  return out;
}

// A card front: a window for the figure above a plate for the name, framed in the opera's colours.
Picture CardFront(const OperaLook& look) {
  const int w = 300, h = 420;
  std::string defs = LinearGradient("rim", look.main.Lighter(0.2), look.main.Darker(0.25));
  std::string outer = "M6 6 H294 V414 H6 Z";
  std::string window = "M24 24 V316 H276 V24 Z";
  // The even-odd rule cuts the window out of the card, so a figure placed behind it shows through.
  std::string b = Path(outer + " " + window, "fill-rule=\"evenodd\" fill=\"url(#rim)\" " + Stroke(palette::kGold, 4));
  b += Rect(18, 18, 264, 304, 6, "fill=\"none\" " + Stroke(palette::kGold, 2));
  b += Rect(22, 330, 256, 70, 8, Fill(palette::kPaper) + " " + Stroke(palette::kGold, 2));
  // Comes after the name plate because the strip, from 392 to 412, overlaps the plate's lower edge
  // at 400.
  b += OperaPattern(look.opera, 22, 392, 256, 20, look.pattern);
  // The last two values are the directions in which the ornament grows, so one drawing serves four
  // corners. Naming std::tuple in the first entry fixes the type for the others.
  for (auto [x, y, dx, dy] : {std::tuple{30, 30, 1, 1}, {270, 30, -1, 1}, {30, 310, 1, -1}, {270, 310, -1, -1}})
    b += CloudCorner(x, y, 18, dx, dy, palette::kGold);
  return Whole(std::string("UI/card/front/") + look.opera, w, h, defs, b, kOrigin);
}

Picture NamePlate(const OperaLook& look) {
  const int w = 256, h = 64;
  std::string defs = LinearGradient("p", look.main.Lighter(0.25), look.main.Darker(0.2));
  std::string b = Path("M16 4 H240 L252 32 L240 60 H16 L4 32 Z", "fill=\"url(#p)\" " + Stroke(palette::kGold, 3));
  b += Path("M22 12 H234 L242 32 L234 52 H22 L14 32 Z", "fill=\"none\" " + Stroke(look.pattern, 1.5, 0.8));
  // The 28 texels kept at each side cover the pointed ends and the inner line's corners at 22 and
  // 234, so a longer plate stretches only its straight middle.
  return Whole(std::string("UI/card/nameplate/") + look.opera, w, h, defs, b, kOrigin, Slice{28, 28, 0, 0});
}

Picture RoleBackground(const std::string& role, Rgb colour, const std::string& character) {
  const int s = 160;
  std::string defs = RadialGradient("r", colour.Lighter(0.35), colour.Darker(0.2));
  // Radius 76 plus half the stroke reaches 78, which keeps the rim inside the 80 available.
  std::string b = Circle(80, 80, 76, "fill=\"url(#r)\" " + Stroke(palette::kGold, 4));
  b += Circle(80, 80, 64, "fill=\"none\" " + Stroke(palette::kPaper, 1.5, 0.7));
  // The role's sign, faint in the lower right, so that the icon over it stays readable.
  b += Label(122, 126, 36, character, Fill(palette::kPaper, 0.55), "900");
  return Whole("UI/frame/role/" + role, s, s, defs, b, kOrigin);
}

}  // namespace

void AddFrames(ArtSet& set, const Tables&) {
  // Core rarity 0 to 3: paper, jade, indigo, gold.
  const Rgb coreRims[4] = {{150, 136, 120}, palette::kJade, palette::kIndigo, palette::kGold};
  // Core rarity counts from 0 but the lowest still shows one gem, hence r + 1.
  for (int r = 0; r < 4; ++r) set.Add(RarityFrame("UI/frame/core/rare" + std::to_string(r), coreRims[r], r + 1, false));
  // Ability rarity 1 to 5, listed from index 0.
  const Rgb abilityRims[5] = {{150, 136, 120}, palette::kJade, palette::kIndigo, palette::kPlum, palette::kGold};
  // Ability rarity counts from 1, so it is the gem count as it stands and only the colour index is
  // shifted.
  for (int r = 1; r <= 5; ++r)
    set.Add(RarityFrame("UI/frame/ability/rare" + std::to_string(r), abilityRims[r - 1], r, true));
  for (const OperaLook& look : kLooks) {
    set.Add(CardFront(look));
    set.Add(NamePlate(look));
  }
  set.Add(RoleBackground("lead", palette::kRoleLead, "主"));
  set.Add(RoleBackground("tank", palette::kRoleTank, "护"));
  set.Add(RoleBackground("helper", palette::kRoleHelper, "助"));
}

}  // namespace art
