/*
 * Drives a run of sixteen fights: it builds the monster list, spawns one monster and the chosen
 * team for each fight, and clears the stage when the monster dies. Control passes through
 * BaseData::GroudState, from TurnStart through WarrEnter, WarrMove, WarriorAttack and
 * WarriorDoAttack, then RemoveObj, WarrOutArena and TurnDone, and ContineGetNewMon sets it back to
 * TurnStart. MonsterKillNum is both the kill count and the index of the next monster in
 * MonsterInstList. Instance records and scene objects are kept in BaseData under the same unique
 * id. Start must have filled the list before a fight can begin.
 */
#include "game/battle/controller/BallGroudBaseControll.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/data/GameUtilTools.h"
#include "game/display/BGMManager.h"
#include "game/display/GameUIController.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GroudLevelInfo.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

// One template serves every place of the run; the record that BornMons puts into MonInfo is what
// tells one monster from another.
constexpr const char* kMonsterTemplate = "Prefabs/MonsterV3/boss_1";
constexpr const char* kWarriorTemplate = "Prefabs/warrior/warriorMapPre";

// Gives 0 when no clock exists, so callers need no null check of their own.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// The monster row of run place p: three act monsters, then the act's own at every fourth place.
std::string MonsterRowKey(int place) {
  // Place 0 gives level1001, place 3 gives Monster1001, place 6 gives level3001 and place 15 gives
  // Monster1004. Integer division makes the last digit the act number, so with sixteen places it
  // runs from 1 to 4.
  switch (place % 4) {
    case 0: return "level1001";
    case 1: return "level2001";
    case 2: return "level3001";
    default: return "Monster100" + std::to_string(place / 4 + 1);
  }
}

}  // namespace

// ---------------------------------------------------------------- battle start

void BallGroudBaseControll::Start() {
  // The cast goes down to a derived class and yields null when this object is not a
  // BallGroudModeControll.
  BaseData::GroudCtl = engine::Handle<BallGroudModeControll>(dynamic_cast<BallGroudModeControll*>(this));
  PlaySong("bgm1V2");
  BGMManager::Get().LoadBundleSFX("AssetBundles/sfx");
  IsGameOVer = false;
  RoundLastTurnTime = 0;
  LastCheckSecondThingTime = 0;
  // The shared data is set up first, then the level, then the monsters; the chooser at the end
  // opens only if all sixteen monster records could be built.
  BaseData::InItData();
  InitNormalLevel();
  if (!InitMonsterList()) {
    // A half-built run would fail at its first fight: stop here; the menu's home button still works.
    TimeIsPause();
    return;
  }
  // Time stays stopped behind the chooser; WarrEnterFn starts it again once the team is seated.
  TimeIsPause();
  // The clock of the last run may still run at x2 or x3: the label, the mark and the clock together.
  if (GroudView && GroudView->BaseUIView) {
    GameBaseUIView& ui = *GroudView->BaseUIView;
    // A TimeSpeed of 100 belongs with the label for speed 1 and with the mark at index 0, so these
    // three must change together.
    if (GameTimeController* clock = GameTimeController::Instance()) clock->TimeSpeed = 100;
    for (std::size_t i = 0; i < ui.SpeedBox.size(); ++i)
      if (ui.SpeedBox[i]) ui.SpeedBox[i]->SetActive(i == 0);
    if (ui.SpeedText) ui.SpeedText->SetText(GameBaseUIView::GetSpeedText(1));
  } else if (GameTimeController* clock = GameTimeController::Instance()) {
    // Without the UI there is no label or mark to set, but the clock still has to drop the speed
    // of the last run.
    clock->TimeSpeed = 100;
  }
  ShowChooseBox(1);
}

