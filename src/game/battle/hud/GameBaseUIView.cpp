/*
 * Runs the battle display in both directions: buttons and sliders act on the game through
 * hud_links, the game clock and BGMManager, while the refresh methods copy battle records into
 * icons and rows. Update is the timed path and redraws debuffs and stat rows during the attack
 * state; core icons and song texts wait for their own callers. Stat rows are kept in one
 * dictionary per side and reused. The song player keeps its index, mode and playing flag in
 * BaseData, so every way of starting a song works on the same position. ShowMenu attaches the
 * volume handlers afresh at each opening.
 */
#include "game/battle/hud/GameBaseUIView.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/actors/StageRecords.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/CoreIconItem.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/HudText.h"
#include "game/battle/hud/MonsterBuffItem.h"
#include "game/battle/hud/WarrOneInfoItem.h"
#include "game/data/GameUtilTools.h"
#include "game/display/BGMManager.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

// A volume text as the settings hold it; nothing when it is not a whole number text.
std::optional<float> ParseVolume(const std::string& text, std::string& error) {
  // Blanks are trimmed by hand because from_chars does not skip leading ones.
  std::string_view s = text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number has to fill the whole trimmed text: " 0.7 " gives 0.7, while "0.7x" stops at the x
  // and is refused. The error quotes the text untrimmed.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
    error = "'" + text + "' is not a number";
    return std::nullopt;
  }
  return v;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// 0.7f becomes "0.7" and ParseVolume recovers it exactly. The fallback equals the position
// ShowMenu gives a slider without a readable setting.
std::string FloatText(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0.5");
}

std::string Percent(int v) { return std::to_string(v) + "%"; }

// Skips a part that is not set, which spares the callers a check on each handle.
void SetShown(const engine::Handle<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// ---- menu and routes

void GameBaseUIView::ShowMenu() {
  SetShown(MenuBox, true);
  // Prepares one slider in a fixed order: old listeners go, the saved value is put in without a
  // notification, and only then is the handler added. Repeated openings therefore do not stack
  // handlers, and setting the start value does not trigger a save.
  auto bindSlider = [this](engine::Handle<engine::Slider>& slider, const std::string* text, const char* which,
                           void (GameBaseUIView::*handler)(float)) {
    if (!slider) return;
    slider->valueChanged.RemoveAll();
    slider->onValueChanged.clear();
    // This reason stands when there is no settings record; ParseVolume overwrites it when the
    // record holds unreadable text.
    std::string error = "no settings record";
    std::optional<float> v = text ? ParseVolume(*text, error) : std::nullopt;
    if (!v) engine::Log::Warningf("{} volume: {}; the slider shows 0.5", which, error);
    slider->SetValueWithoutNotify(v.value_or(0.5f));
    // The listener keeps a handle and tests it on each call, so a slider that outlives the view
    // does not call into a destroyed object.
    engine::Handle<GameBaseUIView> self(this);
    slider->valueChanged.Add([self, handler](float value) {
      if (self) (self.Get()->*handler)(value);
    });
  };
  const GameDataSet* settings = BaseData::_GameDataOne.get();
  bindSlider(MusicSlider, settings ? &settings->Music : nullptr, "music", &GameBaseUIView::OnMusicSliderChange);
  bindSlider(SfxSlider, settings ? &settings->Voice : nullptr, "effect", &GameBaseUIView::OnVoiceSliderChange);
  hud_links::TimeIsPause(GroudCtl);
}

void GameBaseUIView::HideMenu() {
  SetShown(MenuBox, false);
  hud_links::TimeIsContinue(GroudCtl);
}

void GameBaseUIView::BackHome() { hud_links::BackHome(GroudCtl); }

// Reads the shared pause flag at each press; the view keeps no pause state of its own that could
// drift from it.
void GameBaseUIView::ChangeTimePause() {
  if (BaseData::_TimeIsPause) hud_links::TimeIsContinue(GroudCtl);
  else hud_links::TimeIsPause(GroudCtl);
}

void GameBaseUIView::ShowGuide() { hud_links::InitGuide(GroudCtl); }
void GameBaseUIView::ShowChoose() { hud_links::ShowChooseBox(GroudCtl, 2); }
void GameBaseUIView::UpCoreDo() { hud_links::ShowChooseCoreBox(GroudCtl); }

// ---- icons and pop-ups

void GameBaseUIView::RefreshCoreList() {
  if (CoreListTran) {
    CoreListTran->DestroyChildren();
    // One icon is made per owned kind, and the number of copies has no effect here.
    for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
      engine::Node* icon = CoreItemPre.Instantiate(CoreListTran.Get(), "core-" + EnumToString(kind));
      CoreIconItem* item = icon ? icon->GetComponent<CoreIconItem>() : nullptr;
      if (!item) {
        engine::Log::Warningf("RefreshCoreList: template '{}' made no core icon", CoreItemPre.path);
        continue;
      }
      // Controller and kind are set before InitData, so the icon already has its links when it
      // fills itself in.
      item->GroudCtl = GroudCtl;
      item->CoreItem = kind;
      item->InitData(kind);
    }
  }
  // Stands outside the list check, so the button is updated even without an icon list. It is
  // evaluated only when this method runs; after a change of pause or ownership the method has to
  // be called again.
  if (UpCoreBtn) UpCoreBtn->SetInteractable(!BaseData::GameCoreHaveDic.empty() && BaseData::_TimeIsPause);
}

