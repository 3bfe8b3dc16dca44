// Table tests of the title's buttons and pages, on the real title scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/SceneCamera.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/display/BGMManager.h"
#include "game/display/CameraControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSongItem.h"
#include "game/title/encyclopedia/BaikeControll.h"
#include "game/title/encyclopedia/GameBaikeTitleItem.h"
#include "game/title/menu/RoudStartControll.h"
#include "game/title/story/StoryControll.h"
#include "game/title/tea/TeaShopControll.h"
#include "support/GameHarness.h"

namespace {

RoudStartControll& Title(GameHarness& game) {
  return *static_cast<RoudStartControll*>(game.World().Find("RoudStart")->GetComponentByTypeName("RoudStartControll"));
}

// The view name is looked up under Canvas and the result is dereferenced unchecked, so startRoud
// must be loaded and T must be the component that sits on that very node.
template <class T>
T& PageOf(GameHarness& game, const char* view) {
  return *game.World().Find("Canvas")->FindChild(view)->GetComponent<T>();
}

// Reads the file again on each call, so two results taken around an action show whether the action
// changed what is on disk.
std::string SettingsText() { return _GameUtilTools::ReadDataFile("gamedata.txt").text; }

// The volume is kept as text, so a step has to parse it, move it by 0.1, clamp it to 0..1 and
// write it back in its shortest form. Text that is no number leaves both memory and file alone.
TEST(TitleMenuTable, MusicUpAndDownStepByATenthClampedAndAnUnreadableVolumeChangesNothing) {
  struct Case {
    const char* music;
    bool up;
    const char* written;  // nullptr: no change and no write
  };
  // 0.95 up would be 1.05 and is clamped to "1"; 0.05 down would be -0.05 and becomes "0". The
  // ends are written without decimals, and a step up from "1" stays at "1".
  const Case cases[] = {{"0.95", true, "1"}, {"0.05", false, "0"},   {"0.5", true, "0.6"},    {"0.5", false, "0.4"},
                        {"1", true, "1"},    {"abc", true, nullptr}, {"abc", false, nullptr}, {"", true, nullptr}};
  GameHarness game;
  game.LoadScene("startRoud");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.music) + (c.up ? " up" : " down"));
    BaseData::_GameDataOne->Music = c.music;
    // Brings the file in line with the case before the click; without it the file would still hold
    // the volume of the previous case.
    _GameUtilTools::SaveGameBaseDate();
    const std::string before = SettingsText();
    ASSERT_TRUE(game.Click(c.up ? "Canvas/StartPage/MusicBox/MusicUp" : "Canvas/StartPage/MusicBox/MusicDown"));
    if (c.written) {
      EXPECT_EQ(BaseData::_GameDataOne->Music, c.written);
      // The closing quote is part of the search, so "0.6" does not match a longer form such as
      // "0.60000002". The search also relies on the file having no space after the colon.
      EXPECT_NE(SettingsText().find(std::string("\"Music\":\"") + c.written + "\""), std::string::npos)
          << SettingsText();
    } else {
      EXPECT_EQ(BaseData::_GameDataOne->Music, c.music);
      EXPECT_EQ(SettingsText(), before);
    }
  }
}

TEST(TitleMenuTable, AnUnreadableMusicVolumeAtStartIsLoggedAndPlaysAtHalf) {
  GameHarness game;
  // The settings object has to be loaded before its volume can be spoiled, and the spoiled value
  // is saved before the scene starts, so start-up meets it in memory and in the file alike.
  _GameUtilTools::LoadGameDateOne();
  BaseData::_GameDataOne->Music = "loud";
  _GameUtilTools::SaveGameBaseDate();
  // Opened before the scene load because the messages are logged during it.
  engine::LogCapture log;
  game.LoadScene("startRoud");
  EXPECT_TRUE(log.Contains("BaseData._GameDataOne.Music=loud"));
  EXPECT_TRUE(log.Contains("\"loud\" is not a number"));
  ASSERT_TRUE(BGMManager::Instance);
  EXPECT_FLOAT_EQ(BGMManager::Instance->audioSource->Volume(), 0.5f);
}

// The first three songs of the shipped table, so their clips are in the music archive.
std::vector<std::string> ThreeSongs() {
  std::vector<std::string> ids;
  BaseData::SongRowDic kept;
  // Keeps the first three songs in table order. The returned ids follow the same order, so
  // songs[i] is the song that NowPlaySongName == i refers to.
  for (const auto& [id, song] : BaseData::GameSongItemDic)
    if (ids.size() < 3) {
      ids.push_back(id);
      kept.Set(id, song);
    }
  // The shared table is replaced only after the loop, since the loop is still walking it until
  // then.
  BaseData::GameSongItemDic = kept;
  return ids;
}

