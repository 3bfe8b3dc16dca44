// Pictures of the pages: battle display, run pages and the title's pages.
#include <cmath>
#include <stdexcept>

#include "Families.h"
#include "Parts.h"

namespace art {
namespace {

// Passed as the last fixed argument of the pictures here and stored by Whole in Picture::origin.
const char* kOrigin = "pages";

// Speed1 to Speed3 share one drawing routine and differ in the number of triangles. LoopAll and
// LoopOne share one too and differ by a digit in the middle.
enum class Glyph { Play, Pause, Stop, Next, Prev, LoopAll, LoopOne, Speed1, Speed2, Speed3, Disc };

// Returns a bare SVG fragment that the caller must wrap. The single value c is the centre on both
// axes, so the canvas has to be square, and s is its side. Positions are fractions of s, so the
// same layout works at 80, 96 or 128 pixels.
std::string GlyphSvg(Glyph g, double c, double s, Rgb colour) {
  const std::string f = Fill(colour);
  // A triangle with its upright edge at x and its tip 1.5 * size away, to the right for dir 1 and
  // to the left for dir -1. For Play at s = 96 the edge is at 48 - 17.28 = 30.72, the size is
  // 26.88 and the tip lands at 71.04.
  auto tri = [&](double x, double dir, double size) {
    return Path("M" + N(x) + " " + N(c - size) + " L" + N(x + dir * size * 1.5) + " " + N(c) + " L" + N(x) + " " +
                    N(c + size) + " Z",
                f);
  };
  switch (g) {
    case Glyph::Play: return tri(c - s * 0.18, 1, s * 0.28);
    case Glyph::Pause:
      // The bars run from -0.22 s to -0.07 s and from 0.07 s to 0.22 s, which keeps them symmetric
      // about the centre.
      return Rect(c - s * 0.22, c - s * 0.26, s * 0.15, s * 0.52, 3, f) +
             Rect(c + s * 0.07, c - s * 0.26, s * 0.15, s * 0.52, 3, f);
    case Glyph::Stop: return Rect(c - s * 0.2, c - s * 0.2, s * 0.4, s * 0.4, 4, f);
    case Glyph::Next:
      // The second triangle starts at the centre, before the first one ends at +0.08 s, so the two
      // overlap. Its tip reaches +0.3 s, exactly where the bar begins.
      return tri(c - s * 0.22, 1, s * 0.2) + tri(c, 1, s * 0.2) +
             Rect(c + s * 0.3, c - s * 0.2, s * 0.06, s * 0.4, 2, f);
    case Glyph::Prev:
      // The mirror image of Next. Rect takes its left edge, so the bar starts at -0.36 s to end at
      // -0.3 s, where the second tip is.
      return tri(c + s * 0.22, -1, s * 0.2) + tri(c, -1, s * 0.2) +
             Rect(c - s * 0.36, c - s * 0.2, s * 0.06, s * 0.4, 2, f);
    case Glyph::LoopAll:
    case Glyph::LoopOne: {
      const double r = s * 0.24;
      // The flags "1 1" select the large arc, drawn clockwise from the rightmost point through the
      // bottom and left to the top. The upper right quarter stays open, and the arrowhead added
      // next sits at the top end, pointing into that gap.
      std::string out = Path("M" + N(c + r) + " " + N(c) + " A" + N(r) + " " + N(r) + " 0 1 1 " + N(c) + " " + N(c - r),
                             "fill=\"none\" " + Stroke(colour, s * 0.07));
      out += Path("M" + N(c - s * 0.02) + " " + N(c - r - s * 0.1) + " L" + N(c + s * 0.12) + " " + N(c - r) + " L" +
                      N(c - s * 0.02) + " " + N(c - r + s * 0.1) + " Z",
                  f);
      if (g == Glyph::LoopOne) out += Label(c, c, s * 0.26, "1", f);
      return out;
    }
    case Glyph::Speed1:
    case Glyph::Speed2:
    case Glyph::Speed3: {
      const int n = g == Glyph::Speed1 ? 1 : g == Glyph::Speed2 ? 2 : 3;
      std::string out;
      // The row shifts left by 0.1 s per triangle to stay roughly centred. With n = 3 the edges
      // are at -0.35 s, -0.15 s and +0.05 s. Each triangle is 0.24 s long but the step is 0.2 s,
      // so neighbours overlap slightly.
      for (int i = 0; i < n; ++i) out += tri(c - s * 0.1 * n + i * s * 0.2 - s * 0.05, 1, s * 0.16);
      return out;
    }
    case Glyph::Disc:
      // Painted from the largest circle to the smallest, because later shapes cover earlier ones.
      return Circle(c, c, s * 0.32, Fill(palette::kInk) + " " + Stroke(colour, 2)) +
             Circle(c, c, s * 0.2, "fill=\"none\" " + Stroke(colour, 1, 0.5)) +
             Circle(c, c, s * 0.1, Fill(palette::kLacquer)) + Circle(c, c, s * 0.03, Fill(colour));
  }
  // The switch returns for each enumerator, so only a value outside the enum gets here.
  return "";
}

// A round button carrying a glyph.
Picture RoundButton(const std::string& path, Glyph g, Rgb face, Rgb rim, Rgb glyphColour, int size = 96) {
  // Half the side serves as the centre and as the base for the radii below.
  const double c = size / 2.0;
  // The id "b" must match the url(#b) in the face circle. Whole makes a new document per picture,
  // so short ids do not clash between pictures.
  std::string defs = RadialGradient("b", face.Lighter(0.3), face.Darker(0.2));
  // The dark circle goes first and sits 2 pixels lower, so it shows as a shadow under the face.
  // Half of the rim stroke lies outside radius c - 4: at size 96 it reaches 44 + 2.4 = 46.4 of the
  // 48 available. Above size 160 the rim would run over the edge of the picture.
  std::string b = Circle(c, c + 2, c - 3, Fill(palette::kInk, 0.35)) +
                  Circle(c, c, c - 4, "fill=\"url(#b)\" " + Stroke(rim, size * 0.05));
  b += Circle(c, c, c - size * 0.13, "fill=\"none\" " + Stroke(palette::kGold, 1.5, 0.8));
  b += GlyphSvg(g, c, size, glyphColour);
  return Whole(path, size, size, defs, b, kOrigin);
}

// The rounded body ends at y = 92 and the tail leaves it between x = 64 and x = 42 to reach its
// tip at (34, 116). Outline and slice are both in pixels of this 200 by 120 canvas, so change them
// together.
Picture Bubble(const std::string& path, Rgb fill, Rgb edge) {
  const int w = 200, h = 120;
  std::string b = Path("M24 6 H176 Q194 6 194 24 V74 Q194 92 176 92 H64 L34 116 L42 92 H24 Q6 92 6 74 V24 Q6 6 24 6 Z",
                       Fill(fill) + " " + Stroke(edge, 4));
  b += Path("M26 14 H174", "fill=\"none\" " + Stroke(palette::kWhite, 2, 0.5));
  return Whole(path, w, h, "", b, kOrigin, Slice{30, 30, 26, 34});
}

// The character takes the edge colour and half the size as its font size. An empty character
// leaves a plain disc.
Picture Mark(const std::string& path, Rgb fill, Rgb edge, const std::string& character, int size = 80) {
  const double c = size / 2.0;
  std::string b = Circle(c, c, c - 4, Fill(fill) + " " + Stroke(edge, 4));
  if (!character.empty()) b += Label(c, c, size * 0.5, character, Fill(edge), "900");
  return Whole(path, size, size, "", b, kOrigin);
}

// The text is not measured or shrunk, so the caller must pick a size that fits the 256 pixel
// width. The text is escaped, but the family goes into the attribute as it is and must not contain
// a double quote.
Picture TextButton(const std::string& path, const std::string& text, const std::string& family, Rgb face, double size) {
  const int w = 256, h = 72;
  std::string defs = LinearGradient("f", face.Lighter(0.25), face.Darker(0.2));
  std::string b = Rect(3, 3, w - 6, h - 6, 16, "fill=\"url(#f)\" " + Stroke(palette::kGold, 3));
  // SVG places text by its baseline, so y is moved below the middle by 0.36 of the font size to
  // look centred. At size 28 that gives 36 + 10.08 = 46.08.
  b += "<text x=\"" + N(w / 2.0) + "\" y=\"" + N(h / 2.0 + size * 0.36) + "\" font-family=\"" + family +
       "\" font-size=\"" + N(size) + "\" font-weight=\"bold\" text-anchor=\"middle\" " + Fill(palette::kPaper) + ">" +
       Escape(text) + "</text>\n";
  return Whole(path, w, h, defs, b, kOrigin);
}

// Ink-wash illustrations of the story: mist, hills, a motif and a large brush character with a seal.
enum class Motif { Curtain, Troupe, Shadow, Stage, Road, Storm, Moon };

// Paints from back to front: paper, fibres, hills, motif, character, seal. The path is also the
// seed for the scattered parts, so renaming a picture can change its look, and two pictures with
// the same motif still get different hills.
Picture Illustration(const std::string& path, Motif motif, const std::string& character, Rgb tone) {
  const int w = 1280, h = 720;
  std::string defs = LinearGradient("paper", palette::kPaper, palette::kPaper.Mix(tone, 0.25));
  std::string b = Rect(0, 0, w, h, 0, "fill=\"url(#paper)\"");
  b += PaperFibres(0, 0, w, h, path, palette::kInk, 160);
  // Hills in washes of ink, the far ones paler.
  for (int layer = 0; layer < 3; ++layer) {
    // A ridge is a chain of curves whose end points share one height while the control points vary
    // with Unit. Step i = 0 has its control at x = -64 and ends at x = 0, so it only leads into
    // the left edge, and i = 10 ends at x = 1280. The layer number is part of the seed, which
    // gives the three ridges different shapes.
    std::string d = "M0 " + N(520 + layer * 60);
    for (int i = 0; i <= 10; ++i)
      d += " Q" + N(w * (i - 0.5) / 10) + " " + N(380 + layer * 70 - 120 * Unit(path + std::to_string(layer), i)) +
           " " + N(w * i / 10.0) + " " + N(500 + layer * 60);
    // The outline is closed along the bottom edge. Opacities are 0.12, 0.24 and 0.36, and they
    // build up where the layers overlap.
    b += Path(d + " V720 H0 Z", Fill(palette::kInk.Mix(tone, 0.3), 0.12 + layer * 0.12));
  }
  // There is no default, so a motif without a case would leave just the landscape, the character
  // and the seal.
  switch (motif) {
    case Motif::Curtain:
      // Strips 80 wide at steps of 88 leave gaps of 8 and fade from 0.8 to 0.53 opacity.
      for (int i = 0; i < 10; ++i) b += Rect(200 + i * 88, 80, 80, 460, 30, Fill(palette::kLacquer, 0.8 - 0.03 * i));
      // Drawn after the strips because it covers their tops: the rail spans y = 60 to 100 and the
      // strips begin at 80.
      b += Rect(180, 60, 920, 40, 8, Fill(palette::kGold));
      break;
    case Motif::Troupe:
      for (int i = 0; i < 5; ++i) {
        // Odd figures stand 20 pixels higher, so y alternates between 470 and 450.
        const double x = 300 + i * 150, y = 470 - 20 * (i % 2);
        b += Path(
            "M" + N(x - 30) + " " + N(y + 90) + " L" + N(x) + " " + N(y) + " L" + N(x + 30) + " " + N(y + 90) + " Z",
            Fill(palette::kInk, 0.75));
        // The centre is 14 above the robe's tip and the radius is 16, so head and robe overlap by
        // 2 pixels and leave no gap.
        b += Circle(x, y - 14, 16, Fill(palette::kInk, 0.75));
        b += Path("M" + N(x + 20) + " " + N(y + 10) + " V" + N(y - 80),
                  "fill=\"none\" " + Stroke(palette::kInk, 3, 0.7));
        b += Path("M" + N(x + 20) + " " + N(y - 80) + " h34 v26 h-34", Fill(palette::kLacquer, 0.85));
      }
      break;
    case Motif::Shadow:
      b += Path("M560 560 Q520 360 620 260 Q640 180 700 200 Q760 180 770 260 Q860 360 820 560 Z",
                Fill(palette::kInk, 0.85));
      // The eyes must follow the body, or its dark fill would hide them.
      b += Circle(660, 250, 8, Fill(palette::kCinnabar)) + Circle(720, 250, 8, Fill(palette::kCinnabar));
      break;
    case Motif::Stage:
      b += Rect(260, 360, 760, 40, 4, Fill(palette::kLacquer, 0.85));
      // The posts end at y = 360, where the floor starts, and their tops at 140 reach under the
      // roof, whose lower edge is at 150.
      for (double x : {280.0, 980.0}) b += Rect(x, 140, 24, 220, 4, Fill(palette::kLacquer, 0.85));
      b += Path("M240 150 L640 70 L1040 150 Z", Fill(palette::kInk, 0.8));
      break;
    case Motif::Road:
      b += Path("M200 720 Q500 520 640 420 Q760 340 1080 320", "fill=\"none\" " + Stroke(palette::kInk, 18, 0.3));
      b += Circle(1080, 150, 70, Fill(palette::kCinnabar, 0.8));
      break;
    case Motif::Storm:
      // The centres are 180 apart and the radius is 200, so the clouds merge into one bank. The
      // bolt comes afterwards to stay in front.
      for (int i = 0; i < 7; ++i)
        b += Ellipse(180 * i + 60, 140 + 40 * Unit(path, i), 200, 60, Fill(palette::kInk, 0.35));
      b += Path("M700 120 L650 300 L710 300 L640 480 L790 260 L730 260 L780 120 Z", Fill(palette::kGold, 0.8));
      break;
    case Motif::Moon:
      b += Circle(900, 200, 120, Fill(palette::kWhite, 0.95) + " " + Stroke(palette::kGold, 3, 0.6));
      // The offsets 40 and 80 give x and y separate index ranges, 40 to 69 and 80 to 109. With a
      // shared index the dots would line up along a diagonal.
      for (int i = 0; i < 30; ++i)
        b += Circle(1280 * Unit(path, i + 40), 80 + 400 * Unit(path, i + 80), 6, Fill({240, 170, 190}, 0.7));
      break;
  }
  b += Label(230, 260, 220, character, Fill(palette::kInk, 0.9), "900");
  // The seal's character is centred on the square: 140 + 32 = 172 and 420 + 32 = 452.
  b += Rect(140, 420, 64, 64, 6, Fill(palette::kLacquer)) + Label(172, 452, 40, "梨", Fill(palette::kPaper), "900");
  return Whole(path, w, h, defs, b, kOrigin);
}

// The names become the last part of the picture path, so both folders that use this get the same
// seven file names and differ only in colours.
void AddSongButtons(ArtSet& set, const std::string& folder, Rgb face, Rgb rim, Rgb glyph) {
  const std::pair<const char*, Glyph> buttons[] = {
      {"play", Glyph::Play}, {"pause", Glyph::Pause},      {"stop", Glyph::Stop},       {"next", Glyph::Next},
      {"prev", Glyph::Prev}, {"loop_all", Glyph::LoopAll}, {"loop_one", Glyph::LoopOne}};
  for (const auto& [name, g] : buttons) set.Add(RoundButton(folder + "/" + name, g, face, rim, glyph, 80));
}

}  // namespace

// The one function here visible to other files. It builds the pictures in turn and hands them to
// the set.
void AddPages(ArtSet& set) {
  // Battle display.
  set.Add(FramePicture("UI/battle/guide/panel", 256, 256,
                       {palette::kLacquer, palette::kGold, palette::kPaper, 18, 12, true}, kOrigin));
  set.Add(Illustration("UI/battle/guide/step1", Motif::Stage, "诗", palette::kLacquer));
  set.Add(Illustration("UI/battle/guide/step2", Motif::Shadow, "心", palette::kCinnabar));
  set.Add(Illustration("UI/battle/guide/step3", Motif::Troupe, "众", palette::kJade));
  set.Add(Illustration("UI/battle/guide/step4", Motif::Road, "速", palette::kIndigo));
  set.Add(Bubble("UI/battle/bubble/entry", palette::kPaper, palette::kGold.Darker(0.2)));
  set.Add(Bubble("UI/battle/bubble/exit", Rgb{214, 210, 204}, Rgb{110, 104, 100}));
  set.Add(Bubble("UI/battle/bubble/battle", Rgb{250, 226, 214}, palette::kLacquer));
  {
    // Frame and fill share these sizes. The fill is 380 by 28, which is the area inside the
    // frame's inner line at an inset of 10, so the two must change together.
    const int w = 400, h = 48;
    std::string frame = Rect(2, 2, w - 4, h - 4, 20, Fill(palette::kInk, 0.85) + " " + Stroke(palette::kGold, 4)) +
                        Rect(10, 10, w - 20, h - 20, 12, "fill=\"none\" " + Stroke(palette::kGold.Darker(0.3), 1.5));
    set.Add(Whole("UI/battle/monsterhp/frame", w, h, "", frame, kOrigin, Slice{24, 24, 22, 22}));
    std::string defs = LinearGradient("hp", Rgb{240, 90, 70}, Rgb{150, 20, 20});
    set.Add(Whole(
        "UI/battle/monsterhp/fill", w - 20, h - 20, defs,
        Rect(0, 0, w - 20, h - 20, 10, "fill=\"url(#hp)\"") + Rect(6, 4, w - 32, 6, 3, Fill(palette::kWhite, 0.35)),
        kOrigin));
  }
  set.Add(FramePicture("UI/battle/heart_pop", 192, 192,
                       {Rgb{120, 30, 40}, palette::kGold, Rgb{250, 232, 226}, 16, 16, true}, kOrigin));
  set.Add(RoundButton("UI/battle/speed/x1", Glyph::Speed1, palette::kIndigo, palette::kGold, palette::kPaper));
  set.Add(RoundButton("UI/battle/speed/x2", Glyph::Speed2, palette::kJade, palette::kGold, palette::kPaper));
  set.Add(RoundButton("UI/battle/speed/x3", Glyph::Speed3, palette::kCinnabar, palette::kGold, palette::kPaper));
  set.Add(RoundButton("UI/battle/pause", Glyph::Pause, palette::kLacquer, palette::kGold, palette::kPaper));
  set.Add(RoundButton("UI/battle/continue", Glyph::Play, palette::kLacquer, palette::kGold, palette::kPaper));
  AddSongButtons(set, "UI/battle/song", palette::kInk.Lighter(0.15), palette::kGold, palette::kGold);
  set.Add(FramePicture("UI/battle/menu/panel", 256, 256,
                       {palette::kInk.Lighter(0.1), palette::kGold, Rgb{58, 44, 40}, 18, 12, true}, kOrigin));

  // Run pages.
  const std::pair<const char*, Rgb> groups[] = {
      {"green", palette::kJade}, {"blue", palette::kIndigo}, {"yellow", Rgb{196, 150, 40}}, {"red", palette::kLacquer}};
  // The group colour is used at full strength for the rim and lightened by 0.82 for the middle.
  for (const auto& [name, colour] : groups)
    set.Add(FramePicture(std::string("UI/run/start/group_") + name, 192, 192,
                         {colour, palette::kGold, colour.Lighter(0.82), 16, 12, true}, kOrigin));
  // The braces follow FrameStyle's field order: rim, line, fill, rim width, radius, corners. The
  // three row states keep the same size and rim width, so they get the same slice of 23 and can be
  // swapped without moving the content.
  set.Add(FramePicture("UI/run/opera_row/base", 256, 96,
                       {Rgb{130, 100, 80}, palette::kGold.Darker(0.2), palette::kPaper, 12, 10, false}, kOrigin));
  set.Add(FramePicture("UI/run/opera_row/active", 256, 96,
                       {palette::kLacquer, palette::kGold, Rgb{252, 236, 200}, 12, 10, true}, kOrigin));
  set.Add(FramePicture("UI/run/opera_row/blocked", 256, 96,
                       {Rgb{90, 88, 86}, Rgb{150, 146, 140}, Rgb{196, 192, 186}, 12, 10, false}, kOrigin));
  set.Add(Mark("UI/run/level/done", palette::kPaper, palette::kJade, "✓"));
  set.Add(Mark("UI/run/level/current", palette::kGold.Lighter(0.4), palette::kLacquer, "戏"));
  set.Add(Mark("UI/run/level/todo", Rgb{200, 194, 184}, Rgb{110, 104, 100}, ""));
  {
    // The coordinates below are written for 96, with 48 as the centre, so a new size means new
    // numbers there too.
    const int s = 96;
    std::string b = Circle(48, 48, 42, "fill=\"none\" " + Stroke(palette::kLacquer, 6)) +
                    Circle(48, 48, 33, "fill=\"none\" " + Stroke(palette::kLacquer, 2));
    b += Label(48, 48, 44, "胜", Fill(palette::kLacquer), "900");
    // The group turns about the centre of the rings, so they look unchanged and only the character
    // tilts, by 12 degrees anticlockwise.
    set.Add(Whole("UI/run/level/done_stamp", s, s, "", Group("rotate(-12 48 48)", b), kOrigin));
    set.Add(Whole("UI/run/level/arrow", 64, 48, "",
                  Path("M4 16 H36 V4 L60 24 L36 44 V32 H4 Z", Fill(palette::kGold) + " " + Stroke(palette::kInk, 2.5)),
                  kOrigin));
  }
  set.Add(Illustration("UI/run/story/win8", Motif::Road, "半", palette::kGold));
  set.Add(Illustration("UI/run/story/win15", Motif::Storm, "决", palette::kCinnabar));
  set.Add(Illustration("UI/run/story/end", Motif::Moon, "圆", palette::kPlum));

  // Title pages.
  set.Add(Illustration("UI/title/story/page1", Motif::Curtain, "幕", palette::kLacquer));
  set.Add(Illustration("UI/title/story/page2", Motif::Troupe, "班", palette::kDeepGold));
  set.Add(Illustration("UI/title/story/page3", Motif::Shadow, "妖", palette::kIndigo));
  set.Add(Illustration("UI/title/story/page4", Motif::Stage, "台", palette::kJade));
  // Each row gives the path ending, the mark's label, the button text and the font. The families
  // differ because the same Han character can have different regional shapes.
  const struct {
    const char* code;
    const char* label;
    const char* wish;
    const char* family;
  } languages[] = {{"cn", "简", "加入愿望单", "Noto Serif CJK SC"},
                   {"en", "EN", "Wishlist", "Noto Serif CJK SC"},
                   {"trcn", "繁", "加入願望清單", "Noto Serif CJK TC"},
                   {"jp", "日", "ウィッシュリスト", "Noto Serif CJK JP"}};
  for (const auto& l : languages) {
    set.Add(Mark(std::string("UI/title/language/") + l.code, palette::kPaper, palette::kLacquer, l.label, 72));
    // The Japanese text has eight wide characters, about 224 pixels at size 28 but 192 at 24. The
    // code is wrapped in std::string so that == compares the text and not the pointers.
    set.Add(TextButton(std::string("UI/title/wish/") + l.code, l.wish, l.family, palette::kLacquer,
                       std::string(l.code) == "jp" ? 24 : 28));
  }
  set.Add(Whole("UI/title/language/marker", 48, 48, "",
                Path("M24 44 L6 14 Q24 2 42 14 Z", Fill(palette::kGold) + " " + Stroke(palette::kInk, 2.5)), kOrigin));
  AddSongButtons(set, "UI/title/jukebox", palette::kGold.Darker(0.1), palette::kInk, palette::kInk);
  // At 128 pixels the disc's radius is 40.96, which fits inside the button's gold ring at 47.36.
  set.Add(RoundButton("UI/title/jukebox/disc", Glyph::Disc, palette::kPaper, palette::kGold, palette::kGold, 128));
  set.Add(FramePicture("UI/title/frame/teashop", 256, 256,
                       {Rgb{110, 70, 40}, palette::kJade.Lighter(0.3), Rgb{244, 236, 214}, 18, 14, true}, kOrigin));
  set.Add(FramePicture("UI/title/frame/encyclopedia", 256, 256,
                       {palette::kIndigo, palette::kGold, palette::kPaper, 18, 6, true}, kOrigin));
  set.Add(FramePicture("UI/title/frame/settings", 256, 256,
                       {palette::kInk.Lighter(0.15), Rgb{190, 190, 196}, Rgb{232, 228, 220}, 16, 10, false}, kOrigin));
  set.Add(Whole("UI/title/resolution_mark", 48, 48, "",
                Circle(24, 24, 18, Fill(palette::kGold) + " " + Stroke(palette::kInk, 2.5)) +
                    Circle(24, 24, 8, Fill(palette::kLacquer)),
                kOrigin));
}

}  // namespace art
