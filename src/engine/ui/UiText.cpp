/*
 * Loads, measures and draws a rich-text label. ReadProperties fills the members through a key
 * table and then checks the sizes. Draw recolours the tags, describes the text in the node's own
 * units, shrinks the size when bestFit is on, and passes it to the text renderer with the cached
 * layout. PreferredSize lays the text out without drawing and falls back to approximate metrics
 * when no font is at hand, a case in which Draw shows nothing. ColorRuns parses the same
 * recoloured text as Draw, so it reports the colours of tagColors too.
 */
#include "engine/ui/UiText.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextRenderer.h"

namespace engine {

// Names match exactly, case included. Both outputs are written together on a match and left
// untouched when it throws.
void ReadTextAlignment(const nlohmann::json& v, HAlign& h, VAlign& valign) {
  struct Entry {
    const char* name;
    VAlign v;
    HAlign h;
  };
  static const Entry entries[] = {
      {"UpperLeft", VAlign::Top, HAlign::Left},         {"UpperCenter", VAlign::Top, HAlign::Center},
      {"UpperRight", VAlign::Top, HAlign::Right},       {"MiddleLeft", VAlign::Middle, HAlign::Left},
      {"MiddleCenter", VAlign::Middle, HAlign::Center}, {"MiddleRight", VAlign::Middle, HAlign::Right},
      {"LowerLeft", VAlign::Bottom, HAlign::Left},      {"LowerCenter", VAlign::Bottom, HAlign::Center},
      {"LowerRight", VAlign::Bottom, HAlign::Right},
  };
  if (v.is_string())
    for (const Entry& e : entries)
      if (v.get<std::string>() == e.name) {
        h = e.h;
        valign = e.v;
        return;
      }
  throw SceneError(fmt::format("expects an alignment such as UpperLeft, MiddleCenter or LowerRight, got {}", v.dump()));
}

namespace {

// The length test comes first, so an empty string fails before its first character is read. The
// cast keeps bytes above 127 from reaching isxdigit as negative values, which is undefined.
bool IsHexColour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

void ReadTagColors(UiText& t, const nlohmann::json& v, LoadContext&) {
  if (!v.is_object()) throw SceneError(fmt::format("expects an object of \"#RRGGBB\": \"#RRGGBB\", got {}", v.dump()));
  // The object replaces the earlier pairs and does not add to them. A bad entry throws with the
  // pairs before it already stored.
  t.tagColors.clear();
  for (auto it = v.begin(); it != v.end(); ++it) {
    // A value that is not a string becomes an empty one, which fails the colour test below and so
    // gets the same error as a malformed colour.
    const std::string to = it.value().is_string() ? it.value().get<std::string>() : std::string();
    if (!IsHexColour(it.key()) || !IsHexColour(to))
      throw SceneError(fmt::format("expects \"#RRGGBB\": \"#RRGGBB\", got \"{}\": {}", it.key(), it.value().dump()));
    t.tagColors.emplace_back(it.key(), to);
  }
}

// The sizes must be compared first: std::equal reads as many characters from b as a has.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Built once, on the first call, and shared by all labels. Graphic's keys come after the label's
// own, and the reader takes the first match, so an own key would win over an inherited one of the
// same name.
const PropTable<UiText>& UiText::Props() {
  static const PropTable<UiText> table = [] {
    PropTable<UiText> t{
        Key<UiText>("text", &UiText::text),
        Key<UiText>("font", &UiText::font),
        Key<UiText>("fontSize", &UiText::fontSize),
        Key<UiText>("wrap", &UiText::wrap),
        Key<UiText>("lineSpacing", &UiText::lineSpacing),
        Key<UiText>("outlineColor", &UiText::outlineColor),
        Key<UiText>("outlineWidth", &UiText::outlineWidth),
        {"tagColors", ReadTagColors},
        Key<UiText>("bestFit", &UiText::bestFit),
        Key<UiText>("minFontSize", &UiText::minFontSize),
        {"alignment",
         [](UiText& t, const nlohmann::json& v, LoadContext&) { ReadTextAlignment(v, t.hAlign, t.vAlign); }},
    };
    AppendProps(t, Graphic::Props());
    return t;
  }();
  return table;
}

// The limits are checked after the whole object is read, whatever the order of its keys. When a
// check throws, the members already hold the new values.
void UiText::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  ReadPropTable(*this, Props(), object, context);
  if (fontSize <= 0) throw SceneError(fmt::format("key 'fontSize': expects a positive size, got {}", fontSize));
  if (minFontSize <= 0)
    throw SceneError(fmt::format("key 'minFontSize': expects a positive size, got {}", minFontSize));
  if (outlineWidth < 0)
    throw SceneError(fmt::format("key 'outlineWidth': expects 0 or a positive width, got {}", outlineWidth));
}

std::string UiText::PlainText() const {
  const std::u32string plain = StripRichText(text);
  std::string out;
  utf8::utf32to8(plain.begin(), plain.end(), std::back_inserter(out));
  return out;
}

// Copies the text and swaps only the colour after each "<color=". With "#FF0000" mapped to
// "#00FF00", "<color=#ff0000>hi" becomes "<color=#00FF00>hi". Tags without a match are copied
// unchanged.
std::string UiText::ShownText() const {
  if (tagColors.empty()) return text;
  static constexpr std::string_view kTag = "<color=";
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t tag = text.find(kTag, at);
    if (tag == std::string::npos) break;
    const std::size_t value = tag + kTag.size();
    out.append(text, at, value - at);
    at = value;
    // Near the end of the text this may be shorter than 7 characters, and then it matches nothing.
    // Digits after the seventh character, such as an alpha pair, are kept as they are.
    const std::string_view here = std::string_view(text).substr(value, 7);
    for (const auto& [from, to] : tagColors)
      if (SameIgnoringCase(here, from)) {
        out += to;
        at = value + from.size();
        break;
      }
  }
  // Adds what follows the last tag, or the whole text when there was no tag.
  out.append(text, at, std::string::npos);
  return out;
}

