/*
 * Builds a fixed picture for the drawing benchmarks without any shipped assets. Scene writes small
 * generated PNGs into a temporary folder, mounts it, creates the texture, font and glyph libraries
 * for the given renderer, and then fills a world through Build. Places, tints and layers are
 * computed from loop indices, with FighterSkeleton supplying the rigs and Picture the pixels. The
 * caller takes the world and the libraries through Resources and draws them, so the Scene has to
 * outlive every draw that uses them.
 */
#pragma once
// A busy moment of a fight, built in code: warriors (half of them facing left), skeletons
// with turned and scaled sprite parts, one sheared part and shape ribbons, about 200 faded flying
// characters (a tile and a glyph each), tinted sparks, and a few lines of fixed canvas text.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <utf8.h>

#include "engine/anim/Effects.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"

namespace busyfight {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFlyingCharacters = 200, kWarriors = 8, kSkeletons = 6, kSparkEmitters = 3;
// This one string is the key in the font mapping, the font name set on the flying glyphs and the
// name HasFont looks up, so all three stay in step.
constexpr const char* kFont = "font/cn/huiwenmingchao SDF";
constexpr const char* kPoem = "春眠不觉晓处处闻啼鸟夜来风雨声花落知多少床前明月光疑是地上霜举头望低思故乡";

// Pixels of a sprite: a shaded shape with a soft alpha edge.
inline engine::Image Picture(int w, int h, int seed) {
  // The cast comes first so that the whole product is computed in size_t. There are four bytes per
  // pixel, in the order red, green, blue, alpha.
  engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      // Takes pixel centres to the range -1 to 1, so the shape is an ellipse that fits any width
      // and height. With w = 4 the columns land at -0.75, -0.25, 0.25 and 0.75.
      const float nx = (x + 0.5f) / w * 2 - 1, ny = (y + 0.5f) / h * 2 - 1;
      const float r = std::sqrt(nx * nx + ny * ny);
      // The seed shifts the ramps, and the remainder keeps them within a byte. At x = 80, w = 160
      // and seed 4 this is 127 + 160 = 287, which wraps to 31.
      p[0] = static_cast<std::uint8_t>((x * 255 / w + seed * 40) % 256);
      p[1] = static_cast<std::uint8_t>((y * 255 / h + seed * 70) % 256);
      p[2] = static_cast<std::uint8_t>(((x + y) * 3 + seed * 90) % 256);
      // Opaque up to r = 0.8, then a linear fade to 0 at r = 1. At r = 0.9 the alpha is 127, and
      // the corners are fully transparent.
      p[3] = static_cast<std::uint8_t>(r >= 1 ? 0 : r > 0.8f ? (1 - r) / 0.2f * 255 : 255);
    }
  return image;
}

// A fighter's skeleton in skeleton units (pixels at node scale 0.01): limbs turned at their joints,
// a banner whose squashed bone shears the tassel hung on it, and two shape ribbons.
inline std::shared_ptr<const engine::SkeletonData> FighterSkeleton(int seed) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->file = "bench fighter";
  // Returns the index of the new bone, which later bones and slots use as their parent. A parent
  // therefore has to be added before its children; -1 marks the root.
  auto bone = [&](const char* name, int parent, float x, float y, float rotation, float sx = 1, float sy = 1) {
    data->bones.push_back({name, parent, x, y, rotation, sx, sy});
    return static_cast<int>(data->bones.size() - 1);
  };
  // Gives each fighter its own pose: seeds 0 to 5 yield 0, 7, 14, 21, 28 and 5 degrees.
  const float swing = static_cast<float>(seed * 7 % 30);
  const int root = bone("root", -1, 0, 0, 0);
  const int torso = bone("torso", root, 0, 90, 4 + swing / 5);
  const int head = bone("head", torso, 0, 80, -8);
  const int armL = bone("armL", torso, -40, 50, 140 + swing);
  const int handL = bone("handL", armL, 60, 0, 25);
  const int armR = bone("armR", torso, 40, 50, 30 - swing);
  const int handR = bone("handR", armR, 60, 0, -20);
  const int legL = bone("legL", root, -25, 20, -100);
  const int legR = bone("legR", root, 25, 20, -80 + swing / 3);
  // The unequal scale is what bends the child out of square. The tassel bone turns 35 degrees and
  // its attachment 15 more, and a rectangle at 50 degrees stretched by 1.5 and 0.6 is no longer a
  // rectangle. At a total of 0 or 90 degrees it would stay one.
  const int banner = bone("banner", torso, -30, 60, 0, 1.5f, 0.6f);
  const int tassel = bone("tassel", banner, 0, 40, 35);
  // One name serves as the slot, its attachment and both keys in the default skin, so each name
  // may be used only once per skeleton.
  auto slot = [&](const std::string& name, int b, const std::string& path, float w, float h, float x = 0,
                  float rotation = 0) {
    data->slots.push_back({name, b, name, engine::Color{}});
    engine::AttachmentData a;
    a.path = path;
    a.width = w;
    a.height = h;
    a.x = x;
    a.rotation = rotation;
    data->skins["default"][name][name] = a;
  };
  // A ribbon carries its outline and colour itself and sets no picture path. The outline starts 20
  // units wide, grows to 36 and ends in a point at -90.
  auto ribbon = [&](const std::string& name, int b, engine::Color c) {
    data->slots.push_back({name, b, name, engine::Color{}});
    engine::AttachmentData a;
    a.kind = engine::AttachmentData::Kind::Shape;
    a.points = {{-10, 0}, {10, 0}, {18, -60}, {0, -90}, {-18, -60}};
    a.color = c;
    data->skins["default"][name][name] = a;
  };
  ribbon("ribbonBack", torso, {0.8f, 0.1f, 0.1f, 1});
  slot("legL", legL, "Sprite/limb", 30, 80, 35);
  slot("legR", legR, "Sprite/limb", 30, 80, 35);
  slot("torso", torso, "Sprite/torso", 100, 120, 0, 0);
  slot("banner", banner, "Sprite/banner", 60, 90, 0, 0);
  slot("tassel", tassel, "Sprite/limb", 20, 50, 0, 15);  // sheared by the squashed banner
  slot("armL", armL, "Sprite/limb", 70, 26, 30, 90);
  slot("handL", handL, "Sprite/hand", 36, 36, 20);
  slot("armR", armR, "Sprite/limb", 70, 26, 30, 90);
  slot("handR", handR, "Sprite/hand", 36, 36, 20);
  slot("head", head, "Sprite/head", 80, 90, 0, 0);
  ribbon("ribbonFront", head, {0.95f, 0.8f, 0.2f, 1});
  return data;
}

