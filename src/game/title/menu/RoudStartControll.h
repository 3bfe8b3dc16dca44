#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {
class UiText;
}  // namespace engine
class GUIManager;
class SetResolution;
class TeaShopControll;
class StoryControll;
class BaikeControll;

// The title screen: loads what its pages need, shows the version and the language marker, plays the
// title music, and drives the menu, the language switch, the volume buttons and the jukebox.
class RoudStartControll : public engine::Behaviour {
 public:
  // The game's store page (the wish-list buttons).
  static constexpr const char* kStoreUrl = "https://store.steampowered.com/search/?term=Opera%20Stage";
  static constexpr const char* kMusicArchive = "AssetBundles/music";
  static constexpr const char* kTitleMusic = "start";

  engine::Handle<engine::Node> StartPage;
  engine::Handle<engine::UiText> VerText;
  engine::Handle<GUIManager> guiManager;
  engine::Handle<SetResolution> SetResolu;
  engine::Handle<engine::Node> LangCNItem;
  engine::Handle<engine::Node> LangENItem;
  engine::Handle<engine::Node> LangTRItem;
  engine::Handle<engine::Node> LangJPItem;
  engine::Handle<engine::Node> LangChooseItem;
  engine::Handle<TeaShopControll> teaShopControll;
  engine::Handle<StoryControll> StoryCtl;
  engine::Handle<BaikeControll> BaikeCtl;
  bool isDebug = false;
  engine::Handle<engine::Node> WishBox;
  engine::Handle<engine::Node> WishBtnCN;
  engine::Handle<engine::Node> WishBtnEN;
  engine::Handle<engine::Node> WishBtnTR;
  engine::Handle<engine::Node> WishBtnJP;
  engine::Handle<engine::UiText> SongNameText;
  engine::Handle<engine::UiText> SongName2Text;
  engine::Handle<engine::Node> PlaySongBtn;
  engine::Handle<engine::Node> StopSongBtn;
  engine::Handle<engine::Node> SongNameBox;
  engine::Handle<engine::Node> PlayLoopBtn;
  engine::Handle<engine::Node> PlayListBtn;
  // The tea shop's two developer buttons, shown only while the developer panel is.
  engine::Handle<engine::Node> TeaDebugBox;

  // Loads the settings, the save and the title's tables before any text of the scene starts, so
  // every widget already sees the saved language.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI(engine::Gui& gui) override;

  // Menu.
  void StartGame();
  void ShowStory();
  void GotoGame();
  void ShowSettingPage();
  void HideSettingPage();
  void ShowTeaPage();
  void HideTeaPage();
  void ShowBaikePage();
  void HideBaikePage();
  void AddWishList();
  void ExitGame();

  // Language switch.
  void ChangeLanguageToCN();
  void ChangeLanguageToEN();
  void ChangeLanguageToTR();
  void ChangeLanguageToJP();

  // Music volume.
  void UPMusicValue();
  void DownMusicValue();

  // Jukebox.
  void PlaySong();
  void StopSong();
  void PlayNextSong();
  void PlayPrevSong();
  void SetLoopPlay();
  void SetListPlay();
  // What a song's end does: the next song in list mode, the same in loop mode.
  void SongEnded();

  // The packaged data folder + "/JSON" + path.
  std::string GetFilePath(const std::string& path) const;
  // Fetches url on the next routine step and takes it in by kind: 5 the base numbers, 4 the level
  // list, 1 the default settings. Only the game's own data files can be fetched (see DataRequests).
  void WebGetData(const std::string& url, int kind);
  // What WebGetData does once the answer is in.
  static void TakeWebData(const std::string& url, int kind);

  static void Bind(engine::Binder<RoudStartControll>& b);

 private:
  void ChangeLanguage(const std::string& code);
  void PlaceLanguageMarker(const std::string& code);
  void StepMusic(float delta);
  void ShowSongTexts();
  void PlaySongCallBack(const std::string& clip);
  // False, with a warning, when the index names no song.
  bool HasSongAtIndex() const;
};
