/*
 * Holds the game's shared state as static data, so screens and rules read and write one copy
 * without passing an object around. Values are reset at three depths: ResetToInitialValues covers
 * the complete field list, SetBaseData a chosen part for a new run, and TurnSetBaseData five
 * tallies for a fight. The last two are written by hand, so a new field that belongs to a run or a
 * fight needs a line there as well as in the list. Tables filled by InItData survive both of them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "game/state/Enums.h"

// Records held by the state (defined under records/) and the screen classes it points at.
struct GameDataSet;
// The declarations down to the screen classes are enough here because shared_ptr accepts a type
// that is not yet complete. Code that creates such a record or reads its members must include the
// record's own header, as the source file does for GameDataSet. This keeps a change to one record
// from recompiling every user of the state.
struct GameSaveDataSet;
struct GameBaseData;
struct WarrBaseInfo;
struct MonsterBaseInfo;
struct MonsterInstInfo;
struct MonsterAbilityItem;
struct GroudLevelInfo;
struct LevelInfo;
struct EffectSkillItem;
struct GameCoreEffectBaseItem;
struct GameCoreEffectInst;
struct GameMonsterBuff;
struct GameOperaItem;
struct CapableItem;
struct GameBaikeItem;
struct GameSongItem;
struct GameNeEquieItem;
struct ChorusBlockingItem;
struct GameLanguagesItem;
struct GameEffectCardInfo;
struct WarriorInstInfo;
// Unlike the records, these objects are held through engine::Handle and not through Ref. Test a
// handle before use, as the pages do with RoundCtl, because the fields start as null and a new run
// sets the warrior handles of the six slots back to null.
class WarriorGroudControll;
class MonsterGroudControll;
class ChorusPreControll;
class BallGroudModeControll;

// Leaves the order parameter of OrderedDict at its default; ChorusDic below names the full
// template because it needs another order. Find gives a pointer that is null when the key is
// missing. For a dictionary of Ref rows the stored value can be null as well, so a reader tests
// both the pointer and the row, as in "!row || !*row", before it touches the record. Iteration
// yields key and value pairs, and pages that build rows from a dictionary show them in its order.
template <class K, class V>
using Dict = engine::OrderedDict<K, V>;
// Ownership is shared: copying a Ref copies the pointer and not the record, so two fields that
// hold the same card both see a change made through either one. Assigning nullptr or an empty
// dictionary gives up only that share, and the record is destroyed when the last Ref to it goes.
// Code that needs an independent record has to make a copy of the object itself. A default Ref is
// null.
template <class T>
using Ref = std::shared_ptr<T>;

using CardRef = Ref<WarrBaseInfo>;
using CardDic = Dict<std::string, CardRef>;
using WarriorHandle = engine::Handle<WarriorGroudControll>;
using ChoiceRecord = Dict<GamePlayerChooseEnum, std::vector<std::string>>;
using DamageTally = Dict<DamageTypeEnum, int>;
using DamageLog = std::vector<std::pair<DamageTypeEnum, int>>;
// Chorus members fill the place of the member removed last, so their order on the page follows removals.
using ChorusDic = engine::OrderedDict<std::string, engine::Handle<ChorusPreControll>, engine::DictOrder::ReuseFreedSlots>;

// Every field of the game state: X(type, name, initial value). One list serves the declarations, the
// definitions and ResetToInitialValues, so an initial value is written once.
#define OPERA_BASEDATA_FIELDS(X)                                                                   \
  /* identity and language */                                                                     \
  X(std::string, GameUniqueID, "123")                                                             \
  X(int, CURRENT_VERSION, 4)                                                                      \
  X(std::string, GameLanguages, "cn")                                                             \
  X(std::string, GameBaseLanguages, "cn")                                                         \
  /* persisted and tuning records */                                                              \
  X(Ref<GameDataSet>, _GameDataOne, nullptr)                                                      \
  X(Ref<GameDataSet>, NewgameDateSet, NewDefaultSettings())                                       \
  X(Ref<GameSaveDataSet>, _GameSaveDataOne, nullptr)                                              \
  X(Ref<GameBaseData>, BaseLoadData, nullptr)                                                     \
  /* progress kept between runs */                                                                \
  X(int, GameLevel, 1)                                                                            \
  X(int, GameExp, 0)                                                                              \
  X(int, GameGold, 0)                                                                             \
  X(int, ChooseGameDifficulty, 0)                                                                 \
  X(CapableLevels, CapableActiveDic, {})                                                          \
  X(std::vector<std::string>, LevelUnLockInfo, {})                                                \
  X(int, EndLessNum, 0)                                                                           \
  /* flags and modes */                                                                           \
  X(bool, _TimeIsPause, false)                                                                    \
  X(GroudGameState, GroudState, GroudGameState::none)                                             \
  X(bool, IsStartUp, false)                                                                       \
  X(int, TurnStartTimeNum, 0)                                                                     \
  X(bool, IsCheatAttack, false)                                                                   \
  X(bool, IsPlaySong, false)                                                                      \
  X(int, NowPlaySongName, 0)                                                                      \
  X(bool, IsLoopPlaySong, false)                                                                  \
  /* heart */                                                                                     \
  X(int, MidHeartNowNum, 100)                                                                     \
  X(int, MidHeartMaxNum, 400)                                                                     \
  /* tickets, cards, energy and kills of a run */                                                 \
  X(int, GameTicketNowNum, 0)                                                                     \
  X(int, GameTicketMaxNum, 9999)                                                                  \
  X(int, GameTicketGetWarrCost, 1)                                                                \
  X(int, GameCardNowNum, 0)                                                                       \
  X(int, GameCardMaxNum, 10)                                                                      \
  X(int, GameEneryNowNum, 0)                                                                      \
  X(int, MonsterKillNum, 0)                                                                       \
  X(int, TurnReRollCoreNum, 0)                                                                    \
  X(int, TurnReRollMonsterNum, 0)                                                                 \
  X(int, ThisLevelTurnReRollNum, 0)                                                               \
  /* instance numbering */                                                                        \
  X(int, WarriorSortID, 1000)                                                                     \
  X(int, MonsterSortID, 2000)                                                                     \
  X(int, WarriorChorusTotalSortID, 4000)                                                          \
  /* operas, equipment and chorus */                                                              \
  X(GameBaseOpearEnum, NowGameBaseOpear, GameBaseOpearEnum::none)                                 \
  X(GameWarrOpearEnum, NowGameIsActiveOpear, GameWarrOpearEnum::none)                             \
  X(std::string, NeZhaNowBigAttack, "Ne1")                                                        \
  X(std::vector<bool>, NeUnlockList, FirstRowUnlocked(9))                                         \
  X(WarriorSkillEnum, BaoNowChorusType, WarriorSkillEnum::BaoChorus1Line)                         \
  X(std::vector<bool>, BaoUnlockList, FirstRowUnlocked(10))                                       \
  X(std::string, ChorusWarrID, "ZHA0001-B")                                                       \
  X(int, ChorusDefenceChangeNum, 0)                                                               \
  X(int, ChorusBackNum, 0)                                                                        \
  /* team: cards in the six slots, warriors on the stage */                                       \
  X(CardRef, GameDpsWarrInfo, nullptr)                                                            \
  X(CardRef, GameTankerWarrInfo1, nullptr)                                                        \
  X(CardRef, GameTankerWarrInfo2, nullptr)                                                        \
  X(CardRef, GameHelperWarrInfo1, nullptr)                                                        \
  X(CardRef, GameHelperWarrInfo2, nullptr)                                                        \
  X(CardRef, GameHelperWarrInfo3, nullptr)                                                        \
  X(WarriorHandle, GameDpsWarrInst, nullptr)                                                      \
  X(WarriorHandle, GameHelperWarrInst1, nullptr)                                                  \
  X(WarriorHandle, GameHelperWarrInst2, nullptr)                                                  \
  X(WarriorHandle, GameHelperWarrInst3, nullptr)                                                  \
  X(WarriorHandle, GameTankerWarrInst1, nullptr)                                                  \
  X(WarriorHandle, GameTankerWarrInst2, nullptr)                                                  \
  /* loaded tables */                                                                             \
  X(MonsterRowDic, MonerDic, {})                                                                  \
  X(AbilityRowDic, MonsterAbilityDic, {})                                                         \
  X(CardDic, WarrModelBaseDic, {})                                                                \
  X(GroudLevelRowDic, GroudLevelDic, {})                                                          \
  X(SkillRowDic, GameEffectSkillDic, {})                                                          \
  X(CoreRowDic, GameCoreEffectBaseDic, {})                                                        \
  X(std::vector<CoreEffectEnum>, GetNewCoreRandList, {})                                          \
  X(BuffRowDic, GameMonsterBuffDic, {})                                                           \
  X(OperaRowDic, GameOperaDic, {})                                                                \
  X(CapableRowDic, CapableItemDic, {})                                                            \
  X(BaikeRowDic, GameBaikeItemDic, {})                                                            \
  X(SongRowDic, GameSongItemDic, {})                                                              \
  X(EquipRowDic, GameNeEquieItemDic, {})                                                          \
  X(std::vector<Ref<GameNeEquieItem>>, GameNeEquieItemList, {})                                   \
  X(std::vector<Ref<ChorusBlockingItem>>, ChorusBlockingItemList, {})                             \
  X(LanguageRowDic, _GameLanguagesDict, {})                                                       \
  X(LevelRowDic, LevelDic, {})                                                                    \
  /* run and stage dictionaries */                                                                \
  X(std::vector<Ref<MonsterInstInfo>>, MonsterInstList, {})                                       \
  X(MonsterInstDicType, MonsterInstDic, {})                                                       \
  X(MonsterObjectDicType, MonsterObjectDic, {})                                                   \
  X(CardDic, WarrTmpCardBaseDic, {})                                                              \
  X(CardDic, WarrHaveCardDic, {})                                                                 \
  X(CardDic, WarrCardBaseDic, {})                                                                 \
  X(CardColdTimes, WarrCardColdTimeDic, {})                                                       \
  X(WarriorInstDicType, WarrInstInfoDic, {})                                                      \
  X(WarriorObjectDicType, WarrInstObjectDic, {})                                                  \
  X(ChorusDic, ChorusPreDic, {})                                                                  \
  X(CoreHaveDicType, GameCoreHaveDic, {})                                                         \
  X(std::vector<CoreEffectEnum>, SetGameCoreList, {})                                             \
  X(std::vector<ChoiceRecord>, GamePlayerChooseHistoryList, {})                                   \
  X(DamageTally, WarrThisTurnDamageDic, {})                                                       \
  X(DamageLog, WarrThisTurnDamageList, {})                                                        \
  X(DamageTally, MonsterThisTurnDamageDic, {})                                                    \
  X(DamageLog, MonsterThisTurnDamageList, {})                                                     \
  /* fixed lists */                                                                               \
  X(std::vector<std::string>, GameTempWarrImageList, StillPortraitModels())                       \
  X(std::vector<int>, ResetSkillList, {})                                                         \
  /* kept for the older screens and the record; read by nothing */                                \
  X(std::string, _GameVer, "0.4.0")                                                               \
  X(std::string, TruePath, "")                                                                    \
  X(std::vector<std::string>, GameSeasonStringList, SeasonNames())                                \
  X(int, MidHeartWinRecoverNum, 20)                                                               \
  X(int, MonsterTotalNum, 3)                                                                      \
  X(int, WarriorRandCardSortID, 3000)                                                             \
  X(int, GameTicketGetMaxTime, 500)                                                               \
  X(int, GameTicketGetNowTime, 0)                                                                 \
  X(bool, IsEndLess, false)                                                                       \
  X(int, GetNewCardCountNum, 0)                                                                   \
  X(int, CancelNewCardCountNum, 0)                                                                \
  X(int, BackCardCountNum, 0)                                                                     \
  X(int, UPCardCountNum, 0)                                                                       \
  X(int, MonDebugAttackTimeNum, 0)                                                                \
  X(OperaTimes, WarriorFamlyModelAttackTimeDic, {})                                               \
  X(EffectCardDic, GameEffectCardDic, {})                                                         \
  X(std::vector<WarriorSkillEnum>, RandomWarriorSeasonEffectList, {})                             \
  X(ChorusRowDic, ChorusBlockingItemDic, {})                                                      \
  X(engine::Handle<BallGroudModeControll>, GroudCtl, nullptr)                                     \
  X(int, WarrDebugAttackTimeNum, 0)