// Resets what a run carries: level row, cooldowns and the current choices. A missing level row is
// only logged and leaves LevelInfo null, so code that reads LevelInfo must check it.
void BallGroudBaseControll::InitNormalLevel() {
  BaseData::GameLevel = GameLevelID;
  const auto* row = BaseData::GroudLevelDic.Find(GameLevelID);
  LevelInfo = row ? *row : nullptr;
  if (!LevelInfo) engine::Log::Warningf("InitNormalLevel: no board level row {}", GameLevelID);
  BaseData::SetBaseData();
  BaseData::WarrCardColdTimeDic = {};
  ChooseCoreItem = CoreEffectEnum::none;
  ChooseWarrBaseInfo = nullptr;
  ChooseMoveWarr = nullptr;
}

// Builds all sixteen records or none. On the first missing row both containers are emptied again
// and false is returned, which makes Start stop before the chooser.
bool BallGroudBaseControll::InitMonsterList() {
  BaseData::MonsterInstDic = {};
  BaseData::MonsterInstList = {};
  for (int p = 0; p < 16; ++p) {
    const std::string key = MonsterRowKey(p);
    const auto* row = BaseData::MonerDic.Find(key);
    // Two cases fail here: the key is absent, or the key is there but holds a null row.
    if (!row || !*row) {
      engine::Log::Errorf("InitMonsterList: the monster table has no row \"{}\" for place {}; the run does not start",
                          key, p);
      BaseData::MonsterInstDic = {};
      BaseData::MonsterInstList = {};
      return false;
    }
    auto mon = std::make_shared<MonsterInstInfo>();
    // Ids follow the running MonsterSortID, not the place. If it stands at 5 on entry, place 0
    // becomes Mons5 and place 15 becomes Mons20. Look a monster up by place in the list and by id
    // in the dictionary.
    mon->uniqueID = "Mons" + std::to_string(BaseData::MonsterSortID);
    mon->InitMons(**row, p);
    BaseData::MonsterInstDic.Set(mon->uniqueID, mon);
    BaseData::MonsterInstList.push_back(mon);
    BaseData::MonsterSortID += 1;
  }
  return true;
}

// ---------------------------------------------------------------- turn flow

void BallGroudBaseControll::TurnStartFn() {
  // An empty MonsterObjectDic means a new fight: the stage is cleared, a monster is spawned and
  // the state moves to WarrEnter. If a monster still stands, it is kept and only its bad buffs and
  // the talk list are cleared.
  engine::Log::Infof("TurnStart BaseData.MonsterObjectDic.Count={}", BaseData::MonsterObjectDic.Count());
  GameBaseUIView* ui = GroudView ? GroudView->BaseUIView.Get() : nullptr;
  if (ui && ui->OutTimeBox) ui->OutTimeBox->SetActive(false);
  // Checked before anything is spawned, so without a lead the state and the stage are left as they
  // are.
  if (!BaseData::GameDpsWarrInfo) {
    engine::Log::Error("TurnStartFn: no lead card; nothing is spawned");
    return;
  }
  if (ui) {
    const bool playing = BaseData::IsPlaySong;
    if (ui->StopSongBtn) ui->StopSongBtn->SetActive(playing);
    if (ui->SongNameBox) ui->SongNameBox->SetActive(playing);
    if (ui->PlaySongBtn) ui->PlaySongBtn->SetActive(!playing);
  }
  if (BaseData::MonsterObjectDic.empty()) {
    // Figures left from the last fight.
    ClearAudience();
    // These two flags belong to one fight. A stale warrEndMoveEarly_ would make WarrEnterFn end
    // the walk-in at once, and a stale warnedNoLead_ would hide the next error.
    SeePersonTalkItemList = {};
    warnedNoLead_ = false;
    warrEndMoveEarly_ = false;
    // BornMons returns nothing; its success shows only in the dictionary, which is why that is
    // tested again right after the call.
    BornMons();
    if (BaseData::MonsterObjectDic.empty()) return;  // the monster could not be built: stay at TurnStart
    BaseData::GroudState = GroudGameState::WarrEnter;
    // Hearts are refilled only when a new monster has entered, so a fight that goes on keeps its
    // losses.
    BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
    if (GroudView && GroudView->MainTheaterCtl) {
      GroudView->MainTheaterCtl->PlayInflag();
      // Integer division gives 0 for kills 0 to 3, 1 for 4 to 7, and 3 for kills 12 to 15.
      GroudView->MainTheaterCtl->ShowSeasonFlower(BaseData::MonsterKillNum / 4);
    }
    if (ui) {
      // The maps are emptied together with the nodes under both parents, so WarrEnterFn fills
      // lists that start out empty.
      ui->WarrOneInfoDic = {};
      ui->MonOneInfoDic = {};
      if (ui->WarrOneInfoParent) ui->WarrOneInfoParent->DestroyChildren();
      if (ui->MonOneInfoParent) ui->MonOneInfoParent->DestroyChildren();
    }
  } else {
    SeePersonTalkItemList = {};
    const auto& first = BaseData::MonsterObjectDic.First()->second;
    if (first && first->MonInfo) first->MonInfo->BadBuffList.clear();
  }
  if (ui) {
    // With 5 kills the keys are level_dif_2 and level_num_2. The fourth fight of an act, such as k
    // = 3, gives level_dif_1 and level_num_0, so the language table needs a level_num_0 entry and
    // no level_num_4.
    const int k = BaseData::MonsterKillNum;
    if (ui->LevelNameText1)
      ui->LevelNameText1->SetText(_GameUtilTools::GetLanguage("level_dif_" + std::to_string((k + 4) / 4)));
    if (ui->LevelNameText2)
      ui->LevelNameText2->SetText(_GameUtilTools::GetLanguage("level_num_" + std::to_string((k + 1) % 4)));
  }
}

