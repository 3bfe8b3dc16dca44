/*
 * Fills one warrior card of the choice page and reports a click back to that page. InitWarr picks
 * the colour box for the warrior's opera and writes the texts into that box, then sets the
 * portrait, the lock and the chosen tip. ChooseThisSkill stores the id in the page's ChooseWarrior
 * and calls ChooseOne, which runs InitWarr on the cards again, and so the tip moves to the clicked
 * card.
 */
#include "game/run/start/ChooseEffectCardItem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/data/EnumExtensions.h"
#include "game/data/GameUtilTools.h"
#include "game/run/PageBits.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/state/BaseData.h"
#include "game/state/TextFormat.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/WarrBaseInfo.h"

using run_page::Show;

namespace {

// The widgets of one colour box, together with finishSlot, the index of its opera in
// FinishDifficultyList. With them gathered here, InitWarr writes the texts in one place instead of
// once per colour.
struct Group {
  engine::Handle<engine::Node> box;
  ChooseEffectCardItem::TextRef name, des, skillTitle, skillText, typeDes;
  int finishSlot;
};

}  // namespace

void ChooseEffectCardItem::InitWarr() {
  // Reset first, so that a card redrawn with an unknown id does not keep its former warrior.
  WarrInfo = nullptr;
  if (const auto* copy = BaseData::WarrTmpCardBaseDic.Find(WarrID)) WarrInfo = *copy;
  // All four go off before one is turned on, or a card reused for another opera would show two
  // boxes.
  for (auto* box : {&GreenBox, &BlueBox, &YellowBox, &RedBox}) Show(*box, false);
  if (!WarrInfo) {
    engine::Log::Errorf("InitWarr: \"{}\" is not among the candidates; the card stays empty", WarrID);
    return;
  }
  const WarrBaseInfo& w = *WarrInfo;
  Group g{};
  bool known = true;
  // The last value of each group is the finish slot, from 0 for nezhanaohai to 3 for lianhuanji;
  // it must match the order of the saved list.
  switch (w.WarrOpearName) {
    case GameBaseOpearEnum::nezhanaohai:
      g = {RedBox, WarrNameRed, WarrDesTextRed, WarrSkillTitleRed, WarrSkillTextRed, WarrTypeDesTextRed, 0};
      break;
    case GameBaseOpearEnum::zhameian:
      g = {YellowBox,
           WarrNameYellow,
           WarrDesTextYellow,
           WarrSkillTitleYellow,
           WarrSkillTextYellow,
           WarrTypeDesTextYellow,
           1};
      break;
    case GameBaseOpearEnum::baishezhuan:
      g = {BlueBox, WarrNameBlue, WarrDesTextBlue, WarrSkillTitleBlue, WarrSkillTextBlue, WarrTypeDesTextBlue, 2};
      break;
    case GameBaseOpearEnum::lianhuanji:
      g = {GreenBox, WarrNameGreen, WarrDesTextGreen, WarrSkillTitleGreen, WarrSkillTextGreen, WarrTypeDesTextGreen, 3};
      break;
    // Another opera leaves the four boxes hidden, but the opera name, portrait, lock and tip below
    // are still set.
    default: known = false; break;
  }
  if (known) {
    Show(g.box, true);
    hud_text::Set(g.name, w.WarrName);
    // Four lines, each label above its number: an attack of 12 and a big damage of 30 give
    // warr_text2, 12, warr_text3, 30.
    hud_text::Set(g.des, _GameUtilTools::GetLanguage("warr_text2") + "\n" + std::to_string(w.WarrModelAttack()) + "\n" +
                             _GameUtilTools::GetLanguage("warr_text3") + "\n" + std::to_string(w.CalBigBaseDamage()));
    // A card without skills shows empty skill texts.
    std::string skillName, skillDes;
    const auto skills = w.GetWarrSkillDes(false);
    if (!skills.empty()) {
      // Only the first skill is shown, its name in entry 0 and its description in entry 1. The
      // sizes are checked one by one, so a skill with a name alone still shows that name.
      const std::vector<std::string>& first = skills.begin()->second;
      if (!first.empty()) skillName = first[0];
      if (first.size() > 1) skillDes = first[1];
    }
    hud_text::Set(g.skillTitle, skills.empty() ? "" : _GameUtilTools::GetLanguage("warr_text1") + "：" + skillName);
    hud_text::Set(g.skillText, skillDes);
    hud_text::Set(g.typeDes, w.WarrDes);
    // Read guarded: a short list counts as "never finished".
    int finished = -1;
    if (BaseData::_GameSaveDataOne) {
      const auto& list = BaseData::_GameSaveDataOne->FinishDifficultyList;
      // With 2 saved entries, slot 3 fails the test 3 < 2 and finished stays -1. A stored 0 passes
      // the test below and is shown as difficulty 0.
      if (g.finishSlot < static_cast<int>(list.size())) finished = list[static_cast<std::size_t>(g.finishSlot)];
    }
    if (finished >= 0) {
      hud_text::Set(FinishDiffText,
                    ReplaceAll(_GameUtilTools::GetLanguage("choose_ui2"), "[num]", std::to_string(finished)));
    } else if (FinishDiffText) {
      FinishDiffText->GetNode().SetActive(false);
    }
  }
  hud_text::Set(OpearName, EnumExtensions::OpearToChinese(w.WarrOpearName));
  ShowPortrait();
  Show(isLockBox, !w.IsActiveThisVer);
  // The tip is worked out from the page's choice at each redraw, so the card chosen before loses
  // it without being told.
  Show(isChooseTip, SkillCtl && SkillCtl->ChooseWarrior == WarrID);
}

