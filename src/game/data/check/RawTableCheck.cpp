/*
 * Checks the JSON files as written, where a misspelt enum name, a doubled key or a forgotten
 * translation can still be seen and named. CheckRawTables walks the list from TableFiles: it
 * parses the base file in "cn", checks its rows and enum columns, then holds the overlays of the
 * other three languages against the ids found there. ReadJson reports files that cannot be read or
 * parsed, and the caller then skips what depends on them. Problems go to the ProblemList and do
 * not stop the walk.
 */
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameUtilTools.h"
#include "game/data/JsonTextFault.h"
#include "game/data/check/ProblemList.h"
#include "game/state/EnumTable.h"
#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

namespace {

struct EnumColumn {
  const char* key;
  bool list;           // a list of member names
  bool mustBePresent;  // absent counts as a fault (single columns always must be present)
  // A plain function pointer, so columns of different enum types can share one vector.
  bool (*isMember)(std::string_view);
  const char* enumName;
  bool distinct = false;  // a list that may name a member once only
};

// Gives each enum a function of the same signature for EnumColumn::isMember to point at.
template <class E>
bool IsMemberName(std::string_view name) {
  return TryParseEnum<E>(name).has_value();
}

template <class E>
constexpr EnumColumn Single(const char* key) {
  // enumName keeps only the data pointer and is later printed as a C string, so typeName must be
  // null-terminated and outlive the table.
  return {key, false, true, &IsMemberName<E>, EnumTable<E>::typeName.data()};
}
template <class E>
constexpr EnumColumn List(const char* key, bool mustBePresent) {
  // The flag decides whether an absent list is a problem. CanRandOpearNameString is the one column
  // that passes false, so a card may leave it out.
  return {key, true, mustBePresent, &IsMemberName<E>, EnumTable<E>::typeName.data()};
}
template <class E>
constexpr EnumColumn DistinctList(const char* key) {
  return {key, true, true, &IsMemberName<E>, EnumTable<E>::typeName.data(), true};
}

struct TableFile {
  const char* name;  // in the language folders
  std::vector<EnumColumn> enumColumns;
  std::vector<const char*> overlayFields;  // empty: no overlay
};

// Built once, on the first call. A new table needs an entry here to be checked, and a new
// translated field must join overlayFields, or CheckOverlay will report it as a text the overlay
// does not replace.
const std::vector<TableFile>& TableFiles() {
  static const std::vector<TableFile> files{
      {"RoundMonster3.json",
       {List<MonsterAbilityEnum>("BigSkillListString", true)},
       {"MonsterName", "MonsterBattleTalkList"}},
      {"baike.json", {Single<GameBaikeTypeEnum>("BaikeTypeString")}, {"BaiKeName", "BaikeDes1", "BaikeDes2"}},
      {"song.json", {}, {}},
      {"effectSkill.json",
       {Single<WarriorSkillEnum>("uniqueID"), Single<GameMonsterBuffEnum>("EffectBuffIDString")},
       {"EffectName", "EffectDes"}},
      {"corePart.json",
       {Single<CoreEffectEnum>("uniqueID"), Single<GameBaseOpearEnum>("NeedOpearString"),
        List<CoreEffectEnum>("SameCoreListStr", true)},
       {"CoreDes", "CoreMinName"}},
      {"gamebuff.json",
       {Single<GameMonsterBuffEnum>("uniqueID"), Single<GameMonsterBuffTypeEnum>("BuffBaseTypeString")},
       {"BuffDes", "BuffName"}},
      {"operalist.json",
       {Single<GameWarrOpearEnum>("uniqueID"), Single<WarriorSkillEnum>("OpearSkillString")},
       {"OperaName"}},
      {"NeItem.json",
       {Single<WarriorSkillEnum>("NeEffect"), Single<WarrGameElementsUnlockEnum>("UnlockTypeString")},
       {"NeName", "NeDes", "NePoem", "NeEffect"}},
      {"ChorusBlockingItem.json",
       {Single<WarriorSkillEnum>("uniqueID"), Single<WarrGameElementsUnlockEnum>("ChorusBlockingUnlockTypeString")},
       {"ChorusBlockingName", "ChorusBlockingDes"}},
      {"GameCapable.json",
       {Single<CapableItemEnum>("uniqueID"), Single<GameMonsterBuffEnum>("EffectBuffIDString")},
       {"CapableName", "CapableDes"}},
      {"MonsterAbility.json", {Single<MonsterAbilityEnum>("uniqueID")}, {"AbilityDes", "AbilityName"}},
      {"warr2.json",
       {Single<GameBaseOpearEnum>("OpearNameString"), Single<WarrRoleEnum>("RoleTypeString"),
        DistinctList<WarriorSkillEnum>("WarrSkillTypeListString"),
        List<GameBaseOpearEnum>("CanRandOpearNameString", false)},
       {"WarrName", "WarrDes", "InPlayTalkList", "OutPlayTalkList", "BattleTalkList"}},
  };
  return files;
}

// The parsed file, or none with the problem noted.
std::optional<ordered_json> ReadJson(const std::string& file, bool required, ProblemList& out) {
  DataFileText read = _GameUtilTools::ReadDataFile(file);
  if (!read.ok()) {
    // A missing file is passed over when it is not required, but one that exists and cannot be
    // read is reported either way.
    if (required || read.status != engine::ReadStatus::Missing)
      out.Add(file, "", "",
              read.status == engine::ReadStatus::Missing ? "the file is missing" : "cannot be read: " + read.error);
    return std::nullopt;
  }
  JsonTextFault fault;
  std::optional<ordered_json> json = TryParseJsonText(read.text, &fault);
  if (!json) {
    // Names the row as closely as the fault allows: empty when it lies outside any row, the row's
    // id when known, otherwise its place counted from 1, so index 2 gives "#3".
    const std::string row = !fault.rowIndex        ? ""
                            : !fault.rowId.empty() ? fault.rowId
                                                   : "#" + std::to_string(*fault.rowIndex + 1);
    out.Add(file, row, fault.key,
            "not well-formed JSON: line " + std::to_string(fault.line) + ", column " + std::to_string(fault.column) +
                ": " + fault.message);
  }
  return json;
}

std::string RowName(const ordered_json& row, std::size_t index) {
  // Only a non-empty string serves as a name; anything else falls back to the place, so the first
  // row becomes "#1". The type is tested before get, which would throw on a number.
  auto id = row.find("uniqueID");
  if (id != row.end() && id->is_string() && !id->get<std::string>().empty()) return id->get<std::string>();
  return "#" + std::to_string(index + 1);
}

void CheckMemberName(const std::string& file, const std::string& row, const EnumColumn& column,
                     const ordered_json& value, ProblemList& out) {
  if (!value.is_string()) {
    out.Add(file, row, column.key,
            "expected a member name of " + std::string(column.enumName) + ", found " + value.dump());
    // The tests below need a string, and get would throw on any other type.
    return;
  }
  const std::string name = value.get<std::string>();
  // An empty name gets its own message because the remedy differs: no value has to be written as
  // "none".
  if (name.empty()) out.Add(file, row, column.key, "is empty: write \"none\" for no value");
  else if (!column.isMember(name))
    out.Add(file, row, column.key, "\"" + name + "\" is not a member of " + column.enumName);
}

void CheckEnumColumns(const std::string& file, const std::string& row, const ordered_json& element,
                      const std::vector<EnumColumn>& columns, ProblemList& out) {
  for (const EnumColumn& column : columns) {
    auto it = element.find(column.key);
    if (it == element.end()) {
      if (column.mustBePresent)
        out.Add(file, row, column.key,
                column.list ? "is absent: write a list (empty for none)" : "is absent: write \"none\" for no value");
      // Nothing to look at in an absent column; it is a problem only when the column must be
      // present.
      continue;
    }
    if (!column.list) {
      CheckMemberName(file, row, column, *it, out);
    } else if (!it->is_array()) {
      out.Add(file, row, column.key, "expected a list of member names of " + std::string(column.enumName));
    } else {
      std::set<std::string> seen;
      for (const ordered_json& entry : *it) {
        CheckMemberName(file, row, column, entry, out);
        // An entry that is no string was already reported by CheckMemberName; testing is_string
        // first keeps get from throwing on it.
        if (column.distinct && entry.is_string() && !seen.insert(entry.get<std::string>()).second)
          out.Add(file, row, column.key, "\"" + entry.get<std::string>() + "\" is listed twice");
      }
    }
  }
}

// Rows of one file: objects, each with a distinct uniqueID. Returns the ids seen.
std::set<std::string> CheckRows(const std::string& file, const ordered_json& json,
                                const std::vector<EnumColumn>* columns, ProblemList& out) {
  std::set<std::string> ids;
  if (!json.is_array()) {
    out.Add(file, "", "", "expected a list of rows");
    // Without a list there are no rows to walk, so the caller gets an empty set.
    return ids;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    const ordered_json& element = json[i];
    const std::string row = element.is_object() ? RowName(element, i) : "#" + std::to_string(i + 1);
    if (!element.is_object()) {
      out.Add(file, row, "", "expected an object");
      continue;
    }
    auto id = element.find("uniqueID");
    // A row without a usable id is reported but not added to ids, and its enum columns are still
    // checked, under its "#" name.
    if (id == element.end() || !id->is_string() || id->get<std::string>().empty()) {
      out.Add(file, row, "uniqueID", "is absent or empty");
    } else if (!ids.insert(id->get<std::string>()).second) {
      out.Add(file, row, "uniqueID", "a second row with this key");
    }
    // Null for overlays and for the language texts, which get only the checks on row shape and id.
    if (columns) CheckEnumColumns(file, row, element, *columns, out);
  }
  return ids;
}

void CheckOverlay(const TableFile& table, const std::string& language, const std::set<std::string>& baseIds,
                  ProblemList& out) {
  const std::string file = language + "/" + table.name;
  std::optional<ordered_json> json = ReadJson(file, true, out);
  if (!json) return;
  const std::set<std::string> ids = CheckRows(file, *json, nullptr, out);
  // From base to overlay: finds rows that were never translated. The loop below goes the other way
  // and finds overlay rows that match no base row.
  for (const std::string& id : baseIds)
    if (!ids.count(id)) out.Add(file, id, "", "the base row has no translation here");
  // CheckRows has already reported a file that is no list; here it only has to be kept out of the
  // loop. Elements that are no objects are skipped for the same reason.
  if (!json->is_array()) return;
  for (std::size_t i = 0; i < json->size(); ++i) {
    const ordered_json& element = (*json)[i];
    if (!element.is_object()) continue;
    const std::string row = RowName(element, i);
    // A row with no uniqueID at all is left out, since CheckRows has reported it.
    if (element.contains("uniqueID") && !baseIds.count(row))
      out.Add(file, row, "uniqueID", "names no row of the base table");
    // For gamebuff.json, a row with uniqueID, BuffDes and EffectNum gives two problems: BuffName
    // is absent here, and EffectNum is reported below as not replaced by the overlay.
    for (const char* field : table.overlayFields)
      if (!element.contains(field)) out.Add(file, row, field, "is absent: every overlaid text needs its translation");
    for (auto it = element.begin(); it != element.end(); ++it) {
      bool known = it.key() == "uniqueID";
      for (const char* field : table.overlayFields) known = known || it.key() == field;
      if (!known) out.Add(file, row, it.key(), "is not a text this overlay replaces");
    }
  }
}

}  // namespace

void CheckRawTables(ProblemList& out) {
  const std::string base = "cn";
  for (const TableFile& table : TableFiles()) {
    const std::string file = base + "/" + table.name;
    std::optional<ordered_json> json = ReadJson(file, true, out);
    // Overlays are skipped with their base, because without its ids every translated row would
    // seem to name no base row.
    if (!json) continue;
    const std::set<std::string> ids = CheckRows(file, *json, &table.enumColumns, out);
    // song.json has no translated fields, so no language copies are looked for.
    if (table.overlayFields.empty()) continue;
    for (const char* language : {"en", "trcn", "jp"}) CheckOverlay(table, language, ids, out);
  }
  // Read from the data folder itself and not from a language folder, so it has no overlays to
  // compare; CheckTexts later tests the texts per language.
  if (std::optional<ordered_json> json = ReadJson("languageText.json", true, out))
    CheckRows("languageText.json", *json, nullptr, out);
}
