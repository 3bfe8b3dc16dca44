/*
 * Draws one roster card from WarrInfo and turns its clicks into calls on the owning box. InitCard
 * does the full drawing; RefrshCardInfo then adjusts the buttons and the sweep for the pause
 * state, so it has to run second. Cool-downs are worked out from the game time of last use in
 * WarrCardColdTimeDic, not counted down on the card. Delete and upgrade clicks pass the card's id
 * to the box, which opens its pop-up.
 */
#include "game/run/older/WarriorCardItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/run/older/CardBoxControll.h"
#include "game/run/older/WarriorCardSeasonItem.h"
#include "game/run/shared/RunUi.h"
#include "game/run/shared/SeasonPopBox.h"
#include "game/run/shared/WarriorPortrait.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// Without a clock the time reads as 0.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// Where the card stands in the roster, from 1; 0 when it is not owned.
int RosterPlace(const std::string& id) {
  int place = 0;
  // Counts in dictionary order, the order InItCardList also follows: with a, b and c owned, b
  // gives 2. An owned id that the list skips for want of a run copy still takes a number.
  for (const auto& [owned, card] : BaseData::WarrHaveCardDic) {
    (void)card;
    ++place;
    if (owned == id) return place;
  }
  return 0;
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

float WarriorCardItem::CoolDownFill() const {
  if (!WarrInfo) return 1;
  const int* used = BaseData::WarrCardColdTimeDic.Find(WarrInfo->uniqueID);
  // A cool-down of zero or less leaves here, before it could become the divisor.
  if (!used || WarrInfo->CardColdTime <= 0) return 1;
  // Cast before dividing, as integer division would give 0 for the whole cool-down. Used at 100
  // with a cool-down of 10, the card is at 0.4 at time 104 and at 2.5 at time 125; the result is
  // not clamped.
  return static_cast<float>(NowTime() - *used) / static_cast<float>(WarrInfo->CardColdTime);
}

// Needs WarrInfo, and CardCtl if the pop-up state is to count; without a box the card is drawn
// with its buttons showing.
void WarriorCardItem::InitCard() {
  if (!WarrInfo) {
    engine::Log::Warningf("WarriorCardItem {}: InitCard without a card; the card is left as it was", GetNode().Name());
    return;
  }
  const WarrBaseInfo& card = *WarrInfo;
  run_ui::SetText(WarrName, card.WarrName);
  run_ui::SetText(WarrAtt, std::to_string(card.WarrModelAttack()));
  run_ui::SetText(WarrPoint, std::to_string(card.BornPoint));
  const int place = RosterPlace(card.uniqueID);
  // A card that is not owned gets a blank number instead of 0.
  run_ui::SetText(WarrSortID, place > 0 ? std::to_string(place) : std::string());

  run_ui::Show(OpearName, false);
  run_ui::Show(ChooseImg, false);
  warrior_portrait::LoadSkeleton(card.SkinModelID, Skele);

  // Covers the card inside a pop-up as well as list cards drawn while one is open, so a second
  // pop-up cannot be started from them.
  if (CardCtl && CardCtl->CardPopUpOpen()) {
    run_ui::Show(DelBtn, false);
    SetInteractable(DelBtn, false);
    run_ui::Show(UpBtn, false);
  } else {
    run_ui::Show(DelBtn, true);
    run_ui::Show(UpBtn, true);
    SetInteractable(UpBtn, BaseData::GameTicketNowNum >= 1);
  }

  // Rarity 1 is the first frame; a rarity outside the frames shows none.
  const int frame = card.Rare - 1;
  // Rare 3 lights index 2. A Rare of 0 gives frame -1, which matches no index; the size is cast to
  // int so that this comparison stays signed.
  for (int i = 0; i < static_cast<int>(CardBGGrayList.size()); ++i)
    run_ui::Show(CardBGGrayList[static_cast<std::size_t>(i)], i == frame);
  const float fill = CoolDownFill();
  for (int i = 0; i < static_cast<int>(CardBGFrontList.size()); ++i) {
    const auto& image = CardBGFrontList[static_cast<std::size_t>(i)];
    run_ui::Show(image, i == frame);
    // Hidden frames get the fill too, so each front image holds the same sweep.
    if (image) image->fillAmount = fill;
  }
}

// Until some card has a recorded use, this returns early and the buttons keep the state InitCard
// gave them. After that the pause alone decides whether they can be pressed, replacing the ticket
// test on the upgrade button.
void WarriorCardItem::RefrshCardInfo() {
  if (BaseData::WarrCardColdTimeDic.empty() || !WarrInfo) return;
  const bool paused = BaseData::_TimeIsPause;
  SetInteractable(DelBtn, paused);
  SetInteractable(UpBtn, paused);
  if (!paused) return;
  const int* used = BaseData::WarrCardColdTimeDic.Find(WarrInfo->uniqueID);
  // A use recorded at the current game time means the cool-down has just begun, so the sweep is
  // emptied.
  if (used && *used == NowTime())
    for (const auto& image : CardBGFrontList)
      if (image) image->fillAmount = 0;
}

// Marks the card and spends nothing. It needs a paused game, enough tickets and a finished
// cool-down: used at 100 with a cool-down of 10, the card is refused at 109 and accepted at 110.
void WarriorCardItem::ChooseThisCard() {
  if (!WarrInfo || !BaseData::_TimeIsPause || BaseData::GameTicketNowNum < BaseData::GameTicketGetWarrCost) return;
  const int* used = BaseData::WarrCardColdTimeDic.Find(WarrInfo->uniqueID);
  if (used && NowTime() - *used < WarrInfo->CardColdTime) return;
  // Clears the mark on every listed card, this one included, so its own mark has to be set
  // afterwards.
  if (CardCtl)
    for (const auto& [id, other] : CardCtl->WarriorCardCtlDic) {
      (void)id;
      if (other) run_ui::Show(other->ChooseImg, false);
    }
  run_ui::Show(ChooseImg, true);
}

// Opens the box's delete pop-up; the card is removed only after SureDelCard.
void WarriorCardItem::DelCard() {
  if (CardCtl && WarrInfo) CardCtl->DelWarrCard(WarrInfo->uniqueID);
}

void WarriorCardItem::UpCard() {
  if (CardCtl && WarrInfo) CardCtl->UPWarrCard(WarrInfo->uniqueID);
}

// The hover box is filled from the whole card, so each season icon on the card leads to the same
// content.
void WarriorCardItem::CardSeasonMouseEnter(GameSeasonEnum SeasonType) {
  (void)SeasonType;
  if (!SeasonPopView || !WarrInfo) return;
  run_ui::Show(SeasonPopView, true);
  SeasonPopView->CardSeasonMouseEnter(*WarrInfo);
}

void WarriorCardItem::CardSeasonMouseExit() { run_ui::Show(SeasonPopView, false); }

void WarriorCardItem::DelBtnMouseExit() { run_ui::Show(DelBtnMsgBox, false); }

void WarriorCardItem::Bind(engine::Binder<WarriorCardItem>& b) {
  using W = WarriorCardItem;
  // WarrInfo is not bound; ShowCardIn sets it before each InitCard.
  b.Field("GroudCtl", &W::GroudCtl)
      .Field("CardCtl", &W::CardCtl)
      .Field("WarrName", &W::WarrName)
      .Field("OpearName", &W::OpearName)
      .Field("WarrSortID", &W::WarrSortID)
      .Field("WarrAtt", &W::WarrAtt)
      .Field("WarrPoint", &W::WarrPoint)
      .Field("WarrAddNumText", &W::WarrAddNumText)
      .Field("Skele", &W::Skele)
      .Field("CardBGGrayList", &W::CardBGGrayList)
      .Field("CardBGFrontList", &W::CardBGFrontList)
      .Field("SeasonPopView", &W::SeasonPopView)
      .Field("SeasonList", &W::SeasonList)
      .Field("DelBtn", &W::DelBtn)
      .Field("DelBtnMsgBox", &W::DelBtnMsgBox)
      .Field("UpBtn", &W::UpBtn)
      .Field("UpBtnMsgBox", &W::UpBtnMsgBox)
      .Field("ChooseImg", &W::ChooseImg)
      .Method("InitCard", &W::InitCard)
      .Method("RefrshCardInfo", &W::RefrshCardInfo)
      .Method("ChooseThisCard", &W::ChooseThisCard)
      .Method("DelCard", &W::DelCard)
      .Method("UpCard", &W::UpCard)
      .Method("CardSeasonMouseExit", &W::CardSeasonMouseExit)
      .Method("DelBtnMouseEnter", &W::DelBtnMouseEnter)
      .Method("DelBtnMouseExit", &W::DelBtnMouseExit)
      .Method("UpBtnMouseEnter", &W::UpBtnMouseEnter)
      .Method("UpBtnMouseExit", &W::UpBtnMouseExit);
}