void GameBaseUIView::ShowHurtBox(int number, int type) {
  if (!CoreHurtListTran) return;
  // The number in the node's name is just a label, 12 giving "-12"; the figure on screen and its
  // style come from ShowTheHurt below.
  engine::Node* popup = CoreHurtItemPre.Instantiate(CoreHurtListTran.Get(), "-" + std::to_string(number));
  if (!popup) return;
  popup->SetLocalPosition({0, 0, 0});
  hud_links::ShowTheHurt(*popup, number, type);
}

void GameBaseUIView::RefreshMonBuffList() {
  if (!BadBuffListTran) return;
  // Cleared before the monster is looked up, so with no monster on stage the list ends up empty
  // instead of keeping old icons.
  BadBuffListTran->DestroyChildren();
  const MonsterInstInfo* monster = StageMonster::Record();
  if (!monster) return;
  for (const MonsterBadBuffEntry& entry : monster->BadBuffList) {
    const auto* row = BaseData::GameMonsterBuffDic.Find(entry.buff);
    // Catches both a missing key and a null row, then goes on with the remaining debuffs.
    if (!row || !*row) {
      engine::Log::Warningf("RefreshMonBuffList: debuff {} has no row in the debuff table; no icon",
                            EnumToString(entry.buff));
      continue;
    }
    engine::Node* icon = BadBuffItemPre.Instantiate(BadBuffListTran.Get(), EnumToString(entry.buff));
    // Only the table row is handed over; the item looks up the stack count on the monster itself.
    if (MonsterBuffItem* item = icon ? icon->GetComponent<MonsterBuffItem>() : nullptr) item->SetBuffInfo(*row);
  }
}

// ---- stat rows

WarrOneInfoItem* GameBaseUIView::InfoRow(InfoRowDic& dic, const engine::TemplateRef& pre, engine::Node* parent,
                                         WarrOneInfoTypeEnum type, const std::string& value) {
  // Finds the row in the dictionary or makes it once, so a refresh rewrites values and does not
  // rebuild nodes. Returns null when no row could be made.
  WarrOneInfoItem* row = nullptr;
  if (auto* held = dic.Find(type)) row = held->Get();
  // Holds for a type not shown before and for a stored handle that yields null; in both cases the
  // new row takes the entry. The parent is used only here, so passing another one later does not
  // move an existing row.
  if (!row) {
    engine::Node* made = parent ? pre.Instantiate(parent, EnumToString(type)) : nullptr;
    row = made ? made->GetComponent<WarrOneInfoItem>() : nullptr;
    if (!row) {
      engine::Log::Warningf("stat row {}: no parent or template '{}' made no row", EnumToString(type), pre.path);
      return nullptr;
    }
    dic.Set(type, engine::Handle<WarrOneInfoItem>(row));
  }
  row->SetInfo(type, value);
  return row;
}

