/*
 * Runs the title scene: Awake loads the settings, the save and the tables, and Start fills the
 * widgets from them and starts the title music. After that the code reacts to the methods
 * registered in Bind. The menu methods show or hide a view through guiManager and start the
 * controller behind it. The jukebox works on two shared values, BaseData::NowPlaySongName, a place
 * in the song table, and BaseData::IsLoopPlaySong; the end of a song calls SongEnded, which picks
 * the next index and plays again. Language and volume changes go into the shared settings record
 * and are saved at once.
 */
#include "game/title/menu/RoudStartControll.h"

#include <algorithm>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiText.h"
#include "game/data/DataRequests.h"
#include "game/data/GameUtilTools.h"
#include "game/data/RecordText.h"
#include "game/data/SettingsText.h"
#include "game/data/WebDataInstall.h"
#include "game/display/BGMManager.h"
#include "game/display/DevPanelLabels.h"
#include "game/display/GUIManager.h"
#include "game/display/SetResolution.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/LevelInfo.h"
#include "game/title/encyclopedia/BaikeControll.h"
#include "game/title/jukebox/JukeboxSteps.h"
#include "game/title/story/StoryControll.h"
#include "game/title/tea/TeaShopControll.h"

namespace {

using Category = GUIManager::ViewCategory;
using Vie = GUIManager::VieName;

// An empty handle is skipped, so callers need not test whether the scene has the widget.
void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

int SongCount() { return static_cast<int>(BaseData::GameSongItemDic.Count()); }

// The songs play in the table's order; the index is the place in it.
const Ref<GameSongItem>* SongAt(int index) {
  // The walk starts at the front of the table, so its cost grows with the index. An index at or
  // past the count runs off the loop and gives nullptr, as a negative one does here.
  if (index < 0) return nullptr;
  int i = 0;
  for (const auto& entry : BaseData::GameSongItemDic)
    if (i++ == index) return &entry.second;
  return nullptr;
}

}  // namespace

void RoudStartControll::Awake() {
  // Settings first: they choose the language every table's overlay and every text is read in.
  _GameUtilTools::ClearLoadErrors();
  _GameUtilTools::LoadGameDateOne();
  _GameUtilTools::LoadGameSaveDateOne();
  for (void (*loader)() :
       {&_GameUtilTools::Load_CapableItem, &_GameUtilTools::Load_BaikeItem, &_GameUtilTools::Load_GameOpera,
        &_GameUtilTools::Load_Warr, &_GameUtilTools::Load_Monster2, &_GameUtilTools::Load_SongItem})
    _GameUtilTools::RunLoaderReported(loader);
}

// Relies on Awake having run: the language code, the volume and the settings record read here are
// the ones loaded there.
void RoudStartControll::Start() {
  SetText(VerText, "Ver:" + engine::ApplicationVersion());

  SetShown(WishBox, false);
  SetShown(WishBox, true);
  // All four are hidden first and the code shows at most one again below; a code that matches none
  // leaves them all hidden.
  for (auto* btn : {&WishBtnCN, &WishBtnEN, &WishBtnTR, &WishBtnJP}) SetShown(*btn, false);

  // BaseData is static and outlasts the scene, so the song index and the playing flag of an
  // earlier visit are reset. The loop mode is not, and the mode buttons at the end are set from
  // it.
  BaseData::IsPlaySong = false;
  BaseData::NowPlaySongName = 0;
  const std::string& code = BaseData::GameLanguages;
  engine::Log::Info("BaseData.GameLanguages=" + code);

  if (code == "cn") SetShown(WishBtnCN, true);
  if (code == "en") SetShown(WishBtnEN, true);
  if (code == "trcn") SetShown(WishBtnTR, true);
  if (code == "jp") SetShown(WishBtnJP, true);

  BGMManager& audio = BGMManager::Get();
  audio.PlayBGMFromArchive(kMusicArchive, kTitleMusic);

  const auto& settings = BaseData::_GameDataOne;
  engine::Log::Info("BaseData._GameDataOne.Music=" + (settings ? settings->Music : std::string("(none)")));
  // The volume is kept as text. A missing settings record and text that does not parse both leave
  // this empty and lead to kDefaultVolume. The stored text is not replaced in that case, so the
  // volume buttons go on doing nothing: StepMusic needs a number to step from.
  std::optional<float> volume = settings ? TryVolumeFromText(settings->Music) : std::nullopt;
  if (volume) {
    audio.SetVolume(*volume);
  } else {
    engine::Log::Error("music volume \"" + (settings ? settings->Music : std::string()) +
                       "\" is not a number; playing at 0.5");
    audio.SetVolume(kDefaultVolume);
  }

  PlaceLanguageMarker(code);

  // The jukebox shows its mode without touching it.
  SetShown(PlayLoopBtn, BaseData::IsLoopPlaySong);
  SetShown(PlayListBtn, !BaseData::IsLoopPlaySong);

  engine::AnalyticsService::Instance().StartAsync();
}

