/*
 * Makes one skill row the chosen one in the upgrade pop-up and records its SortID in the editor.
 */
#include "game/run/lineup/ResetCardSkillItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/shared/RunUi.h"
#include "game/state/BaseData.h"

void ResetCardSkillItem::ReSetSkill() {
  if (!CardCtl) return;
  // Clearing every icon first, this row's included, leaves exactly one row marked.
  for (const auto& row : CardCtl->ResetCardSkillList)
    if (row) run_ui::Show(row->ChooseIcon, false);
  run_ui::Show(ChooseIcon, true);
  CardCtl->ChooseResetSkillSortID = SortID;
  // This only ever switches the button on; with no ticket it keeps the state UPWarrCard gave it.
  if (CardCtl->UPSkillBtn && BaseData::GameTicketNowNum >= 1) CardCtl->UPSkillBtn->SetInteractable(true);
}

void ResetCardSkillItem::Bind(engine::Binder<ResetCardSkillItem>& b) {
  b.Field("CardSkillText", &ResetCardSkillItem::CardSkillText)
      .Field("SortID", &ResetCardSkillItem::SortID)
      .Field("CardCtl", &ResetCardSkillItem::CardCtl)
      .Field("ChooseIcon", &ResetCardSkillItem::ChooseIcon)
      .Method("ReSetSkill", &ResetCardSkillItem::ReSetSkill);
}