void GameBaseUIView::RefreshWarrOneInfoList(const WarriorInstInfo* warrior, engine::Node* parent) {
  const WarrBaseInfo* card = BaseData::GameDpsWarrInfo.get();
  // The rows mix figures from the instance and from the card, so both are checked up front and a
  // missing one leaves the whole list untouched, not half updated.
  if (!warrior || !card) {
    engine::Log::Warning("RefreshWarrOneInfoList: no lead record or lead card; rows left as they were");
    return;
  }
  using T = WarrOneInfoTypeEnum;
  auto row = [&](T type, const std::string& value) { InfoRow(WarrOneInfoDic, WarrOneInfoPre, parent, type, value); };
  row(T::WarrAttack, std::to_string(warrior->TotalAttack()));
  row(T::WarrAttackSpeed, Percent(warrior->WarrNowAttackTimePercent()));
  row(T::WarrBigAttack, std::to_string(card->CalBigBaseDamage()));
  // Crit rate and crit damage go together: at a rate of 0 neither row is created or written.
  if (warrior->BaseCritePercent() > 0) {
    row(T::CritPercent, Percent(warrior->BaseCritePercent()));
    row(T::CritDamage, Percent(warrior->BaseCriteNum()));
  }
  if (warrior->WarrDodgeNormalAttackNum() > 0) row(T::DodgePercent, Percent(warrior->WarrDodgeNormalAttackNum()));
  // Unlike crit and dodge, these rows and the chorus rows below depend on the current mode and not
  // on their value, so a 0 is shown too.
  if (BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai) {
    row(T::BigCritPercent, Percent(warrior->BaseBigCritePercent()));
    row(T::BigCritDamage, Percent(warrior->BaseBigCriteNum()));
  }
  if (BaseData::NowGameBaseOpear == GameBaseOpearEnum::zhameian) {
    row(T::ChorusHP, std::to_string(BaseData::ChorusDefenceNum()));
    row(T::ChorusNum, std::to_string(BaseData::ChorusTotalNum()));
  }
}

void GameBaseUIView::RefreshMonOneInfoList(const MonsterInstInfo* monster, engine::Node* parent) {
  if (!monster) return;
  using T = WarrOneInfoTypeEnum;
  // The monster has its own dictionary because both sides use the same row types as keys; sharing
  // one would make the two lists overwrite each other's rows.
  auto row = [&](T type, const std::string& value) { InfoRow(MonOneInfoDic, MonOneInfoPre, parent, type, value); };
  row(T::WarrAttack, std::to_string(monster->TotalMonAttack()));
  row(T::WarrBigAttack, std::to_string(monster->CalMonBigAttack()));
  row(T::WarrAttackSpeed, Percent(monster->MonNowAttackTime()));
  // The value is computed once and serves both the test and the text; 0 or less writes no row.
  if (const int d = monster->CalMonDefence(); d > 0) row(T::DefenceNum, std::to_string(d));
  if (const int c = monster->CalMonCritiPercent(); c > 0) {
    row(T::CritPercent, Percent(c));
    row(T::CritDamage, Percent(monster->CalMonCritiNum()));
  }
  if (const int d = monster->CalMonDodge(); d > 0) row(T::DodgePercent, std::to_string(d));
  const int a = monster->CalMonRecoverByAttackNum(), b = monster->CalMonRecoverBySecondNum();
  // Two kinds of recovery share one row. With a = 5 and b = 3 the text is "5/" and the first word,
  // " + ", then "3/" and the second word; with a = 0 the plus sign is left out.
  if (a > 0 || b > 0) {
    std::string text;
    if (a > 0) text = std::to_string(a) + "/" + _GameUtilTools::GetLanguage("warrior_text8");
    if (b > 0) text += (a > 0 ? " + " : "") + std::to_string(b) + "/" + _GameUtilTools::GetLanguage("1_second");
    row(T::Recovery, text);
  }
  if (const int t = monster->CalMonThornsNum(); t > 0) row(T::Resistance, std::to_string(t));
}