void RoudStartControll::Update() {
  const engine::InputState& input = GetWorld().Input();
  // Acts on the release of E, so one press toggles the panel once and not again in each frame the
  // key is down.
  if (input.Held(engine::Key::LeftCtrl) && input.Released(engine::Key::E)) isDebug = !isDebug;
  // Brings the box in line with isDebug however the flag was set, as it is also a bound field. The
  // comparison keeps SetActive to real changes.
  if (TeaDebugBox && TeaDebugBox->ActiveSelf() != isDebug) TeaDebugBox->SetActive(isDebug);
}

void RoudStartControll::OnGUI(engine::Gui& gui) {
  if (!isDebug) return;
  namespace labels = dev_panel_labels;
  // Unsaved here: the tea reaches the save with the next change that writes it.
  if (gui.Button({0, 200, 100, 30}, labels::kAddTea)) BaseData::GameGold = exact::Sum(BaseData::GameGold, 99);
  // The caption is chosen before the click is handled, so the new state shows from the next GUI
  // pass on.
  if (gui.Button({0, 240, 180, 30}, BaseData::IsCheatAttack ? labels::kOneHitOn : labels::kOneHitOff))
    BaseData::IsCheatAttack = !BaseData::IsCheatAttack;
  if (gui.Button({0, 280, 100, 30}, labels::kAddTickets)) BaseData::UpTicket(99);
  if (gui.Button({0, 320, 100, 30}, labels::kClearTea)) BaseData::GameGold = 0;
}

// ---- menu ----

void RoudStartControll::StartGame() {
  engine::Log::Info("start");
  ShowStory();
}

void RoudStartControll::ShowStory() {
  if (guiManager) guiManager->ShowSingUIV(Category::StartPage, Vie::GameStoryView);
  // A restart of the story, so a second showing in one title scene starts clean on page 1.
  if (StoryCtl) StoryCtl->StartStory();
}

// StartGame only opens the story; this is the step that leaves the title for scene 1.
void RoudStartControll::GotoGame() {
  if (guiManager) guiManager->HideSingUIV(Category::StartPage, Vie::GameStoryView);
  GetWorld().LoadScene(1);
}

// The methods that open a page share one order: the view is shown first, then its controller fills
// it. A missing guiManager or controller skips only its own half.
void RoudStartControll::ShowSettingPage() {
  if (guiManager) guiManager->ShowSingUIV(Category::StartPage, Vie::SettingView);
  if (SetResolu) SetResolu->InitResolutionData();
}

void RoudStartControll::HideSettingPage() {
  if (guiManager) guiManager->HideSingUIV(Category::StartPage, Vie::SettingView);
}

void RoudStartControll::ShowTeaPage() {
  if (guiManager) guiManager->ShowSingUIV(Category::StartPage, Vie::TeaPage);
  engine::Log::Info("tea");
  if (teaShopControll) teaShopControll->ShowTeaShop();
}

void RoudStartControll::HideTeaPage() {
  if (guiManager) guiManager->HideSingUIV(Category::StartPage, Vie::TeaPage);
  engine::Log::Info("hide tea");
}

// ShowBaike makes the rows anew at each opening, while the list's scroll position is kept.
void RoudStartControll::ShowBaikePage() {
  if (guiManager) guiManager->ShowSingUIV(Category::StartPage, Vie::BaiKeView);
  engine::Log::Info("baike");
  if (BaikeCtl) BaikeCtl->ShowBaike("");
}

void RoudStartControll::HideBaikePage() {
  if (guiManager) guiManager->HideSingUIV(Category::StartPage, Vie::BaiKeView);
  engine::Log::Info("hide baike");
}