// Spawns the monster at place MonsterKillNum. On any failure it logs, leaves MonsterObjectDic
// untouched and returns, and TurnStartFn takes the empty dictionary as the sign of failure.
void BallGroudBaseControll::BornMons() {
  const int k = BaseData::MonsterKillNum;
  if (k < 0 || k >= static_cast<int>(BaseData::MonsterInstList.size())) {
    engine::Log::Errorf("BornMons: no monster at place {} of the run ({} built); nothing spawned", k,
                        BaseData::MonsterInstList.size());
    return;
  }
  NextMonsterInst = BaseData::MonsterInstList[static_cast<std::size_t>(k)];
  engine::Log::Info("BornMons model.uniqueID=" + NextMonsterInst->uniqueID);
  engine::Node* parent = GroudView ? GroudView->MonsterRightTran.Get() : nullptr;
  engine::Node* node = GetWorld().Instantiate(kMonsterTemplate, parent, NextMonsterInst->uniqueID);
  MonsterGroudControll* mon = node ? node->GetComponent<MonsterGroudControll>() : nullptr;
  if (!mon) {
    engine::Log::Errorf("BornMons: the template \"{}\" did not build a monster; none enters", kMonsterTemplate);
    // A node may have been built without the monster component; it is destroyed so that no dead
    // figure stays on the stage.
    if (node) GetWorld().Destroy(node);
    return;
  }
  node->SetLocalScale({1, 1, 1});
  node->SetLocalPosition({0, 0, 0});
  // The record, id and controller are set before InitMon, so they are already in place while it
  // runs.
  mon->MonInfo = NextMonsterInst;
  mon->MonsterID = NextMonsterInst->uniqueID;
  mon->GroudCtl = this;
  mon->InitMon();
  BaseData::MonsterObjectDic.Set(NextMonsterInst->uniqueID, mon);
  // The starting health is worked out from the record's total and written after InitMon, so this
  // value replaces whatever MonNowHP held before.
  NextMonsterInst->MonNowHP = BaseData::Only1DamgeHalfHPStartHP(NextMonsterInst->MonTotalHP);
}