TEST(TitleMenuTable, JukeboxStepsWrapAndASongsEndFollowsTheMode) {
  struct Case {
    int from;
    const char* action;  // "prev", "next", "end-loop", "end-list"
    int to;
  };
  // With three songs the indices run 0 to 2: "prev" from 0 wraps to 2 and "next" from 2 wraps to
  // 0. A song that ends in loop mode keeps its index (1 stays 1), while in list mode it moves on
  // like "next", so 2 goes to 0.
  const Case cases[] = {{0, "prev", 2},     {2, "next", 0},     {1, "next", 2},     {1, "prev", 0},
                        {1, "end-loop", 1}, {2, "end-loop", 2}, {1, "end-list", 2}, {2, "end-list", 0}};
  GameHarness game;
  game.LoadScene("startRoud");
  const std::vector<std::string> songs = ThreeSongs();
  ASSERT_EQ(songs.size(), 3u);
  RoudStartControll& title = Title(game);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.action);
    // Each case sets its own starting index, so it does not depend on where the case before it
    // stopped.
    BaseData::NowPlaySongName = c.from;
    const std::string action = c.action;
    if (action == "prev") title.PlayPrevSong();
    if (action == "next") title.PlayNextSong();
    // rfind with position 0 is a starts-with test. The mode is chosen before SongEnded is called,
    // because the mode decides which song follows; calling SongEnded by hand spares the test from
    // playing a clip to its end.
    if (action.rfind("end-", 0) == 0) {
      if (action == "end-loop") title.SetLoopPlay();
      else title.SetListPlay();
      title.SongEnded();
    }
    EXPECT_EQ(BaseData::NowPlaySongName, c.to);
    EXPECT_TRUE(BaseData::IsPlaySong);
    const std::string& id = songs[static_cast<std::size_t>(c.to)];
    const auto& song = BaseData::GameSongItemDic.at(id);
    EXPECT_EQ(game.Text("Canvas/StartPage/Jukebox/SongNameBox/SongName"), song->SongName);
    EXPECT_EQ(game.Text("Canvas/StartPage/Jukebox/SongNameBox/SongName2"), song->SongSubName);
    // The texts are right at once but the music may change some steps later, so this check is
    // polled. currentBGMName holds the song's id, not its displayed name.
    EXPECT_TRUE(game.StepUntil([&] { return BGMManager::Instance->currentBGMName == id; }, 30, "the song plays"));
  }
  // The mode indicators follow the mode.
  title.SetLoopPlay();
  EXPECT_TRUE(title.PlayLoopBtn->ActiveSelf());
  EXPECT_FALSE(title.PlayListBtn->ActiveSelf());
  // Stopping clears the playing flag, brings the play button back and hides the name box.
  title.StopSong();
  EXPECT_FALSE(BaseData::IsPlaySong);
  EXPECT_TRUE(title.PlaySongBtn->ActiveSelf());
  EXPECT_FALSE(title.SongNameBox->ActiveSelf());
}

TEST(TitleMenuTable, JukeboxWithoutSongsOrPastTheEndDoesNothingWithOneWarning) {
  GameHarness game;
  game.LoadScene("startRoud");
  RoudStartControll& title = Title(game);
  struct Case {
    int songs, index;
    // A member pointer lets one table drive several jukebox methods through the same checks.
    void (RoudStartControll::*action)();
  };
  const Case cases[] = {{0, 0, &RoudStartControll::PlaySong},
                        {0, 0, &RoudStartControll::PlayNextSong},
                        {0, 0, &RoudStartControll::PlayPrevSong},
                        {0, 0, &RoudStartControll::SongEnded},
                        {3, 7, &RoudStartControll::PlaySong}};
  for (const Case& c : cases) {
    if (c.songs == 0) BaseData::GameSongItemDic = {};
    else ThreeSongs();
    BaseData::NowPlaySongName = c.index;
    // Cleared by hand so that a true value after the call could only come from the action itself.
    BaseData::IsPlaySong = false;
    const std::string music = BGMManager::Instance->currentBGMName;
    engine::LogCapture log;
    (title.*c.action)();
    // Exactly one line: an action that hands over to another jukebox method must not warn a second
    // time.
    EXPECT_EQ(log.Count("jukebox:"), 1);
    EXPECT_FALSE(BaseData::IsPlaySong);
    EXPECT_EQ(BGMManager::Instance->currentBGMName, music);
    EXPECT_TRUE(title.PlaySongBtn->ActiveSelf());
  }
}

