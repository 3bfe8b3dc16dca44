/*
 * Draws a warrior card from WarrInfo and passes hovers and clicks on: hovering goes to the
 * SeasonPopBox, upgrading and choosing go to the lineup editor. WarrInfo has to be set first, as
 * drawing, opening the hover box, upgrading and choosing all stop early without it. The editor's
 * WarriorCardCtlDic links its cards, which is how choosing one clears the mark on the others.
 */
#include "game/run/shared/WarriorCardNewItem.h"

#include "engine/core/World.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/HudLinks.h"
#include "game/run/lineup/EditCardBoxControll.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/SeasonPopBox.h"
#include "game/run/shared/WarriorPortrait.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// Gives the index in CardBGFrontList for an opera, so the numbers must match the order in which
// the page lists its frames. They run opposite to finishSlot in ChooseEffectCardItem, where
// nezhanaohai is 0 and not 3. Another opera gives -1, which matches no frame.
int OperaFrameIndex(GameBaseOpearEnum opera) {
  switch (opera) {
    case GameBaseOpearEnum::nezhanaohai: return 3;
    case GameBaseOpearEnum::zhameian: return 2;
    case GameBaseOpearEnum::baishezhuan: return 1;
    case GameBaseOpearEnum::lianhuanji: return 0;
    default: return -1;
  }
}

}  // namespace

void WarriorCardNewItem::InitCard() {
  if (!WarrInfo) {
    engine::Log::Warning("WarriorCardNewItem: InitCard without a card; the card is left as it was");
    return;
  }
  const WarrBaseInfo& card = *WarrInfo;
  reward_steps::SetText(WarrName, card.WarrName);
  // Only a dpser shows the attack number and icon; for other roles the text is hidden and not
  // rewritten.
  const bool lead = card.RoleType == WarrRoleEnum::dpser;
  if (WarrAttText) {
    WarrAttText->GetNode().SetActive(lead);
    if (lead) reward_steps::SetText(WarrAttText, std::to_string(card.WarrModelAttack()));
  }
  reward_steps::SetShown(WarrAttIcon, lead);
  reward_steps::SetShown(WarrDefIcon, false);
  if (OpearName) OpearName->GetNode().SetActive(false);
  // Redrawing drops the chosen mark; ChooseThisCard puts it back.
  reward_steps::SetShown(ChooseImg, false);
  warrior_portrait::Show(card.SkinModelID, WarrIconTemp, Skele);
  reward_steps::ShowRarityFrame(CardBGFrontList, OperaFrameIndex(card.WarrOpearName));
  // The skill icons come with the skill icon row of the run-start page; until then the list stays empty.
  if (SkillListTran) SkillListTran->DestroyChildren();
}

void WarriorCardNewItem::CardSeasonMouseEnter() {
  if (!SeasonPopView || !WarrInfo) return;
  SeasonPopView->GetNode().SetActive(true);
  // The box is refilled from the current WarrInfo at each hover, so it needs no call from
  // InitCard.
  SeasonPopView->CardSeasonMouseEnter(*WarrInfo);
}

void WarriorCardNewItem::CardSeasonMouseExit() {
  if (SeasonPopView) SeasonPopView->GetNode().SetActive(false);
}

namespace {

// The scene's one lineup editor, hidden or not: cards on other pages open its pop-up.
EditCardBoxControll* SceneEditor() {
  if (!engine::World::HasCurrent()) return nullptr;
  // Roots are searched in order and the first editor found wins.
  for (engine::Node* root : engine::World::Current().RootNodes())
    if (auto* editor = root->GetComponentInChildren<EditCardBoxControll>(true)) return editor;
  return nullptr;
}

}  // namespace

void WarriorCardNewItem::UpCard() {
  // CardCtl may be empty or hold another kind of behaviour; the cast then gives null and the scene
  // is searched instead.
  auto* editor = dynamic_cast<EditCardBoxControll*>(CardCtl.Get());
  if (!editor) editor = SceneEditor();
  if (!editor || !WarrInfo) {
    engine::Log::Warningf("WarriorCardNewItem {}: no lineup editor to upgrade in", GetNode().Name());
    return;
  }
  editor->UPWarrCard(WarrInfo->uniqueID);
}

void WarriorCardNewItem::ChooseThisCard() {
  auto* editor = dynamic_cast<EditCardBoxControll*>(CardCtl.Get());
  // Unlike UpCard this does not search the scene, so a card that is not wired to an editor ignores
  // the click.
  if (!editor || !WarrInfo) return;
  // The marks are cleared before this card gets its own, since this card may be in the map too and
  // would otherwise lose the mark again.
  for (auto& [id, other] : editor->WarriorCardCtlDic) {
    (void)id;
    if (other && other->ChooseImg) other->ChooseImg->SetActive(false);
  }
  if (ChooseImg) ChooseImg->SetActive(true);
  engine::Handle<BallGroudModeControll> controller;
  // The handle stays empty when GroudCtl is not a BallGroudModeControll; the test on the next line
  // covers a lookup that yields no controller.
  if (auto* held = dynamic_cast<BallGroudModeControll*>(GroudCtl.Get())) controller = held;
  if (auto* c = hud_links::Controller(controller)) c->ChooseWarrBaseInfo = WarrInfo;
  // Comes last, so that the controller already holds the chosen card when the editor reacts.
  editor->ChooseOneCard(WarrInfo->uniqueID);
}

void WarriorCardNewItem::Bind(engine::Binder<WarriorCardNewItem>& b) {
  // WarrInfo is not bound, because pages set it in code before InitCard.
  b.Field("GroudCtl", &WarriorCardNewItem::GroudCtl)
      .Field("CardCtl", &WarriorCardNewItem::CardCtl)
      .Field("WarrName", &WarriorCardNewItem::WarrName)
      .Field("OpearName", &WarriorCardNewItem::OpearName)
      .Field("WarrAttIcon", &WarriorCardNewItem::WarrAttIcon)
      .Field("WarrDefIcon", &WarriorCardNewItem::WarrDefIcon)
      .Field("WarrAttText", &WarriorCardNewItem::WarrAttText)
      .Field("Skele", &WarriorCardNewItem::Skele)
      .Field("WarrIconTemp", &WarriorCardNewItem::WarrIconTemp)
      .Field("CardBGFrontList", &WarriorCardNewItem::CardBGFrontList)
      .Field("SeasonPopView", &WarriorCardNewItem::SeasonPopView)
      .Field("UpBtnMsgBox", &WarriorCardNewItem::UpBtnMsgBox)
      .Field("UpBtnBox", &WarriorCardNewItem::UpBtnBox)
      .Field("ChooseImg", &WarriorCardNewItem::ChooseImg)
      .Field("SkillListTran", &WarriorCardNewItem::SkillListTran)
      .Field("SkillItemPre", &WarriorCardNewItem::SkillItemPre)
      .Method("CardSeasonMouseEnter", &WarriorCardNewItem::CardSeasonMouseEnter)
      .Method("CardSeasonMouseExit", &WarriorCardNewItem::CardSeasonMouseExit)
      .Method("UpCard", &WarriorCardNewItem::UpCard)
      .Method("ChooseThisCard", &WarriorCardNewItem::ChooseThisCard)
      .Method("RefrshCardInfo", &WarriorCardNewItem::RefrshCardInfo);
}
