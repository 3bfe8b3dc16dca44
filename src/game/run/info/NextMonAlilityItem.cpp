/*
 * Fills one ability row of the next monster and opens or closes its hover box. SetInfo writes the
 * texts and the rarity frame once, so the two mouse handlers only switch PopBox.
 */
#include "game/run/info/NextMonAlilityItem.h"

#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/UiText.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/RunUi.h"
#include "game/state/records/MonsterAbilityItem.h"

void NextMonAlilityItem::SetInfo(std::shared_ptr<const MonsterAbilityItem> Item, int stacks) {
  // The record is kept even when it is null; the widgets then stay as they were.
  AbilityItem = std::move(Item);
  if (!AbilityItem) return;
  run_ui::SetText(CardSkillText, AbilityItem->AbilityName);
  // Rarity 0 (or above the frames held) shows no background rather than reading before the list.
  reward_steps::ShowRarityFrame(AbilityBGList, AbilityItem->AbilityBaseRare - 1);
  run_ui::SetText(DesText, AbilityItem->EffDes());
  // A count is shown from two stacks up: 3 gives "x3", while 1 and 0 give an empty text.
  run_ui::SetText(NumText, stacks > 1 ? "x" + std::to_string(stacks) : "");
}

void NextMonAlilityItem::CoreMouseEnter() { run_ui::Show(PopBox, true); }

void NextMonAlilityItem::CoreMouseExit() { run_ui::Show(PopBox, false); }

// AbilityItem is not bound, as it is run data that arrives through SetInfo.
void NextMonAlilityItem::Bind(engine::Binder<NextMonAlilityItem>& b) {
  using N = NextMonAlilityItem;
  b.Field("CardSkillText", &N::CardSkillText)
      .Field("SortID", &N::SortID)
      .Field("InfoCtl", &N::InfoCtl)
      .Field("AbilityBGList", &N::AbilityBGList)
      .Field("PopBox", &N::PopBox)
      .Field("DesText", &N::DesText)
      .Field("NumText", &N::NumText)
      .Method("CoreMouseEnter", &N::CoreMouseEnter)
      .Method("CoreMouseExit", &N::CoreMouseExit);
}
