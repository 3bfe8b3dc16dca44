/*
 * Measures pieces of the battle stage and of the display as boxes on one 1920x1080 canvas and
 * checks that chosen pairs do not overlap. SetUp starts the battle, draws one frame and takes the
 * scale from the camera. Display nodes give their boxes directly, while stage templates are placed
 * at the scene's anchors and their sprite bounds converted.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "engine/core/Node.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneCamera.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/WorldSprites.h"

namespace {

// A rectangle of the 1920x1080 canvas, y downwards.
struct Box {
  std::string what;
  float left, top, right, bottom;
};

Box Union(std::string what, const std::vector<Box>& boxes) {
  // Starts inside out, so the first box sets all four edges. An empty list returns this inverted
  // box, which overlaps nothing.
  Box u{std::move(what), 1e9f, 1e9f, -1e9f, -1e9f};
  for (const Box& b : boxes) {
    u.left = std::min(u.left, b.left);
    u.top = std::min(u.top, b.top);
    u.right = std::max(u.right, b.right);
    u.bottom = std::max(u.bottom, b.bottom);
  }
  return u;
}

// The pieces of the battle stage that must never cover one another, measured in the shipped scene and
// templates: the stage's camera maps world units onto the same 1920x1080 canvas as the display.
class StageLayout : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    StartBattle();
    engine::NullRenderer renderer(1920, 1080);
    engine::DrawResources resources{&renderer, nullptr, nullptr, nullptr};
    renderer.BeginFrame(engine::Rgba8::Black());
    engine::DrawScene(*world, resources);
    renderer.EndFrame();
    auto* camera = world->FindComponent<engine::CameraComponent>();
    ASSERT_NE(camera, nullptr);
    // Half the canvas height over the camera's half height in world units: an orthographicSize of
    // 5.4 gives 100 pixels a unit.
    pixelsPerUnit = 540 / camera->orthographicSize;
  }

  Box Ui(const std::string& path) {
    engine::Node* n = world->Find("GameBaseUI")->FindChild(path);
    EXPECT_NE(n, nullptr) << path;
    const engine::RectF r = n->GetComponent<engine::RectTransform>()->Rect();
    return {path, r.x, r.y, r.x + r.w, r.y + r.h};
  }
  // World y runs upwards and its origin is the canvas centre, so the upper edge, y + h, becomes
  // the top. At 100 pixels a unit, x 1, y 2, w 3, h 1 gives left 1060, top 240, right 1360, bottom
  // 340.
  Box Stage(const std::string& what, engine::RectF world) const {
    return {what, 960 + world.x * pixelsPerUnit, 540 - (world.y + world.h) * pixelsPerUnit,
            960 + (world.x + world.w) * pixelsPerUnit, 540 - world.y * pixelsPerUnit};
  }
  engine::Vec3 Anchor(const std::string& path) {
    return world->Find("RoundBigBox")->FindChild("Anchors/" + path)->WorldPosition();
  }

  // Every sprite of a template placed at a point of the stage.
  Box TemplateAt(const std::string& templatePath, engine::Vec3 at) {
    engine::Node* n = world->Instantiate(templatePath, nullptr, "probe");
    EXPECT_NE(n, nullptr) << templatePath;
    n->SetWorldPosition(at);
    std::vector<Box> parts;
    // Inactive sprites are left out because they are not drawn. The bounds are copied into parts
    // before the probe is destroyed.
    for (auto* s : n->GetComponentsInChildren<engine::SpriteRenderer>())
      if (s->GetNode().ActiveInHierarchy()) parts.push_back(Stage(templatePath, s->WorldBounds(nullptr)));
    world->Destroy(n);
    return Union(templatePath + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")", parts);
  }
  // The template anywhere between two anchors.
  Box TemplateBetween(const std::string& templatePath, const std::string& minAnchor, const std::string& maxAnchor) {
    // The template keeps its size as it moves, so the box around both end positions also holds
    // each position between them.
    const engine::Vec3 a = Anchor(minAnchor), b = Anchor(maxAnchor);
    return Union(templatePath + " between " + minAnchor + " and " + maxAnchor,
                 {TemplateAt(templatePath, a), TemplateAt(templatePath, b)});
  }

  float pixelsPerUnit = 100;
};

// A negative width or height means the boxes are apart. Up to half a pixel is let pass, so edges
// that touch, or miss by rounding, do not count. The texts name each offending pair and the size
// of its overlap.
std::vector<std::string> Overlaps(const std::vector<std::pair<Box, Box>>& pairs) {
  std::vector<std::string> out;
  for (const auto& [a, b] : pairs) {
    const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    if (w > 0.5f && h > 0.5f)
      out.push_back(a.what + " covers " + b.what + " by " + std::to_string(static_cast<int>(w)) + "x" +
                    std::to_string(static_cast<int>(h)));
  }
  return out;
}

TEST_F(StageLayout, ScrollsNumbersAndAudienceStayClearOfEachOtherAndOfTheDisplay) {
  const Box heart = Ui("MidHeartBox");
  const Box monsterPanel = Ui("MonsterPanel");
  const Box coreBar = Ui("CoreBar");
  const Box songs = Ui("PlaySongBtn");
  const Box leadScroll = TemplateAt("Prefabs/fly/FlyWarrAttackItem", Anchor("FlyWarrPoemPos"));
  const Box monsterScroll = TemplateAt("Prefabs/fly/FlyMonAttackItem", Anchor("FlyMonAttackMidPos"));
  const Box monsterShots = TemplateBetween("Prefabs/fly/FlyMonSingeAttackItem", "FlyMonSingeAttackFromMinPos",
                                           "FlyMonSingeAttackFromMaxPos");
  const Box audience =
      Union("the audience", {TemplateBetween("Prefabs/audience/SeePersonGood", "SeepersonMinPos", "SeepersonMaxPos"),
                             TemplateBetween("Prefabs/audience/SeePersonBad", "SeepersonMinPos", "SeepersonMaxPos")});
  // A damage number starts up to 100 pixels either side of its box and rises 1.5 pixels a frame for 1.5 s.
  Box numbers = Ui("PopHurtBox");
  // 1.5 s at 60 frames a second is 90 frames, so the top edge moves up by 1.5 * 90 = 135 pixels.
  // The bottom stays, as the number starts there.
  numbers = {"the monster's damage numbers", numbers.left - 100, numbers.top - 1.5f * 90, numbers.right + 100,
             numbers.bottom};

  EXPECT_THAT(Overlaps({{leadScroll, heart},
                        {monsterScroll, heart},
                        {leadScroll, monsterScroll},
                        {monsterShots, monsterScroll},
                        {numbers, monsterPanel},
                        {numbers, monsterScroll},
                        {audience, songs},
                        {audience, coreBar}}),
              ::testing::IsEmpty());
  // The audience stands below the boards' edge, where the fighters' name plates end.
  EXPECT_GE(audience.top, 960);
  // These four must also lie wholly on the canvas. The audience is not held to that.
  for (const Box& b : {leadScroll, monsterScroll, monsterShots, numbers})
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 1920 && b.bottom <= 1080) << b.what;
}

}  // namespace