// Seats the lead and up to three helpers, fills the info lists and starts the walk-in. Without a
// lead card or a stage it leaves the state at WarrEnter, so it can be tried again later.
void BallGroudBaseControll::WarrEnterFn() {
  engine::Log::Info("WarrEnterFn");
  MainTheaterControll* stage = GroudView ? GroudView->MainTheaterCtl.Get() : nullptr;
  if (!BaseData::GameDpsWarrInfo || !stage) {
    // Repeated attempts log the error once per fight; TurnStartFn clears the flag when it starts a
    // new one.
    if (!warnedNoLead_)
      engine::Log::Error(!stage ? "WarrEnterFn: no stage" : "WarrEnterFn: no lead card; nobody is seated");
    warnedNoLead_ = true;
    return;
  }
  BaseData::GameDpsWarrInst = stage->WarrIntoMap(BaseData::GameDpsWarrInfo, 1);
  if (GroudView->BaseUIView) {
    GameBaseUIView& ui = *GroudView->BaseUIView;
    if (BaseData::GameDpsWarrInst && BaseData::GameDpsWarrInst->WarrInfo)
      ui.RefreshWarrOneInfoList(BaseData::GameDpsWarrInst->WarrInfo.get(), ui.WarrOneInfoParent.Get());
    if (!BaseData::MonsterObjectDic.empty()) {
      const auto& mon = BaseData::MonsterObjectDic.First()->second;
      if (mon && mon->MonInfo) ui.RefreshMonOneInfoList(mon->MonInfo.get(), ui.MonOneInfoParent.Get());
    }
    if (ui.MidHeartFillImage) ui.MidHeartFillImage->SetFillAmount(1);
  }
  BaseData::TurnSetBaseData();
  if (BaseData::GameHelperWarrInfo1)
    BaseData::GameHelperWarrInst1 = stage->WarrIntoMap(BaseData::GameHelperWarrInfo1, 2);
  if (BaseData::GameHelperWarrInfo2)
    BaseData::GameHelperWarrInst2 = stage->WarrIntoMap(BaseData::GameHelperWarrInfo2, 3);
  if (BaseData::GameHelperWarrInfo3)
    BaseData::GameHelperWarrInst3 = stage->WarrIntoMap(BaseData::GameHelperWarrInfo3, 6);
  TimeIsContinue();
  // The state has to change before the early walk-in is handled: WarrEndMove called while still in
  // WarrEnter would only set the flag again and return.
  BaseData::GroudState = GroudGameState::WarrMove;
  if (warrEndMoveEarly_) {
    warrEndMoveEarly_ = false;
    WarrEndMove();
  }
}

WarriorGroudControll* BallGroudBaseControll::BornWarrToMap(const std::shared_ptr<WarrBaseInfo>& card) {
  return BornWarrToMapDo(card);
}

// Creates the record, then the scene object, then registers both under one id. It returns null for
// a missing card, a card whose data throws, or a template that builds no warrior, and in those
// cases neither dictionary gets an entry.
WarriorGroudControll* BallGroudBaseControll::BornWarrToMapDo(const std::shared_ptr<WarrBaseInfo>& card) {
  if (!card) {
    engine::Log::Error("BornWarrToMapDo: no card");
    return nullptr;
  }
  auto inst = std::make_shared<WarriorInstInfo>();
  inst->uniqueID = "Warr" + std::to_string(BaseData::WarriorSortID);
  // The record is filled before the node is created, so an exception leaves nothing on the stage
  // to undo.
  try {
    inst->InitWarrInst(*card);
  } catch (const std::exception& e) {
    engine::Log::Errorf("BornWarrToMapDo: card {}: {}", card->uniqueID, e.what());
    return nullptr;
  }
  engine::Node* parent = GroudView ? GroudView->WarrTran.Get() : nullptr;
  engine::Node* node = GetWorld().Instantiate(kWarriorTemplate, parent, inst->uniqueID);
  WarriorGroudControll* warr = node ? node->GetComponent<WarriorGroudControll>() : nullptr;
  if (!warr) {
    engine::Log::Errorf("BornWarrToMapDo: the template \"{}\" did not build a warrior; none enters", kWarriorTemplate);
    if (node) GetWorld().Destroy(node);
    return nullptr;
  }
  engine::Log::Info("诞生Born~Warr=" + inst->uniqueID);
  node->SetLocalPosition({0, 0, 0});
  // The record must be attached before InitWarr, which takes no arguments and so gets no card or
  // record from this call.
  warr->WarrInfo = inst;
  BaseData::WarrInstInfoDic.Set(inst->uniqueID, inst);
  BaseData::WarrInstObjectDic.Set(inst->uniqueID, warr);
  warr->InitWarr();
  warr->GroudCtl = this;
  // The number advances only after success, so a failed attempt leaves its id free for the next
  // warrior.
  BaseData::WarriorSortID += 1;
  engine::Log::Infof("角色序列BaseData.WarriorSortID={}", BaseData::WarriorSortID);
  return warr;
}

