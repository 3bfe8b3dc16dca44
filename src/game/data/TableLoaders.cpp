/*
 * Fills the game tables in BaseData from JSON files. A typical loader gives LoadTable its rules
 * (the file, a step that prepares a row, the key to store it under, hooks that keep a side list)
 * and the dictionary to fill. It then calls ApplyOverlay on that dictionary with the text fields
 * another language may replace, so the overlay has to come second. Tables without such texts skip
 * it, and the base data is a single record read without LoadTable. Failures leave as exceptions;
 * RunLoaderReported is the wrapper that turns them into reports.
 */
#include "game/data/TableReading.h"
#include "game/state/BaseData.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameLanguagesItem.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/GroudLevelInfo.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/WarrBaseInfo.h"

using table_reading::ApplyOverlay;
using table_reading::LoadTable;
using table_reading::TableRules;

namespace {

// A table of the base language folder: "cn/warr2.json".
std::string BaseLanguageFile(const char* file) {
  // The code becomes a folder name, so it is checked before a path is built from it. An unknown
  // current language can fall back on the base texts, but an unknown base language has nothing
  // behind it, so this throws instead of warning.
  if (!_GameUtilTools::IsKnownLanguage(BaseData::GameBaseLanguages))
    throw DataFileError("the base language \"" + BaseData::GameBaseLanguages + "\" is not one of cn, en, trcn, jp");
  return BaseData::GameBaseLanguages + "/" + file;
}

// Wraps the member call in a plain function, so that row types with an InitData can share one
// prepare step.
template <class Row>
void InitDataStep(Row& row) {
  row.InitData();
}

// The key for tables stored by text. Tables stored by a number or an enum value give their own
// keyOf.
template <class Row>
std::string IdOf(const Row& row) {
  return row.uniqueID;
}

}  // namespace

void _GameUtilTools::Load_GameLanguagesJSON() {
  // The file sits outside the language folders and gets no overlay: a row is asked for its text in
  // a given language when GetLanguage looks it up.
  LoadTable<GameLanguagesItem, std::string>({.file = "languageText.json", .keyOf = IdOf<GameLanguagesItem>},
                                            BaseData::_GameLanguagesDict);
}

void _GameUtilTools::Load_Monster2() {
  constexpr const char* kFile = "RoundMonster3.json";
  // Monster rows are prepared by InitMon, so this loader needs its own lambda in place of
  // InitDataStep.
  LoadTable<MonsterBaseInfo, std::string>(
      {.file = BaseLanguageFile(kFile), .prepare = [](MonsterBaseInfo& row) { row.InitMon(); },
       .keyOf = IdOf<MonsterBaseInfo>},
      BaseData::MonerDic);
  // kFile is passed bare, without the base folder that LoadTable was given, because the overlay
  // comes from another language's version of the same file. Only the two fields named here are
  // offered for replacement.
  ApplyOverlay(kFile, BaseData::MonerDic,
               std::make_tuple(JsonKey("MonsterName", &MonsterBaseInfo::MonsterName),
                               JsonKey("MonsterBattleTalkList", &MonsterBaseInfo::MonsterBattleTalkList)));
}

void _GameUtilTools::Load_BaikeItem() {
  constexpr const char* kFile = "baike.json";
  LoadTable<GameBaikeItem, std::string>(
      {.file = BaseLanguageFile(kFile), .prepare = InitDataStep<GameBaikeItem>, .keyOf = IdOf<GameBaikeItem>},
      BaseData::GameBaikeItemDic);
  // ApplyOverlay is given no prepare step, and InitData has already run on the base texts. A value
  // that InitData worked out from one of these texts would therefore not follow the language.
  ApplyOverlay(kFile, BaseData::GameBaikeItemDic,
               std::make_tuple(JsonKey("BaiKeName", &GameBaikeItem::BaiKeName),
                               JsonKey("BaikeDes1", &GameBaikeItem::BaikeDes1),
                               JsonKey("BaikeDes2", &GameBaikeItem::BaikeDes2)));
}

// Song names stay as the base language has them in every language.
void _GameUtilTools::Load_SongItem() {
  // Song rows need no prepare step; they are stored as read, under their uniqueID.
  LoadTable<GameSongItem, std::string>({.file = BaseLanguageFile("song.json"), .keyOf = IdOf<GameSongItem>},
                                       BaseData::GameSongItemDic);
}

void _GameUtilTools::Load_GroudLevel() {
  // Level rows are keyed by their whole number LevelNum and read from the shared "base" folder, so
  // this load does not depend on the base language code.
  LoadTable<GroudLevelInfo, int>(
      {.file = "base/groudlevel.json", .keyOf = [](const GroudLevelInfo& row) { return row.LevelNum; }},
      BaseData::GroudLevelDic);
}