TEST(TitleMenuTable, StartUpShowsTheSavedJukeboxModeAndResetsThePlayer) {
  for (bool loop : {false, true}) {
    GameHarness game;
    // These values are set after the harness is built and before the scene loads, so they are what
    // start-up finds. They stand for a session left while song 2 was playing: the mode must
    // survive, but the playing flag and the index must go back to false and 0.
    BaseData::IsLoopPlaySong = loop;
    BaseData::IsPlaySong = true;
    BaseData::NowPlaySongName = 2;
    game.LoadScene("startRoud");
    RoudStartControll& title = Title(game);
    EXPECT_EQ(title.PlayLoopBtn->ActiveSelf(), loop);
    EXPECT_EQ(title.PlayListBtn->ActiveSelf(), !loop);
    EXPECT_EQ(BaseData::IsLoopPlaySong, loop);
    EXPECT_FALSE(BaseData::IsPlaySong);
    EXPECT_EQ(BaseData::NowPlaySongName, 0);
  }
}

TEST(TitleMenuTable, StoryBeatsAtEachIndexForNextAndSkip) {
  struct Case {
    int index;
    int afterNext;  // -100: the battle loads
  };
  // Index 1 to 3 are the parts of page one, 10 is page two and 20 to 25 belong to page three. Next
  // first completes the page and then turns it: 1 to 3, 3 to 10, 10 to 20, 20 to 25, and from 25
  // to the battle. Indices in the gaps, such as 4, 11 and 26, stay put.
  const Case cases[] = {{-1, 3},  {0, 3},   {1, 3},     {2, 3}, {3, 10},  {10, 20}, {20, 25},
                        {22, 25}, {24, 25}, {25, -100}, {4, 4}, {11, 11}, {26, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A new harness for each case, since a case may leave the title scene.
    GameHarness game;
    game.LoadScene("startRoud");
    StoryControll& story = PageOf<StoryControll>(game, "GameStoryView");
    story.StoryPageIndex = c.index;
    story.NextStoryPageBtn();
    game.Step();
    // The case ends here because the story page belongs to the title scene, which the battle has
    // replaced; its index must not be read any more.
    if (c.afterNext == -100) {
      EXPECT_EQ(game.SceneBuildIndex(), 1);
      continue;
    }
    EXPECT_EQ(game.SceneBuildIndex(), 0);
    EXPECT_EQ(story.StoryPageIndex, c.afterNext);
  }
  // Skip leads to the battle from every page, whether the page is still filling (1, 20) or
  // complete (3, 10, 25).
  for (int index : {1, 3, 10, 20, 25}) {
    GameHarness game;
    game.LoadScene("startRoud");
    StoryControll& story = PageOf<StoryControll>(game, "GameStoryView");
    story.StoryPageIndex = index;
    story.SkipStoryBtn();
    game.Step();
    EXPECT_EQ(game.SceneBuildIndex(), 1) << index;
  }
}

TEST(TitleMenuTable, StoryTimerStepsOnlyPagesOneAndThreeAndKeepsItsBeat) {
  GameHarness game;
  game.LoadScene("startRoud");
  StoryControll& story = PageOf<StoryControll>(game, "GameStoryView");
  story.SetEnabled(false);  // driven by hand below
  struct Case {
    int index;
    int after;
  };
  // The timer fills a page but does not turn it: 0 to 3 and 20 to 25 advance by one per beat,
  // while 3, 10 and 25 wait for the player. At -1 nothing moves.
  const Case cases[] = {{-1, -1}, {0, 1}, {1, 2}, {2, 3}, {3, 3}, {10, 10}, {20, 21}, {23, 24}, {24, 25}, {25, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    story.StoryPageIndex = c.index;
    // Starts the beat at zero elapsed time, so each case measures its own interval.
    story.LastStoryTime = story.NowTime;
    // One second is 100 units, so 1.5 s gives 150. The beat needs more than 150, and the further
    // 0.02 s brings it to 152, which is past the limit.
    story.Tick(1.5f);  // exactly 150 units: not yet
    EXPECT_EQ(story.StoryPageIndex, c.index);
    story.Tick(0.02f);
    EXPECT_EQ(story.StoryPageIndex, c.after);
    // This holds for 3, 10 and 25 as well: the index stays there, yet the beat still starts again.
    if (c.index >= 0) {
      EXPECT_EQ(story.LastStoryTime, story.NowTime) << "the beat restarts at every index from 0 on";
    }
  }
}

TEST(TitleMenuTable, EncyclopediaEdgeCases) {
  GameHarness game;
  game.LoadScene("startRoud");
  BaikeControll& page = PageOf<BaikeControll>(game, "BaiKeView");
  // ShowBaike rebuilds the rows, and destroyed ones can still be among the children, so only the
  // live ones are counted.
  const auto count = [&] {
    int n = 0;
    for (engine::Node* row : page.BaikeListContent->Children())
      if (!row->IsDestroyed()) ++n;
    return n;
  };
  const std::string first = BaseData::GameBaikeItemDic.begin()->first;

  page.ShowBaike("no-such-entry");
  EXPECT_EQ(page.ShowBaikeID, first) << "an unknown id shows the first entry";

  // An opera, role and monster entry naming nothing, and one with an empty second part.
  auto saved = BaseData::GameBaikeItemDic;
  // The table is emptied so that the three entries made below are its only content; the saved copy
  // is put back at the end.
  BaseData::GameBaikeItemDic = {};
  for (auto [id, type] :
       std::vector<std::pair<const char*, GameBaikeTypeEnum>>{{"lost_opera", GameBaikeTypeEnum::opera},
                                                              {"lost_role", GameBaikeTypeEnum::role},
                                                              {"lost_monster", GameBaikeTypeEnum::monster}}) {
    // The ids match no opera, role or monster record, so each row has to fall back to the entry's
    // own BaiKeName and log one line, three in all.
    auto entry = std::make_shared<GameBaikeItem>();
    entry->uniqueID = id;
    entry->BaiKeName = std::string("own ") + id;
    entry->BaikeType = type;
    entry->BaikeDes1 = "first part";
    BaseData::GameBaikeItemDic.Set(id, entry);
  }
  engine::LogCapture log;
  page.ShowBaike("");
  game.Step();
  EXPECT_EQ(log.Count("names nothing in"), 3);
  for (const char* id : {"lost_opera", "lost_role", "lost_monster"})
    EXPECT_EQ(game.Text(std::string("Canvas/BaiKeView/BaikeList/Content/") + id + "/Title"), std::string("own ") + id);
  // BaikeDes2 was never set, so the text is the first part, the separating blank line and nothing
  // after it.
  EXPECT_EQ(game.Text("Canvas/BaiKeView/DesScroll/BaikeDes1"), "first part\n\n");

  BaseData::GameBaikeItemDic = {};
  page.ShowBaike("");
  game.Step();
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(page.ShowBaikeID, "");
  EXPECT_EQ(game.Text("Canvas/BaiKeView/DesScroll/BaikeDes1"), "");
  BaseData::GameBaikeItemDic = saved;
}

TEST(TitleMenuTable, TeaResetRefundsWhatTheCatalogueKnowsAndKeepsTheRestWithAWarning) {
  GameHarness game;
  game.LoadScene("startRoud");
  TeaShopControll& shop = PageOf<TeaShopControll>(game, "TeaPage");
  // Read from the catalogue, so the expected refund follows the shipped price.
  const int price = BaseData::CapableItemDic.at(CapableItemEnum::UPCoreHP)->CapablePrice;
  BaseData::GameGold = 5;
  BaseData::CapableActiveDic = {};
  // Levels count from 0, so level 3 means four purchases at 1, 1, 2 and 3 times the price: 7
  // prices. At a price of 3 that is 21, and 5 tea becomes 26.
  BaseData::CapableActiveDic.Set(CapableItemEnum::UPCoreHP, 3);
  BaseData::CapableActiveDic.Set(CapableItemEnum::TicketUP, 1);
  // TicketUP is now owned without having a price. It cannot be refunded, so it keeps its level 1
  // and is named in one warning.
  BaseData::CapableItemDic.Remove(CapableItemEnum::TicketUP);
  engine::LogCapture log;
  shop.ResetTea();
  EXPECT_EQ(BaseData::GameGold, 5 + price * 7);
  EXPECT_EQ(BaseData::CapableActiveDic.Count(), 1u);
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::TicketUP), 1);
  EXPECT_EQ(log.Count("TicketUP is not in the catalogue"), 1);

  // Levels from an edited save: the refund does not wrap, the tea stops at int max.
  BaseData::CapableActiveDic = {};
  // The sum for this level is far beyond the range of int, so the total has to be capped, not
  // wrapped to a negative number.
  BaseData::CapableActiveDic.Set(CapableItemEnum::UPCoreHP, std::numeric_limits<int>::max());
  BaseData::GameGold = 1000;
  shop.ResetTea();
  EXPECT_EQ(BaseData::GameGold, std::numeric_limits<int>::max());

  // Nothing owned: no write.
  const std::string save = _GameUtilTools::ReadDataFile("save/savedata.txt").text;
  // Changes the tea in memory only. The reset above left nothing owned; if this one saved all the
  // same, the 4 would show up in the file and the texts would differ.
  BaseData::GameGold = 4;
  shop.ResetTea();
  EXPECT_EQ(_GameUtilTools::ReadDataFile("save/savedata.txt").text, save);
}