// Ends the walk-in and schedules the start of the attack. It acts only in WarrMove; a call during
// WarrEnter is remembered and replayed by WarrEnterFn.
void BallGroudBaseControll::WarrEndMove() {
  if (BaseData::GroudState == GroudGameState::WarrEnter) {
    // The flag finished before the warriors were seated: run this right after seating.
    warrEndMoveEarly_ = true;
    return;
  }
  // A second call for the same walk-in finds WarriorAttack here and is ignored, so EndWarrInTalk
  // is not scheduled twice.
  if (BaseData::GroudState != GroudGameState::WarrMove) {
    engine::Log::Warningf("WarrEndMove in state {}: ignored", EnumToString(BaseData::GroudState));
    return;
  }
  // Helper places may be empty, so each handle is tested before use.
  for (const WarriorHandle& w : {BaseData::GameDpsWarrInst, BaseData::GameHelperWarrInst1,
                                 BaseData::GameHelperWarrInst2, BaseData::GameHelperWarrInst3})
    if (w) w->WarrInArena();
  BaseData::GroudState = GroudGameState::WarriorAttack;
  // The delay leaves the warriors' entrance on show before the attack opens. The method is given
  // by name, and that name is also registered in Bind, so rename both together.
  Invoke("EndWarrInTalk", 1.5f);
}

void BallGroudBaseControll::EndWarrInTalk() {
  engine::Log::Info("============EndWarrInTalk========");
  if (GroudView && GroudView->MainTheaterCtl) GroudView->MainTheaterCtl->InitBattleStart();
  BaseData::GroudState = GroudGameState::WarriorDoAttack;
  // The turn's time is stamped here, after the entrance delay, so the walk-in does not count
  // towards it. Without a clock the stamp is 0.
  BaseData::TurnStartTimeNum = NowTime();
  PlayUPAttack = 1;
  if (GroudView && GroudView->BaseUIView && GroudView->BaseUIView->OutTimeBox)
    GroudView->BaseUIView->OutTimeBox->SetActive(false);
  BaseData::IsStartUp = true;
}

// Removes the standing monster and moves on to clearing the stage. With no monster in the
// dictionary it changes nothing, so a repeated report of the same death does no harm once the
// entry is gone.
void BallGroudBaseControll::MonsterIsDead() {
  if (BaseData::MonsterObjectDic.empty()) {
    engine::Log::Warning("MonsterIsDead: no monster stands; nothing changes");
    return;
  }
  // The handle is copied rather than held by reference, so it stays usable if the dictionary entry
  // is removed during MonsRemove.
  const engine::Handle<MonsterGroudControll> mon = BaseData::MonsterObjectDic.First()->second;
  if (mon) {
    mon->MonsRemove();
  } else {
    // Its object is gone: take the entry out so the kill still counts once.
    BaseData::MonsterObjectDic.Remove(BaseData::MonsterObjectDic.First()->first);
    BaseData::MonsterKillNum += 1;
  }
  BaseData::GroudState = GroudGameState::RemoveObj;
  ResetShakenBoxes();
}

