/*
 * Both writers get their list from OpenList, so the check for an open record and its warning sit
 * in one place.
 */
#include "game/run/choices/ChoiceRecordWriting.h"

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"

namespace run_choices {
namespace {

std::vector<std::string>* OpenList(GamePlayerChooseEnum key, const std::string& text) {
  ChoiceRecord* record = BaseData::OpenRecord();
  if (!record) {
    engine::Log::Warning("no win record is open; " + EnumToString(key) + " " + text + " is not recorded");
    return nullptr;
  }
  // Points into the record itself, so what the writers change is the record and not a copy.
  return &(*record)[key];
}

}  // namespace

void RecordChoice(GamePlayerChooseEnum key, const std::string& text) {
  if (auto* list = OpenList(key, text)) list->push_back(text);
}

void RecordOnly(GamePlayerChooseEnum key, const std::string& text) {
  if (auto* list = OpenList(key, text)) *list = {text};
}

}  // namespace run_choices