void _GameUtilTools::Load_EffectSkill() {
  constexpr const char* kFile = "effectSkill.json";
  // The named fields must stay in the order TableRules declares them, or the initializer does not
  // compile. resetSideList empties the effect list, which the hook below only appends to; without
  // it a second load would leave every id in the list twice.
  LoadTable<EffectSkillItem, WarriorSkillEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<EffectSkillItem>,
       .keyOf = [](const EffectSkillItem& row) { return row.EffectID; },
       .resetSideList = [] { BaseData::RandomWarriorSeasonEffectList = {}; },
       .afterAdd =
           [](const Ref<EffectSkillItem>& row) {
             // The list holds ids, not rows, and only those with RandomType 2: rows with types 0,
             // 2 and 2 leave two ids in it.
             if (row->RandomType == 2) BaseData::RandomWarriorSeasonEffectList.push_back(row->EffectID);
           }},
      BaseData::GameEffectSkillDic);
  ApplyOverlay(kFile, BaseData::GameEffectSkillDic,
               std::make_tuple(JsonKey("EffectName", &EffectSkillItem::EffectName),
                               JsonKey("EffectDes", &EffectSkillItem::EffectDes)));
}

void _GameUtilTools::Load_CoreEffect() {
  constexpr const char* kFile = "corePart.json";
  LoadTable<GameCoreEffectBaseItem, CoreEffectEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<GameCoreEffectBaseItem>,
       .keyOf = [](const GameCoreEffectBaseItem& row) { return row.CoreID; },
       .resetSideList = [] { BaseData::GetNewCoreRandList = {}; },
       .beforeAdd =
           [](const Ref<GameCoreEffectBaseItem>& row) {
             // Only rows of the drawable base type enter the random list. This loader uses
             // beforeAdd where the other side lists here use afterAdd, so the id is noted ahead of
             // the row being added.
             if (row->CoreBaseType == GameCoreEffectBaseItem::DrawableBaseType) BaseData::GetNewCoreRandList.push_back(row->CoreID);
           }},
      BaseData::GameCoreEffectBaseDic);
  ApplyOverlay(kFile, BaseData::GameCoreEffectBaseDic,
               std::make_tuple(JsonKey("CoreDes", &GameCoreEffectBaseItem::CoreDes),
                               JsonKey("CoreMinName", &GameCoreEffectBaseItem::CoreMinName)));
}

void _GameUtilTools::Load_GameBuff() {
  constexpr const char* kFile = "gamebuff.json";
  // Buffs are keyed by BuffID rather than uniqueID, so code that holds the enum value can look a
  // row up directly.
  LoadTable<GameMonsterBuff, GameMonsterBuffEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<GameMonsterBuff>,
       .keyOf = [](const GameMonsterBuff& row) { return row.BuffID; }},
      BaseData::GameMonsterBuffDic);
  // The tuple pairs a JSON key with the member it fills. A new text that should change with the
  // language needs an entry here, or the base text stays.
  ApplyOverlay(kFile, BaseData::GameMonsterBuffDic,
               std::make_tuple(JsonKey("BuffDes", &GameMonsterBuff::BuffDes),
                               JsonKey("BuffName", &GameMonsterBuff::BuffName)));
}

void _GameUtilTools::Load_GameOpera() {
  constexpr const char* kFile = "operalist.json";
  LoadTable<GameOperaItem, GameWarrOpearEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<GameOperaItem>,
       .keyOf = [](const GameOperaItem& row) { return row.OperaID; }},
      BaseData::GameOperaDic);
  // A single field still goes in a tuple, the same form the other overlays pass.
  ApplyOverlay(kFile, BaseData::GameOperaDic, std::make_tuple(JsonKey("OperaName", &GameOperaItem::OperaName)));
}

void _GameUtilTools::Load_GameNeEquieItem() {
  constexpr const char* kFile = "NeItem.json";
  // The side list stores the same shared row that the hook receives, not a copy, so a change made
  // through one holder is seen by the others. It keeps the order in which rows are added, for code
  // that walks the items instead of looking one up.
  LoadTable<GameNeEquieItem, std::string>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<GameNeEquieItem>,
       .keyOf = IdOf<GameNeEquieItem>,
       .resetSideList = [] { BaseData::GameNeEquieItemList = {}; },
       .afterAdd = [](const Ref<GameNeEquieItem>& row) { BaseData::GameNeEquieItemList.push_back(row); }},
      BaseData::GameNeEquieItemDic);
  ApplyOverlay(kFile, BaseData::GameNeEquieItemDic,
               std::make_tuple(JsonKey("NeName", &GameNeEquieItem::NeName), JsonKey("NeDes", &GameNeEquieItem::NeDes),
                               JsonKey("NePoem", &GameNeEquieItem::NePoem),
                               JsonKey("NeEffect", &GameNeEquieItem::NeEffect)));
}