// The aliases exist for the field list as much as for the reader. The preprocessor splits macro
// arguments at every comma outside parentheses, and angle brackets do not protect one, so a type
// such as Dict<std::string, int> written in an X line would count as two arguments. Give a new
// dictionary type an alias here, or above the list, and use that name. The aliases must also stand
// before the field declarations, because a class body reads its type names from top to bottom.
struct BaseDataState {
  using CapableLevels = Dict<CapableItemEnum, int>;
  using MonsterRowDic = Dict<std::string, Ref<MonsterBaseInfo>>;
  using AbilityRowDic = Dict<MonsterAbilityEnum, Ref<MonsterAbilityItem>>;
  using GroudLevelRowDic = Dict<int, Ref<GroudLevelInfo>>;
  using SkillRowDic = Dict<WarriorSkillEnum, Ref<EffectSkillItem>>;
  using CoreRowDic = Dict<CoreEffectEnum, Ref<GameCoreEffectBaseItem>>;
  using BuffRowDic = Dict<GameMonsterBuffEnum, Ref<GameMonsterBuff>>;
  using OperaRowDic = Dict<GameWarrOpearEnum, Ref<GameOperaItem>>;
  using CapableRowDic = Dict<CapableItemEnum, Ref<CapableItem>>;
  using BaikeRowDic = Dict<std::string, Ref<GameBaikeItem>>;
  using SongRowDic = Dict<std::string, Ref<GameSongItem>>;
  using EquipRowDic = Dict<std::string, Ref<GameNeEquieItem>>;
  using LanguageRowDic = Dict<std::string, Ref<GameLanguagesItem>>;
  using LevelRowDic = Dict<int, Ref<LevelInfo>>;
  using MonsterInstDicType = Dict<std::string, Ref<MonsterInstInfo>>;
  using MonsterObjectDicType = Dict<std::string, engine::Handle<MonsterGroudControll>>;
  using CardColdTimes = Dict<std::string, int>;
  using WarriorInstDicType = Dict<std::string, Ref<WarriorInstInfo>>;
  using WarriorObjectDicType = Dict<std::string, WarriorHandle>;
  using CoreHaveDicType = Dict<CoreEffectEnum, std::vector<Ref<GameCoreEffectInst>>>;
  using OperaTimes = Dict<GameWarrOpearEnum, int>;
  using EffectCardDic = Dict<std::string, Ref<GameEffectCardInfo>>;
  using ChorusRowDic = Dict<WarriorSkillEnum, Ref<ChorusBlockingItem>>;

// Drops the initial value, because this expansion only declares. The fields are not inline, so
// each needs exactly one definition, which the source file produces from the same list. The macro
// is undefined right after use so that the helper name does not spread to files that include this
// header.
#define OPERA_DECLARE_FIELD(type, name, init) static type name;
  // One entry followed through the three expansions: X(int, GameCardMaxNum, 10) becomes "static
  // int GameCardMaxNum;" here, a definition without a value in the source file, and
  // "GameCardMaxNum = decltype(GameCardMaxNum)(10);" in ResetToInitialValues. Adding or removing a
  // field therefore takes one line in the list. Comments inside the list must keep the block form,
  // since a line comment would run on through the joined lines and swallow the entries after it.
  OPERA_BASEDATA_FIELDS(OPERA_DECLARE_FIELD)
#undef OPERA_DECLARE_FIELD