TEST(TitleMenuTable, AMissingOrBrokenTableStillGivesAWholeTitle) {
  GameHarness game;
  // A broken per-user copy of the encyclopedia and of the song table.
  std::filesystem::create_directories(game.PlayerDir() / "JSON" / "cn");
  // JSON cut off in the middle of a value. Each temporary stream closes at the end of its
  // statement, so the files are complete on disk before the scene load reads them.
  for (const char* name : {"baike.json", "song.json"}) {
    std::ofstream(game.PlayerDir() / "JSON" / "cn" / name) << "[{\"uniqueID\": ";
  }
  engine::LogCapture log;
  game.LoadScene("startRoud");
  // One error for each broken file; the rest of the title must still come up, with its version
  // text, language marker and music.
  EXPECT_EQ(_GameUtilTools::LoadErrors().size(), 2u);
  EXPECT_TRUE(log.Contains("baike.json"));
  EXPECT_FALSE(game.Text("Canvas/StartPage/VerText").empty());
  EXPECT_NE(game.World().Find("Canvas")->FindChild("StartPage/Languages/LangCN/LangChoose"), nullptr);
  ASSERT_TRUE(BGMManager::Instance);
  EXPECT_TRUE(game.StepUntil([&] { return BGMManager::Instance->currentBGMName == "start"; }, 30, "the title music"));
  ASSERT_TRUE(game.Click("Canvas/StartPage/Menu/BaikeBtn"));
  game.Step(30);
  // With no entries the page still opens, and its description is empty.
  EXPECT_EQ(game.Text("Canvas/BaiKeView/DesScroll/BaikeDes1"), "");
}

}  // namespace