// Sends the lead out and clears the audience at once, but leaves the warrior objects standing
// until WaitTurnDo runs after the delay.
void BallGroudBaseControll::RemoveObjFn() {
  if (BaseData::GameDpsWarrInst) BaseData::GameDpsWarrInst->WarrOutArena();
  BaseData::GroudState = GroudGameState::WarrOutArena;
  ClearAudience();
  Invoke("WaitTurnDo", 1.5f);
}

// Takes every warrior off the stage, helpers included, then sets TurnDone and lets CheckTurnDone
// pick the next page.
void BallGroudBaseControll::WaitTurnDo() {
  // BackThisWarr removes from the dictionary: walk a copy, last to first.
  const auto warriors = BaseData::WarrInstObjectDic.Values();
  for (auto it = warriors.rbegin(); it != warriors.rend(); ++it)
    if (*it) (*it)->BackThisWarr();
  if (GroudView && GroudView->MainTheaterCtl) GroudView->MainTheaterCtl->SetChorusOutGame();
  BaseData::GroudState = GroudGameState::TurnDone;
  if (GroudView) GroudView->ShowTheaterBg(0);
  CheckTurnDone();
}

void BallGroudBaseControll::CheckTurnDone() {
  BaseData::ApplyTurnEndCores();
  if (GroudView && GroudView->RoundBigBox) GroudView->RoundBigBox->SetLocalEuler({0, 0, 0});
  // Places run from 0 to 15, so the sixteenth kill makes the count 16 and leads to the story page.
  // With 15 kills one monster is left and the page between fights opens instead.
  if (BaseData::MonsterKillNum > 15) {
    if (GameUICtl) GameUICtl->ShowUIPage(VC::GamePlay, VN::GamePlayStoryView);
    CallPage(StoryCtl, "StoryCtl", "StartStory", 5);
  } else {
    if (GameUICtl) GameUICtl->ShowUIPage(VC::GamePlay, VN::ChangeOpearPlay);
    CallPage(ChangeOpearPlayCtl, "ChangeOpearPlayCtl", "ShowLevelImage", 1);
  }
}

// Prepares the next fight: MonsterKillNum already points at the next monster, whose record is
// refreshed before TurnStartFn spawns from it. A place outside the list is logged, yet the state
// still becomes TurnStart, where BornMons refuses the same place.
void BallGroudBaseControll::ContineGetNewMon() {
  BaseData::_TimeIsPause = false;
  const int k = BaseData::MonsterKillNum;
  if (k < 0 || k >= static_cast<int>(BaseData::MonsterInstList.size())) {
    engine::Log::Errorf("ContineGetNewMon: no monster at place {} of the run ({} built)", k,
                        BaseData::MonsterInstList.size());
  } else {
    BaseData::MonsterInstList[static_cast<std::size_t>(k)]->RefreshMon();
  }
  engine::Log::Info("---------------------1-------------");
  BaseData::GroudState = GroudGameState::TurnStart;
}