// ---- game speed

std::string GameBaseUIView::GetSpeedText(int n) {
  std::string text = _GameUtilTools::GetLanguage("base_ui_speed");
  const std::string tag = "[num1]";
  // Replaces each occurrence of the tag. The search resumes at the inserted digits, which cannot
  // contain the tag, so the loop ends; with n = 2, "[num1]" becomes "2".
  for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
    text.replace(at, tag.size(), std::to_string(n));
  return text;
}

// mark is the zero-based place in SpeedBox, and the text shows mark + 1. Callers pair 100, 200 and
// 300 with 0, 1 and 2, so speed 200 lights the second box and reads 2; keep the pairs in step when
// adding a speed.
void GameBaseUIView::SetSpeed(float timeSpeed, int mark) {
  for (auto& box : SpeedBox) SetShown(box, false);
  if (GameTimeController* clock = GameTimeController::Instance()) clock->TimeSpeed = timeSpeed;
  // With fewer boxes than speeds, only the highlight is left out; speed and text still change.
  if (mark >= 0 && mark < static_cast<int>(SpeedBox.size())) SetShown(SpeedBox[static_cast<std::size_t>(mark)], true);
  hud_text::Set(SpeedText, GetSpeedText(mark + 1));
}

// Cycles 100, 200, 300 and back to 100; a value outside these steps also ends at 100 through the
// last branch. Exact comparison works because SetSpeed passes on whole numbers that a float holds
// exactly.
void GameBaseUIView::ChangeGameSpeed() {
  const GameTimeController* clock = GameTimeController::Instance();
  if (!clock) return engine::Log::Warning("ChangeGameSpeed: no game clock");
  if (clock->TimeSpeed == 100) SetSpeed(200, 1);
  else if (clock->TimeSpeed == 200) SetSpeed(300, 2);
  else SetSpeed(100, 0);
}

// Stops at the top instead of cycling: at 300, or at a value outside the steps, nothing changes.
void GameBaseUIView::UPGameSpeed() {
  const GameTimeController* clock = GameTimeController::Instance();
  if (!clock) return engine::Log::Warning("UPGameSpeed: no game clock");
  if (clock->TimeSpeed == 100) SetSpeed(200, 1);
  else if (clock->TimeSpeed == 200) SetSpeed(300, 2);
}

// Steps 300 to 200 to 100 and stays there; other values are left alone.
void GameBaseUIView::DownGameSpeed() {
  const GameTimeController* clock = GameTimeController::Instance();
  if (!clock) return engine::Log::Warning("DownGameSpeed: no game clock");
  if (clock->TimeSpeed == 300) SetSpeed(200, 1);
  else if (clock->TimeSpeed == 200) SetSpeed(100, 0);
}

// ---- song player

bool GameBaseUIView::SongIndexInRange() {
  // Also repairs the index: one outside the table is set to 0, yet the answer is still false, so
  // this attempt plays nothing and the next one starts at the first song. The empty table is
  // handled first because there even 0 is out of range.
  const int size = static_cast<int>(BaseData::GameSongItemDic.size());
  if (size == 0) {
    engine::Log::Warning("song player: the song table is empty; nothing plays");
    return false;
  }
  if (BaseData::NowPlaySongName < 0 || BaseData::NowPlaySongName >= size) {
    engine::Log::Warningf("song player: song {} is past the table's {} songs; back to the first",
                          BaseData::NowPlaySongName, size);
    BaseData::NowPlaySongName = 0;
    return false;
  }
  return true;
}

