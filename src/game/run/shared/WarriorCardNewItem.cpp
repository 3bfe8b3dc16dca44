#include "game/run/shared/WarriorCardNewItem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/HudLinks.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/shared/RunUi.h"
#include "game/run/shared/SeasonPopBox.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// The scene's one lineup editor, hidden or not: cards on other pages open its pop-up.
EditCardBoxControll* SceneEditor() {
  if (!engine::World::HasCurrent()) return nullptr;
  for (engine::Node* root : engine::World::Current().RootNodes())
    if (auto* editor = root->GetComponentInChildren<EditCardBoxControll>(true)) return editor;
  return nullptr;
}

}  // namespace

int WarriorCardNewItem::FrameIndex(GameBaseOpearEnum opera) {
  switch (opera) {
    case GameBaseOpearEnum::nezhanaohai: return 3;
    case GameBaseOpearEnum::zhameian: return 2;
    case GameBaseOpearEnum::baishezhuan: return 1;
    case GameBaseOpearEnum::lianhuanji: return 0;
    default: return -1;
  }
}

void WarriorCardNewItem::InitCard() {
  hud_links::Controller(GroudCtl);
  if (!WarrInfo) {
    engine::Log::Warningf("WarriorCardNewItem {}: no card to show", GetNode().Name());
    return;
  }
  const WarrBaseInfo& card = *WarrInfo;
  run_ui::SetText(WarrName, card.WarrName);
  run_ui::Show(WarrAttText, false);
  run_ui::Show(WarrAttIcon, false);
  run_ui::Show(WarrDefIcon, false);
  if (card.RoleType == WarrRoleEnum::dpser) {
    run_ui::SetText(WarrAttText, std::to_string(card.WarrModelAttack()));
    run_ui::Show(WarrAttText, true);
    run_ui::Show(WarrAttIcon, true);
  }

  run_ui::Show(OpearName, false);
  run_ui::Show(ChooseImg, false);
  run_ui::Show(WarrIconTemp, false);
  run_ui::Show(Skele, false);
  const auto& still = BaseData::GameTempWarrImageList;
  if (std::find(still.begin(), still.end(), card.SkinModelID) != still.end()) {
    if (WarrIconTemp) WarrIconTemp->SetSprite("UI/warr/" + card.SkinModelID);
    run_ui::Show(WarrIconTemp, true);
  } else if (Skele) {
    // A missing or broken skeleton leaves the portrait empty; the card itself still works.
    try {
      Skele->SetSkeletonData("Skeleton/warrSke/" + card.SkinModelID + "/SkeletonData");
      Skele->Initialize(true);
      run_ui::Show(Skele, true);
    } catch (const std::exception& e) {
      engine::Log::Warningf("WarriorCardNewItem {}: portrait of {} not shown: {}", GetNode().Name(), card.uniqueID,
                            e.what());
    }
  }

  for (const auto& frame : CardBGFrontList) run_ui::Show(frame, false);
  const int frame = FrameIndex(card.WarrOpearName);
  if (frame >= 0 && frame < static_cast<int>(CardBGFrontList.size()))
    run_ui::Show(CardBGFrontList[static_cast<std::size_t>(frame)], true);
  else if (frame >= 0)
    engine::Log::Warningf("WarriorCardNewItem {}: no opera frame {} among {}", GetNode().Name(), frame,
                          CardBGFrontList.size());

  if (!SkillListTran) return;
  SkillListTran->DestroyChildren();
  if (SkillItemPre.Empty()) return;
  for (WarriorSkillEnum skill : card.WarrSkillTypeList)
    if (engine::Node* icon = SkillItemPre.Instantiate(SkillListTran.Get(), "skill " + EnumToString(skill)))
      if (auto* image = icon->GetComponent<engine::UiImage>()) image->SetSprite("UI/skillicon/" + EnumToString(skill));
}

void WarriorCardNewItem::UpCard() {
  hud_links::Controller(GroudCtl);
  EditCardBoxControll* editor = CardCtl ? CardCtl.Get() : SceneEditor();
  if (!editor || !WarrInfo) {
    engine::Log::Warningf("WarriorCardNewItem {}: no lineup editor to upgrade in", GetNode().Name());
    return;
  }
  editor->UPWarrCard(WarrInfo->uniqueID);
}

void WarriorCardNewItem::ChooseThisCard() {
  if (!CardCtl || !WarrInfo) return;
  for (auto& [id, other] : CardCtl->WarriorCardCtlDic) {
    (void)id;
    if (other) run_ui::Show(other->ChooseImg, false);
  }
  run_ui::Show(ChooseImg, true);
  if (auto* controller = hud_links::Controller(GroudCtl)) controller->ChooseWarrBaseInfo = WarrInfo;
  CardCtl->ChooseOneCard(WarrInfo->uniqueID);
}

void WarriorCardNewItem::CardSeasonMouseEnter(GameSeasonEnum SeasonType) {
  if (!SeasonPopView || !WarrInfo) return;
  run_ui::Show(SeasonPopView, true);
  SeasonPopView->CardSeasonMouseEnter(*WarrInfo, SeasonType);
}

void WarriorCardNewItem::CardSeasonMouseExit() { run_ui::Show(SeasonPopView, false); }

void WarriorCardNewItem::Bind(engine::Binder<WarriorCardNewItem>& b) {
  using C = WarriorCardNewItem;
  b.Field("GroudCtl", &C::GroudCtl)
      .Field("CardCtl", &C::CardCtl)
      .Field("WarrName", &C::WarrName)
      .Field("OpearName", &C::OpearName)
      .Field("WarrAttIcon", &C::WarrAttIcon)
      .Field("WarrDefIcon", &C::WarrDefIcon)
      .Field("WarrAttText", &C::WarrAttText)
      .Field("Skele", &C::Skele)
      .Field("WarrIconTemp", &C::WarrIconTemp)
      .Field("CardBGFrontList", &C::CardBGFrontList)
      .Field("SeasonPopView", &C::SeasonPopView)
      .Field("UpBtnMsgBox", &C::UpBtnMsgBox)
      .Field("UpBtnBox", &C::UpBtnBox)
      .Field("ChooseImg", &C::ChooseImg)
      .Field("SkillListTran", &C::SkillListTran)
      .Field("SkillItemPre", &C::SkillItemPre)
      .Method("InitCard", &C::InitCard)
      .Method("UpCard", &C::UpCard)
      .Method("ChooseThisCard", &C::ChooseThisCard)
      .Method("CardSeasonMouseEnter", static_cast<void (C::*)()>(&C::CardSeasonMouseEnter))
      .Method("CardSeasonMouseExit", &C::CardSeasonMouseExit)
      .Method("RefrshCardInfo", &C::RefrshCardInfo);
}
