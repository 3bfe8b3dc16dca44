/*
 * Plays the title screen the way a player does, with clicks and key presses, and checks what is
 * shown, what BaseData holds and what reaches the saved files. A test builds a GameHarness, loads
 * startRoud, usually opens a page through the menu and looks up nodes under Canvas. The pages
 * share the BaseData statics, so a value that a page displays has to be set before the page opens,
 * and a saved language has to be written before the scene loads. Page changes and scene loads take
 * frames, so the tests step or poll before they look.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameUtilTools.h"
#include "game/display/SetResolution.h"
#include "game/display/WindowAtStart.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/title/encyclopedia/BaikeControll.h"
#include "game/title/menu/RoudStartControll.h"
#include "game/title/story/StoryControll.h"
#include "support/GameHarness.h"

namespace {

constexpr int kViewFrames = 30;  // a view's show or hide has settled

nlohmann::json SavedFile(const char* name) {
  DataFileText file = _GameUtilTools::ReadDataFile(name);
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(file.ok()) << name << ": " << file.error;
  // Exceptions are off for the parse, so malformed text gives a discarded value here and not a
  // throw.
  return nlohmann::json::parse(file.text, nullptr, false);
}

// The title, with its page opened by the menu button and settled.
void OpenPage(GameHarness& game, const char* menuButton) {
  // A failed ASSERT leaves only this helper; the failure is recorded and the calling test runs on.
  ASSERT_TRUE(game.Click(std::string("Canvas/StartPage/Menu/") + menuButton));
  game.Step(kViewFrames);
}

StoryControll& Story(GameHarness& game) {
  return *game.World().Find("Canvas")->FindChild("GameStoryView")->GetComponent<StoryControll>();
}

// The path starts below Canvas. A node under an inactive parent counts as hidden, and so does a
// path that names no node, so a misspelt path also gives false.
bool Shown(GameHarness& game, const std::string& path) {
  engine::Node* node = game.World().Find("Canvas")->FindChild(path);
  return node && node->ActiveInHierarchy();
}

TEST(TitleScenario, StoryNextThroughEveryPageThenTheBattle) {
  GameHarness game;
  game.LoadScene("startRoud");
  OpenPage(game, "StartBtn");
  ASSERT_TRUE(game.ViewVisible("StartPage", "GameStoryView"));
  StoryControll& story = Story(game);
  // Opening the page already moves the story to index 1, the first part of page one. From there
  // the clicks lead through 3, 10, 20 and 25, completing a page before turning it.
  EXPECT_EQ(story.StoryPageIndex, 1);
  EXPECT_TRUE(Shown(game, "GameStoryView/StoryPage1/StoryPage1_1"));
  EXPECT_FALSE(Shown(game, "GameStoryView/StoryPage1/StoryPage1_2"));
  EXPECT_FALSE(game.Text("GameStoryView/StoryPage1/StoryPage1_1").empty());

  ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));  // both remaining parts at once
  EXPECT_EQ(Story(game).StoryPageIndex, 3);
  EXPECT_TRUE(Shown(game, "GameStoryView/StoryPage1/StoryPage1_3"));
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
  EXPECT_EQ(Story(game).StoryPageIndex, 10);
  EXPECT_TRUE(Shown(game, "GameStoryView/StoryPage2/StoryPage2_1"));
  // Turning a page hides the whole page before it, not just its parts.
  EXPECT_FALSE(Shown(game, "GameStoryView/StoryPage1"));
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
  EXPECT_EQ(Story(game).StoryPageIndex, 20);
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
  EXPECT_EQ(Story(game).StoryPageIndex, 25);
  EXPECT_TRUE(Shown(game, "GameStoryView/StoryPage3/StoryPage3_5"));
  // The last part is on show but the title is still loaded; it takes one more click to leave.
  EXPECT_EQ(game.SceneBuildIndex(), 0);
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
  ASSERT_TRUE(game.StepUntil([&] { return game.SceneBuildIndex() == 1; }, 5, "the battle scene"));
}

TEST(TitleScenario, SkipStartsTheBattleAtOnce) {
  GameHarness game;
  game.LoadScene("startRoud");
  OpenPage(game, "StartBtn");
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/SkipBtn"));
  ASSERT_TRUE(game.StepUntil([&] { return game.SceneBuildIndex() == 1; }, 5, "the battle scene"));
}

TEST(TitleScenario, PageOneFillsByItselfOnTheBeat) {
  GameHarness game;  // 60 frames a second: 150 story units are 90 frames
  game.LoadScene("startRoud");
  OpenPage(game, "StartBtn");
  // A beat takes 90 frames, so 120 leaves some room but is too short for two beats. That is why
  // part 1_3 must still be hidden afterwards.
  ASSERT_TRUE(game.StepUntil([&] { return Shown(game, "GameStoryView/StoryPage1/StoryPage1_2"); }, 120, "part 1_2"));
  EXPECT_FALSE(Shown(game, "GameStoryView/StoryPage1/StoryPage1_3"));
  ASSERT_TRUE(game.StepUntil([&] { return Shown(game, "GameStoryView/StoryPage1/StoryPage1_3"); }, 120, "part 1_3"));
  // More than four beats of 90 frames, so a timer that turned pages would have moved on from 3 by
  // now.
  game.Step(400);
  EXPECT_EQ(Story(game).StoryPageIndex, 3) << "page 1 waits for Next";
}

TEST(TitleScenario, AStorySecondShownStartsCleanOnPageOne) {
  GameHarness game;
  game.LoadScene("startRoud");
  OpenPage(game, "StartBtn");
  // Three clicks take the index from 1 to 3, 10 and 20, which opens page three.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
  ASSERT_TRUE(Shown(game, "GameStoryView/StoryPage3"));
  // As when the battle scene failed to load and the player presses Start again.
  Story(game).StartCtl->ShowStory();
  game.Step();
  EXPECT_EQ(Story(game).StoryPageIndex, 1);
  EXPECT_TRUE(Shown(game, "GameStoryView/StoryPage1/StoryPage1_1"));
  EXPECT_FALSE(Shown(game, "GameStoryView/StoryPage2"));
  EXPECT_FALSE(Shown(game, "GameStoryView/StoryPage3"));
}

SetResolution& Settings(GameHarness& game) {
  return *game.World().Find("Canvas")->FindChild("SettingView")->GetComponent<SetResolution>();
}

TEST(TitleScenario, SettingsOkWritesResolutionAndWindowModeAndANewStartOpensAtThem) {
  GameHarness::Options options;
  // The modes are listed out of order, and the size in use, 1920x1080, is among them.
  options.displayModes = {{2560, 1440, 60}, {1920, 1080, 60}, {3840, 2160, 60}, {1280, 720, 60}};
  GameHarness game(options);
  game.LoadScene("startRoud");
  OpenPage(game, "SettingBtn");
  EXPECT_EQ(game.Text("Canvas/SettingView/ResBtn/Label"), "1920x1080");
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  game.Step();
  ASSERT_TRUE(Shown(game, "SettingView/ResList"));
  // Choosing a row updates the label and the mark but leaves the list open, so the button has to
  // be clicked again before the controls below are used.
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResList/Content/3840x2160"));
  EXPECT_EQ(game.Text("Canvas/SettingView/ResBtn/Label"), "3840x2160");
  EXPECT_TRUE(Shown(game, "SettingView/ResList/Content/3840x2160/Select"));
  EXPECT_FALSE(Shown(game, "SettingView/ResList/Content/1920x1080/Select"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));  // the list closes again
  ASSERT_TRUE(game.Click("Canvas/SettingView/WindowToggle"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/OkBtn"));

  ASSERT_FALSE(game.Screen().Calls().empty());
  // The last value is the full-screen flag: ticking the window toggle makes it false here, while
  // the file stores "Windows" as "True".
  EXPECT_EQ(game.Screen().Calls().back(), (engine::FakeScreen::ResolutionCall{3840, 2160, false}));
  nlohmann::json saved = SavedFile("gamedata.txt");
  // Sizes are saved as text. The empty default makes a missing key fail the comparison.
  EXPECT_EQ(saved.value("ResolutionWidth", ""), "3840");
  EXPECT_EQ(saved.value("ResolutionHeight", ""), "2160");
  EXPECT_EQ(saved.value("Windows", ""), "True");
  // OK writes the music volume together with the rest, even though its slider was not touched.
  EXPECT_EQ(saved.value("Music", ""), "0.5");

  // What the program opens at next time, on a display that fits it and on one that does not.
  EXPECT_EQ(StartWindowFromSettings(saved.value("ResolutionWidth", ""), saved.value("ResolutionHeight", ""),
                                    saved.value("Windows", ""), {3840, 2160, 60}),
            (StartWindow{3840, 2160, true}));
  // The saved 3840x2160 is larger than this display, so the start size drops to 2560x1440; the
  // window mode is kept.
  EXPECT_EQ(StartWindowFromSettings(saved.value("ResolutionWidth", ""), saved.value("ResolutionHeight", ""),
                                    saved.value("Windows", ""), {2560, 1440, 60}),
            (StartWindow{2560, 1440, true}));
}

TEST(TitleScenario, CancelAfterAnOkBringsBackThatOkAndBeforeAnyOkTurnsTheToggleOff) {
  GameHarness game;
  game.LoadScene("startRoud");
  OpenPage(game, "SettingBtn");
  // The reference stays good for the whole test, as the page is only hidden and shown again and
  // the scene is not reloaded.
  SetResolution& page = Settings(game);

  // Before any OK: the chosen resolution stays, the toggle goes off.
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResList/Content/1600x900"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/WindowToggle"));
  ASSERT_TRUE(page.windowToggle->isOn);
  ASSERT_TRUE(game.Click("Canvas/SettingView/CancelBtn"));
  // No OK has been given yet, so Cancel has no confirmed choice to go back to: the picked 1600x900
  // remains, and only the toggle is reset.
  EXPECT_EQ(page.curResolution.width, 1600);
  EXPECT_FALSE(page.windowToggle->isOn);
  game.Step(kViewFrames);

  // An OK at 1600x900 windowed, then another choice cancelled: back to the OK's.
  OpenPage(game, "SettingBtn");
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResList/Content/1600x900"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  // The first Cancel left the toggle off, so this click turns it on and the OK confirms 1600x900
  // in a window.
  ASSERT_TRUE(game.Click("Canvas/SettingView/WindowToggle"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/OkBtn"));
  game.Step(kViewFrames);
  EXPECT_FALSE(game.ViewVisible("StartPage", "SettingView")) << "OK closes the page";
  OpenPage(game, "SettingBtn");
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResList/Content/2560x1440"));
  ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
  // Now the click turns the toggle off, so both the size and the mode differ from the confirmed
  // ones and Cancel has to restore both.
  ASSERT_TRUE(game.Click("Canvas/SettingView/WindowToggle"));
  EXPECT_FALSE(page.windowToggle->isOn);
  ASSERT_TRUE(game.Click("Canvas/SettingView/CancelBtn"));
  EXPECT_EQ(page.curResolution.width, 1600);
  EXPECT_EQ(page.curResolution.height, 900);
  EXPECT_TRUE(page.windowToggle->isOn);
  // The cancelled 2560 did not reach the file; it still holds the width from the OK.
  EXPECT_EQ(SavedFile("gamedata.txt").value("ResolutionWidth", ""), "1600");
}

TEST(TitleScenario, AnUnreadableSizeFillsThePageAt1920x1080AndWritesNothing) {
  GameHarness game;
  game.LoadScene("startRoud");
  // Only the width is spoiled, yet the page falls back to 1920x1080 as a pair and does not mix a
  // default width with the saved height.
  BaseData::_GameDataOne->ResolutionWidth = "wide";
  BaseData::_GameDataOne->Music = "0.3";
  _GameUtilTools::SaveGameBaseDate();
  const std::string before = _GameUtilTools::ReadDataFile("gamedata.txt").text;
  OpenPage(game, "SettingBtn");
  EXPECT_EQ(game.Text("Canvas/SettingView/ResBtn/Label"), "1920x1080");
  EXPECT_GE(Settings(game).resolutionTable.size(), 3u) << "the rows are still made";
  // The volume is readable, so it must get through: the bad size must not stop the filling of the
  // page halfway.
  EXPECT_FLOAT_EQ(Settings(game).MusicSlider->Value(), 0.3f) << "the sliders are still filled";
  // Opening the page does not repair the file; the unreadable width stays there.
  EXPECT_EQ(_GameUtilTools::ReadDataFile("gamedata.txt").text, before);
}

int Gold() { return BaseData::GameGold; }

TEST(TitleScenario, TeaShopBuyUntilTheTeaRunsOutThenResetRefundsAndTheSaveHoldsTheLevels) {
  GameHarness game;
  game.LoadScene("startRoud");
  // Set before the page opens, because the page shows the amount as it opens.
  BaseData::GameGold = 20;
  OpenPage(game, "TeaBtn");
  EXPECT_EQ(game.Text("Canvas/TeaPage/TeaText"), "20");
  const std::string row = "Canvas/TeaPage/TeaList/Content/UPCoreHP";  // base price 3
  EXPECT_EQ(game.Text(row + "/BuyBtn/Price"), "3");
  // 3, 3, 6: 12 spent, 8 left; the next costs 9.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click(row + "/BuyBtn"));
  EXPECT_EQ(Gold(), 8);
  // The first purchase gives level 0, so three purchases end at level 2. The first costs the base
  // price; after that the price is the base times level + 1: 3 at level 0, 6 at level 1 and 9 at
  // level 2.
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::UPCoreHP), 2);
  EXPECT_EQ(game.Text(row + "/BuyBtn/Price"), "9");
  auto* buy =
      game.World().Find("Canvas")->FindChild("TeaPage/TeaList/Content/UPCoreHP/BuyBtn")->GetComponent<engine::Button>();
  // 9 is more than the 8 that are left, so the button is blocked.
  EXPECT_FALSE(buy->interactable);
  nlohmann::json save = SavedFile("save/savedata.txt");
  // The default of -1 tells a missing entry from level 0, which is a real purchase. Levels are
  // saved as numbers, but the tea is saved as text.
  EXPECT_EQ(save["BuyTeaItemList"].value("UPCoreHP", -1), 2);
  EXPECT_EQ(save.value("GameGold", ""), "8");

  ASSERT_TRUE(game.Click("Canvas/TeaPage/ResetBtn"));
  // 3 + 3 + 6 = 12 comes back on top of the 8.
  EXPECT_EQ(Gold(), 20) << "the reset gives back everything paid";
  EXPECT_EQ(game.Text("Canvas/TeaPage/TeaText"), "20");
  save = SavedFile("save/savedata.txt");
  // The entry is removed and not set to 0, because level 0 would still count as one purchase.
  EXPECT_TRUE(save["BuyTeaItemList"].empty());
  EXPECT_EQ(save.value("GameGold", ""), "20");
}

TEST(TitleScenario, TeaShopRowsFollowTheCatalogueAndOnlyOfferedOnes) {
  GameHarness game;
  game.LoadScene("startRoud");
  OpenPage(game, "TeaBtn");
  engine::Node* content = game.World().Find("Canvas")->FindChild("TeaPage/TeaList/Content");
  std::vector<std::string> rows, offered;
  for (engine::Node* child : content->Children())
    if (!child->IsDestroyed()) rows.push_back(child->Name());
  for (const auto& [id, item] : BaseData::CapableItemDic)
    if (item->CapableActive == 1) offered.push_back(EnumToString(id));
  // Comparing the vectors checks the order of the rows as well as their names.
  EXPECT_EQ(rows, offered);
  // Without this, an empty catalogue and an empty shop would pass as equal.
  EXPECT_FALSE(offered.empty());
}

TEST(TitleScenario, EncyclopediaOpensOnTheFirstEntryAndEachGroupShowsItsText) {
  GameHarness game;
  game.LoadScene("startRoud");
  OpenPage(game, "BaikeBtn");
  BaikeControll& page = *game.World().Find("Canvas")->FindChild("BaiKeView")->GetComponent<BaikeControll>();
  const auto& first = *BaseData::GameBaikeItemDic.begin();
  engine::Node* listNode = game.World().Find("Canvas")->FindChild("BaiKeView/BaikeList");
  auto* list = listNode->GetComponent<engine::ScrollRect>();
  auto* content = listNode->FindChild("Content")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(page.ShowBaikeID, first.first);
  EXPECT_EQ(game.Text("Canvas/BaiKeView/DesScroll/BaikeDes1"),
            first.second->BaikeDes1 + "\n\n" + first.second->BaikeDes2);

  // One entry of each group, clicked by its title.
  for (const char* type : {"opera", "role", "monster", "intro"}) {
    std::string id;
    // Takes the first entry of the group but passes over the one already on show, so the click has
    // to change something.
    for (const auto& [key, entry] : BaseData::GameBaikeItemDic)
      if (entry->BaikeTypeString == type && key != first.first) {
        id = key;
        break;
      }
    ASSERT_FALSE(id.empty()) << type;
    // The player scrolls the list down until the title can be clicked.
    bool clicked = false;
    // A row outside the visible part of the list cannot be clicked. The list moves 80 units after
    // each miss, and the 80 tries keep a row that is never reached from looping forever.
    for (int tries = 0; tries < 80 && !clicked; ++tries) {
      clicked = game.Click("Canvas/BaiKeView/BaikeList/Content/" + id);
      if (!clicked) list->ScrollBy({0, -80});
    }
    ASSERT_TRUE(clicked) << id;
    // Noted right after the click; the position is compared once more after a step, when the
    // rebuilt list could have jumped.
    const engine::Vec2 scrolled = content->AnchoredPosition();
    EXPECT_EQ(page.ShowBaikeID, id);
    const auto& entry = BaseData::GameBaikeItemDic.at(id);
    EXPECT_EQ(game.Text("Canvas/BaiKeView/DesScroll/BaikeDes1"), entry->BaikeDes1 + "\n\n" + entry->BaikeDes2);
    // Exactly one row may be marked. Rows destroyed by the rebuild are skipped, since an old mark
    // on one of them would be counted too.
    int marks = 0;
    for (engine::Node* row : game.World().Find("Canvas")->FindChild("BaiKeView/BaikeList/Content")->Children())
      if (!row->IsDestroyed() && row->FindChild("Choose")->ActiveSelf()) ++marks;
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(Shown(game, "BaiKeView/BaikeList/Content/" + id + "/Choose"));
    game.Step();
    EXPECT_EQ(content->AnchoredPosition().y, scrolled.y) << "the rebuilt list stays where it was scrolled";
  }
  // A role's title is the warrior's name, from the warrior table.
  ASSERT_TRUE(BaseData::WarrModelBaseDic.ContainsKey("NE0001-N"));
  EXPECT_EQ(game.Text("Canvas/BaiKeView/BaikeList/Content/NE0001-N/Title"),
            BaseData::WarrModelBaseDic.at("NE0001-N")->WarrName);
}

// The code is both the value saved in the settings and the name of the folder that holds that
// language's tables.
struct LanguageCase {
  const char* code;
  const char* startLabel;
};

TEST(TitleScenario, AFirstLaunchWithEachSavedLanguageShowsTheTitleAndTheTeaShopInIt) {
  // "trcn" and "jp" have the same start label, so for these two it is the tea shop text further
  // down that tells them apart.
  for (const LanguageCase c : {LanguageCase{"cn", "开始"}, LanguageCase{"en", "Start"}, LanguageCase{"trcn", "開始"},
                               LanguageCase{"jp", "開始"}}) {
    SCOPED_TRACE(c.code);
    GameHarness game;
    // The saved settings of an earlier session; this process has not read them yet.
    _GameUtilTools::LoadGameDateOne();
    // The language is written to the file, then the reset wipes it from memory. The check that it
    // reads "cn" again shows that the title can only learn the other language from the file.
    BaseData::GameLanguages = c.code;
    _GameUtilTools::SaveGameBaseDate();
    BaseDataState::ResetToInitialValues();
    ASSERT_EQ(BaseData::GameLanguages, "cn");

    game.LoadScene("startRoud");
    EXPECT_EQ(game.Text("Canvas/StartPage/Menu/StartBtn/Label"), c.startLabel);
    OpenPage(game, "TeaBtn");
    // The row's description is the catalogue's text in that language.
    DataFileText overlay =
        _GameUtilTools::ReadDataFile(std::string(c.code == std::string("cn") ? "cn" : c.code) + "/GameCapable.json");
    ASSERT_TRUE(overlay.ok());
    nlohmann::json rows = nlohmann::json::parse(overlay.text);
    std::string des;
    for (const auto& r : rows)
      if (r.value("uniqueID", "") == "UPCoreHP") des = r.value("CapableDes", "");
    // An empty description would make the comparison below pass without proving anything.
    ASSERT_FALSE(des.empty());
    const std::string shown = game.Text("Canvas/TeaPage/TeaList/Content/UPCoreHP/Des");
    // The text's placeholders are filled in; its opening words are the language's own.
    EXPECT_EQ(shown.substr(0, 6), des.substr(0, 6)) << shown << " / " << des;
  }
}

TEST(TitleScenario, TheWishAreaShowsOnlyTheCurrentLanguagesButtonAndTheMarkerSitsOnItsLanguage) {
  GameHarness game;
  _GameUtilTools::LoadGameDateOne();
  BaseData::GameLanguages = "trcn";
  // Saved before the scene loads, because the title picks its wish button and places its marker as
  // it starts.
  _GameUtilTools::SaveGameBaseDate();
  game.LoadScene("startRoud");
  std::vector<std::string> shown;
  for (const char* b : {"WishBtnCN", "WishBtnEN", "WishBtnTR", "WishBtnJP"})
    if (Shown(game, std::string("StartPage/WishBox/") + b)) shown.push_back(b);
  // The whole list is compared, so a second visible button fails the test just as a missing one
  // does. The setting "trcn" belongs to the nodes ending in TR.
  EXPECT_EQ(shown, std::vector<std::string>{"WishBtnTR"});
  EXPECT_NE(game.World().Find("Canvas")->FindChild("StartPage/Languages/LangTR/LangChoose"), nullptr);
}

TEST(TitleScenario, ALanguageButtonSavesAndReloadsTheTitleInThatLanguageAndTheCurrentOneDoesNothing) {
  GameHarness game;
  game.LoadScene("startRoud");
  ASSERT_EQ(BaseData::GameLanguages, "cn");
  const std::string before = _GameUtilTools::ReadDataFile("gamedata.txt").text;
  // Kept only to compare addresses: the same node after the click means that the scene was not
  // loaded again.
  const auto* firstScene = game.World().Find("RoudStart");
  ASSERT_TRUE(game.Click("Canvas/StartPage/Languages/LangCN"));
  game.Step(2);
  EXPECT_EQ(game.World().Find("RoudStart"), firstScene) << "no reload";
  EXPECT_EQ(_GameUtilTools::ReadDataFile("gamedata.txt").text, before) << "no write";

  ASSERT_TRUE(game.Click("Canvas/StartPage/Languages/LangEN"));
  // The reload takes effect during these steps; the English label below shows that the new scene
  // was built with the new language.
  game.Step(2);
  EXPECT_EQ(BaseData::GameLanguages, "en");
  EXPECT_EQ(SavedFile("gamedata.txt").value("Languages", ""), "en");
  EXPECT_EQ(game.Text("Canvas/StartPage/Menu/StartBtn/Label"), "Start");
  EXPECT_NE(game.World().Find("Canvas")->FindChild("StartPage/Languages/LangEN/LangChoose"), nullptr);
}

TEST(TitleScenario, TheDeveloperPanelTogglesOnCtrlEAndShowsTheTeaShopsDeveloperButtons) {
  GameHarness game;
  game.LoadScene("startRoud");
  EXPECT_TRUE(game.GuiLabels().empty());
  game.PressKey(engine::Key::LeftCtrl);
  game.PressKey(engine::Key::E);
  // The step lets a frame see E go down while Ctrl is held; releasing E before it would leave
  // nothing to notice.
  game.Step();
  game.ReleaseKey(engine::Key::E);
  game.Step(2);
  // The panel is still open after further steps, so one press toggles it once. The comparison also
  // fixes the order of the buttons.
  EXPECT_EQ(game.GuiLabels(),
            (std::vector<std::string>{"增加茶水99", "一击必杀已关闭，点我开启", "戏票增加99", "茶水归0"}));
  EXPECT_TRUE(game.World().Find("Canvas")->FindChild("TeaPage/DebugTea")->ActiveSelf());
  ASSERT_TRUE(game.ClickGuiButton("增加茶水99"));
  // The button adds 99, so this also shows that the tea started at 0.
  EXPECT_EQ(BaseData::GameGold, 99);
  ASSERT_TRUE(game.ClickGuiButton("茶水归0"));
  EXPECT_EQ(BaseData::GameGold, 0);
}

}  // namespace
