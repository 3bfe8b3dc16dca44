/*
 * Runs the language widgets in a small world and checks the texts, fonts, sprites and sizes they
 * leave behind. The scene tests set up the language state first, then load the scene and step one
 * frame, because the widgets act in that frame and read the language then. Other tests build nodes
 * by hand to check the font choice and the helpers that collect size fitters and refresh them at
 * once. A probe in the scene measures the row in mid-frame, which shows that the new layout does
 * not wait for the UI's own pass.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "DataFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"
#include "game/data/LanguageWidgetTypes.h"
#include "game/data/UITextLanguages.h"
#include "game/state/BaseData.h"

namespace {

// Reads the row's width in its first Update: after every Start of the frame, before the UI's own
// per-frame layout pass.
struct LayoutProbe : engine::Behaviour {
  // Negative means not measured yet; once a width is stored, Update returns early, so later frames
  // cannot overwrite the first reading.
  float rowWidthBeforeLayoutPass = -1;
  void Update() override {
    if (rowWidthBeforeLayoutPass >= 0) return;
    rowWidthBeforeLayoutPass = GetWorld().Find("Row")->GetComponent<engine::RectTransform>()->Size().x;
  }
};

// Leaves the language table unloaded: most scene tests load it themselves, and one depends on
// finding it empty. The types are registered before any scene is loaded, so that the scene's
// components can be created by name.
class LanguageWidget : public DataTest {
 public:
  void SetUp() override {
    DataTest::SetUp();
    engine::RegisterUiTypes();
    RegisterLanguageWidgetTypes();
    engine::TypeRegistry::Instance().Register<LayoutProbe, engine::Behaviour>("LayoutProbe");
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(std::string(OPERA_TEST_DATA_DIR) + "/game/ui");
  }
  void TearDown() override {
    // The world goes first, while the file system is still mounted and the game state not yet
    // reset, so its nodes never outlive what they were built on.
    world.reset();
    DataTest::TearDown();
  }

  // Loads the scene and runs its first frame, where the widgets act.
  void LoadScene() {
    world->LoadSceneNow("languages");
    world->Step(1.0f / 60);
  }
  template <class T>
  T& At(const std::string& path) {
    // The first path segment is looked up in the world and the rest below that node:
    // "Canvas/Row/Title" finds "Canvas", then its descendant "Row/Title". A node without the
    // component throws, so callers can use the reference unchecked.
    engine::Node* node = world->Find(path.substr(0, path.find('/')));
    if (path.find('/') != std::string::npos) node = node->FindChild(path.substr(path.find('/') + 1));
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no such component at " + path);
    return *component;
  }

  std::unique_ptr<engine::World> world;
};

TEST_F(LanguageWidget, TextAndFontFollowTheLanguage) {
  struct Case {
    const char* code;
    const char* text;
    const char* font;         // the title's, one slot of which the scene sets
    const char* defaultFont;  // a widget with every slot left empty
    const char* stageText;
  };
  using W = UITextLanguages;
  // Only the Japanese title font differs from the default, since that is the slot the scene fills.
  // The unknown code "xx" gives empty texts but still gets the simplified font.
  for (const Case& c : {Case{"cn", "白蛇传", W::kSimplifiedFont, W::kSimplifiedFont, "抗性"},
                        Case{"en", "The White Snake", W::kSimplifiedFont, W::kSimplifiedFont, "Resistance"},
                        Case{"trcn", "白蛇傳", W::kTraditionalFont, W::kTraditionalFont, "抗性"},
                        Case{"jp", "白蛇伝", "font/jp/scene jp", W::kJapaneseFont, "耐性"},
                        Case{"xx", "", W::kSimplifiedFont, W::kSimplifiedFont, ""}}) {
    SCOPED_TRACE(c.code);
    // The order matters: reset, load the table, choose the language, and only then load the scene,
    // whose widgets read all of it in their first frame.
    BaseDataState::ResetToInitialValues();
    _GameUtilTools::Load_GameLanguagesJSON();
    BaseData::GameLanguages = c.code;
    // Opened anew for each language and before the scene loads, so the missing-key line must be
    // logged again in every case.
    engine::LogCapture capture;
    LoadScene();

    auto& title = At<engine::UiText>("Canvas/Row/Title");
    EXPECT_EQ(title.text, c.text);
    EXPECT_EQ(title.font, c.font);
    EXPECT_FLOAT_EQ(title.lineSpacing, -10);  // was -25

    // A key the table lacks: the scene's text stays and the line names the key; font and spacing
    // still follow the language.
    auto& missing = At<engine::UiText>("Canvas/Missing");
    EXPECT_EQ(missing.text, "留着");
    EXPECT_EQ(missing.font, c.defaultFont);
    EXPECT_FLOAT_EQ(missing.lineSpacing, -15);
    EXPECT_TRUE(capture.Contains("<color=#ffffff>多语言表没找到对应的键：</color>no_such_text------------------------"));

    // The stage text switches too, and a missing key there logs nothing.
    auto& stage = At<engine::WorldText>("StageLabel");
    EXPECT_EQ(stage.text, c.stageText);
    EXPECT_EQ(stage.font, c.defaultFont);
    EXPECT_EQ(At<engine::WorldText>("StageMissing").text, "台");
    EXPECT_FALSE(capture.Contains("no_such_stage_text"));
  }
}

TEST_F(LanguageWidget, EmptyTableReadsTheSettingsLanguageFirst) {
  WriteUserFile("gamedata.txt", R"({"GameUniqueID":"abc12345","Languages":"en"})");
  // Neither the fixture nor this test has loaded the table, so the language can only come from the
  // settings file through the widgets' own start.
  ASSERT_EQ(BaseData::_GameLanguagesDict.Count(), 0u);
  LoadScene();
  EXPECT_EQ(BaseData::GameLanguages, "en");
  EXPECT_EQ(At<engine::UiText>("Canvas/Row/Title").text, "The White Snake");
  EXPECT_EQ(At<engine::UiImage>("Canvas/Flag").sprite, "UI/flag/en");
}

TEST_F(LanguageWidget, EmptyFontSlotsTakeTheGameFonts) {
  engine::Node* node = world->CreateNode("Label");
  auto* widget = node->AddComponent<UITextLanguages>();
  // One slot is filled to show that each falls back separately: "jp" uses the widget's own font,
  // the others the game fonts, and the unknown "kr" the simplified one.
  widget->jpFont = "font/jp/own";
  EXPECT_EQ(widget->FontFor("cn"), UITextLanguages::kSimplifiedFont);
  EXPECT_EQ(widget->FontFor("en"), UITextLanguages::kSimplifiedFont);
  EXPECT_EQ(widget->FontFor("trcn"), UITextLanguages::kTraditionalFont);
  EXPECT_EQ(widget->FontFor("jp"), "font/jp/own");
  EXPECT_EQ(widget->FontFor("kr"), UITextLanguages::kSimplifiedFont);
}

TEST_F(LanguageWidget, ImageShowsTheSpriteOfTheLanguage) {
  // The last pair is a code without a flag of its own, which shows the "cn" sprite.
  for (const auto& [code, sprite] : std::initializer_list<std::pair<const char*, const char*>>{
           {"cn", "UI/flag/cn"}, {"en", "UI/flag/en"}, {"trcn", "UI/flag/trcn"}, {"jp", "UI/flag/jp"},
           {"kr", "UI/flag/cn"}}) {
    SCOPED_TRACE(code);
    BaseDataState::ResetToInitialValues();
    _GameUtilTools::Load_GameLanguagesJSON();
    BaseData::GameLanguages = code;
    LoadScene();
    EXPECT_EQ(At<engine::UiImage>("Canvas/Flag").sprite, sprite);
  }
}

TEST_F(LanguageWidget, SizedTextRelaysItsParentBeforeTheFrameEnds) {
  _GameUtilTools::Load_GameLanguagesJSON();
  BaseData::GameLanguages = "en";
  LoadScene();
  auto& title = At<engine::UiText>("Canvas/Row/Title");
  const float textWidth = title.PreferredSize(0, nullptr).x;
  // Guards the checks below: with a narrow text, the widths might match even if nothing had been
  // laid out again.
  ASSERT_GT(textWidth, engine::UiText{}.PreferredSize(0, nullptr).x + 100);  // far wider than "x"
  EXPECT_FLOAT_EQ(At<engine::RectTransform>("Canvas/Row/Title").Size().x, textWidth);
  // Padding 4 + 6 around the new text, already in the Update right after the widget's Start.
  EXPECT_FLOAT_EQ(At<LayoutProbe>("Probe").rowWidthBeforeLayoutPass, 4 + 6 + textWidth);
}

// Builds its trees in code instead of loading the scene, and steps no frame, so sizes can change
// only through the helper under test.
class ContentRefresh : public LanguageWidget {
 public:
  engine::Node* Sized(const std::string& name, engine::Node* parent) {
    engine::Node* node = world->CreateNode(name, parent);
    node->AddComponent<engine::RectTransform>();
    node->AddComponent<engine::ContentSizeFitter>()->fitWidth = true;
    return node;
  }
};

TEST_F(ContentRefresh, FittersAreListedParentFirstThenDepthFirstSkippingInactive) {
  engine::Node* canvas = world->CreateNode("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Node* top = Sized("Top", canvas);
  engine::Node* a = Sized("A", top);
  Sized("A1", a);
  engine::Node* hidden = Sized("Hidden", top);
  Sized("UnderHidden", hidden);
  Sized("B", top);
  // Takes out the whole branch: UnderHidden is active itself but must not be listed either. An
  // inactive starting node, tried below, gives an empty list.
  hidden->SetActive(false);

  std::vector<std::string> names;
  for (const auto& fitter : _GameUtilTools::GetContentSizeFitters(*top)) names.push_back(fitter->GetNode().Name());
  EXPECT_THAT(names, ::testing::ElementsAre("Top", "A", "A1", "B"));

  top->SetActive(false);
  EXPECT_TRUE(_GameUtilTools::GetContentSizeFitters(*top).empty());
}

TEST_F(ContentRefresh, RefreshSizesTextAndLaysOutItsRowNowAndSkipsDestroyedOnes) {
  engine::Node* canvas = world->CreateNode("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Node* row = Sized("Row", canvas);
  row->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 5;
  engine::Node* left = Sized("Left", row);
  auto* leftText = left->AddComponent<engine::UiText>();
  engine::Node* right = Sized("Right", row);
  right->AddComponent<engine::UiText>()->text = "ab";
  // Sits beside the row, not in it, so destroying it leaves the expected row width alone.
  engine::Node* gone = Sized("Gone", canvas);

  auto fitters = _GameUtilTools::GetContentSizeFitters(*canvas);
  // Row, Left, Right and Gone; the canvas has no fitter of its own.
  ASSERT_EQ(fitters.size(), 4u);
  // Destroyed after the list was taken, so the list still has an entry for it that the refresh
  // must pass over. The text also changes after that point, so sizes have to be read during the
  // refresh, not when collecting.
  world->Destroy(gone);
  leftText->text = "wide text";
  _GameUtilTools::RefreshContent(fitters);

  const float leftWidth = leftText->PreferredSize(0, nullptr).x;
  const float rightWidth = right->GetComponent<engine::UiText>()->PreferredSize(0, nullptr).x;
  EXPECT_FLOAT_EQ(left->GetComponent<engine::RectTransform>()->Size().x, leftWidth);
  // The children must be sized before the row adds them up: with texts 60 and 20 wide, the row is
  // 60 + 5 + 20 = 85 wide and Right starts 65 after Left.
  EXPECT_FLOAT_EQ(row->GetComponent<engine::RectTransform>()->Size().x, leftWidth + 5 + rightWidth);
  EXPECT_FLOAT_EQ(right->GetComponent<engine::RectTransform>()->Rect().x - left->GetComponent<engine::RectTransform>()->Rect().x,
                  leftWidth + 5);
}

}  // namespace