// Takes a card into the team's collection and, unless it is a lead card, into a free helper slot.
// A card already owned is used as it is; an offered one is first entered in both owned lists.
void BallGroudBaseControll::CardInBox(const std::string& cardId) {
  engine::Log::Info("CardInBox" + cardId);
  CardRef card;
  if (const CardRef* owned = BaseData::WarrCardBaseDic.Find(cardId)) {
    card = *owned;
  } else if (const CardRef* offered = BaseData::WarrTmpCardBaseDic.Find(cardId); offered && *offered) {
    card = *offered;
    BaseData::WarrHaveCardDic.Set(cardId, card);
    BaseData::WarrCardBaseDic.Set(cardId, card);
    // The count is taken from the dictionary after the insert, so setting an id that is already
    // there does not count it twice.
    BaseData::GameCardNowNum = static_cast<int>(BaseData::WarrHaveCardDic.Count());
  }
  if (!card) {
    engine::Log::Errorf("CardInBox: card \"{}\" is in neither card list; nothing changes", cardId);
    return;
  }
  // A card with a cooldown of 8 starts with -8. An existing entry is kept, so taking the same card
  // again does not reset its cooldown.
  if (!BaseData::WarrCardColdTimeDic.contains(cardId)) BaseData::WarrCardColdTimeDic.Set(cardId, -card->CardColdTime);
  // Lead cards stop here, before the slots, because only the three helper places are filled below.
  if (card->RoleType == WarrRoleEnum::dpser) return;
  // One card in one slot only.
  for (CardRef* slot : BaseData::TeamSlots())
    if (*slot == card) return;
  // The first empty slot wins, in the order 1, 2, 3. When all three are taken the card stays owned
  // but gets no slot, and nothing is logged.
  for (CardRef* slot : {&BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2, &BaseData::GameHelperWarrInfo3})
    if (!*slot) {
      *slot = card;
      return;
    }
}

// Closes a turn in which the monster survived. No hearts left means the run is lost and the state
// is not set here; otherwise each standing monster gets its end-of-turn step and the state returns
// to TurnStart.
void BallGroudBaseControll::EndTurn() {
  if (GroudView) GroudView->ShowTheaterBg(0);
  if (BaseData::MidHeartNowNum <= 0) {
    GameLose();
    return;
  }
  for (const auto& m : BaseData::MonsterObjectDic.Values())
    if (m && m->MonInfo) m->MonInfo->TurnEndDown();
  engine::Log::Info("---------------------2-------------");
  BaseData::GroudState = GroudGameState::TurnStart;
}

void BallGroudBaseControll::BackHome() { GetWorld().LoadScene("startRoud"); }

// ---------------------------------------------------------------- pages

void BallGroudBaseControll::ShowChooseBox(int chooseType) {
  if (GameUICtl) GameUICtl->ShowUIPage(VC::GamePlay, VN::FirstWarrChooseView);
  // The page is shown before its controller is called. A missing GameUICtl skips only the showing;
  // the call is still made.
  CallPage(ChooseCardCtl, "ChooseCardCtl", "InitSkillShop", chooseType);
}

void BallGroudBaseControll::ShowChooseCoreBox() {
  if (GameUICtl) GameUICtl->ShowUIPage(VC::GamePlay, VN::UPCoreVIew);
  CallPage(ChooseCoreCtl, "ChooseCoreCtl", "InitCorePage");
}

void BallGroudBaseControll::CloseChooseBox() {
  if (GameUICtl) GameUICtl->HideUIPage(VC::GamePlay, VN::FirstWarrChooseView);
}

// Pauses the game, hides every step and shows the first one. ShowGuide then moves through the
// steps one call at a time.
void BallGroudBaseControll::InitGuide() {
  BaseData::_TimeIsPause = true;
  if (!GroudView) return;
  if (GroudView->GuideMainBox) GroudView->GuideMainBox->SetActive(true);
  for (const auto& step : GroudView->GuideStepBox)
    if (step) step->SetActive(false);
  GuideStep = 0;
  if (GroudView->GuideStepBox.empty() || !GroudView->GuideStepBox[0]) {
    engine::Log::Warning("InitGuide: the scene holds no guide steps");
    return;
  }
  GroudView->GuideStepBox[0]->SetActive(true);
}

void BallGroudBaseControll::ShowGuide() {
  if (!GroudView) return;
  const auto& steps = GroudView->GuideStepBox;
  // After the last step GuideStep equals the number of steps, so the upper bound keeps a further
  // call from reading past the end of the list.
  if (GuideStep >= 0 && GuideStep < static_cast<int>(steps.size()) && steps[static_cast<std::size_t>(GuideStep)])
    steps[static_cast<std::size_t>(GuideStep)]->SetActive(false);
  GuideStep += 1;
  // With three steps, the call that raises GuideStep from 2 to 3 finds no step left and ends the
  // guide. An empty entry in the middle still uses up one call.
  if (GuideStep < static_cast<int>(steps.size())) {
    if (steps[static_cast<std::size_t>(GuideStep)]) steps[static_cast<std::size_t>(GuideStep)]->SetActive(true);
  } else {
    EndGuide();
  }
}