void RoudStartControll::AddWishList() { engine::OpenUrl(kStoreUrl); }

void RoudStartControll::ExitGame() { engine::RequestQuit(); }

// ---- language ----

void RoudStartControll::ChangeLanguageToCN() { ChangeLanguage("cn"); }
void RoudStartControll::ChangeLanguageToEN() { ChangeLanguage("en"); }
void RoudStartControll::ChangeLanguageToTR() { ChangeLanguage("trcn"); }
void RoudStartControll::ChangeLanguageToJP() { ChangeLanguage("jp"); }

void RoudStartControll::ChangeLanguage(const std::string& code) {
  // Without this test, a click on the current language would save and reload the scene for
  // nothing.
  if (BaseData::GameLanguages == code) return;
  BaseData::GameLanguages = code;
  // The live code and the settings record both hold the language. They change together, before the
  // save, so the two do not drift apart.
  if (BaseData::_GameDataOne) BaseData::_GameDataOne->Languages = code;
  PlaceLanguageMarker(code);
  _GameUtilTools::SaveGameBaseDate();
  // Tables and texts take their language when they are loaded, so the switch takes effect through
  // a scene load. The save comes first, so settings read back at that point already hold the new
  // code.
  GetWorld().LoadScene(0);
}

// Moves the single marker under the button of the given language. A code without a button leaves
// it under its present parent.
void RoudStartControll::PlaceLanguageMarker(const std::string& code) {
  if (!LangChooseItem) return;
  engine::Handle<engine::Node> button;
  if (code == "cn") button = LangCNItem;
  if (code == "en") button = LangENItem;
  if (code == "trcn") button = LangTRItem;
  if (code == "jp") button = LangJPItem;
  if (button) LangChooseItem->SetParent(button.Get(), false);
  // Set after the parent, because a local position counts from the new button.
  LangChooseItem->SetLocalPosition({0, -5, 0});
}

// ---- music volume ----

void RoudStartControll::UPMusicValue() { StepMusic(0.1f); }
void RoudStartControll::DownMusicValue() { StepMusic(-0.1f); }

// Steps from the volume stored in the settings, not from the one the player is using. The result
// stays within 0 to 1: 0.95 with a step of 0.1 ends at 1, and 0.05 with a step of -0.1 ends at 0.
// Without a settings record or a readable number, neither the music nor the settings change.
void RoudStartControll::StepMusic(float delta) {
  auto& settings = BaseData::_GameDataOne;
  if (!settings) return;
  std::optional<float> volume = TryVolumeFromText(settings->Music);
  if (!volume) return;
  const float v = std::clamp(*volume + delta, 0.0f, 1.0f);
  BGMManager::Get().SetVolume(v);
  settings->Music = VolumeToText(v);
  _GameUtilTools::SaveGameBaseDate();
}

// ---- jukebox ----

bool RoudStartControll::HasSongAtIndex() const {
  // Tests the place only: a null row at a valid index passes, so callers still have to check the
  // row itself.
  if (SongAt(BaseData::NowPlaySongName)) return true;
  engine::Log::Warning("jukebox: no song at index " + std::to_string(BaseData::NowPlaySongName) + " of " +
                       std::to_string(SongCount()));
  return false;
}

void RoudStartControll::ShowSongTexts() {
  const Ref<GameSongItem>* song = SongAt(BaseData::NowPlaySongName);
  // The pointer is null for a bad index, and the row behind it can be null as well. Either way the
  // names already on screen stay.
  if (!song || !*song) return;
  SetText(SongNameText, (*song)->SongName);
  SetText(SongName2Text, (*song)->SongSubName);
}

// The common way into a song, for the play button, the next and previous buttons and SongEnded. It
// plays whatever NowPlaySongName points at, so callers set the index first. When the index names
// no song, the buttons, the flag and the music stay as they are.
void RoudStartControll::PlaySong() {
  if (!HasSongAtIndex()) return;
  engine::Log::Info("播放歌曲");
  SetShown(StopSongBtn, true);
  SetShown(SongNameBox, true);
  SetShown(PlaySongBtn, false);
  BaseData::IsPlaySong = true;
  // The dereference rests on the HasSongAtIndex test above; the row may still be null, which the
  // next line allows for.
  const Ref<GameSongItem>& song = *SongAt(BaseData::NowPlaySongName);
  PlaySongCallBack(song ? song->uniqueID : std::string());
  ShowSongTexts();
  // The mode does not change here. Calling its own setter again brings the two mode buttons in
  // line with the flag.
  if (BaseData::IsLoopPlaySong) {
    SetLoopPlay();
  } else {
    SetListPlay();
  }
}

