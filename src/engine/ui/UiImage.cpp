/*
 * Draws a sprite, or untextured shapes when there is no texture, in one of three ways: cut into up
 * to nine parts, as a quad that a fill can shorten, or as a triangle fan for the radial fill. Draw
 * picks the way and calls two geometry helpers that work on their arguments alone. Borders reads
 * the slice file beside the sprite and keeps the outcome for that name; when it has none, a sliced
 * image takes the ordinary path.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

void UiImage::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<UiImage> table = [] {
    PropTable<UiImage> t{
        ResourceKey<UiImage>("sprite", &UiImage::sprite, ResourceKind::Sprite),
        Key<UiImage>("fillClockwise", &UiImage::fillClockwise),
        Key<UiImage>("preserveAspect", &UiImage::preserveAspect),
        Key<UiImage>("fillCenter", &UiImage::fillCenter),
        // "type" names the component in a scene, so the image's own type has a key of its own.
        {"imageType",
         [](UiImage& i, const nlohmann::json& v, LoadContext&) {
           i.type = ReadEnumName<ImageType>(v, {{"simple", ImageType::Simple},
                                                {"sliced", ImageType::Sliced},
                                                {"Simple", ImageType::Simple},
                                                {"Sliced", ImageType::Sliced}});
         }},
        {"fillAmount",
         [](UiImage& i, const nlohmann::json& v, LoadContext& c) { i.SetFillAmount(ReadValue<float>(v, c)); }},
        {"fillMethod",
         [](UiImage& i, const nlohmann::json& v, LoadContext&) {
           i.fillMethod = ReadEnumName<FillMethod>(v, {{"None", FillMethod::None},
                                                       {"Horizontal", FillMethod::Horizontal},
                                                       {"Vertical", FillMethod::Vertical},
                                                       {"Radial360", FillMethod::Radial360}});
         }},
        {"fillOrigin",
         [](UiImage& i, const nlohmann::json& v, LoadContext&) {
           i.fillOrigin = ReadEnumName<FillOrigin>(v, {{"Left", FillOrigin::Left},
                                                       {"Right", FillOrigin::Right},
                                                       {"Bottom", FillOrigin::Bottom},
                                                       {"Top", FillOrigin::Top}});
         }},
    };
    AppendProps(t, Graphic::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
}

// Returns points in a unit square: the centre first, then border points in sweep order. A quarter
// clockwise from the top takes 8 steps, so 9 angles plus the corner at -pi/4 make 11 points with
// the centre. An amount of 0 returns the centre alone.
std::vector<Vec2> UiImage::RadialFan(float amount, FillOrigin origin, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Start angle (radians, 0 = right, y downwards so positive turns clockwise on screen).
  const float pi = 3.14159265358979f;
  float start = -pi / 2;  // top
  if (origin == FillOrigin::Right) start = 0;
  if (origin == FillOrigin::Bottom) start = pi / 2;
  if (origin == FillOrigin::Left) start = pi;
  const float sweep = amount * 2 * pi * (clockwise ? 1 : -1);
  // Points on the square's border: the ray from the centre at each angle.
  auto border = [](float a) {
    const float c = std::cos(a), s = std::sin(a);
    // Stretches the ray until its longer component is 0.5. At 45 degrees both are about 0.707, so
    // k is about 0.707 and the point is the corner (1, 1). The divisor cannot be 0, since sine and
    // cosine are never 0 together.
    const float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return Vec2{0.5f + c * k, 0.5f + s * k};
  };
  std::vector<Vec2> fan{{0.5f, 0.5f}};
  if (amount <= 0) return fan;
  const int steps = std::max(2, static_cast<int>(std::ceil(amount * 32)));
  // Include the square's corners so the edges stay straight.
  std::vector<float> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  // Sweeps reach from -2.5 pi to 3 pi at the extremes, and these candidates span -3.75 pi to 4.25
  // pi, so no corner inside the sweep is missed.
  for (int k = -8; k <= 8; ++k) {
    const float corner = pi / 4 + static_cast<float>(k) * pi / 2;
    if (corner > lo && corner < hi) angles.push_back(corner);
  }
  // Corners were appended at the end, so sorting puts them in place; a counterclockwise sweep
  // starts at its largest angle and needs the reverse.
  std::sort(angles.begin(), angles.end());
  if (!clockwise) std::reverse(angles.begin(), angles.end());
  for (float a : angles) fan.push_back(border(a));
  return fan;
}

// Pairs source rectangles in texels with destination rectangles, row by row. Corners keep their
// size while there is room, and the edges and middle stretch between them.
std::vector<std::pair<RectF, RectF>> UiImage::SliceParts(const SliceBorders& b, float tw, float th, RectF dest,
                                                         bool fillCenter) {
  // The second border gets at most what the first leaves: with tw 16, left 12 and right 8, right
  // becomes 4, so the source columns cannot overlap.
  const float left = std::clamp(b.left, 0.0f, tw), right = std::clamp(b.right, 0.0f, tw - left);
  const float top = std::clamp(b.top, 0.0f, th), bottom = std::clamp(b.bottom, 0.0f, th - top);
  // Borders that do not fit shrink together, keeping their proportion.
  const float sx = left + right > dest.w && left + right > 0 ? dest.w / (left + right) : 1;
  const float sy = top + bottom > dest.h && top + bottom > 0 ? dest.h / (top + bottom) : 1;
  // Borders of 10 and 30 in a width of 20 scale by 0.5 to 5 and 15, which leaves the middle column
  // with no width, and the loop drops it.
  const float dl = left * sx, dr = right * sx, dt = top * sy, db = bottom * sy;
  const float srcX[4] = {0, left, tw - right, tw}, srcY[4] = {0, top, th - bottom, th};
  const float dstX[4] = {dest.x, dest.x + dl, dest.x + dest.w - dr, dest.x + dest.w};
  const float dstY[4] = {dest.y, dest.y + dt, dest.y + dest.h - db, dest.y + dest.h};
  std::vector<std::pair<RectF, RectF>> parts;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      const RectF s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const RectF d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      parts.emplace_back(s, d);
    }
  return parts;
}

// Looks the file up again only when the sprite name changes. The name is stored before reading, so
// a missing or bad file is remembered too and is logged once rather than on each draw.
const std::optional<SliceBorders>& UiImage::Borders() {
  if (bordersRead_ && bordersFor_ == sprite) return borders_;
  bordersRead_ = true;
  bordersFor_ = sprite;
  borders_.reset();
  FileSystem* fs = FileSystem::Current();
  const std::string file = sprite + ".slice.json";
  ReadResult read = fs ? fs->Read(file) : ReadResult{};
  if (!fs || !read.ok()) {
    Log::Warningf("sliced image \"{}\": {} is missing; drawn whole", sprite, file);
    return borders_;
  }
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so ends in
  // the error branch.
  const nlohmann::json json = nlohmann::json::parse(read.bytes, nullptr, false);
  // Filled locally and copied to borders_ only when all four values are good, so a bad file leaves
  // no partial borders.
  SliceBorders b;
  bool good = json.is_object();
  for (auto [key, field] : {std::pair{"left", &b.left}, {"right", &b.right}, {"top", &b.top}, {"bottom", &b.bottom}}) {
    if (!good) break;
    auto it = json.find(key);
    good = it != json.end() && it->is_number() && it->get<float>() >= 0;
    if (good) *field = it->get<float>();
  }
  if (!good) {
    Log::Errorf("sliced image \"{}\": {} needs left, right, top and bottom in texels (0 or more); drawn whole", sprite,
                read.location);
    return borders_;
  }
  borders_ = b;
  return borders_;
}

void UiImage::Draw(const DrawContext& context) {
  const Rgba8 c = DrawColor(context);
  if (c.a == 0) return;
  std::shared_ptr<Texture> texture;
  if (!sprite.empty() && context.resources.textures) texture = context.resources.textures->Get(sprite);
  if (type == ImageType::Sliced && texture) {
    // A sliced draw returns from here, so preserveAspect and the fill settings have no effect on
    // it.
    if (const std::optional<SliceBorders>& b = Borders()) {
      for (const auto& [s, d] : SliceParts(*b, static_cast<float>(texture->Width()),
                                           static_cast<float>(texture->Height()), context.rect, fillCenter))
        context.Quad(texture, s, d, c);
      return;
    }
  }
  RectF dest = context.rect;
  if (preserveAspect && texture && texture->Height() > 0 && dest.h > 0) {
    const float aspect = static_cast<float>(texture->Width()) / texture->Height();
    // A 200 by 100 texture has aspect 2; in a 300 by 100 rectangle it is drawn 200 wide, starting
    // 50 in. A rectangle that is too narrow loses height instead.
    if (dest.w / dest.h > aspect) {
      const float w = dest.h * aspect;
      dest = {dest.x + (dest.w - w) / 2, dest.y, w, dest.h};
    } else {
      const float h = dest.w / aspect;
      dest = {dest.x, dest.y + (dest.h - h) / 2, dest.w, h};
    }
  }
  const float tw = texture ? static_cast<float>(texture->Width()) : 1,
              th = texture ? static_cast<float>(texture->Height()) : 1;
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  switch (fillMethod) {
    case FillMethod::None: context.Quad(texture, {}, dest, c); return;
    case FillMethod::Horizontal: {
      if (amount <= 0) return;
      // Origins other than Right fill from the left. At 0.25 from the right, a 200 wide rectangle
      // at 0 gives d from 150 to 200, and a 64 texel wide texture gives s from 48 to 64, so the
      // picture is uncovered rather than squeezed.
      const bool fromRight = fillOrigin == FillOrigin::Right;
      RectF d{fromRight ? dest.x + dest.w * (1 - amount) : dest.x, dest.y, dest.w * amount, dest.h};
      RectF s{fromRight ? tw * (1 - amount) : 0, 0, tw * amount, th};
      context.Quad(texture, texture ? s : RectF{}, d, c);
      return;
    }
    case FillMethod::Vertical: {
      if (amount <= 0) return;
      // Origins other than Top fill from the bottom: at 0.25 an 80 high rectangle draws its last
      // 20 units, from 60 down.
      const bool fromTop = fillOrigin == FillOrigin::Top;
      RectF d{dest.x, fromTop ? dest.y : dest.y + dest.h * (1 - amount), dest.w, dest.h * amount};
      RectF s{0, fromTop ? 0 : th * (1 - amount), tw, th * amount};
      context.Quad(texture, texture ? s : RectF{}, d, c);
      return;
    }
    case FillMethod::Radial360: {
      const std::vector<Vec2> fan = RadialFan(amount, fillOrigin, fillClockwise);
      // Fewer than three points make no triangle; this is how an amount of 0 draws nothing.
      if (fan.size() < 3) return;
      std::vector<Vertex> vertices;
      // Each fan point serves twice, as a position within dest and as the texture coordinate, so
      // the picture stays still as the fill grows.
      for (const Vec2& p : fan) vertices.push_back({{dest.x + p.x * dest.w, dest.y + p.y * dest.h}, c, p});
      std::vector<int> indices;
      // Every triangle shares the centre, point 0, so 11 points make 9 triangles.
      for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
      context.Triangles(texture, std::move(vertices), std::move(indices));
      return;
    }
  }
}

}  // namespace engine