  // Loads the settings, the save and every table. Defined by the data layer (game/data).
  static void InItData();
  // Resets the state for a new run.
  static void SetBaseData();
  // Resets the per-fight tallies; called when the warriors enter a fight.
  static void TurnSetBaseData();

  // Puts every field back to its initial value (tests; the game itself never does this).
  static void ResetToInitialValues();

  // The six team slots in their fixed order: lead, tank 1, tank 2, helper 1, helper 2, helper 3.
  static std::vector<CardRef*> TeamSlots();

 private:
  // Builds a list of the given length with only the first entry true: 9 gives one true and eight
  // false, and 0 gives an empty list. The count must not be negative, as it is converted to an
  // unsigned size. The field list and SetBaseData both call it, with 9 for NeUnlockList and 10 for
  // BaoUnlockList, so a changed length has to be changed in both places.
  static std::vector<bool> FirstRowUnlocked(int rows);
  // A function and not a list written in the X line, because braces do not protect commas in a
  // macro argument and the thirteen names would be split apart. It supplies the initial
  // GameTempWarrImageList, which a new run leaves as it is.
  static std::vector<std::string> StillPortraitModels();
  // Supplies four strings through a call for the same comma reason. The private helpers stay
  // reachable from the field list because their calls are expanded inside ResetToInitialValues,
  // which is a member.
  static std::vector<std::string> SeasonNames();
  // Makes a new record on each call, so after ResetToInitialValues NewgameDateSet points at a
  // fresh object and holders of the earlier one keep theirs. It is defined in the source file
  // because make_shared needs the complete GameDataSet, which this header only declares.
  // _GameDataOne starts as null instead, so the two settings fields do not begin with a shared
  // record.
  static Ref<GameDataSet> NewDefaultSettings();
};