void RoudStartControll::PlaySongCallBack(const std::string& clip) {
  // Closes the jukebox's circle: the callback runs SongEnded, which calls PlaySong, which
  // registers a new callback for the next song. The lambda keeps its own copy of clip, since the
  // caller's string may be gone when the song ends.
  BGMManager::Get().PlayBGMFromArchive(kMusicArchive, clip, BGMManager::SongEnd(*this, [this, clip] {
                                         engine::Log::Info(clip + "BGM 播放完成！");
                                         SongEnded();
                                       }));
}

void RoudStartControll::SongEnded() {
  const int count = SongCount();
  // JukeboxAfterEnd is only defined for a positive count.
  if (count <= 0) {
    engine::Log::Warning("jukebox: a song ended but the song table is empty");
    return;
  }
  // With 3 songs and index 2, list mode goes on to 0 and loop mode stays at 2.
  BaseData::NowPlaySongName = JukeboxAfterEnd(BaseData::NowPlaySongName, count, BaseData::IsLoopPlaySong);
  PlaySong();
  // The index has already moved on, so the number logged is that of the song just started.
  engine::Log::Info(std::to_string(BaseData::NowPlaySongName) + "song BGM======= 播放完成！");
}

// Steps on in table order even in loop mode, which repeats a song only when it ends by itself. It
// also starts playback when the jukebox was stopped.
void RoudStartControll::PlayNextSong() {
  const int count = SongCount();
  if (count <= 0) {
    engine::Log::Warning("jukebox: the song table is empty");
    return;
  }
  BaseData::NowPlaySongName = JukeboxNext(BaseData::NowPlaySongName, count);
  ShowSongTexts();
  PlaySong();
}

void RoudStartControll::PlayPrevSong() {
  const int count = SongCount();
  // On an empty table JukeboxPrev would return count - 1, which is -1, and leave that in the
  // shared index.
  if (count <= 0) {
    engine::Log::Warning("jukebox: the song table is empty");
    return;
  }
  BaseData::NowPlaySongName = JukeboxPrev(BaseData::NowPlaySongName, count);
  ShowSongTexts();
  PlaySong();
}

// Changes only the flag and the buttons. The song now playing runs on, and SongEnded reads the
// flag when it ends, so a switch in mid-song decides what follows it.
void RoudStartControll::SetLoopPlay() {
  BaseData::IsLoopPlaySong = true;
  SetShown(PlayLoopBtn, true);
  SetShown(PlayListBtn, false);
  engine::Log::Info("设置循环播放");
}

// List mode has no end: after the last song JukeboxNext returns 0.
void RoudStartControll::SetListPlay() {
  BaseData::IsLoopPlaySong = false;
  SetShown(PlayLoopBtn, false);
  SetShown(PlayListBtn, true);
  engine::Log::Info("设置列表播放");
}

void RoudStartControll::StopSong() {
  SetShown(StopSongBtn, false);
  SetShown(SongNameBox, false);
  SetShown(PlaySongBtn, true);
  BaseData::IsPlaySong = false;
  // The title music takes the song's place, with an empty callback so that its end does not
  // advance the jukebox. NowPlaySongName is kept, so the next PlaySong starts the same song.
  BGMManager::Get().PlayBGMFromArchive(kMusicArchive, kTitleMusic, BGMManager::SongEnd(*this, [] {}));
}

std::string RoudStartControll::GetFilePath(const std::string& path) const {
  std::string full = _GameUtilTools::TruePath() + path;
  engine::Log::Info("filePath=" + full);
  return full;
}

void RoudStartControll::WebGetData(const std::string& url, int kind) {
  // The step holds its own copy of url and calls a static method, so it uses nothing of this
  // object when it runs.
  StartRoutine({{0, [url, kind] { TakeWebData(url, kind); }}});
}

