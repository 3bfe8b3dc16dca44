/*
 * Shows one button of an older level list and passes its click on. InitLevelItem sets the marks
 * from an unlock code and the name from BaseData::LevelDic, while ChooseLevel sends LevelID to the
 * LevelControll, which it looks up when it holds none.
 */
#include "game/title/older/LevelChooseItem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/state/BaseData.h"
#include "game/state/records/LevelInfo.h"
#include "game/title/older/LevelControll.h"

namespace {

constexpr const char* kLevelScreenObject = "ManinControll";

void Show(const engine::Handle<engine::Node>& mark, bool on) {
  if (engine::Node* n = mark.Get()) n->SetActive(on);
}

}  // namespace

bool LevelChooseItem::InitLevelItem(const std::string& code) {
  // All marks go off first, so a repeated call leaves nothing of the earlier code. An unknown code
  // ends with none shown.
  for (const auto* mark : {&FinishTip, &NewTip, &LockTip, &MonIco}) Show(*mark, false);
  if (code == "0") {
    Show(LockTip, true);
  } else if (code == "1") {
    Show(NewTip, true);
    Show(MonIco, true);
  } else if (code == "2") {
    Show(MonIco, true);
  } else if (code == "3") {
    Show(FinishTip, true);
    Show(MonIco, true);
  }
  const auto* row = BaseData::LevelDic.Find(LevelID);
  // The marks are already set at this point, so false concerns the name only.
  if (!row || !*row) return false;
  if (engine::UiText* text = levelName.Get()) text->SetText((*row)->LevelName);
  return true;
}

void LevelChooseItem::ChooseLevel() {
  if (!LevelCtl.Valid()) {
    engine::Node* node = GetWorld().Find(kLevelScreenObject);
    LevelControll* found = node ? node->GetComponent<LevelControll>() : nullptr;
    if (!found) {
      engine::Log::Errorf("LevelChooseItem.ChooseLevel (level {}): {}", LevelID,
                          node ? "\"ManinControll\" has no LevelControll" : "no object \"ManinControll\"");
      return;
    }
    // Kept for later clicks, which skip the search as long as the handle stays valid.
    LevelCtl = found;
  }
  LevelCtl->ChooseLevel(LevelID);
}

void LevelChooseItem::Bind(engine::Binder<LevelChooseItem>& b) {
  b.Field("FinishTip", &LevelChooseItem::FinishTip)
      .Field("NewTip", &LevelChooseItem::NewTip)
      .Field("LockTip", &LevelChooseItem::LockTip)
      .Field("MonIco", &LevelChooseItem::MonIco)
      .Field("LevelCtl", &LevelChooseItem::LevelCtl)
      .Field("LevelID", &LevelChooseItem::LevelID)
      .Field("levelName", &LevelChooseItem::levelName)
      .Method("ChooseLevel", &LevelChooseItem::ChooseLevel);
}