void GameBaseUIView::ShowSongTexts() {
  const int size = static_cast<int>(BaseData::GameSongItemDic.size());
  // Checks quietly and leaves the index as it is, unlike SongIndexInRange.
  if (BaseData::NowPlaySongName < 0 || BaseData::NowPlaySongName >= size) return;
  // NowPlaySongName is a position in this list, not a song's uniqueID.
  const auto songs = BaseData::GameSongItemDic.Values();
  const auto& song = songs[static_cast<std::size_t>(BaseData::NowPlaySongName)];
  if (!song) return;
  hud_text::Set(SongNameText, song->SongName);
  hud_text::Set(SongName2Text, song->SongSubName);
}

void GameBaseUIView::PlaySong() {
  // Comes before the buttons and IsPlaySong are touched, so a refused call leaves them as they
  // were.
  if (!SongIndexInRange()) return;
  engine::Log::Info("播放歌曲");
  SetShown(StopSongBtn, true);
  SetShown(PlaySongBtn, false);
  SetShown(SongNameBox, true);
  BaseData::IsPlaySong = true;
  const auto songs = BaseData::GameSongItemDic.Values();
  const auto& song = songs[static_cast<std::size_t>(BaseData::NowPlaySongName)];
  engine::Handle<GameBaseUIView> self(this);
  // A null table row sends an empty id. The end callback tests its handle first, so a song that
  // outlasts the view does not reach it.
  hud_links::PlaySong(GroudCtl, song ? song->uniqueID : std::string(), BGMManager::SongEnd(*this, [self] {
                        if (self) self->OnSongEnd();
                      }));
  ShowSongTexts();
  // Applies the stored mode again, which leaves just one of the loop and list buttons visible.
  if (BaseData::IsLoopPlaySong) SetLoopPlay();
  else SetListPlay();
}

// Changes only the flag and the buttons; the current song plays on, and OnSongEnd reads the flag
// when it finishes.
void GameBaseUIView::SetLoopPlay() {
  BaseData::IsLoopPlaySong = true;
  SetShown(PlayLoopBtn, true);
  SetShown(PlayListBtn, false);
  engine::Log::Info("设置循环播放");
}

void GameBaseUIView::SetListPlay() {
  BaseData::IsLoopPlaySong = false;
  SetShown(PlayLoopBtn, false);
  SetShown(PlayListBtn, true);
  engine::Log::Info("设置列表播放");
}

void GameBaseUIView::StopSong() {
  SetShown(StopSongBtn, false);
  SetShown(PlaySongBtn, true);
  SetShown(SongNameBox, false);
  BaseData::IsPlaySong = false;
  // Background music replaces the song: 7 kills still give "bgm1V2", 8 give "endattack". The empty
  // callback keeps OnSongEnd from being attached to it, and the song index stays, so PlaySong
  // later starts the same song.
  hud_links::PlaySong(GroudCtl, BaseData::MonsterKillNum < 8 ? "bgm1V2" : "endattack", {});
}

void GameBaseUIView::PlayNextSong() {
  const int size = static_cast<int>(BaseData::GameSongItemDic.size());
  if (size == 0) return engine::Log::Warning("song player: the song table is empty; nothing plays");
  // Wraps at the end and repairs a negative index: with 5 songs, 2 goes to 3, while 4 and -1 go to
  // 0.
  BaseData::NowPlaySongName =
      BaseData::NowPlaySongName + 1 >= size || BaseData::NowPlaySongName < 0 ? 0 : BaseData::NowPlaySongName + 1;
  ShowSongTexts();
  PlaySong();
}

void GameBaseUIView::PlayPrevSong() {
  const int size = static_cast<int>(BaseData::GameSongItemDic.size());
  if (size == 0) return engine::Log::Warning("song player: the song table is empty; nothing plays");
  // Wraps at the start and pulls an index beyond the table back to the last song: with 5 songs, 3
  // goes to 2, while 0 and 9 go to 4.
  BaseData::NowPlaySongName =
      BaseData::NowPlaySongName - 1 < 0 || BaseData::NowPlaySongName > size ? size - 1 : BaseData::NowPlaySongName - 1;
  ShowSongTexts();
  PlaySong();
}

