/*
 * Shows one monster debuff as an icon with its stack count and a hover box. SetBuffInfo stores the
 * table row, and the live entry is looked up on the standing monster each time, because the debuff
 * may end while the icon exists.
 */
#include "game/battle/hud/MonsterBuffItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/state/records/GameMonsterBuff.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/rules/MonsterRules.h"

namespace {

// The first entry of that kind on the monster that stands, if any.
const MonsterBadBuffEntry* StandingMonsterEntry(GameMonsterBuffEnum kind) {
  // The returned pointer leads into the monster's own list, so use it at once and do not keep it.
  const MonsterInstInfo* monster = StageMonster::Record();
  if (!monster) return nullptr;
  for (const MonsterBadBuffEntry& e : monster->BadBuffList)
    if (e.buff == kind) return &e;
  return nullptr;
}

}  // namespace

void MonsterBuffItem::SetBuffInfo(std::shared_ptr<GameMonsterBuff> row) {
  BuffInfo = std::move(row);
  if (!BuffInfo) return;
  if (BuffIcon) BuffIcon->SetSprite("UI/bufficon/" + BuffInfo->uniqueID);
  // The count is a snapshot taken here; it changes when RefreshMonBuffList rebuilds the icons.
  if (const MonsterBadBuffEntry* e = StandingMonsterEntry(BuffInfo->BuffID))
    hud_text::Set(BuffText, std::to_string(e->stacks));
}

void MonsterBuffItem::MouseEnter() {
  engine::Log::Info("enter");
  // A debuff that has left the monster since the icon was made shows nothing.
  if (!BuffInfo || !StandingMonsterEntry(BuffInfo->BuffID)) return;
  if (BuffPopInfoObj) BuffPopInfoObj->SetActive(true);
  hud_text::Set(PopInfoText, BuffInfo->GetBuffDes());
}

// Hides the box without looking at the debuff, so it also closes when the debuff ended during the
// hover.
void MonsterBuffItem::MouseExit() {
  engine::Log::Info("exit");
  if (BuffPopInfoObj) BuffPopInfoObj->SetActive(false);
}

void MonsterBuffItem::Bind(engine::Binder<MonsterBuffItem>& b) {
  b.Field("BuffIcon", &MonsterBuffItem::BuffIcon)
      .Field("BuffPopInfoObj", &MonsterBuffItem::BuffPopInfoObj)
      .Field("PopInfoText", &MonsterBuffItem::PopInfoText)
      .Field("BuffText", &MonsterBuffItem::BuffText)
      .Method("MouseEnter", &MonsterBuffItem::MouseEnter)
      .Method("MouseExit", &MonsterBuffItem::MouseExit);
}
