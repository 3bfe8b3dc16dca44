// Renders the stage with fighters placed, through the engine's own software renderer, to judge the
// art at its real size: stage_preview OUT.png [WIDTH HEIGHT [exiting]]; "exiting" greys the helpers as
// the stage does when warriors leave.
#include <iostream>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/WorldSprites.h"

namespace {

// Points at the world that lives in main, and must be set before Backdrop or Model runs, since
// both create their nodes through it.
engine::World* gWorld = nullptr;
bool gExiting = false;

// A higher ppu draws the picture smaller: 1080 pixels at 108 per unit cover 10 world units, at 240
// only 4.5.
void Backdrop(const std::string& sprite, engine::Vec3 at, float ppu, int order) {
  engine::Node* node = gWorld->CreateNode(sprite);
  node->SetLocalPosition(at);
  auto* s = node->AddComponent<engine::SpriteRenderer>();
  s->sprite = sprite;
  s->pixelsPerUnit = ppu;
  s->sortingOrder = order;
}

// A model as the stage seats it: the root at the seat, scaled; a still portrait sits 12 units up.
void Model(const std::string& id, bool still, const std::string& folder, engine::Vec3 at, float scale, bool flip,
           int order, const std::string& animation) {
  engine::Node* model = gWorld->CreateNode(id);
  model->SetLocalPosition(at);
  model->SetLocalScale({scale, scale, 1});
  // A portrait ignores folder and animation, so its callers pass empty strings for them. The icon
  // is a child of the scaled root, so its 12 units shrink too: at scale 0.082 it sits 0.984 world
  // units above the seat.
  if (still) {
    engine::Node* icon = gWorld->CreateNode(id + "Icon", model);
    icon->SetLocalPosition({0, 12, 0});
    auto* s = icon->AddComponent<engine::SpriteRenderer>();
    s->sprite = "UI/warr/" + id;
    s->pixelsPerUnit = 20;
    s->flipX = flip;
    s->sortingOrder = order;
    return;
  }
  auto* s = model->AddComponent<engine::SkeletonAnimation>();
  s->SetSkeletonData(folder + id + "/SkeletonData");
  s->flipX = flip;
  s->sortingOrder = order;
  s->ClearState();
  s->Initialize(true);
  s->SetAnimation(0, animation, true);
  // Moves 0.4 seconds into the loop, so that the picture shows a pose in mid-motion and not the
  // first key.
  s->Advance(0.4f);
  // The scale picks out the helpers: they stand at 0.082 and the lead at 0.11. The chorus, at
  // 0.07, would pass that test as well, so the folder is checked to leave it out.
  if (gExiting && scale < 0.1f && folder.find("warrSke") != std::string::npos) s->color = {0.7f, 0.7f, 0.7f, 0.7f};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: stage_preview OUT.png [WIDTH HEIGHT]\n";
    return 2;
  }
  // The size counts only when both numbers are given; a width alone falls back to 1920 by 1080. As
  // "exiting" is read from the fourth argument, it needs the size before it.
  const int width = argc >= 4 ? std::atoi(argv[2]) : 1920, height = argc >= 4 ? std::atoi(argv[3]) : 1080;
  std::string error;
  auto files = engine::FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets",
                                          std::string(OPERA_PREVIEW_USER_DIR),
                                          {std::string(OPERA_GENERATED_ASSETS_DIR)}},
                                         &error);
  if (!files) {
    std::cerr << error << "\n";
    return 1;
  }
  auto renderer = engine::SdlRenderer::Offscreen(width, height, &error);
  if (!renderer) {
    std::cerr << error << "\n";
    return 1;
  }
  gExiting = argc >= 5 && std::string(argv[4]) == "exiting";
  engine::World world;
  gWorld = &world;
  // Declared after the renderer it refers to, so it is destroyed first.
  engine::TextureLibrary textures(*renderer);
  engine::DrawResources resources{renderer.get(), &textures, nullptr, nullptr};
  // The camera shows 10 world units of height; the theatre fills the screen.
  Backdrop("UI/stage/theatre/hp75", {0, 0, 0}, 108, -20);
  // The sorting orders run from -20 for the theatre to -5 for the flower, which keeps the scenery
  // behind the fighters at 8 and above.
  Backdrop("UI/stage/opera/zhameian", {-4.2f, 0.6f, 0}, 240, -10);
  Backdrop("UI/stage/flower/spring", {-7.6f, 3.6f, 0}, 220, -5);
  Model("baozheng_zhamei", false, "Skeleton/warrSke/", {-4.2f, -3.4f, 0}, 0.11f, false, 10, "idle");
  Model("zhanzhao", false, "Skeleton/warrSke/", {-6.7f, -2.6f, 0}, 0.082f, false, 8, "idle");
  Model("qingyi", true, "", {-1.9f, -2.6f, 0}, 0.082f, false, 8, "");
  for (int i = 0; i < 5; ++i) {
    const char* colours[5] = {"green", "red", "purple", "blue", "yellow"};
    // The five runners stand 1.6 units apart, from x -7.0 to -0.6, and order 12 puts them in front
    // of the fighters.
    Model(colours[i], false, "Skeleton/chorus/", {-7.0f + i * 1.6f, -4.6f, 0}, 0.07f, false, 12, "walk");
  }
  Model("chenshimei", true, "", {4.6f, -3.4f, 0}, 0.11f, true, 10, "");
  renderer->BeginFrame({0, 0, 0, 255});
  engine::DrawScene(world, resources);
  renderer->EndFrame();
  const engine::Image shot = renderer->Screenshot();
  // Errors from here and from the setup above return 1, while a missing output path returns 2.
  if (!engine::SavePng(shot, argv[1], &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "stage preview " << width << "x" << height << " written to " << argv[1] << "\n";
  return 0;
}