void GameBaseUIView::OnSongEnd() {
  const int size = static_cast<int>(BaseData::GameSongItemDic.size());
  // Loop mode skips the step, so PlaySong below repeats the same index. An empty table is left to
  // PlaySong, which warns and returns.
  if (!BaseData::IsLoopPlaySong && size > 0)
    BaseData::NowPlaySongName =
        BaseData::NowPlaySongName + 1 >= size || BaseData::NowPlaySongName < 0 ? 0 : BaseData::NowPlaySongName + 1;
  PlaySong();
  engine::Log::Info(std::to_string(BaseData::NowPlaySongName) + "song BGM======= 播放完成！");
}

// ---- volumes

void GameBaseUIView::OnMusicSliderChange(float value) {
  engine::Log::Info("MusicSlider value=" + FloatText(value));
  // The volume is applied before the settings check, so the sound changes even when nothing can be
  // saved.
  BGMManager::Get().SetVolume(value);
  if (!BaseData::_GameDataOne) return engine::Log::Warning("music volume: no settings record; not saved");
  // Stored as text in the form ParseVolume reads at the next menu opening; the slider's own value
  // is preferred over the argument.
  BaseData::_GameDataOne->Music = FloatText(MusicSlider ? MusicSlider->Value() : value);
  _GameUtilTools::SaveGameBaseDate();
}

void GameBaseUIView::OnVoiceSliderChange(float value) {
  engine::Log::Info("VoiceSlider value=" + FloatText(value));
  BGMManager::Get().SetSFxVolume(value);
  if (!BaseData::_GameDataOne) return engine::Log::Warning("effect volume: no settings record; not saved");
  BaseData::_GameDataOne->Voice = FloatText(SfxSlider ? SfxSlider->Value() : value);
  _GameUtilTools::SaveGameBaseDate();
}

void GameBaseUIView::UPMusicValue() {
  if (!MusicSlider) return;
  // Set without a notification, then handled by a direct call: the change is processed once, and
  // it works even before ShowMenu has attached the handler. The cap turns 0.95 into 1, not 1.05.
  MusicSlider->SetValueWithoutNotify(std::min(1.0f, MusicSlider->Value() + 0.1f));
  OnMusicSliderChange(MusicSlider->Value());
}

void GameBaseUIView::DownMusicValue() {
  if (!MusicSlider) return;
  // The floor turns 0.05 into 0 where the plain step would go negative.
  MusicSlider->SetValueWithoutNotify(std::max(0.0f, MusicSlider->Value() - 0.1f));
  OnMusicSliderChange(MusicSlider->Value());
}

// ---- periodic refresh

void GameBaseUIView::Update() {
  const GameTimeController* clock = GameTimeController::Instance();
  if (!clock) return;
  const int now = clock->NowTime;
  // Needs more than 100 units of clock time since the last refresh: after one at 500, 600 is too
  // early and 601 passes. The subtraction is done in 64 bits so it cannot overflow an int.
  if (static_cast<std::int64_t>(now) - LastUpdateTime <= 100 || BaseData::GroudState != GroudGameState::WarriorDoAttack)
    return;
  RefreshMonBuffList();
  // Without a lead instance the call is skipped, which avoids its missing-record warning at each
  // refresh.
  if (BaseData::GameDpsWarrInst) RefreshWarrOneInfoList(LeadOnStageRecord(), WarrOneInfoParent.Get());
  if (const MonsterInstInfo* monster = StageMonster::Record()) RefreshMonOneInfoList(monster, MonOneInfoParent.Get());
  // Moved only after a real refresh, so time spent in other states counts and the first eligible
  // frame of an attack can refresh at once.
  LastUpdateTime = now;
}