void _GameUtilTools::Load_ChorusBlocking() {
  constexpr const char* kFile = "ChorusBlockingItem.json";
  // Rows are keyed by the skill they belong to, not by uniqueID, and are also kept in a list. That
  // list is emptied by resetSideList, so a reload does not repeat its rows.
  LoadTable<ChorusBlockingItem, WarriorSkillEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<ChorusBlockingItem>,
       .keyOf = [](const ChorusBlockingItem& row) { return row.ChorusBlockingSkill; },
       .resetSideList = [] { BaseData::ChorusBlockingItemList = {}; },
       .afterAdd = [](const Ref<ChorusBlockingItem>& row) { BaseData::ChorusBlockingItemList.push_back(row); }},
      BaseData::ChorusBlockingItemDic);
  ApplyOverlay(kFile, BaseData::ChorusBlockingItemDic,
               std::make_tuple(JsonKey("ChorusBlockingName", &ChorusBlockingItem::ChorusBlockingName),
                               JsonKey("ChorusBlockingDes", &ChorusBlockingItem::ChorusBlockingDes)));
}

void _GameUtilTools::Load_CapableItem() {
  constexpr const char* kFile = "GameCapable.json";
  // No side list is kept here: the dictionary keyed by CapableID is the only place this load
  // fills.
  LoadTable<CapableItem, CapableItemEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<CapableItem>,
       .keyOf = [](const CapableItem& row) { return row.CapableID; }},
      BaseData::CapableItemDic);
  ApplyOverlay(kFile, BaseData::CapableItemDic,
               std::make_tuple(JsonKey("CapableName", &CapableItem::CapableName),
                               JsonKey("CapableDes", &CapableItem::CapableDes)));
}

void _GameUtilTools::Load_MonsterAbility() {
  constexpr const char* kFile = "MonsterAbility.json";
  // The key type in the template arguments must match both what keyOf returns and the key of the
  // dictionary, here MonsterAbilityEnum.
  LoadTable<MonsterAbilityItem, MonsterAbilityEnum>(
      {.file = BaseLanguageFile(kFile),
       .prepare = InitDataStep<MonsterAbilityItem>,
       .keyOf = [](const MonsterAbilityItem& row) { return row.AbilityID; }},
      BaseData::MonsterAbilityDic);
  ApplyOverlay(kFile, BaseData::MonsterAbilityDic,
               std::make_tuple(JsonKey("AbilityDes", &MonsterAbilityItem::AbilityDes),
                               JsonKey("AbilityName", &MonsterAbilityItem::AbilityName)));
}

// A warrior row is added first and prepared after, so its key is the uniqueID as read.
void _GameUtilTools::Load_Warr() {
  constexpr const char* kFile = "warr2.json";
  LoadTable<WarrBaseInfo, std::string>({.file = BaseLanguageFile(kFile),
                                        .prepare = InitDataStep<WarrBaseInfo>,
                                        .prepareAfterAdd = true,
                                        .keyOf = IdOf<WarrBaseInfo>},
                                       BaseData::WarrModelBaseDic);
  // Besides the name and description, the three talk lists are offered for replacement, so what a
  // warrior says can follow the language too.
  ApplyOverlay(kFile, BaseData::WarrModelBaseDic,
               std::make_tuple(JsonKey("WarrName", &WarrBaseInfo::WarrName), JsonKey("WarrDes", &WarrBaseInfo::WarrDes),
                               JsonKey("InPlayTalkList", &WarrBaseInfo::InPlayTalkList),
                               JsonKey("OutPlayTalkList", &WarrBaseInfo::OutPlayTalkList),
                               JsonKey("BattleTalkList", &WarrBaseInfo::BattleTalkList)));
}

// This file holds one record instead of a list of rows, so it is mapped directly, with no key,
// prepare step or overlay.
void _GameUtilTools::Load_BaseData() {
  const table_reading::BaseFile file = table_reading::ReadBaseFile("base/basedata.json");
  auto record = std::make_shared<GameBaseData>();
  try {
    ReadRecord(file.json, *record);
  } catch (const JsonMappingError& e) {
    // The mapping error is thrown again with the file's location in front, so the report tells
    // which file to open.
    throw DataFileError(file.location + ": " + e.what());
  }
  // The record is stored only once it has been mapped completely; a failure above leaves the
  // earlier BaseLoadData in place.
  BaseData::BaseLoadData = std::move(record);
}
