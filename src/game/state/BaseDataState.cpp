/*
 * Defines the static fields and gives them values at three moments: program start, new run and new
 * fight. The fields are defined above initialValues because objects in one source file are
 * constructed in order, and the reset must assign to fields that already exist.
 */
#include "game/state/BaseDataState.h"

#include "game/state/records/GameDataSet.h"

// Uses decltype because the type names nested in BaseDataState are not in scope at the start of a
// definition outside the class.
#define OPERA_DEFINE_FIELD(type, name, init) decltype(BaseDataState::name) BaseDataState::name;
OPERA_BASEDATA_FIELDS(OPERA_DEFINE_FIELD)
#undef OPERA_DEFINE_FIELD

namespace {
// Gives every field its initial value once, before main (and before any scene reads the state).
struct InitialValues {
  // Static objects in other source files may be constructed earlier, so their constructors must
  // not rely on these values.
  InitialValues() { BaseDataState::ResetToInitialValues(); }
} const initialValues;
}  // namespace

void BaseDataState::ResetToInitialValues() {
#define OPERA_RESET_FIELD(type, name, init) name = decltype(name)(init);
  OPERA_BASEDATA_FIELDS(OPERA_RESET_FIELD)
#undef OPERA_RESET_FIELD
}

std::vector<bool> BaseDataState::FirstRowUnlocked(int rows) {
  std::vector<bool> list(static_cast<std::size_t>(rows), false);
  if (rows > 0) list[0] = true;
  return list;
}

std::vector<std::string> BaseDataState::StillPortraitModels() {
  return {"renzong", "yangjian", "taiyi",  "shiji",    "lihou",  "xusheng",   "qingyi",
          "wusheng", "fahai",    "dongzhuo", "aoguang", "lijing", "chenshimei"};
}

std::vector<std::string> BaseDataState::SeasonNames() { return {"春", "夏", "秋", "冬"}; }

Ref<GameDataSet> BaseDataState::NewDefaultSettings() { return std::make_shared<GameDataSet>(); }

std::vector<CardRef*> BaseDataState::TeamSlots() {
  // Pointers to the static fields, so writing through one changes the team itself and a null card
  // means an empty slot.
  return {&GameDpsWarrInfo,     &GameTankerWarrInfo1, &GameTankerWarrInfo2,
          &GameHelperWarrInfo1, &GameHelperWarrInfo2, &GameHelperWarrInfo3};
}

// Some values differ from the initial ones: the core rerolls go from 0 to 5 and the monster
// rerolls from 0 to 1. Progress, heart and loaded tables are left alone.
void BaseDataState::SetBaseData() {
  GameTicketMaxNum = 9999;
  GameTicketNowNum = 0;
  WarriorSortID = 1000;
  MonsterSortID = 2000;
  WarriorRandCardSortID = 3000;
  WarriorChorusTotalSortID = 4000;
  GroudState = GroudGameState::TurnStart;
  IsPlaySong = false;
  NowPlaySongName = 0;
  GameCardNowNum = 0;
  MonsterKillNum = 0;
  GameTicketGetNowTime = GameTicketGetMaxTime;
  GameEneryNowNum = 0;
  GameCardMaxNum = 10;
  TurnReRollCoreNum = 5;
  TurnReRollMonsterNum = 1;
  ChorusDefenceChangeNum = 0;
  GetNewCardCountNum = 0;
  CancelNewCardCountNum = 0;
  BackCardCountNum = 0;
  UPCardCountNum = 0;
  NeZhaNowBigAttack = "Ne1";
  NowGameIsActiveOpear = GameWarrOpearEnum::none;
  NowGameBaseOpear = GameBaseOpearEnum::none;
  MonsterInstDic = {};
  MonsterObjectDic = {};
  WarrTmpCardBaseDic = {};
  WarrHaveCardDic = {};
  WarrCardBaseDic = {};
  WarrInstInfoDic = {};
  WarrInstObjectDic = {};
  WarriorFamlyModelAttackTimeDic = {};
  WarrCardColdTimeDic = {};
  // Four places that hold none, where the initial list has no elements, so a run can address
  // indexes 0 to 3.
  SetGameCoreList = std::vector<CoreEffectEnum>(4, CoreEffectEnum::none);
  GameCoreHaveDic = {};
  ChorusPreDic = {};
  GamePlayerChooseHistoryList = {};
  GameDpsWarrInst = nullptr;
  GameDpsWarrInfo = nullptr;
  GameHelperWarrInst1 = nullptr;
  GameHelperWarrInst2 = nullptr;
  GameHelperWarrInst3 = nullptr;
  GameTankerWarrInst1 = nullptr;
  GameTankerWarrInst2 = nullptr;
  GameHelperWarrInfo1 = nullptr;
  GameHelperWarrInfo2 = nullptr;
  GameHelperWarrInfo3 = nullptr;
  GameTankerWarrInfo1 = nullptr;
  GameTankerWarrInfo2 = nullptr;
  BaoUnlockList = FirstRowUnlocked(10);
  NeUnlockList = FirstRowUnlocked(9);
  // A fight that ended inside its start-up window must not carry the start-up bonuses into this run.
  IsStartUp = false;
}

// SetBaseData does not clear these tallies, so they keep the last fight's numbers for the
// statistics until this call.
void BaseDataState::TurnSetBaseData() {
  ChorusBackNum = 0;
  WarrThisTurnDamageDic = {};
  MonsterThisTurnDamageDic = {};
  WarrThisTurnDamageList = {};
  MonsterThisTurnDamageList = {};
}