std::vector<ColorRun> UiText::ColorRuns() const {
  const Rgba8 base = ToRgba8(color);
  std::vector<ColorRun> runs;
  // Parsed with full alpha, because the widget's alpha is multiplied in below; passing it here as
  // well would apply it twice to untagged text.
  for (const StyledChar& c : ParseRichText(ShownText(), {base.r, base.g, base.b, 255}, fontSize)) {
    // A line break is left out without ending the run: "a", a break and "b" in one colour give the
    // single run "ab".
    if (c.codePoint == U'\n') continue;
    Rgba8 col = c.color;
    // Integer scaling that rounds down: a tag alpha of 128 under a widget alpha of 128 gives 128 *
    // 128 / 255 = 64.
    col.a = static_cast<std::uint8_t>(col.a * base.a / 255);
    if (runs.empty() || !(runs.back().color == col)) runs.push_back({"", col});
    utf8::append(static_cast<char32_t>(c.codePoint), std::back_inserter(runs.back().text));
  }
  return runs;
}

namespace {

// Null means that no real glyphs can be measured: PreferredSize then uses FallbackMetrics, and
// Draw returns early.
const FontFace* FaceFor(const std::string& font, DrawResources* resources) {
  if (!resources || !resources->fonts || !resources->glyphs) return nullptr;
  auto face = resources->fonts->Face(font);
  return face.get();  // the library keeps the face alive
}

}  // namespace

