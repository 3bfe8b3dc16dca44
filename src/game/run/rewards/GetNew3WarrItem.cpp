/*
 * Fills one warrior's card from the dealt offers and passes a tap on it to the owning page.
 * InitWarr looks up WarrID, so the ID has to be set before the call; it then shows the panel for
 * the card's opera and refreshes the mark. ChooseThisSkill writes the ID into the page's
 * ChooseWarrior, and InitWarr reads that string back to decide the mark, so the item keeps no
 * chosen flag of its own.
 */
#include "game/run/rewards/GetNew3WarrItem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/EnumExtensions.h"
#include "game/run/rewards/GetNew3WarrControll.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/WarriorPortrait.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

void GetNew3WarrItem::InitWarr() {
  const auto* offered = BaseData::WarrTmpCardBaseDic.Find(WarrID);
  WarrInfo = offered ? *offered : nullptr;
  // The panels are hidden before the lookup result is tested, so a card refilled for another
  // warrior drops its old colour and one without an offer shows no panel.
  for (const auto* box : {&RedBox, &GreenBox, &BlueBox, &YellowBox}) reward_steps::SetShown(*box, false);
  if (!WarrInfo) {
    engine::Log::Warningf("GetNew3WarrItem: {} is not on offer; the card stays empty", WarrID);
    return;
  }
  const WarrBaseInfo& card = *WarrInfo;
  const engine::Handle<engine::Node>* box = nullptr;
  const engine::Handle<engine::UiText>* name = nullptr;
  const engine::Handle<engine::UiText>* skill = nullptr;
  // The panel and its two texts are chosen together: zhameian, for example, gives YellowBox with
  // WarrNameYellow and WarrSkillTextYellow. An opera without a case leaves box null, so no panel
  // is shown, but the opera's name and the portrait below are still set.
  switch (card.WarrOpearName) {
    case GameBaseOpearEnum::nezhanaohai: box = &RedBox, name = &WarrNameRed, skill = &WarrSkillTextRed; break;
    case GameBaseOpearEnum::zhameian: box = &YellowBox, name = &WarrNameYellow, skill = &WarrSkillTextYellow; break;
    case GameBaseOpearEnum::baishezhuan: box = &BlueBox, name = &WarrNameBlue, skill = &WarrSkillTextBlue; break;
    case GameBaseOpearEnum::lianhuanji: box = &GreenBox, name = &WarrNameGreen, skill = &WarrSkillTextGreen; break;
    default: break;
  }
  if (box) {
    reward_steps::SetShown(*box, true);
    reward_steps::SetText(*name, card.WarrName);
    // A card without skills shows an empty skill line.
    const auto skills = card.GetWarrSkillDes(false);
    const auto first = skills.begin();
    // The line is the second string of the first skill's entry; the size test keeps index 1 in
    // range when an entry holds fewer strings.
    reward_steps::SetText(*skill, first != skills.end() && first->second.size() > 1 ? first->second[1] : "");
  }
  reward_steps::SetText(OpearName, EnumExtensions::OpearToChinese(card.WarrOpearName));
  warrior_portrait::Show(card.SkinModelID, WarrIconTemp, skeleton);
  // The conditional yields a temporary string whose life the reference extends, so marked is a
  // copy and stays valid without a page. An empty choice marks nothing, even if WarrID is empty
  // too.
  const std::string& marked = SkillCtl ? SkillCtl->ChooseWarrior : std::string();
  reward_steps::SetShown(isChooseTip, !marked.empty() && marked == WarrID);
}

void GetNew3WarrItem::ChooseThisSkill() {
  engine::Log::Info("ChooseThisSkill=" + WarrID);
  // A card whose page was not bound looks for it among its parents on the first tap and keeps the
  // result for later calls.
  if (!SkillCtl) SkillCtl = GetNode().GetComponentInParent<GetNew3WarrControll>();
  if (!SkillCtl) return;
  // ChooseOne takes no argument, so the choice has to be stored before it is called.
  SkillCtl->ChooseWarrior = WarrID;
  SkillCtl->ChooseOne();
}

void GetNew3WarrItem::Bind(engine::Binder<GetNew3WarrItem>& b) {
  b.Field("WarrNameGreen", &GetNew3WarrItem::WarrNameGreen)
      .Field("OpearName", &GetNew3WarrItem::OpearName)
      .Field("WarrDesTextGreen", &GetNew3WarrItem::WarrDesTextGreen)
      .Field("WarrSkillTextGreen", &GetNew3WarrItem::WarrSkillTextGreen)
      .Field("WarrNameBlue", &GetNew3WarrItem::WarrNameBlue)
      .Field("WarrDesTextBlue", &GetNew3WarrItem::WarrDesTextBlue)
      .Field("WarrSkillTextBlue", &GetNew3WarrItem::WarrSkillTextBlue)
      .Field("WarrNameYellow", &GetNew3WarrItem::WarrNameYellow)
      .Field("WarrDesTextYellow", &GetNew3WarrItem::WarrDesTextYellow)
      .Field("WarrSkillTextYellow", &GetNew3WarrItem::WarrSkillTextYellow)
      .Field("WarrNameRed", &GetNew3WarrItem::WarrNameRed)
      .Field("WarrDesTextRed", &GetNew3WarrItem::WarrDesTextRed)
      .Field("WarrSkillTextRed", &GetNew3WarrItem::WarrSkillTextRed)
      .Field("RedBox", &GetNew3WarrItem::RedBox)
      .Field("GreenBox", &GetNew3WarrItem::GreenBox)
      .Field("BlueBox", &GetNew3WarrItem::BlueBox)
      .Field("YellowBox", &GetNew3WarrItem::YellowBox)
      .Field("skeleton", &GetNew3WarrItem::skeleton)
      .Field("WarrIconTemp", &GetNew3WarrItem::WarrIconTemp)
      .Field("SkillCtl", &GetNew3WarrItem::SkillCtl)
      .Field("isChooseTip", &GetNew3WarrItem::isChooseTip)
      .Method("InitWarr", &GetNew3WarrItem::InitWarr)
      .Method("ChooseThisSkill", &GetNew3WarrItem::ChooseThisSkill);
}
