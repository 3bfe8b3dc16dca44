/*
 * Prepares the next monster for the info page in two steps: Copy takes a refreshed copy out of the
 * run's monster list, and FillPanel writes such a copy to the panel. Refreshing touches the copy's
 * own fields, not those of the list entry. A caller must test the optional before filling the
 * panel.
 */
#include "game/run/info/NextMonsterPanel.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/run/shared/RunUi.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"

namespace next_monster {

std::optional<MonsterInstInfo> Copy() {
  // The kill count doubles as the index of the next monster: after 0 wins it is entry 0, after 3
  // wins entry 3. A count equal to the list's size means none is left.
  const int k = BaseData::MonsterKillNum;
  const auto& list = BaseData::MonsterInstList;
  if (k < 0 || static_cast<std::size_t>(k) >= list.size() || !list[static_cast<std::size_t>(k)]) return std::nullopt;
  MonsterInstInfo copy = *list[static_cast<std::size_t>(k)];
  try {
    copy.RefreshMon();
  } catch (const std::exception& e) {
    // A failed refresh costs only the monster panel; the exception does not reach the code that
    // builds the page.
    engine::Log::Warningf("info page: the next monster cannot be shown: {}", e.what());
    return std::nullopt;
  }
  return copy;
}

void FillPanel(MonsterHPCanvasView& panel, const MonsterInstInfo& mon) {
  const auto* row = BaseData::MonerDic.Find(mon.BaseMonModelID);
  // Without a table row the model id stands in for the name.
  run_ui::SetText(panel.NameText, row && *row ? (*row)->MonsterName : mon.BaseMonModelID);
  panel.LastHPNum = mon.MonNowHP;
  run_ui::SetText(panel.MonsterHPText, std::to_string(mon.MonNowHP) + "/" + std::to_string(mon.MonTotalHP));
  if (panel.MonsterHPFill) panel.MonsterHPFill->SetFillAmount(1);
  run_ui::SetText(panel.AttackText, std::to_string(mon.TotalMonAttack()));
  const auto* big = BaseData::MonsterAbilityDic.Find(mon.MyBigSkill);
  if (big && *big) {
    run_ui::SetText(panel.BigAttackNameText,
                    run_ui::Words("info_big_attack") + (*big)->AbilityName + run_ui::Words("info_damage"));
    run_ui::SetText(panel.BigAttackNumText, std::to_string((*big)->BigAttackNum()));
  } else {
    engine::Log::Warningf("info page: big attack {} of {} has no row in the ability table",
                          EnumToString(mon.MyBigSkill), mon.BaseMonModelID);
    // Both texts are overwritten here too, or the big attack of a monster shown earlier would
    // remain.
    run_ui::SetText(panel.BigAttackNameText, run_ui::Words("info_big_attack") + run_ui::Words("info_none"));
    run_ui::SetText(panel.BigAttackNumText, "");
  }
}

}  // namespace next_monster