void BallGroudBaseControll::EndGuide() {
  if (GroudView && GroudView->GuideMainBox) GroudView->GuideMainBox->SetActive(false);
  // Closing the guide leaves the game paused; it does not restart time by itself.
  TimeIsPause();
}

// ---------------------------------------------------------------- music and effects

void BallGroudBaseControll::PlaySong(const std::string& name, std::function<void()> onComplete) {
  // The name and the callback are captured by copy because the song can end long after the
  // caller's arguments are gone. An empty onComplete is allowed and skipped.
  BGMManager::Get().PlayBGMFromArchive("AssetBundles/music", name, BGMManager::SongEnd(*this, [name, onComplete] {
                                         engine::Log::Info(name + "BGM 播放完成！");
                                         if (onComplete) onComplete();
                                       }));
}

void BallGroudBaseControll::PlaySfx(const std::string& name) {
  BGMManager::Get().PlaySFXFromArchive("AssetBundles/sfx", name, 1);
}

// ---------------------------------------------------------------- bindings

void BallGroudBaseControll::Bind(engine::Binder<BallGroudBaseControll>& b) {
  // Each string is the name under which a member is reached from outside the C++ code, so a
  // changed string must also be changed wherever it is used. EndWarrInTalk and WaitTurnDo are
  // listed here and are also the names handed to Invoke.
  b.Field("GroudView", &BallGroudBaseControll::GroudView)
      .Field("ChooseCardCtl", &BallGroudBaseControll::ChooseCardCtl)
      .Field("ChooseCoreCtl", &BallGroudBaseControll::ChooseCoreCtl)
      .Field("ChangeOpearPlayCtl", &BallGroudBaseControll::ChangeOpearPlayCtl)
      .Field("GameUICtl", &BallGroudBaseControll::GameUICtl)
      .Field("StoryCtl", &BallGroudBaseControll::StoryCtl)
      .Field("GuideCtl", &BallGroudBaseControll::GuideCtl)
      .Field("GameLevelID", &BallGroudBaseControll::GameLevelID)
      .Field("isDebug", &BallGroudBaseControll::isDebug)
      .Method("RemoveObjFn", &BallGroudBaseControll::RemoveObjFn)
      .Method("WaitTurnDo", &BallGroudBaseControll::WaitTurnDo)
      .Method("EndWarrInTalk", &BallGroudBaseControll::EndWarrInTalk)
      .Method("TurnStartFn", &BallGroudBaseControll::TurnStartFn)
      .Method("ContineGetNewMon", &BallGroudBaseControll::ContineGetNewMon)
      .Method("CardInBox", &BallGroudBaseControll::CardInBox)
      .Method("ShowChooseBox", &BallGroudBaseControll::ShowChooseBox)
      .Method("ShowChooseCoreBox", &BallGroudBaseControll::ShowChooseCoreBox)
      .Method("CloseChooseBox", &BallGroudBaseControll::CloseChooseBox)
      .Method("InitGuide", &BallGroudBaseControll::InitGuide)
      .Method("ShowGuide", &BallGroudBaseControll::ShowGuide)
      .Method("PlaySfx", &BallGroudBaseControll::PlaySfx)
      .Method("TimeIsPause", &BallGroudBaseControll::TimeIsPause)
      .Method("TimeIsContinue", &BallGroudBaseControll::TimeIsContinue)
      .Method("GameLose", &BallGroudBaseControll::GameLose)
      .Method("GameWin", &BallGroudBaseControll::GameWin)
      .Method("EndTurn", &BallGroudBaseControll::EndTurn)
      .Method("BackHome", &BallGroudBaseControll::BackHome);
}
