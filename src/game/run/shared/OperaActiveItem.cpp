/*
 * Fills one opera row from the opera table and turns on one of three state boxes, depending on
 * which opera is active at the moment. SetOperaInfo does it all in one pass: find the record, pick
 * the box, write name and skill, rebuild the cast list, set the icon. Each cast row is an
 * OperaWarrNameItem that fills itself from the warrior id it is handed.
 */
#include "game/run/shared/OperaActiveItem.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/OperaWarrNameItem.h"
#include "game/state/BaseData.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameOperaItem.h"

void OperaActiveItem::SetOperaInfo(GameWarrOpearEnum operaID) {
  const auto* found = BaseData::GameOperaDic.Find(operaID);
  // A missing key and a null record are treated alike, and the return comes before a widget is
  // touched, so a reused item keeps what it showed before.
  if (!found || !*found) {
    engine::Log::Warningf("OperaActiveItem: opera {} has no row in the opera table", EnumToString(operaID));
    return;
  }
  const GameOperaItem& opera = **found;
  const GameWarrOpearEnum active = BaseData::NowGameIsActiveOpear;
  // The three conditions exclude each other, so one box is on: no active opera gives BaseBG, this
  // opera active gives IsActiveBG, another one gives IsBlockBox.
  reward_steps::SetShown(BaseBG, active == GameWarrOpearEnum::none);
  reward_steps::SetShown(IsActiveBG, active != GameWarrOpearEnum::none && active == operaID);
  reward_steps::SetShown(IsBlockBox, active != GameWarrOpearEnum::none && active != operaID);
  reward_steps::SetText(OperaNameText, opera.OperaName);
  const auto* skill = BaseData::GameEffectSkillDic.Find(opera.OpearSkill);
  reward_steps::SetText(OperaSkillText, skill && *skill ? (*skill)->GetSkillDes((*skill)->EffectMinNumList) : "");
  if (WarrNameList) {
    // Old rows go first, otherwise a second call would append the cast again.
    WarrNameList->DestroyChildren();
    // The core warrior heads the list. Duplicates are not removed, so an id that is also in
    // OpearWarrList gets two rows.
    std::vector<std::string> cast{opera.OpearCoreWarrID};
    cast.insert(cast.end(), opera.OpearWarrList.begin(), opera.OpearWarrList.end());
    for (const std::string& id : cast) {
      engine::Node* made = WarrNameItemPre.Instantiate(WarrNameList.Get(), "name-" + id);
      if (auto* row = made ? made->GetComponent<OperaWarrNameItem>() : nullptr) row->SetWarrName(id);
    }
  }
  if (OperaImage) OperaImage->SetSprite("UI/operaicon/" + EnumToString(operaID));
}

void OperaActiveItem::Bind(engine::Binder<OperaActiveItem>& b) {
  b.Field("OperaNameText", &OperaActiveItem::OperaNameText)
      .Field("OperaSkillText", &OperaActiveItem::OperaSkillText)
      .Field("OperaImage", &OperaActiveItem::OperaImage)
      .Field("WarrNameList", &OperaActiveItem::WarrNameList)
      .Field("WarrNameItemPre", &OperaActiveItem::WarrNameItemPre)
      .Field("IsActiveBG", &OperaActiveItem::IsActiveBG)
      .Field("BaseBG", &OperaActiveItem::BaseBG)
      .Field("IsBlockBox", &OperaActiveItem::IsBlockBox);
}
