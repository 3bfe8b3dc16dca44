#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/io/FileSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/fly/FlyMonAttackItem.h"
#include "game/battle/fly/FlyWarrAttackItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/MonsterBaseInfo.h"

namespace {

// Below this a line of the poem cannot be read at 1920x1080.
constexpr int kSmallestLegibleSize = 20;

// Every poem the tables give, in every language, drawn on the scroll it is flung from: the lines
// stay inside the text's box at a readable size, and the box inside the scroll's paper.
class PoemScrolls : public BattleWorldTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    BattleWorldTest::SetUp();
    BaseData::GameLanguages = GetParam();
    _GameUtilTools::SaveGameBaseDate();
    BaseData::InItData();
    ASSERT_EQ(BaseData::GameLanguages, GetParam());
    ASSERT_TRUE(fonts.LoadMapping(*engine::FileSystem::Current()));
  }
  void TearDown() override {
    world.reset();
    glyphs.reset();
    BattleWorldTest::TearDown();
  }

  // The poem drawn once on its scroll; failures name the poem.
  template <typename Item>
  void CheckPoem(const std::string& templatePath, const std::string& poem) {
    SCOPED_TRACE(poem);
    engine::Node* node = world->Instantiate(templatePath, nullptr, "poem");
    ASSERT_NE(node, nullptr);
    auto* item = node->GetComponent<Item>();
    ASSERT_NE(item, nullptr);
    item->InitFlyAttackItem(poem, nullptr);
    renderer.BeginFrame(engine::Rgba8::Black());
    engine::DrawScene(*world, resources);
    renderer.EndFrame();

    engine::WorldText& text = *item->AttackText;
    ASSERT_GT(text.width, 0);
    ASSERT_GT(text.height, 0);
    const int size = text.DrawnSize();
    EXPECT_GE(size, kSmallestLegibleSize);
    engine::TextDraw draw;
    auto face = fonts.Face(text.font);
    ASSERT_TRUE(face);
    draw.text = text.text;
    draw.face = face.get();
    draw.size = size;
    draw.layout.boxWidth = text.width;
    draw.layout.wrap = true;
    draw.layout.hAlign = text.hAlign;
    const engine::TextLayoutResult layout = engine::MeasureText(*glyphs, draw);
    EXPECT_LE(layout.contentWidth, text.width + 0.5f);
    EXPECT_LE(layout.contentHeight, text.height);
    world->Destroy(node);
    world->Step(1.0f / 60);
  }

  // The text's box inside the paper of the scroll picture (480 x 128, paper 408 x 80 between the rolls).
  static void CheckBoxOnPaper(const engine::WorldText& text) {
    // In the picture's pixels (the text's pixels are the picture's at 100 a unit).
    ASSERT_FLOAT_EQ(text.pixelsPerUnit, 100);
    EXPECT_LE(text.width, 408);
    EXPECT_LE(text.height, 80);
  }

  engine::NullRenderer renderer{1920, 1080};
  engine::FontLibrary fonts;
  std::unique_ptr<engine::GlyphCache> glyphs = std::make_unique<engine::GlyphCache>(renderer, fonts);
  engine::DrawResources resources{&renderer, nullptr, &fonts, glyphs.get()};
};

TEST_P(PoemScrolls, EveryPoemFitsItsScrollReadably) {
  int poems = 0;
  for (const auto& [id, card] : BaseData::WarrModelBaseDic)
    for (const std::string& poem : card->BattleTalkList) {
      CheckPoem<FlyWarrAttackItem>("Prefabs/fly/FlyWarrAttackItem", poem);
      ++poems;
    }
  for (const auto& [id, row] : BaseData::GameNeEquieItemDic) {
    CheckPoem<FlyWarrAttackItem>("Prefabs/fly/FlyWarrAttackItem", row->NePoem);
    ++poems;
  }
  for (const auto& [id, row] : BaseData::MonerDic)
    for (const std::string& poem : row->MonsterBattleTalkList) {
      CheckPoem<FlyMonAttackItem>("Prefabs/fly/FlyMonAttackItem", poem);
      ++poems;
    }
  EXPECT_GT(poems, 60);

  engine::Node* lead = world->Instantiate("Prefabs/fly/FlyWarrAttackItem", nullptr, "lead");
  engine::Node* monster = world->Instantiate("Prefabs/fly/FlyMonAttackItem", nullptr, "monster");
  ASSERT_TRUE(lead && monster);
  CheckBoxOnPaper(*lead->GetComponent<FlyWarrAttackItem>()->AttackText);
  CheckBoxOnPaper(*monster->GetComponent<FlyMonAttackItem>()->AttackText);
}

INSTANTIATE_TEST_SUITE_P(Languages, PoemScrolls, ::testing::Values("cn", "en", "trcn", "jp"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