void RoudStartControll::TakeWebData(const std::string& url, int kind) {
  const DataResponse answer = DataRequests::Serve(url);
  if (!answer.ok()) {
    engine::Log::Error(answer.error);
    return;
  }
  // Caught here, or the exception would leave through the routine step that made the call.
  try {
    InstallWebData(url, answer.text, kind);
  } catch (const std::exception& e) {
    // A malformed answer changes nothing.
    engine::Log::Error(std::string("WebGetData: ") + e.what());
  }
}

void RoudStartControll::Bind(engine::Binder<RoudStartControll>& b) {
  // The strings are the names a field is looked up by. They are separate from the C++ names, so
  // renaming a member must leave its string alone.
  b.Field("StartPage", &RoudStartControll::StartPage)
      .Field("VerText", &RoudStartControll::VerText)
      .Field("guiManager", &RoudStartControll::guiManager)
      .Field("SetResolu", &RoudStartControll::SetResolu)
      .Field("LangCNItem", &RoudStartControll::LangCNItem)
      .Field("LangENItem", &RoudStartControll::LangENItem)
      .Field("LangTRItem", &RoudStartControll::LangTRItem)
      .Field("LangJPItem", &RoudStartControll::LangJPItem)
      .Field("LangChooseItem", &RoudStartControll::LangChooseItem)
      .Field("teaShopControll", &RoudStartControll::teaShopControll)
      .Field("StoryCtl", &RoudStartControll::StoryCtl)
      .Field("BaikeCtl", &RoudStartControll::BaikeCtl)
      .Field("isDebug", &RoudStartControll::isDebug)
      .Field("WishBox", &RoudStartControll::WishBox)
      .Field("WishBtnCN", &RoudStartControll::WishBtnCN)
      .Field("WishBtnEN", &RoudStartControll::WishBtnEN)
      .Field("WishBtnTR", &RoudStartControll::WishBtnTR)
      .Field("WishBtnJP", &RoudStartControll::WishBtnJP)
      .Field("SongNameText", &RoudStartControll::SongNameText)
      .Field("SongName2Text", &RoudStartControll::SongName2Text)
      .Field("PlaySongBtn", &RoudStartControll::PlaySongBtn)
      .Field("StopSongBtn", &RoudStartControll::StopSongBtn)
      .Field("SongNameBox", &RoudStartControll::SongNameBox)
      .Field("PlayLoopBtn", &RoudStartControll::PlayLoopBtn)
      .Field("PlayListBtn", &RoudStartControll::PlayListBtn)
      .Field("TeaDebugBox", &RoudStartControll::TeaDebugBox);
  // A method is reachable by name only when listed here. SongEnded, GetFilePath and WebGetData are
  // not, so they can be called from C++ alone.
  b.Method("StartGame", &RoudStartControll::StartGame)
      .Method("ShowStory", &RoudStartControll::ShowStory)
      .Method("GotoGame", &RoudStartControll::GotoGame)
      .Method("ShowSettingPage", &RoudStartControll::ShowSettingPage)
      .Method("HideSettingPage", &RoudStartControll::HideSettingPage)
      .Method("ShowTeaPage", &RoudStartControll::ShowTeaPage)
      .Method("HideTeaPage", &RoudStartControll::HideTeaPage)
      .Method("ShowBaikePage", &RoudStartControll::ShowBaikePage)
      .Method("HideBaikePage", &RoudStartControll::HideBaikePage)
      .Method("AddWishList", &RoudStartControll::AddWishList)
      .Method("ExitGame", &RoudStartControll::ExitGame)
      .Method("ChangeLanguageToCN", &RoudStartControll::ChangeLanguageToCN)
      .Method("ChangeLanguageToEN", &RoudStartControll::ChangeLanguageToEN)
      .Method("ChangeLanguageToTR", &RoudStartControll::ChangeLanguageToTR)
      .Method("ChangeLanguageToJP", &RoudStartControll::ChangeLanguageToJP)
      .Method("UPMusicValue", &RoudStartControll::UPMusicValue)
      .Method("DownMusicValue", &RoudStartControll::DownMusicValue)
      .Method("PlaySong", &RoudStartControll::PlaySong)
      .Method("StopSong", &RoudStartControll::StopSong)
      .Method("PlayNextSong", &RoudStartControll::PlayNextSong)
      .Method("PlayPrevSong", &RoudStartControll::PlayPrevSong)
      .Method("SetLoopPlay", &RoudStartControll::SetLoopPlay)
      .Method("SetListPlay", &RoudStartControll::SetListPlay);
}