// Measures at fontSize even with bestFit on, since that shrinking depends on the rectangle given
// at draw time. The plain text member serves here because recoloured tags do not change the size.
Vec2 UiText::PreferredSize(float width, DrawResources* resources) const {
  TextLayoutOptions options;
  options.boxWidth = width;
  options.wrap = wrap && width > 0;
  options.lineSpacing = lineSpacing;
  const auto styled = ParseRichText(text, Rgba8::White(), fontSize);
  TextLayoutResult result;
  if (const FontFace* face = FaceFor(font, resources)) {
    GlyphCache::Metrics metrics(*resources->glyphs, *face);
    result = LayoutText(styled, options, metrics);
  } else {
    FallbackMetrics metrics;
    result = LayoutText(styled, options, metrics);
  }
  return {result.contentWidth, result.contentHeight};
}

void UiText::Draw(const DrawContext& context) {
  const FontFace* face = FaceFor(font, &context.resources);
  if (!face || text.empty()) return;
  TextDraw draw;
  draw.text = ShownText();
  draw.face = face;
  draw.size = fontSize;
  draw.color = DrawColor(context);
  if (outlineWidth > 0) {
    draw.outline = ToRgba8(outlineColor);  // the text's own alpha fades it in DrawText
    draw.outlineWidth = outlineWidth;
  }
  // Laid out in the node's own units and drawn scaled, so a scaled card keeps its texts in proportion.
  const float scale = std::abs(context.scale.y);
  // The box is divided by the scale below, so a node scaled to zero must leave here.
  if (scale <= 0) return;
  draw.scale = scale;
  // A rectangle 300 wide at scale 1.5 gives a box of 200, and the renderer scales the result back
  // up. Line breaks therefore stay the same at every scale.
  draw.layout.boxWidth = context.rect.w / scale;
  draw.layout.boxHeight = context.rect.h / scale;
  draw.layout.wrap = wrap;
  draw.layout.hAlign = hAlign;
  draw.layout.vAlign = vAlign;
  draw.layout.lineSpacing = lineSpacing;
  draw.origin = {context.rect.x, context.rect.y};
  draw.space = context.space;
  draw.sort = context.sort;
  // Must follow the layout fields above, because the fit is measured against the box and wrapping
  // set there.
  if (bestFit) draw.size = FittedSize(draw, context.resources);
  // Texts under a mask are drawn whole or not at all.
  if (context.clip) {
    const RectF& c = *context.clip;
    const RectF& r = context.rect;
    if (r.x + r.w <= c.x || r.x >= c.x + c.w || r.y + r.h <= c.y || r.y >= c.y + c.h) return;
  }
  DrawText(context.R(), *context.resources.glyphs, draw, layout_);
}

// Finds the largest whole size from fontSize downwards whose layout fits the box, and remembers it
// with the inputs it was measured for.
int UiText::FittedSize(const TextDraw& draw, DrawResources& resources) {
  const float w = draw.layout.boxWidth, h = draw.layout.boxHeight;
  Fitted& f = fitted_;
  // Measured again only when the text, the face, the sizes or the box change.
  if (f.size && f.text == draw.text && f.face == draw.face && f.fontSize == fontSize && f.minFontSize == minFontSize &&
      f.w == w && f.h == h)
    return f.size;
  // Stores the new inputs with fontSize as the starting answer, which also stands when the box has
  // no area.
  f = {draw.text, draw.face, fontSize, minFontSize, w, h, fontSize};
  if (!resources.glyphs || w <= 0 || h <= 0) return f.size;
  // Keeps the loop running at least once and never enlarges a text: with fontSize 8 and
  // minFontSize 10, only size 8 is tried.
  const int smallest = std::min(minFontSize, fontSize);
  TextDraw probe = draw;
  for (int size = fontSize; size >= smallest; --size) {
    probe.size = size;
    // Recorded before the test, so when no size fits, the smallest one tried is used and the text
    // overflows its box.
    f.size = size;
    const TextLayoutResult r = MeasureText(*resources.glyphs, probe);
    // Half a unit of slack: a text that exactly fills its box fits.
    if (r.contentWidth <= w + 0.5f && r.contentHeight <= h + 0.5f) break;
  }
  return f.size;
}

}  // namespace engine
