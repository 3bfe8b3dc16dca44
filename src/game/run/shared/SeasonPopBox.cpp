#include "game/run/shared/SeasonPopBox.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/shared/RunUi.h"
#include "game/state/records/WarrBaseInfo.h"

std::string SeasonPopBox::PopText(const WarrBaseInfo& WarrInfo) {
  std::string text;
  if (WarrInfo.RoleType == WarrRoleEnum::tanker)
    text = run_ui::Words("card_pop_defence") + std::to_string(WarrInfo.BaseDefence);
  else if (WarrInfo.RoleType == WarrRoleEnum::dpser)
    text = run_ui::Words("card_pop_attack") + std::to_string(WarrInfo.WarrModelAttack());
  // A skill the skill table does not know leaves the descriptions out, not the pop-up.
  try {
    for (const auto& [skill, pair] : WarrInfo.GetWarrSkillDes(false)) {
      (void)skill;
      text += "\n";
      if (pair.size() > 1) text += pair[1];
    }
  } catch (const std::exception& e) {
    engine::Log::Warningf("SeasonPopBox: skills of {} not described: {}", WarrInfo.uniqueID, e.what());
  }
  return text;
}

void SeasonPopBox::CardSeasonMouseEnter(const WarrBaseInfo& WarrInfo, GameSeasonEnum) {
  run_ui::Show(YangPopBG, true);
  run_ui::Show(PopYangText, true);
  run_ui::Show(YinPopBG, false);
  run_ui::Show(PopYinText, false);
  run_ui::SetText(PopYangText, PopText(WarrInfo));
}

void SeasonPopBox::Bind(engine::Binder<SeasonPopBox>& b) {
  b.Field("PopImageBg", &SeasonPopBox::PopImageBg)
      .Field("PopYinText", &SeasonPopBox::PopYinText)
      .Field("PopYangText", &SeasonPopBox::PopYangText)
      .Field("YinPopBG", &SeasonPopBox::YinPopBG)
      .Field("YangPopBG", &SeasonPopBox::YangPopBG)
      .Field("ShowAttackDes", &SeasonPopBox::ShowAttackDes);
}
