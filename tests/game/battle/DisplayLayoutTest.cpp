/*
 * Checks that the texts of the battle display fit their boxes and that its parts stay on the
 * canvas, in four languages. DisplayLayout loads only the display's subtree and fills it by hand
 * with long values, while MidFightDisplay plays the whole scene into a fight and measures what is
 * there. Both build a Drawing for real font metrics, pass its resources to Overflowing, and expect
 * the returned lists to be empty, so a failure prints the offending nodes. Drawing can also save
 * the picture as a PNG.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "BattleSceneFixture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/CoreIconItem.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/battle/hud/MonsterBuffItem.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

namespace fs = std::filesystem;

// Texts of the display that do not fit their box, as "path: text (size in box)".
std::vector<std::string> Overflowing(engine::World& world, GameBaseUIView& ui, engine::DrawResources& resources) {
  // The resources go in before the refresh, so the display is refreshed with the same fonts that
  // PreferredSize measures with below.
  engine::UiSystem::Of(world).SetResources(&resources);
  engine::UiSystem::Of(world).Refresh();
  std::vector<std::string> out;
  for (engine::UiText* t : ui.GetNode().GetComponentsInChildren<engine::UiText>()) {
    if (t->text.empty()) continue;
    const engine::RectF box = t->GetNode().GetComponent<engine::RectTransform>()->Rect();
    // One line must fit the width; a wrapping text must fit the height at that width.
    const engine::Vec2 size = t->PreferredSize(t->wrap ? box.w : 0, &resources);
    // One unit of slack absorbs rounding: in a box 200 wide a text of 201 passes and one of 201.5
    // is listed. Height is checked for single lines too, which catches a font too tall for its
    // row.
    if (size.x > box.w + 1 || size.y > box.h + 1)
      out.push_back(t->GetNode().Path() + ": " + t->PlainText() + " (" + std::to_string(size.x) + "x" +
                    std::to_string(size.y) + " in " + std::to_string(box.w) + "x" + std::to_string(box.h) + ")");
  }
  return out;
}

// Shown parts of the display reaching past the 1920x1080 canvas.
std::vector<std::string> OffScreen(GameBaseUIView& ui) {
  std::vector<std::string> out;
  for (engine::RectTransform* r : ui.GetNode().GetComponentsInChildren<engine::RectTransform>()) {
    if (&r->GetNode() == &ui.GetNode() || r->GetNode().Name() == "MenuBox") continue;  // the full-screen ones
    const engine::RectF b = r->Rect();
    // The same slack of one unit on each side: a part at x 1900 that is 21 wide ends at 1921 and
    // passes, one 22 wide is listed.
    if (b.x < -1 || b.y < -1 || b.x + b.w > 1921 || b.y + b.h > 1081) out.push_back(r->GetNode().Path());
  }
  return out;
}

// An offscreen 1920x1080 picture with the game's fonts.
struct Drawing {
  // Reads the font mapping through the current FileSystem, so one must be set up before a Drawing
  // is made. The renderer comes before the glyph cache and the texture library because both are
  // built on it.
  Drawing() {
    EXPECT_TRUE(fonts.LoadMapping(*engine::FileSystem::Current()));
    std::string error;
    renderer = engine::SdlRenderer::Offscreen(1920, 1080, &error);
    EXPECT_TRUE(renderer) << error;
    glyphs = std::make_unique<engine::GlyphCache>(*renderer, fonts);
    textures = std::make_unique<engine::TextureLibrary>(*renderer);
    // Holds plain pointers to the members of this struct, so a Drawing is used where it was made
    // and not moved.
    resources = {renderer.get(), textures.get(), &fonts, glyphs.get()};
  }
  // Written only when OPERA_SCREENSHOT_DIR names a folder.
  void Shoot(engine::World& world, const std::string& name) {
    const char* dir = std::getenv("OPERA_SCREENSHOT_DIR");
    if (!dir) return;
    renderer->BeginFrame({40, 24, 24, 255});
    engine::DrawScene(world, resources);
    renderer->EndFrame();
    std::string error;
    // A picture that cannot be saved fails the test, with the reason in the message.
    EXPECT_TRUE(engine::SavePng(renderer->Screenshot(), (fs::path(dir) / (name + ".png")).string(), &error)) << error;
  }
  // Members are destroyed in reverse order, so the caches go before the renderer and the fonts
  // they refer to. Keep fonts and renderer declared above them.
  engine::FontLibrary fonts;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::GlyphCache> glyphs;
  std::unique_ptr<engine::TextureLibrary> textures;
  engine::DrawResources resources;
};

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped battle display, on its own: the "GameBaseUI" subtree of the battle scene in every
// language, filled with the longest rows the tables give. Every text must fit its box. With
// OPERA_SCREENSHOT_DIR set, each language is also drawn at 1920x1080 into that folder.
class DisplayLayout : public BattleWorldTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Saves the language before InItData runs and then asserts that it is still the chosen one;
  // otherwise all four runs could quietly measure the same language. After that it cuts the
  // display out of the battle scene, loads it as a scene of its own and links it with the
  // fixture's view and controller by hand.
  void SetUp() override {
    BattleWorldTest::SetUp();
    BaseData::GameLanguages = GetParam();
    _GameUtilTools::SaveGameBaseDate();
    BaseData::InItData();
    ASSERT_EQ(BaseData::GameLanguages, GetParam());

    nlohmann::json scene = nlohmann::json::parse(ReadText(ShippedAssets() / "scenes" / "battle.json"));
    nlohmann::json display;
    // Looks only at the entries directly in the scene's node list. If the name occurred twice, the
    // later one would be used.
    for (const auto& n : scene["nodes"])
      if (n["name"] == "GameBaseUI") display = n;
    ASSERT_FALSE(display.is_null()) << "the battle scene has no GameBaseUI";
    for (auto& c : display["components"])
      if (c["type"] == "GameBaseUIView") c["GroudCtl"] = nullptr;  // the controller is the fixture's
    const std::string sceneText = nlohmann::json{{"nodes", {display}}}.dump();
    const fs::path root = ShippedAssets();
    // Must be installed before LoadSceneNow, which asks for the made-up path
    // "scenes/display_only.json". Other paths are read from the shipped assets, and a missing one
    // gives nullopt. The scene text and the root are captured by value because the reader lives on
    // after SetUp returns.
    world->SetAssetReader([sceneText, root](const std::string& path) -> std::optional<std::string> {
      if (path == "scenes/display_only.json") return sceneText;
      if (!fs::exists(root / path)) return std::nullopt;
      return ReadText(root / path);
    });
    world->LoadSceneNow("display_only");
    view->BaseUIView = world->FindComponent<GameBaseUIView>();
    ASSERT_NE(view->BaseUIView.Get(), nullptr);
    ui = view->BaseUIView.Get();
    ui->GroudCtl = controller;
  }

  // Every row the display can show, with long numbers.
  void FillWithLongestRows() {
    // Writes straight into the records and text fields, so no fight has to reach these numbers.
    // The refresh calls come after the records they read have been filled.
    auto card = SeatLead("ZHA0001-B");
    BaseData::WarrHaveCardDic.Set(card->uniqueID, card);
    card->WarrSkillTypeList.push_back(WarriorSkillEnum::AddNormalCritiAttack);
    card->AddModelAttack(98000);
    auto copy = BaseData::GetNewCoreInst(**BaseData::GameCoreEffectBaseDic.Find(CoreEffectEnum::DodgeUP1), -1);
    copy->EffectNum = {88};
    BaseData::GameCoreHaveDic.Set(CoreEffectEnum::DodgeUP1, {copy});
    // A kind that the table does not have is passed over; the row counts in the test would then
    // show the gap.
    for (CoreEffectEnum kind : {CoreEffectEnum::DefenceUP50, CoreEffectEnum::RecoverEffectUP, CoreEffectEnum::UPCoreHP1,
                                CoreEffectEnum::DoBigAddDefence, CoreEffectEnum::TurnEndUPAttack})
      if (auto* row = BaseData::GameCoreEffectBaseDic.Find(kind))
        BaseData::GameCoreHaveDic.Set(kind, {BaseData::GetNewCoreInst(**row, -1)});
    WarriorInstInfo lead;
    lead.InitWarrInst(*card);
    // The list is refreshed under two operas in turn, against the same parent, and the ten rows
    // the test expects are counted after both. The second opera stays current for the rest of the
    // fill.
    BaseData::NowGameBaseOpear = GameBaseOpearEnum::nezhanaohai;
    ui->RefreshWarrOneInfoList(&lead, ui->WarrOneInfoParent.Get());
    BaseData::NowGameBaseOpear = GameBaseOpearEnum::zhameian;
    ui->RefreshWarrOneInfoList(&lead, ui->WarrOneInfoParent.Get());

    MonsterInstInfo& mon = StandMonster();
    // The monster's own abilities, and its debuffs further down, are cleared so that its rows come
    // from the entries added here and are the same in every run.
    mon.AbilityList.clear();
    using A = MonsterAbilityEnum;
    for (A a : {A::UPDefence1, A::MonNormalCritiPercent1, A::UPMonDodge1, A::MonAttackRecoverHP,
                A::MonRecoverPercentHP1, A::ThornsToWarrDamage})
      mon.AbilityList.push_back({a, 1, 0, 0, {888}});
    mon.BadBuffList.clear();
    // Twelve debuffs of each of the four kinds, 48 calls in all.
    for (GameMonsterBuffEnum b : {GameMonsterBuffEnum::B_Poison, GameMonsterBuffEnum::B_Vulnerability,
                                  GameMonsterBuffEnum::B_Slow, GameMonsterBuffEnum::B_Weak})
      for (int i = 0; i < 12; ++i) mon.AddBadBuff("w", b, {1});
    ui->RefreshMonOneInfoList(&mon, ui->MonOneInfoParent.Get());
    ui->RefreshMonBuffList();
    // Set before the refresh, so the core list is built as it stands on a paused screen.
    BaseData::_TimeIsPause = true;
    ui->RefreshCoreList();

    BaseData::MonsterKillNum = 15;
    ui->LevelNameText1->SetText(_GameUtilTools::GetLanguage("level_dif_5"));
    ui->LevelNameText2->SetText(_GameUtilTools::GetLanguage("level_num_3"));
    ui->MonNumText->SetText("15");
    ui->MidHeartNumText->SetText("9999");
    clock->TimeSpeed = 200;
    ui->UPGameSpeed();
    std::string over = _GameUtilTools::GetLanguage("base_ui_outtime");
    // Six is the length of "[num1]" and of "[num2]". Every translation must contain both marks:
    // when find comes back with npos, replace throws std::out_of_range.
    over.replace(over.find("[num1]"), 6, "50");
    over.replace(over.find("[num2]"), 6, "500");
    ui->OutTimeText->SetText(over);
    ui->OutTimeBox->SetActive(true);
    // Used as an index into the song list while searching for the longest name. Only a strictly
    // longer name takes over, so for sizes 6, 12, 12 the result is 1.
    BaseData::NowPlaySongName = 0;
    for (int i = 0; i < static_cast<int>(BaseData::GameSongItemDic.size()); ++i) {
      // The song with the longest name.
      const auto songs = BaseData::GameSongItemDic.Values();
      if (songs[static_cast<std::size_t>(i)]->SongName.size() >
          songs[static_cast<std::size_t>(BaseData::NowPlaySongName)]->SongName.size())
        BaseData::NowPlaySongName = i;
    }
    ui->PlaySong();
    Frames(2);
  }

  // Owned by the world; set at the end of SetUp.
  GameBaseUIView* ui = nullptr;
};

TEST_P(DisplayLayout, LongestTextsFitTheirRows) {
  FillWithLongestRows();
  // The exact counts guard the check after them: a row that was never made cannot overflow, and
  // the test would pass on an emptier display.
  EXPECT_EQ(ui->WarrOneInfoParent->ChildCount(), 10);
  EXPECT_EQ(ui->MonOneInfoParent->ChildCount(), 9);
  Drawing draw;
  EXPECT_THAT(Overflowing(*world, *ui, draw.resources), ::testing::IsEmpty());
  // Every core's short name on an icon.
  auto* icon = ui->CoreListTran->Child(0)->GetComponent<CoreIconItem>();
  // One icon is given each kind of the table in turn, so every short name is measured in the same
  // box.
  for (const auto& [kind, row] : BaseData::GameCoreEffectBaseDic) {
    // Removes from the owned cores while walking the table, so the loop's own dictionary is not
    // changed. When the loop ends, no kind from the table is owned any more.
    BaseData::GameCoreHaveDic.Remove(kind);
    icon->InitData(kind);
    EXPECT_THAT(Overflowing(*world, *ui, draw.resources), ::testing::IsEmpty()) << EnumToString(kind);
  }
  // The loop above has taken every core away, so one is given back for the list to have an icon to
  // hover over.
  BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(CoreEffectEnum::RecoverEffectUP), -1);
  ui->RefreshCoreList();
  // Both lists need a first child, as Child(0) is used on each below.
  ASSERT_GE(ui->CoreListTran->ChildCount(), 1);
  ASSERT_GE(ui->BadBuffListTran->ChildCount(), 1);
  // The hover boxes of the first debuff and the first core open inside the screen, their texts in them.
  ui->BadBuffListTran->Child(0)->GetComponent<MonsterBuffItem>()->MouseEnter();
  // The hover handlers are called directly instead of moving a pointer, which lets both boxes be
  // open at once.
  ui->CoreListTran->Child(0)->GetComponent<CoreIconItem>()->CoreMouseEnter();
  Frames(1);
  EXPECT_THAT(Overflowing(*world, *ui, draw.resources), ::testing::IsEmpty());
  EXPECT_THAT(OffScreen(*ui), ::testing::IsEmpty());
  draw.Shoot(*world, std::string("battle-hover-") + GetParam());
  // Opens on top of the hover boxes. Only the text fit is checked again, since OffScreen leaves
  // out MenuBox itself.
  ui->ShowMenu();
  Frames(1);
  EXPECT_THAT(Overflowing(*world, *ui, draw.resources), ::testing::IsEmpty());
  draw.Shoot(*world, std::string("battle-menu-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, DisplayLayout, ::testing::Values("cn", "en", "trcn", "jp"),
                         [](const auto& info) { return std::string(info.param); });

// The display over the shipped battle scene in the middle of a fight, in every language.
class MidFightDisplay : public BattleSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MidFightDisplay, ReadsRightAndFits) {
  // Loads the save before changing the language in it. StartBattle comes after the save has been
  // written, and the assert below it confirms that the choice survived the start.
  _GameUtilTools::LoadGameDateOne();
  BaseData::GameLanguages = GetParam();
  _GameUtilTools::SaveGameBaseDate();
  StartBattle();
  ASSERT_EQ(BaseData::GameLanguages, GetParam());
  std::vector<std::string> helpers;
  // Takes the first two helper cards in the dictionary's order and passes over the rest.
  for (const auto& [id, card] : BaseData::WarrModelBaseDic)
    if (card->RoleType == WarrRoleEnum::helper && helpers.size() < 2) helpers.push_back(id);
  PrepareRun("ZHA0001-B", helpers);
  BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(CoreEffectEnum::DefenceUP50), -1);
  CloseGuide();
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == GroudGameState::WarriorDoAttack; }, 60 * 20));
  // The condition never holds, so this runs the full 240 frames to let the fight fill the display;
  // the result is of no interest.
  RunUntil([] { return false; }, 60 * 4);
  GameBaseUIView* ui = ctl->GroudView->BaseUIView.Get();
  ui->RefreshCoreList();
  // Lower bounds, not exact counts, because here the rows depend on how the fight has gone.
  EXPECT_GE(ui->WarrOneInfoParent->ChildCount(), 5);
  EXPECT_GE(ui->MonOneInfoParent->ChildCount(), 3);
  EXPECT_EQ(ui->SpeedText->text, GameBaseUIView::GetSpeedText(1));
  Drawing draw;
  EXPECT_THAT(Overflowing(*world, *ui, draw.resources), ::testing::IsEmpty());
  EXPECT_THAT(OffScreen(*ui), ::testing::IsEmpty());
  draw.Shoot(*world, std::string("battle-display-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, MidFightDisplay, ::testing::Values("cn", "en", "trcn", "jp"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