namespace {

TEST(TitleMenuTable, WebGetDataServesOnlyTheGamesDataFilesAndAMalformedAnswerChangesNothing) {
  GameHarness game;
  game.LoadScene("startRoud");
  std::filesystem::create_directories(game.PlayerDir() / "JSON" / "web");
  // The stream is a temporary, so the text is flushed and the file closed when the call returns.
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(game.PlayerDir() / "JSON" / "web" / name) << text;
  };
  write("base.json", R"({"MonNextDownTime": 7})");
  write("levels.json", R"([{"LevelNum": 2}, {"LevelNum": 5}])");
  write("broken.json", R"({"MonNextDownTime": )");
  write("object.json", R"({"LevelNum": 2})");
  const std::string user = _GameUtilTools::PersPath() + "/web/";

  // Both targets start empty, so anything a refused answer stored would be seen.
  BaseData::BaseLoadData = nullptr;
  BaseData::LevelDic = {};
  struct Refused {
    std::string url;
    int kind;
    const char* logged;
  };
  // Kind 5 fills BaseLoadData and kind 4 fills LevelDic. The rows cover an address off the disk, a
  // path that climbs out, a missing file, cut-off JSON for both kinds, and JSON that parses but
  // holds an object where kind 4 wants a list.
  const Refused refused[] = {
      {"https://example.com/base.json", 5, "https://example.com/base.json: cannot connect"},
      {user + "../../../etc/passwd", 5, "refused: the path climbs out"},
      {user + "missing.json", 5, "missing.json: in neither the per-user nor the packaged data"},
      {user + "broken.json", 5, "WebGetData:"},
      {user + "broken.json", 4, "WebGetData:"},
      {user + "object.json", 4, "expected a list of levels"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.url);
    engine::LogCapture log;
    RoudStartControll::TakeWebData(r.url, r.kind);
    EXPECT_TRUE(log.Contains(r.logged));
    EXPECT_EQ(BaseData::BaseLoadData, nullptr);
    EXPECT_EQ(BaseData::LevelDic.Count(), 0u);
  }

