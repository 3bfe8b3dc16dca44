/*
 * Fills the hover box for one card: it switches to the Yang half, then builds a single string from
 * an optional stat line and one line per skill. Showing and hiding the box itself is left to the
 * caller, as WarriorCardNewItem does.
 */
#include "game/run/shared/SeasonPopBox.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/state/records/WarrBaseInfo.h"

void SeasonPopBox::CardSeasonMouseEnter(const WarrBaseInfo& card) {
  reward_steps::SetShown(YangPopBG, true);
  if (PopYangText) PopYangText->GetNode().SetActive(true);
  reward_steps::SetShown(YinPopBG, false);
  if (PopYinText) PopYinText->GetNode().SetActive(false);
  std::string text;
  // A role other than tanker or dpser gets no stat line, so its text starts with the newline of
  // the first skill.
  if (card.RoleType == WarrRoleEnum::tanker)
    text = _GameUtilTools::GetLanguage("card_pop_defence") + std::to_string(card.BaseDefence);
  else if (card.RoleType == WarrRoleEnum::dpser)
    text = _GameUtilTools::GetLanguage("card_pop_attack") + std::to_string(card.WarrModelAttack());
  // Only the second entry, the description, is used; a skill with fewer than two entries still
  // adds an empty line.
  for (const auto& [skill, pair] : card.GetWarrSkillDes(false)) text += "\n" + (pair.size() > 1 ? pair[1] : "");
  reward_steps::SetText(PopYangText, std::move(text));
}

void SeasonPopBox::Bind(engine::Binder<SeasonPopBox>& b) {
  b.Field("PopImageBg", &SeasonPopBox::PopImageBg)
      .Field("PopYinText", &SeasonPopBox::PopYinText)
      .Field("PopYangText", &SeasonPopBox::PopYangText)
      .Field("YinPopBG", &SeasonPopBox::YinPopBG)
      .Field("YangPopBG", &SeasonPopBox::YangPopBG)
      .Field("ShowAttackDes", &SeasonPopBox::ShowAttackDes);
}