// Owns the files, the libraries and the world of the picture; draws go to any renderer made for
// the textures' renderer (the one given here).
struct Scene {
  std::filesystem::path folder;
  std::unique_ptr<engine::FileSystem> files;
  std::unique_ptr<engine::TextureLibrary> textures;
  std::unique_ptr<engine::FontLibrary> fonts;
  std::unique_ptr<engine::GlyphCache> glyphs;
  std::unique_ptr<engine::World> world;

  explicit Scene(engine::Renderer& renderer) {
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char pattern[] = "/tmp/busy-fight-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    std::filesystem::create_directories(folder / "assets" / "Sprite");
    // Names carry no extension here: "Sprite/limb" is saved as assets/Sprite/limb.png, and the
    // components in Build refer to it as "Sprite/limb".
    auto save = [&](const std::string& name, const engine::Image& image) {
      std::string error;
      if (!engine::SavePng(image, (folder / "assets" / (name + ".png")).string(), &error))
        throw std::runtime_error(name + ": " + error);
    };
    // Four pictures for eight warriors: Build picks them by i % 4, so each is drawn by two
    // warriors.
    for (int i = 0; i < 4; ++i) save("Sprite/warr" + std::to_string(i), Picture(160, 240, i + 1));
    save("Sprite/limb", Picture(64, 32, 5));
    save("Sprite/torso", Picture(100, 120, 6));
    save("Sprite/banner", Picture(64, 96, 7));
    save("Sprite/hand", Picture(36, 36, 8));
    save("Sprite/head", Picture(80, 90, 9));
    save("Sprite/tile", Picture(64, 64, 10));
    save("Sprite/spark", Picture(32, 32, 11));
    std::string error;
    files = engine::FileSystem::Mount({folder / "assets", folder / "user"}, &error);
    if (!files) throw std::runtime_error(error);
    textures = std::make_unique<engine::TextureLibrary>(renderer);
    fonts = std::make_unique<engine::FontLibrary>();
    // The key has to be exactly kFont, or the names set on the texts would not match the mapping.
    // Whether a face can really be had is asked separately through HasFont.
    const std::string mapping =
        std::string(R"({"faces": {")") + kFont + R"(": {"family": "Noto Serif CJK SC", "style": "Regular"}}})";
    if (!fonts->LoadMappingText(mapping, "bench fonts", &error)) throw std::runtime_error(error);
    glyphs = std::make_unique<engine::GlyphCache>(renderer, *fonts);
    world = std::make_unique<engine::World>();
    Build();
  }
  ~Scene() {
    // The world goes before the libraries its components are drawn with, and everything goes
    // before the folder is removed. Members are destroyed only after this body, so without the
    // resets they would outlive their files. The fonts may wait until then, since the glyph cache
    // built on them is already gone.
    world.reset();
    glyphs.reset();
    textures.reset();
    files.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  bool HasFont() { return fonts->Face(kFont) != nullptr; }
  // Hands out plain pointers that the Scene still owns; only the renderer belongs to the caller.
  engine::DrawResources Resources(engine::Renderer& renderer) {
    return {&renderer, textures.get(), fonts.get(), glyphs.get()};
  }

 private:
  engine::Node* At(const std::string& name, float x, float y, float scale = 1) {
    engine::Node* n = world->CreateNode(name);
    n->SetLocalPosition({x, y, 0});
    n->SetLocalScale({scale, scale, 1});
    return n;
  }

  void Build() {
    for (int i = 0; i < kWarriors; ++i) {
      auto* w = At("Warrior", -8 + i * 2.2f, -2.6f + (i % 2) * 0.4f)->AddComponent<engine::SpriteRenderer>();
      w->sprite = "Sprite/warr" + std::to_string(i % 4);
      w->flipX = i >= kWarriors / 2;  // the other side faces left
      // Sorting orders are split by kind: warriors 0 to 7, skeletons 10 to 15, flying characters
      // 40 to 59 and sparks 70.
      w->sortingOrder = i;
    }

    for (int i = 0; i < kSkeletons; ++i) {
      auto* s = At("Fighter", -7.5f + i * 3, -1.2f - (i % 2) * 0.5f, 0.011f)->AddComponent<engine::SkeletonAnimation>();
      s->SetSkeletonData(FighterSkeleton(i));
      s->flipX = i % 2 == 1;
      s->sortingOrder = 10 + i;
      if (i == 2) s->SetColor({1, 0.7f, 0.7f, 1});  // one hurt fighter flashes
    }

    const std::u32string poem = utf8::utf8to32(std::string_view(kPoem));
    for (int i = 0; i < kFlyingCharacters; ++i) {
      // Scatters the shots without random numbers, so every run gets the same picture. For i = 5,
      // 185 % 184 = 1 gives x = -9.1 and 265 % 96 = 73 gives y = 2.5. The pair of remainders first
      // repeats after 2208 steps, so no two of the 200 shots share a place.
      const float x = -9.2f + static_cast<float>((i * 37) % 184) / 10,
                  y = -4.8f + static_cast<float>((i * 53) % 96) / 10;
      engine::Node* shot = At("Shot", x, y);
      const float alpha = 0.25f + static_cast<float>(i % 7) / 10;
      auto* tile = shot->AddComponent<engine::SpriteRenderer>();
      tile->sprite = "Sprite/tile";
      tile->color = {1, 1, 1, alpha};
      // Ten layers of two orders each: the tile takes the even one and its glyph the next, so a
      // glyph lies over its own tile but under the tiles of higher layers.
      tile->sortingOrder = 40 + 2 * (i % 10);
      auto* text = shot->AddComponent<engine::WorldText>();
      // Cut from the UTF-32 form, where one element is one whole character; cutting the UTF-8
      // bytes would split these characters. The poem has 37 of them, so shot 37 starts over at the
      // first.
      text->SetText(utf8::utf32to8(poem.substr(static_cast<std::size_t>(i) % poem.size(), 1)));
      text->font = kFont;
      text->fontSize = 44;
      text->color = {0.1f, 0.05f, 0.0f, alpha};
      text->sortingOrder = tile->sortingOrder + 1;
    }

    for (int i = 0; i < kSparkEmitters; ++i) {
      auto* sparks = At("Sparks", -5 + i * 5, -1)->AddComponent<engine::ParticleEffect>();
      sparks->sprite = "Sprite/spark";
      sparks->rate = 50;
      sparks->lifetime = 1.6f;
      sparks->loop = true;
      sparks->speed = {1, 4};
      sparks->size = {0.45f, 0.15f};
      sparks->startColor = {1, 0.6f, 0.2f, 1};
      sparks->endColor = {1, 0.1f, 0.1f, 0.1f};
      sparks->gravity = 1;
      sparks->sortingOrder = 70;
      sparks->Play();
      // Runs two seconds ahead, longer than the 1.6 second lifetime, so that the first sparks have
      // already died and the emitter is at its steady load of about 50 * 1.6 = 80 sparks.
      for (int f = 0; f < 120; ++f) sparks->Simulate(1.0f / 60);
    }

    engine::Node* canvasNode = world->CreateNode("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    const char* lines[] = {"第三回合  金山寺", "<color=#FFD700>戏票</color> 99   茶水 3", "青衣  生命 120/150",
                           "法海  生命 860/1200", "<size=40>一击必杀</size>"};
    for (int i = 0; i < 5; ++i) {
      engine::Node* n = world->CreateNode("Line", canvasNode);
      auto* rect = n->AddComponent<engine::RectTransform>();
      rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
      rect->sizeDelta = {600, 60};
      n->SetLocalPosition({i < 2 ? 40.0f : 1280.0f, 30.0f + static_cast<float>(i % 3) * 64, 0});
      auto* text = n->AddComponent<engine::UiText>();
      text->SetText(lines[i]);
      text->fontSize = 36;
      text->color = {1, 0.95f, 0.85f, 1};
    }
  }
};

}  // namespace busyfight