// Makes the same choice between still and skeleton as warrior_portrait::Show, but also starts the
// idle animation. It reads WarrInfo unchecked, so it may run only after InitWarr has found the
// warrior.
void ChooseEffectCardItem::ShowPortrait() {
  if (WarrIconTemp) WarrIconTemp->GetNode().SetActive(false);
  if (skeleton) skeleton->GetNode().SetActive(false);
  const std::string& skin = WarrInfo->SkinModelID;
  const auto& stills = BaseData::GameTempWarrImageList;
  const bool still = std::find(stills.begin(), stills.end(), skin) != stills.end();
  auto showStill = [&] {
    if (!WarrIconTemp) return;
    WarrIconTemp->GetNode().SetActive(true);
    WarrIconTemp->SetSprite("UI/warr/" + skin);
  };
  // A skin on the still list never touches the skeleton, and a card without a skeleton widget uses
  // the still image for any skin.
  if (still || !skeleton) {
    showStill();
    return;
  }
  skeleton->GetNode().SetActive(true);
  skeleton->SetSkeletonData("Skeleton/warrSke/" + skin + "/SkeletonData");
  // The old state is cleared before the rebuild with the new data, and the animation is set last
  // because it runs on the rebuilt skeleton.
  skeleton->ClearState();
  try {
    skeleton->Initialize(true);
    skeleton->SetAnimation(0, "idle", true);
  } catch (const std::exception& e) {
    engine::Log::Warningf("Card \"{}\": skeleton \"{}\" did not load ({}); the still portrait stands in", WarrID, skin,
                          e.what());
    // The node was turned on before loading, so it has to go off again here, or it would stay
    // active beside the still portrait.
    skeleton->GetNode().SetActive(false);
    showStill();
  }
}

void ChooseEffectCardItem::ChooseThisSkill() {
  engine::Log::Info("ChooseThisSkill=" + WarrID);
  // InitSkillShop sets SkillCtl on the cards it makes; a card without it looks for the page among
  // its parents and keeps the result for later clicks.
  if (!SkillCtl) SkillCtl = GetNode().GetComponentInParent<ChooseEffectCardControll>();
  if (!SkillCtl) return;
  // The id is written first, since ChooseOne redraws the cards by comparing them with
  // ChooseWarrior.
  SkillCtl->ChooseWarrior = WarrID;
  SkillCtl->ChooseOne();
}

void ChooseEffectCardItem::Bind(engine::Binder<ChooseEffectCardItem>& b) {
  using C = ChooseEffectCardItem;
  // WarrID and SkillCtl are not bound; InitSkillShop sets them on each new card.
  b.Field("OpearName", &C::OpearName)
      .Field("WarrNameGreen", &C::WarrNameGreen)
      .Field("WarrDesTextGreen", &C::WarrDesTextGreen)
      .Field("WarrSkillTitleGreen", &C::WarrSkillTitleGreen)
      .Field("WarrSkillTextGreen", &C::WarrSkillTextGreen)
      .Field("WarrTypeDesTextGreen", &C::WarrTypeDesTextGreen)
      .Field("WarrNameBlue", &C::WarrNameBlue)
      .Field("WarrDesTextBlue", &C::WarrDesTextBlue)
      .Field("WarrSkillTitleBlue", &C::WarrSkillTitleBlue)
      .Field("WarrSkillTextBlue", &C::WarrSkillTextBlue)
      .Field("WarrTypeDesTextBlue", &C::WarrTypeDesTextBlue)
      .Field("WarrNameYellow", &C::WarrNameYellow)
      .Field("WarrDesTextYellow", &C::WarrDesTextYellow)
      .Field("WarrSkillTitleYellow", &C::WarrSkillTitleYellow)
      .Field("WarrSkillTextYellow", &C::WarrSkillTextYellow)
      .Field("WarrTypeDesTextYellow", &C::WarrTypeDesTextYellow)
      .Field("WarrNameRed", &C::WarrNameRed)
      .Field("WarrDesTextRed", &C::WarrDesTextRed)
      .Field("WarrSkillTitleRed", &C::WarrSkillTitleRed)
      .Field("WarrSkillTextRed", &C::WarrSkillTextRed)
      .Field("WarrTypeDesTextRed", &C::WarrTypeDesTextRed)
      .Field("GreenBox", &C::GreenBox)
      .Field("BlueBox", &C::BlueBox)
      .Field("YellowBox", &C::YellowBox)
      .Field("RedBox", &C::RedBox)
      .Field("skeleton", &C::skeleton)
      .Field("WarrIconTemp", &C::WarrIconTemp)
      .Field("isChooseTip", &C::isChooseTip)
      .Field("isLockBox", &C::isLockBox)
      .Field("FinishDiffText", &C::FinishDiffText)
      .Method("InitWarr", &C::InitWarr)
      .Method("ChooseThisSkill", &C::ChooseThisSkill);
}

void ChooseEffectCardSeasonItem::Bind(engine::Binder<ChooseEffectCardSeasonItem>& b) {
  using C = ChooseEffectCardSeasonItem;
  b.Field("SeansonImage", &C::SeansonImage)
      .Field("CardItemCtl", &C::CardItemCtl)
      .Method("MouseEnter", &C::MouseEnter)
      .Method("MouseExit", &C::MouseExit);
}