void GameBaseUIView::Bind(engine::Binder<GameBaseUIView>& b) {
  using V = GameBaseUIView;
  // LastUpdateTime and the two row dictionaries are run-time state and are left unbound, as is
  // OnSongEnd, which is reached through the callback made in PlaySong.
  b.Field("GroudCtl", &V::GroudCtl)
      .Field("MidHeartBox", &V::MidHeartBox)
      .Field("MidHeartNumText", &V::MidHeartNumText)
      .Field("MidHeartFillImage", &V::MidHeartFillImage)
      .Field("MonNumText", &V::MonNumText)
      .Field("CoreListTran", &V::CoreListTran)
      .Field("CoreItemPre", &V::CoreItemPre)
      .Field("MonsterHPView", &V::MonsterHPView)
      .Field("UpCoreBtn", &V::UpCoreBtn)
      .Field("PauseBtn", &V::PauseBtn)
      .Field("ContinueBtn", &V::ContinueBtn)
      .Field("BadBuffItemPre", &V::BadBuffItemPre)
      .Field("BadBuffListTran", &V::BadBuffListTran)
      .Field("CoreHurtItemPre", &V::CoreHurtItemPre)
      .Field("CoreHurtListTran", &V::CoreHurtListTran)
      .Field("MenuBox", &V::MenuBox)
      .Field("WarrOneInfoPre", &V::WarrOneInfoPre)
      .Field("WarrOneInfoParent", &V::WarrOneInfoParent)
      .Field("MonOneInfoPre", &V::MonOneInfoPre)
      .Field("MonOneInfoParent", &V::MonOneInfoParent)
      .Field("SpeedText", &V::SpeedText)
      .Field("SpeedBox", &V::SpeedBox)
      .Field("LevelNameText1", &V::LevelNameText1)
      .Field("LevelNameText2", &V::LevelNameText2)
      .Field("OutTimeBox", &V::OutTimeBox)
      .Field("OutTimeText", &V::OutTimeText)
      .Field("SongNameText", &V::SongNameText)
      .Field("SongName2Text", &V::SongName2Text)
      .Field("PlaySongBtn", &V::PlaySongBtn)
      .Field("StopSongBtn", &V::StopSongBtn)
      .Field("SongNameBox", &V::SongNameBox)
      .Field("PlayLoopBtn", &V::PlayLoopBtn)
      .Field("PlayListBtn", &V::PlayListBtn)
      .Field("MusicSlider", &V::MusicSlider)
      .Field("SfxSlider", &V::SfxSlider)
      .Method("ShowMenu", &V::ShowMenu)
      .Method("HideMenu", &V::HideMenu)
      .Method("BackHome", &V::BackHome)
      .Method("ChangeTimePause", &V::ChangeTimePause)
      .Method("ShowGuide", &V::ShowGuide)
      .Method("ShowChoose", &V::ShowChoose)
      .Method("UpCoreDo", &V::UpCoreDo)
      .Method("RefreshCoreList", &V::RefreshCoreList)
      .Method("RefreshMonBuffList", &V::RefreshMonBuffList)
      .Method("ChangeGameSpeed", &V::ChangeGameSpeed)
      .Method("UPGameSpeed", &V::UPGameSpeed)
      .Method("DownGameSpeed", &V::DownGameSpeed)
      .Method("PlaySong", &V::PlaySong)
      .Method("StopSong", &V::StopSong)
      .Method("PlayNextSong", &V::PlayNextSong)
      .Method("PlayPrevSong", &V::PlayPrevSong)
      .Method("SetLoopPlay", &V::SetLoopPlay)
      .Method("SetListPlay", &V::SetListPlay)
      .Method("OnMusicSliderChange", &V::OnMusicSliderChange)
      .Method("OnVoiceSliderChange", &V::OnVoiceSliderChange)
      .Method("UPMusicValue", &V::UPMusicValue)
      .Method("DownMusicValue", &V::DownMusicValue);
}
