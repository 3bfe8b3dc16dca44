/*
 * Gives one encyclopedia row its title and passes its click back to the page. InitBaike keeps the
 * entry and asks TitleOf for the name, which is looked up by uniqueID in the table that fits the
 * entry's type. The page sets BaikeCtl before it calls InitBaike, and a click needs both.
 */
#include "game/title/encyclopedia/GameBaikeTitleItem.h"

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/title/encyclopedia/BaikeControll.h"

namespace {

std::string OwnNameWithWarning(const GameBaikeItem& entry, const char* table) {
  engine::Log::Warning("encyclopedia: entry \"" + entry.uniqueID + "\" (" + entry.BaikeTypeString +
                       ") names nothing in " + table + "; showing its own name");
  return entry.BaiKeName;
}

}  // namespace

std::optional<std::string> GameBaikeTitleItem::TitleOf(const GameBaikeItem& entry) {
  switch (entry.BaikeType) {
    case GameBaikeTypeEnum::opera: {
      // The opera table is keyed by the enum, so the text ID has to parse first. A failed parse
      // and a missing row both end in the warning below.
      if (auto opera = TryParseEnum<GameWarrOpearEnum>(entry.uniqueID))
        if (const auto* row = BaseData::GameOperaDic.Find(*opera); row && *row) return (*row)->OperaName;
      return OwnNameWithWarning(entry, "the opera table");
    }
    case GameBaikeTypeEnum::role:
      if (const auto* row = BaseData::WarrModelBaseDic.Find(entry.uniqueID); row && *row) return (*row)->WarrName;
      return OwnNameWithWarning(entry, "the warrior table");
    case GameBaikeTypeEnum::monster:
      if (const auto* row = BaseData::MonerDic.Find(entry.uniqueID); row && *row) return (*row)->MonsterName;
      return OwnNameWithWarning(entry, "the monster table");
    case GameBaikeTypeEnum::intro: return entry.BaiKeName;
    // InitBaike then leaves the widget's text as it was.
    default: return std::nullopt;
  }
}

void GameBaikeTitleItem::InitBaike(const std::shared_ptr<GameBaikeItem>& entry) {
  // Stored before the null test, so a null entry also clears an earlier one and the click goes
  // quiet.
  BaikeItemInfo = entry;
  if (!entry) return;
  if (std::optional<std::string> title = TitleOf(*entry); title && BaikeTitleText) BaikeTitleText->SetText(*title);
}

void GameBaikeTitleItem::ShowBaikeDes() {
  // ShowBaike destroys the list's rows, this one included, so use nothing of the row after this
  // call.
  if (BaikeCtl && BaikeItemInfo) BaikeCtl->ShowBaike(BaikeItemInfo->uniqueID);
}

void GameBaikeTitleItem::Bind(engine::Binder<GameBaikeTitleItem>& b) {
  b.Field("BaikeTitleText", &GameBaikeTitleItem::BaikeTitleText)
      .Field("BaikeCtl", &GameBaikeTitleItem::BaikeCtl)
      .Field("IsChooseObj", &GameBaikeTitleItem::IsChooseObj);
  b.Method("ShowBaikeDes", &GameBaikeTitleItem::ShowBaikeDes);
}
