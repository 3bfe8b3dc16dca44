// Interface parts: panels, buttons in four states, toggles, sliders, scroll bars, tabs, the title.
#include <cmath>

#include "Families.h"
#include "Parts.h"

namespace art {
namespace {

// Draws the shared interface parts as SVG text and adds them to the set under fixed resource
// paths. Helpers cover the shapes that come in variants, such as buttons, tracks and logos, while
// toggles, tabs and the slider handle are put together inside AddInterface. Shapes are painted in
// the order they are appended, so later ones cover earlier ones. Parts meant to stretch carry
// slice borders that must enclose their corners, so a change of radius or inset may need new
// borders.
const char* kOrigin = "interface";

// One drawing serves the four states: press moves the face down in pixels, and glow brightens it
// or, when negative, dulls it.
Picture Button(const std::string& path, Rgb face, Rgb rim, double press, double glow) {
  const int w = 192, h = 72;
  std::string defs = LinearGradient("face", face.Lighter(0.22 + glow), face.Darker(0.18));
  std::string body;
  // The shadow's lower edge stays at 70 while the rim's is at 66 + press. At rest 4 pixels of
  // shadow show, and at press 3 only 1, so the button seems to sink without the picture changing
  // size.
  body += Rect(2, 4 + press, w - 4, h - 6 - press, 16, Fill(palette::kInk, 0.35));  // shadow
  body += Rect(2, 2 + press, w - 4, h - 8, 16, Fill(rim));
  body += Rect(6, 6 + press, w - 12, h - 16, 12, "fill=\"url(#face)\"");
  body += Rect(10, 10 + press, w - 20, h - 24, 9, "fill=\"none\" " + Stroke(palette::kGold.Lighter(glow), 2, 0.9));
  body += CloudCorner(16, 16 + press, 9, 1, 1, palette::kGold);
  body += CloudCorner(w - 16, 16 + press, 9, -1, 1, palette::kGold);
  // The borders leave a middle of 132 x 20 to stretch and keep the rounded corners whole.
  return Whole(path, w, h, defs, body, kOrigin, Slice{30, 30, 26, 26});
}

Picture Track(const std::string& path, int w, int h, Rgb colour, Rgb edge, bool vertical) {
  // Half the shorter side, so the ends are full half circles.
  const double r = (vertical ? w : h) / 2.0;
  std::string defs = LinearGradient("t", colour.Lighter(0.15), colour.Darker(0.2), !vertical);
  std::string body = Rect(1, 1, w - 2, h - 2, r - 1, "fill=\"url(#t)\" " + Stroke(edge, 2));
  // Covers the round end plus one texel: a side of 24 gives 12 + 1 = 13, so a track 128 long keeps
  // 102 in the middle to stretch. The borders lie on the long axis only.
  const int b = static_cast<int>(std::ceil(r)) + 1;
  return Whole(path, w, h, defs, body, kOrigin, vertical ? Slice{0, 0, b, b} : Slice{b, b, 0, 0});
}

std::string Curtain(double w, double h, Rgb colour) {
  // Folds of a stage curtain: darker valleys between lighter ridges.
  std::string out;
  const int folds = 9;
  for (int i = 0; i < folds; ++i) {
    // w is a double, so this does not round: 380 over 9 folds gives strips about 42.2 wide that
    // meet exactly at their edges.
    const double x = w * i / folds, fw = w / folds;
    out +=
        Path("M" + N(x) + " 0 h" + N(fw) + " v" + N(h) + " q" + N(-fw / 2) + " " + N(h * 0.04) + " " + N(-fw) + " 0 Z",
             Fill(colour.Mix(i % 2 ? colour.Darker(0.3) : colour.Lighter(0.08), 0.6)));
    // A dark line down the middle of each fold, 12% of its width, gives it depth.
    out += Path("M" + N(x + fw * 0.5) + " 0 v" + N(h), "fill=\"none\" " + Stroke(colour.Darker(0.45), fw * 0.12, 0.5));
  }
  return out;
}

Picture TitleBackground() {
  const int w = 1920, h = 1080;
  // The three gradients share one document, so each needs its own id.
  std::string defs = LinearGradient("sky", {38, 22, 34}, {96, 38, 30}) +
                     RadialGradient("moon", palette::kPaper, palette::kGold, 1, 0.0) +
                     LinearGradient("floor", {122, 74, 40}, {58, 32, 20});
  std::string body = Rect(0, 0, w, h, 0, "fill=\"url(#sky)\"");
  body += Circle(w * 0.5, h * 0.34, 330, "fill=\"url(#moon)\" fill-opacity=\"0.55\"");
  body += Circle(w * 0.5, h * 0.34, 150, Fill(palette::kPaper, 0.85));
  // Distant roof ridges of a theatre hall.
  body += Path("M0 720 L300 640 L560 690 L760 600 L960 560 L1160 600 L1360 690 L1620 640 L1920 720 V820 H0 Z",
               Fill({44, 24, 24}, 0.9));
  // Starts at 780, above the roofs' lower edge at 820, so no sky shows between them.
  body += Rect(0, 780, w, 300, 0, "fill=\"url(#floor)\"");
  // Boards are 170 apart at the back and 190 at the front, so they fan out towards the viewer.
  // Board 8 is upright at 1320, and those left of it lean left.
  for (int i = 0; i < 12; ++i)
    body += Path("M" + N(i * 170 - 40) + " 780 L" + N(i * 190 - 200) + " 1080",
                 "fill=\"none\" " + Stroke({40, 22, 14}, 3, 0.5));
  // Curtains drawn aside, and the valance.
  body += Group("translate(0 0)", Curtain(380, 1080, palette::kLacquer));
  // The same curtain mirrored: its outer edge lands on 1920 and its inner edge on 1540.
  body += Group("translate(1920 0) scale(-1 1)", Curtain(380, 1080, palette::kLacquer));
  // Painted after the curtains to hide their upper ends.
  body += Rect(0, 0, w, 120, 0, Fill(palette::kLacquer.Darker(0.2)));
  // 24 scallops of 80 span the full 1920.
  for (int i = 0; i < 24; ++i)
    body += Path("M" + N(i * 80) + " 120 q40 50 80 0",
                 Fill(palette::kLacquer.Darker(0.1)) + " " + Stroke(palette::kGold, 3));
  // Comes last to cover the seam where the scallops meet the valance at 120.
  body += Rect(0, 112, w, 8, 0, Fill(palette::kGold));
  return Whole("UI/title/background", w, h, defs, body, kOrigin);
}

Picture Logo(const std::string& language, const std::string& text, const std::string& family, double size) {
  const int w = 900, h = 300;
  std::string defs = LinearGradient("g", palette::kGold.Lighter(0.35), palette::kDeepGold);
  std::string body;
  // A lacquer plaque with a gold rim behind the name.
  body += Rect(20, 40, w - 40, h - 80, 30, Fill(palette::kLacquer.Darker(0.25)) + " " + Stroke(palette::kGold, 8));
  body += Rect(40, 60, w - 80, h - 120, 20, "fill=\"none\" " + Stroke(palette::kGold.Lighter(0.2), 2));
  body += CloudCorner(62, 82, 30, 1, 1, palette::kGold);
  body += CloudCorner(w - 62, 82, 30, -1, 1, palette::kGold);
  body += CloudCorner(62, h - 82, 30, 1, -1, palette::kGold);
  body += CloudCorner(w - 62, h - 82, 30, -1, -1, palette::kGold);
  // A dark copy shifted by 4 serves as the shadow, so it has to precede the gold text. SVG places
  // text by its baseline, so 0.36 of the size is added to centre it by eye: at size 150 the gold
  // baseline is 150 + 54 = 204.
  body += "<text x=\"" + N(w / 2.0 + 4) + "\" y=\"" + N(h / 2.0 + size * 0.36 + 4) + "\" font-family=\"" + family +
          "\" font-size=\"" + N(size) + "\" font-weight=\"900\" text-anchor=\"middle\" " + Fill(palette::kInk, 0.6) +
          ">" + Escape(text) + "</text>\n";
  // The text is escaped because it becomes XML content, where a bare & or < would break the
  // document.
  body += "<text x=\"" + N(w / 2.0) + "\" y=\"" + N(h / 2.0 + size * 0.36) + "\" font-family=\"" + family +
          "\" font-size=\"" + N(size) + "\" font-weight=\"900\" text-anchor=\"middle\" fill=\"url(#g)\" " +
          Stroke(palette::kInk, 2) + ">" + Escape(text) + "</text>\n";
  return Whole("UI/title/logo_" + language, w, h, defs, body, kOrigin);
}

}  // namespace

void AddInterface(ArtSet& set) {
  set.Add(FramePicture("UI/common/panel", 128, 128, {}, kOrigin));
  set.Add(FramePicture("UI/common/panel_dark", 128, 128,
                       {palette::kInk.Lighter(0.1), palette::kGold, Rgb{52, 40, 36}, 14, 10, true}, kOrigin));
  set.Add(FramePicture("UI/common/frame", 128, 128, {palette::kLacquer, palette::kGold, std::nullopt, 14, 4, true},
                       kOrigin));

  set.Add(Button("UI/common/button_normal", palette::kLacquer, palette::kInk, 0, 0));
  set.Add(Button("UI/common/button_hover", palette::kLacquer.Lighter(0.12), palette::kInk, 0, 0.2));
  // The darker face goes with a press of 3, so the state reads by both colour and position.
  set.Add(Button("UI/common/button_pressed", palette::kLacquer.Darker(0.25), palette::kInk, 3, 0));
  set.Add(Button("UI/common/button_disabled", Rgb{128, 118, 110}, Rgb{70, 64, 60}, 0, -0.1));

  // Toggles: a paper box with a lacquer rim; the mark is a brush tick.
  const std::string box = Rect(3, 3, 50, 50, 8, Fill(palette::kPaper) + " " + Stroke(palette::kLacquer, 5)) +
                          Rect(10, 10, 36, 36, 4, "fill=\"none\" " + Stroke(palette::kGold, 1.5));
  // The tick is kept apart from the box so that it can also be a picture of its own. The three
  // toggle pictures share a 56 x 56 canvas, so the mark laid over the empty box lines up with the
  // drawn one.
  const std::string tick = Path("M13 29 Q20 33 24 42 Q32 24 46 12", "fill=\"none\" " + Stroke(palette::kInk, 7));
  set.Add(Whole("UI/common/toggle_off", 56, 56, "", box, kOrigin));
  set.Add(Whole("UI/common/toggle_on", 56, 56, "", box + tick, kOrigin));
  set.Add(Whole("UI/common/toggle_mark", 56, 56, "", tick, kOrigin));

  // Track and fill have the same size and so the same borders, which keeps their round ends
  // matching when one lies over the other.
  set.Add(Track("UI/common/slider_track", 128, 24, Rgb{70, 52, 44}, palette::kInk, false));
  set.Add(Track("UI/common/slider_fill", 128, 24, palette::kGold, palette::kDeepGold, false));
  {
    std::string defs = RadialGradient("k", palette::kGold.Lighter(0.5), palette::kDeepGold);
    // The shadow is the same disc 2 pixels lower, ending at 61 inside the 64 canvas.
    std::string body = Circle(32, 34, 27, Fill(palette::kInk, 0.35)) +
                       Circle(32, 32, 27, "fill=\"url(#k)\" " + Stroke(palette::kInk, 3)) +
                       Circle(32, 32, 12, Fill(palette::kLacquer) + " " + Stroke(palette::kPaper, 2));
    set.Add(Whole("UI/common/slider_handle", 64, 64, defs, body, kOrigin));
  }
  set.Add(Track("UI/common/scrollbar_track", 24, 128, Rgb{70, 52, 44}, palette::kInk, true));
  set.Add(Track("UI/common/scrollbar_handle", 24, 96, palette::kLacquer.Lighter(0.1), palette::kGold, true));

  for (const bool active : {false, true}) {
    const Rgb face = active ? palette::kLacquer : Rgb{112, 78, 64};
    std::string defs = LinearGradient("tab", face.Lighter(0.2), face.Darker(active ? 0.05 : 0.25));
    std::string body =
        Path("M4 64 V18 Q4 4 18 4 H142 Q156 4 156 18 V64 Z", "fill=\"url(#tab)\" " + Stroke(palette::kInk, 3)) +
        Path("M12 64 V20 Q12 12 20 12 H140 Q148 12 148 20 V64",
             "fill=\"none\" " + Stroke(palette::kGold, active ? 2.5 : 1.2));
    // The foot of the tab is straight and reaches the canvas edge to meet what lies below, so 4
    // texels do there, while the rounded top needs 22.
    set.Add(Whole(active ? "UI/common/tab_active" : "UI/common/tab_normal", 160, 64, defs, body, kOrigin,
                  Slice{24, 24, 22, 4}));
  }

  set.Add(TitleBackground());
  // Full-width characters are about as wide as the font size, so four at 150 take about 600 of the
  // 820 inside the inner rim. The longer Japanese name uses 130 for about 650.
  set.Add(Logo("cn", "梨园戏台", "Noto Serif CJK SC", 150));
  set.Add(Logo("trcn", "梨園戲台", "Noto Serif CJK TC", 150));
  set.Add(Logo("jp", "梨園の舞台", "Noto Serif CJK JP", 130));
  set.Add(Logo("en", "Opera Stage", "Noto Serif CJK SC", 130));
}

}  // namespace art
