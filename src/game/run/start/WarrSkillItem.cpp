/*
 * Fills a skill icon from the warrior card in WarrInfo and toggles its hover panel. The card must
 * be set before SetSkillInfo, since texts and background depend on it.
 */
#include "game/run/start/WarrSkillItem.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/WarrBaseInfo.h"

void WarrSkillItem::SetSkillInfo(WarriorSkillEnum skillID) {
  // Cleared first, so an unknown skill leaves null here instead of the record of the previous
  // skill.
  SkillInfo = nullptr;
  if (const auto* row = BaseData::GameEffectSkillDic.Find(skillID)) SkillInfo = *row;
  for (auto& bg : SkillBGList)
    if (bg) bg->SetActive(false);
  if (!WarrInfo) {
    engine::Log::Errorf("SetSkillInfo: skill \"{}\" has no card set; the icon stays empty", EnumToString(skillID));
    return;
  }
  // Kept in a local because entry points into it until both texts have been copied out.
  const auto des = WarrInfo->GetWarrSkillDes(false);
  std::string title, info;
  if (const auto* entry = des.Find(skillID)) {
    // Element 0 is the title and element 1 the description. An entry with a single string gives a
    // title and an empty description, and a missing entry leaves both empty.
    if (!entry->empty()) title = (*entry)[0];
    if (entry->size() > 1) info = (*entry)[1];
  }
  hud_text::Set(PopTitleText, WarrInfo->RoleType == WarrRoleEnum::dpser ? title : std::string());
  hud_text::Set(PopInfoText, info);
  // The role picks the index: a tanker gets 1. Another role keeps -1 and lights nothing, as does
  // an index beyond the list.
  int bg = -1;
  if (WarrInfo->RoleType == WarrRoleEnum::dpser) bg = 0;
  if (WarrInfo->RoleType == WarrRoleEnum::tanker) bg = 1;
  if (WarrInfo->RoleType == WarrRoleEnum::helper) bg = 2;
  if (bg >= 0 && bg < static_cast<int>(SkillBGList.size()) && SkillBGList[static_cast<std::size_t>(bg)])
    SkillBGList[static_cast<std::size_t>(bg)]->SetActive(true);
}

void WarrSkillItem::MouseEnter() {
  if (SkillPopInfoObj) SkillPopInfoObj->SetActive(true);
}

void WarrSkillItem::MouseExit() {
  if (SkillPopInfoObj) SkillPopInfoObj->SetActive(false);
}

void WarrSkillItem::Bind(engine::Binder<WarrSkillItem>& b) {
  using C = WarrSkillItem;
  b.Field("SkillIcon", &C::SkillIcon)
      .Field("SkillPopInfoObj", &C::SkillPopInfoObj)
      .Field("PopTitleText", &C::PopTitleText)
      .Field("PopInfoText", &C::PopInfoText)
      .Field("SkillText", &C::SkillText)
      .Field("SkillBGList", &C::SkillBGList)
      .Method("MouseEnter", &C::MouseEnter)
      .Method("MouseExit", &C::MouseExit);
}
