#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiText;
class UiImage;
class Button;
class Slider;
}  // namespace engine
class BallGroudModeControll;
class MonsterHPCanvasView;
class WarrOneInfoItem;
struct WarriorInstInfo;
struct MonsterInstInfo;

// The battle display over the stage: heart box, kill count, pause and speed controls, the menu with
// its volume sliders, the lead's and the monster's stat rows, debuff and core icons, heart pop-ups
// and the song player.
class GameBaseUIView : public engine::Behaviour {
 public:
  using InfoRowDic = engine::OrderedDict<WarrOneInfoTypeEnum, engine::Handle<WarrOneInfoItem>>;

  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<engine::Node> MidHeartBox;
  engine::Handle<engine::UiText> MidHeartNumText;
  engine::Handle<engine::UiImage> MidHeartFillImage;
  engine::Handle<engine::UiText> MonNumText;
  engine::Handle<engine::Node> CoreListTran;
  engine::TemplateRef CoreItemPre;
  engine::Handle<MonsterHPCanvasView> MonsterHPView;
  engine::Handle<engine::Button> UpCoreBtn;
  engine::Handle<engine::Node> PauseBtn;
  engine::Handle<engine::Node> ContinueBtn;
  engine::TemplateRef BadBuffItemPre;
  engine::Handle<engine::Node> BadBuffListTran;
  int LastUpdateTime = 0;
  engine::TemplateRef CoreHurtItemPre;
  engine::Handle<engine::Node> CoreHurtListTran;
  engine::Handle<engine::Node> MenuBox;
  InfoRowDic WarrOneInfoDic;
  InfoRowDic MonOneInfoDic;
  engine::TemplateRef WarrOneInfoPre;
  engine::Handle<engine::Node> WarrOneInfoParent;
  engine::TemplateRef MonOneInfoPre;
  engine::Handle<engine::Node> MonOneInfoParent;
  engine::Handle<engine::UiText> SpeedText;
  std::vector<engine::Handle<engine::Node>> SpeedBox;
  engine::Handle<engine::UiText> LevelNameText1;
  engine::Handle<engine::UiText> LevelNameText2;
  engine::Handle<engine::Node> OutTimeBox;
  engine::Handle<engine::UiText> OutTimeText;
  engine::Handle<engine::UiText> SongNameText;
  engine::Handle<engine::UiText> SongName2Text;
  engine::Handle<engine::Node> PlaySongBtn;
  engine::Handle<engine::Node> StopSongBtn;
  engine::Handle<engine::Node> SongNameBox;
  engine::Handle<engine::Node> PlayLoopBtn;
  engine::Handle<engine::Node> PlayListBtn;
  engine::Handle<engine::Slider> MusicSlider;
  engine::Handle<engine::Slider> SfxSlider;

  // Menu; opening pauses, closing always continues.
  void ShowMenu();
  void HideMenu();
  void BackHome();
  void ChangeTimePause();
  void ShowGuide();
  void ShowChoose();
  void UpCoreDo();
  // Rebuilds the owned-core icons; UpCoreBtn only while paused with a core owned.
  void RefreshCoreList();
  // A pop-up number over the heart: damage or heal, styled by type.
  void ShowHurtBox(int number, int type);
  void RefreshMonBuffList();
  // Stat rows: created the first time their condition holds, then updated in place.
  void RefreshWarrOneInfoList(const WarriorInstInfo* warrior, engine::Node* parent);
  void RefreshMonOneInfoList(const MonsterInstInfo* monster, engine::Node* parent);

  void ChangeGameSpeed();
  void UPGameSpeed();
  void DownGameSpeed();
  static std::string GetSpeedText(int n);

  // Song player over the song table.
  void PlaySong();
  void StopSong();
  void PlayNextSong();
  void PlayPrevSong();
  void SetLoopPlay();
  void SetListPlay();
  // A song came to its end: the next one in list mode, the same one in loop mode.
  void OnSongEnd();

  void OnMusicSliderChange(float value);
  void OnVoiceSliderChange(float value);
  void UPMusicValue();
  void DownMusicValue();

  // The periodic refresh of icons and rows during the fight.
  void Update() override;

  static void Bind(engine::Binder<GameBaseUIView>& b);

 private:
  void SetSpeed(float timeSpeed, int mark);
  void ShowSongTexts();
  bool SongIndexInRange();
  WarrOneInfoItem* InfoRow(InfoRowDic& dic, const engine::TemplateRef& pre, engine::Node* parent,
                           WarrOneInfoTypeEnum type, const std::string& value);
};
