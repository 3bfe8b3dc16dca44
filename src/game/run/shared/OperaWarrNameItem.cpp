/*
 * Shows one warrior id as a name and switches two pairs of nodes by whether BaseData finds that
 * warrior in a position.
 */
#include "game/run/shared/OperaWarrNameItem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

void OperaWarrNameItem::SetWarrName(const std::string& WarrID) {
  const auto* row = BaseData::WarrModelBaseDic.Find(WarrID);
  // An id without a record is shown as the raw id instead of an empty text.
  reward_steps::SetText(WarrNameText, row && *row ? (*row)->WarrName : WarrID);
  const bool inTeam = BaseData::CheckWarrInPos(WarrID);
  // CoreBG goes with HaveIcon and is the opposite of OtherBG and NotHaveIcon, so it follows team
  // membership and not the core role in the opera.
  reward_steps::SetShown(HaveIcon, inTeam);
  reward_steps::SetShown(CoreBG, inTeam);
  reward_steps::SetShown(NotHaveIcon, !inTeam);
  reward_steps::SetShown(OtherBG, !inTeam);
}

void OperaWarrNameItem::Bind(engine::Binder<OperaWarrNameItem>& b) {
  b.Field("WarrNameText", &OperaWarrNameItem::WarrNameText)
      .Field("CoreBG", &OperaWarrNameItem::CoreBG)
      .Field("OtherBG", &OperaWarrNameItem::OtherBG)
      .Field("HaveIcon", &OperaWarrNameItem::HaveIcon)
      .Field("NotHaveIcon", &OperaWarrNameItem::NotHaveIcon)
      .Method("SetWarrName", &OperaWarrNameItem::SetWarrName);
}