  // Through the title's routine, a step later.
  Title(game).WebGetData(user + "base.json", 5);
  // WebGetData only starts the routine; the answer arrives during the steps that follow.
  EXPECT_EQ(BaseData::BaseLoadData, nullptr);
  game.Step(2);
  ASSERT_NE(BaseData::BaseLoadData, nullptr);
  EXPECT_EQ(BaseData::BaseLoadData->MonNextDownTime, 7);

  RoudStartControll::TakeWebData(user + "levels.json", 4);
  // Levels are stored under their LevelNum, so the second row is found at 5 and not at its
  // position in the list.
  EXPECT_EQ(BaseData::LevelDic.Count(), 2u);
  EXPECT_TRUE(BaseData::LevelDic.ContainsKey(5));

  // A packaged file by its location.
  engine::LogCapture log;
  RoudStartControll::TakeWebData(_GameUtilTools::TruePath() + "/languageText.json", 3);  // read, kind changes nothing
  EXPECT_FALSE(log.Contains("cannot connect"));

  // Kind 1 ignores what the file holds and makes the new-game record the current settings. The
  // check compares the pointers, so both names must share one object, and its id is copied to
  // BaseData::GameUniqueID.
  BaseData::_GameDataOne = std::make_shared<GameDataSet>();
  BaseData::NewgameDateSet->GameUniqueID = "fresh";
  RoudStartControll::TakeWebData(user + "base.json", 1);
  EXPECT_EQ(BaseData::_GameDataOne, BaseData::NewgameDateSet);
  EXPECT_EQ(BaseData::GameUniqueID, "fresh");
}

}  // namespace

namespace {

TEST(TitleMenuTable, TheCameraAndCanvasFitTheScreenOnceAtSceneStart) {
  struct Case {
    int width, height;
    engine::NormalisedViewport viewport;
    float match;
  };
  // The target is 16:9, about 1.778. 2560x1080 is 2.370, so the width shrinks to 1.778 / 2.370 =
  // 0.75 with bars of 0.125 at each side. 1600x1200 is 1.333, so the height shrinks to 0.75
  // instead. The canvas matches height (1) on wider screens and width (0) otherwise, an exact fit
  // included.
  const Case cases[] = {{2560, 1080, {0.125f, 0, 0.75f, 1}, 1},
                        {1600, 1200, {0, 0.125f, 1, 0.75f}, 0},
                        {1920, 1080, {0, 0, 1, 1}, 0},
                        {2000, 1000, {0.055555f, 0, 0.888889f, 1}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // The size goes in through the options because the fit is made once, when the scene starts.
    GameHarness::Options options;
    options.width = c.width;
    options.height = c.height;
    GameHarness game(options);
    game.LoadScene("startRoud");
    auto* camera = game.World().Find("Main Camera")->GetComponent<engine::CameraComponent>();
    auto* scaler = game.World().Find("Canvas")->GetComponent<engine::CanvasScalerComponent>();
    EXPECT_NEAR(camera->viewport.x, c.viewport.x, 1e-4);
    EXPECT_NEAR(camera->viewport.y, c.viewport.y, 1e-4);
    EXPECT_NEAR(camera->viewport.w, c.viewport.w, 1e-4);
    EXPECT_NEAR(camera->viewport.h, c.viewport.h, 1e-4);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
    // A later change of size waits for the next scene.
    game.Screen().Resize(1920, 1080);
    // At 1920x1080 a new fit would give a width of 1; the 2560x1080 case must still show 0.75.
    game.Step(2);
    EXPECT_NEAR(camera->viewport.w, c.viewport.w, 1e-4);
  }
}

TEST(TitleMenuTable, ACameraFitWithoutACameraSaysSoAndChangesNothing) {
  GameHarness game;
  game.LoadScene("startRoud");
  engine::LogCapture log;
  auto* fit = game.World().CreateNode("NoCamera")->AddComponent<CameraControll>();
  // The component starts during this step, so the capture has to be open before it.
  game.Step();
  EXPECT_TRUE(log.Contains("No Camera component found!"));
  EXPECT_FLOAT_EQ(fit->targetAspect, 16.0f / 9.0f);
}

}  // namespace
