/*
 * Lists the owned cards from BaseData and runs the delete, upgrade, skill-reset and new-core
 * pop-ups over that list. A card's button passes its id to DelWarrCard or UPWarrCard, which stores
 * it in DelWarrID or UpWarrID; the confirm methods take no argument and act on the stored id, so
 * opening must come before confirming. Confirmed changes go through run_choices, and after a
 * delete or upgrade the whole list is rebuilt from BaseData instead of being patched.
 * RefreshCardInfo rewrites the counters at the end of most paths.
 */
#include "game/run/older/CardBoxControll.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/HudLinks.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/lineup/ResetCardSkillItem.h"
#include "game/run/older/CoreHaveItem.h"
#include "game/run/older/WarriorCardItem.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/RunUi.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// A null button is skipped, so callers need not check whether the handle is set.
void SetInteractable(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

// OfMax(3, 10) gives "3/10". Nothing is clamped, so a count above its maximum shows as it is.
std::string OfMax(int now, int max) { return std::to_string(now) + "/" + std::to_string(max); }

}  // namespace

// The fields are set before InitCard because InitCard reads WarrInfo for the texts and CardCtl for
// the pop-up state. An id with no entry sets WarrInfo to null; InitCard then logs and leaves the
// card's earlier texts in place.
void CardBoxControll::ShowCardIn(const engine::Handle<WarriorCardItem>& card, const std::string& CardID) {
  if (!card) return;
  const CardRef* info = BaseData::WarrCardBaseDic.Find(CardID);
  card->GroudCtl = GroudCtl;
  card->WarrInfo = info ? *info : nullptr;
  card->CardCtl = this;
  card->InitCard();
}

// InitCard asks this for each card it draws, so the answer at the moment of drawing decides the
// buttons; opening a pop-up later does not redraw cards already in the list.
bool CardBoxControll::CardPopUpOpen() const { return run_ui::Shown(DelPopBox) || run_ui::Shown(UpPopBox); }

// Rebuilds the list from nothing, in the order of WarrHaveCardDic. Callers that close a pop-up
// must hide it before calling this, since each InitCard reads CardPopUpOpen and would otherwise
// hide the buttons of every listed card.
void CardBoxControll::InItCardList() {
  run_ui::Show(CardBlankBox, false);
  if (CardListTran) CardListTran->DestroyChildren();
  // Emptied along with the nodes, so ChooseThisCard does not walk handles to cards of the previous
  // list.
  WarriorCardCtlDic = {};
  for (const auto& [id, owned] : BaseData::WarrHaveCardDic) {
    (void)owned;
    const CardRef* card = BaseData::WarrCardBaseDic.Find(id);
    if (!card || !*card) {
      engine::Log::Warningf("CardBoxControll: owned card {} has no run copy; not listed", id);
      continue;
    }
    // Tested inside the loop, after the run copy, so an owned card without a copy is still logged
    // when the list node or the template is missing.
    if (!CardListTran || CardItemPre.Empty()) continue;
    engine::Node* node = CardItemPre.Instantiate(CardListTran.Get(), "warr" + (*card)->WarrName);
    auto* item = node ? node->GetComponent<WarriorCardItem>() : nullptr;
    if (!item) {
      engine::Log::Warningf("CardBoxControll: card template {} carries no WarriorCardItem", CardItemPre.path);
      continue;
    }
    node->SetLocalScale({1, 1, 1});
    ShowCardIn(item, id);
    // The key is the card's uniqueID plus an underscore: id "c7" is stored under "c7_", so a
    // lookup by the bare id finds nothing.
    WarriorCardCtlDic.Set((*card)->uniqueID + "_", item);
    // Must follow ShowCardIn: once any cool-down is recorded, this call overrides the button
    // states InitCard has just set.
    item->RefrshCardInfo();
  }
  RefreshCardInfo();
}

void CardBoxControll::RefreshCardInfo() {
  // This display call also writes shared state: GameCardNowNum is derived from the dictionary size
  // here, so it is current as of the last refresh.
  BaseData::GameCardNowNum = static_cast<int>(BaseData::WarrHaveCardDic.size());
  // One string feeds two texts, which keeps both ticket counters equal.
  const std::string tickets = OfMax(BaseData::GameTicketNowNum, BaseData::GameTicketMaxNum);
  run_ui::SetText(PointNumText, tickets);
  run_ui::SetText(GamePointNumText, tickets);
  run_ui::SetText(CardNumText, OfMax(BaseData::GameCardNowNum, BaseData::GameCardMaxNum));
  run_ui::SetText(UpNumText, std::to_string(BaseData::GameEneryNowNum));
}

void CardBoxControll::DelWarrCard(const std::string& CardID) {
  // Shown before the card is filled, so InitCard finds a pop-up open and hides the delete and
  // upgrade buttons on the pop-up's own card.
  run_ui::Show(DelPopBox, true);
  ShowCardIn(DelCardItem, CardID);
  // The lead carries the run: its card is shown, but the delete cannot be confirmed.
  const CardRef* card = BaseData::WarrCardBaseDic.Find(CardID);
  // Either test is enough: the role on the run's copy, or an id equal to that of GameDpsWarrInfo.
  // The leading null checks cover both, so an id without a run copy is not counted as the lead.
  const bool lead = card && *card &&
                    ((*card)->RoleType == WarrRoleEnum::dpser ||
                     (BaseData::GameDpsWarrInfo && BaseData::GameDpsWarrInfo->uniqueID == CardID));
  SetInteractable(SureDelBtn, !lead);
  // Kept for SureDelCard, which has no argument of its own.
  DelWarrID = CardID;
  RefreshCardInfo();
}

void CardBoxControll::SureDelCard() {
  // A refusal (the lead, a card on the stage) is logged by the change itself; the pop-up stays.
  if (!run_choices::DeleteCard(DelWarrID)) return;
  // Hidden before the rebuild so that the new list cards are drawn with their delete and upgrade
  // buttons.
  run_ui::Show(DelPopBox, false);
  InItCardList();
  RefreshCardInfo();
}

// DelWarrID keeps the old id; the next DelWarrCard overwrites it before another confirm from the
// reopened pop-up.
void CardBoxControll::CancelDelCard() { run_ui::Show(DelPopBox, false); }

// Opens the upgrade pop-up for a card, and also serves ResetSkillSure as a redraw of the pop-up
// that is already open. As with the delete pop-up, the box is shown before its card is filled.
void CardBoxControll::UPWarrCard(const std::string& CardID) {
  run_ui::Show(UpPopBox, true);
  run_ui::Show(NewResetBox, false);
  ShowCardIn(UPCardItem, CardID);
  // Holding exactly the price is enough to enable the button.
  SetInteractable(SureUpBtn, BaseData::GameTicketNowNum >= run_choices::kStatRaisePrice);
  // No reset offer is built yet, so the reset is never opened from here.
  SetInteractable(ResetBtn, false);
  UpWarrID = CardID;
  const CardRef* card = BaseData::WarrCardBaseDic.Find(CardID);
  // The preview compares BaseAttack, while the card face shows WarrModelAttack(), so the two
  // numbers need not match. A base attack of 10 previews as 10 and 10 + kBaseAttackRaise; a card
  // without a run copy counts as 0.
  const int attack = card && *card ? (*card)->BaseAttack : 0;
  run_ui::SetText(UpFromNumText, std::to_string(attack));
  // What the upgrade really does.
  run_ui::SetText(UpToNumText, std::to_string(attack + run_choices::kBaseAttackRaise));
  RefreshCardInfo();
}

// On a refusal the pop-up stays open with the same UpWarrID and just the counters are refreshed.
// On success the pop-up is hidden before the rebuild, for the sake of the list buttons.
void CardBoxControll::SureUpCard() {
  if (run_choices::RaiseCardBaseAttack(UpWarrID)) {
    run_ui::Show(UpPopBox, false);
    InItCardList();
  }
  RefreshCardInfo();
}

void CardBoxControll::CancelUpCard() { run_ui::Show(UpPopBox, false); }

// Payment comes first, and the box opens only if it succeeds. The button is then switched off so
// that a second press cannot pay again while the box is open.
void CardBoxControll::ResetSkillDo() {
  if (!run_choices::PaySkillReset()) return;
  run_ui::Show(NewResetBox, true);
  SetInteractable(ResetBtn, false);
}

// Clears the row marks, passes the chosen sort id on for the card in UpWarrID, then reopens the
// upgrade pop-up so its card and numbers are read again from the run's copy.
void CardBoxControll::ResetSkillSure() {
  run_ui::Show(NewResetBox, false);
  for (const auto& row : ResetCardSkillList)
    if (row) run_ui::Show(row->ChooseIcon, false);
  run_choices::TakeResetSkillNumbers(UpWarrID, ChooseResetSkillSortID);
  // The argument refers to UpWarrID itself, which UPWarrCard assigns back to UpWarrID; std::string
  // self-assignment leaves the id unchanged.
  UPWarrCard(UpWarrID);
  RefreshCardInfo();
}

// Closes the box without taking the new numbers; the payment made in ResetSkillDo stands.
void CardBoxControll::ResetSkillCancel() {
  run_ui::Show(NewResetBox, false);
  for (const auto& row : ResetCardSkillList)
    if (row) run_ui::Show(row->ChooseIcon, false);
}

void CardBoxControll::GetNewCard() { hud_links::ShowChooseBox(GroudCtl, 2); }

// Draws one core and ends in one of three states: nothing drawn leaves both views hidden, more
// than three owned kinds offers a replacement, and otherwise the core is taken at once. Both views
// are hidden and the old rows destroyed first, so nothing from an earlier draw remains.
void CardBoxControll::GetNewCore() {
  run_ui::Show(GetCorePopBox, true);
  const CoreEffectEnum drawn = BaseData::GetNewCore();
  run_ui::Show(FullCoreBox, false);
  run_ui::Show(OnlyNewBox, false);
  if (HaveCoreTran) HaveCoreTran->DestroyChildren();
  // The value none stands for an empty draw and is not looked up; a failed lookup ends in the same
  // empty pop-up.
  const GameCoreEffectBaseItem* row =
      drawn == CoreEffectEnum::none ? nullptr : reward_steps::CoreRow(drawn, "CardBoxControll");
  if (!row) {
    // Nothing drawable: an empty pop-up the player can close.
    RefreshCardInfo();
    return;
  }
  // The size counts kinds, not copies: four kinds with one copy each open the replacement view,
  // while three kinds with several copies each do not.
  if (BaseData::GameCoreHaveDic.size() > 3) {
    run_ui::Show(FullCoreBox, true);
    run_ui::SetText(MinNameText, row->CoreMinName);
    run_ui::SetText(NameText, row->CoreMinName);
    run_ui::SetText(DesText, row->EffDes());
    for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
      (void)copies;
      engine::Log::Info("get GetNewCore item.Key=" + EnumToString(kind));
      if (!HaveCoreTran || HaveCorePre.Empty()) continue;
      engine::Node* node = HaveCorePre.Instantiate(HaveCoreTran.Get(), "core-" + EnumToString(kind));
      auto* item = node ? node->GetComponent<CoreHaveItem>() : nullptr;
      if (!item) {
        engine::Log::Warningf("CardBoxControll: core template {} carries no CoreHaveItem", HaveCorePre.path);
        continue;
      }
      // The row needs these three for a later click: ChooseChangeCore swaps CoreItem for
      // NewCoreItem and closes the pop-up through CardCtl. InitData fills just the texts, from its
      // argument.
      item->CoreItem = kind;
      item->NewCoreItem = drawn;
      item->CardCtl = this;
      item->InitData(kind);
    }
    RefreshCardInfo();
    return;
  }
  run_ui::Show(OnlyNewBox, true);
  run_ui::SetText(OnlyNewMinNameText, row->CoreMinName);
  run_ui::SetText(OnlyNewNameText, row->CoreMinName);
  run_ui::SetText(OnlyNewDesText, row->EffDes());
  run_ui::Show(CoreMaxMsgText, false);
  // Taken as soon as it is shown, without a confirm step, so closing the pop-up does not undo it.
  run_choices::TakeBoxCore(drawn);
  RefreshCardInfo();
}

void CardBoxControll::CloseGetCorePage() { run_ui::Show(GetCorePopBox, false); }

// Swaps the pop-up for the back button and leaves its rows and texts alone, so BackSeeChooseCore
// can return to the same draw without drawing again.
void CardBoxControll::JustSeeGame() {
  run_ui::Show(GetCorePopBox, false);
  run_ui::Show(BackSeeBtnBox, true);
}

void CardBoxControll::BackSeeChooseCore() {
  run_ui::Show(GetCorePopBox, true);
  run_ui::Show(BackSeeBtnBox, false);
}

void CardBoxControll::GamePointMouseEnter() { run_ui::Show(GamePointQuestPopBox, true); }
void CardBoxControll::GamePointMouseExit() { run_ui::Show(GamePointQuestPopBox, false); }
void CardBoxControll::GameUPMouseEnter() { run_ui::Show(GameUPQuestPopBox, true); }
void CardBoxControll::GameUPMouseExit() { run_ui::Show(GameUPQuestPopBox, false); }

void CardBoxControll::Bind(engine::Binder<CardBoxControll>& b) {
  using C = CardBoxControll;
  // DelWarrID, UpWarrID and WarriorCardCtlDic are left out of the binding; the methods above fill
  // them as the box is used.
  b.Field("CardListTran", &C::CardListTran)
      .Field("CardItemPre", &C::CardItemPre)
      .Field("CardBlankBox", &C::CardBlankBox)
      .Field("GroudCtl", &C::GroudCtl)
      .Field("GetNewCradBtn", &C::GetNewCradBtn)
      .Field("GetNewCoreBtn", &C::GetNewCoreBtn)
      .Field("TicketProgressImg", &C::TicketProgressImg)
      .Field("TicketGetLastTime", &C::TicketGetLastTime)
      .Field("PointNumText", &C::PointNumText)
      .Field("UpNumText", &C::UpNumText)
      .Field("CardNumText", &C::CardNumText)
      .Field("GamePointQuestPopBox", &C::GamePointQuestPopBox)
      .Field("GameUPQuestPopBox", &C::GameUPQuestPopBox)
      .Field("GetCorePopBox", &C::GetCorePopBox)
      .Field("FullCoreBox", &C::FullCoreBox)
      .Field("CoreNumText", &C::CoreNumText)
      .Field("MinNameText", &C::MinNameText)
      .Field("NameText", &C::NameText)
      .Field("DesText", &C::DesText)
      .Field("HaveCoreTran", &C::HaveCoreTran)
      .Field("HaveCorePre", &C::HaveCorePre)
      .Field("CoreMaxMsgText", &C::CoreMaxMsgText)
      .Field("OnlyNewBox", &C::OnlyNewBox)
      .Field("OnlyNewMinNameText", &C::OnlyNewMinNameText)
      .Field("OnlyNewNameText", &C::OnlyNewNameText)
      .Field("OnlyNewDesText", &C::OnlyNewDesText)
      .Field("BackSeeBtnBox", &C::BackSeeBtnBox)
      .Field("DelPopBox", &C::DelPopBox)
      .Field("SureDelBtn", &C::SureDelBtn)
      .Field("DelCardItem", &C::DelCardItem)
      .Field("UpPopBox", &C::UpPopBox)
      .Field("SureUpBtn", &C::SureUpBtn)
      .Field("UpFromNumText", &C::UpFromNumText)
      .Field("UpToNumText", &C::UpToNumText)
      .Field("UPCardItem", &C::UPCardItem)
      .Field("GamePointNumText", &C::GamePointNumText)
      .Field("SkillListTran", &C::SkillListTran)
      .Field("SkillitemPre", &C::SkillitemPre)
      .Field("ResetCardSkillList", &C::ResetCardSkillList)
      .Field("ResetBtn", &C::ResetBtn)
      .Field("NewResetBox", &C::NewResetBox)
      .Field("ResetSkillFromText", &C::ResetSkillFromText)
      .Field("ResetSkillToText", &C::ResetSkillToText)
      .Field("ChooseResetSkillSortID", &C::ChooseResetSkillSortID)
      .Field("LastCardRefreshTime", &C::LastCardRefreshTime)
      .Method("InItCardList", &C::InItCardList)
      .Method("RefreshCardInfo", &C::RefreshCardInfo)
      .Method("DelWarrCard", &C::DelWarrCard)
      .Method("SureDelCard", &C::SureDelCard)
      .Method("CancelDelCard", &C::CancelDelCard)
      .Method("UPWarrCard", &C::UPWarrCard)
      .Method("SureUpCard", &C::SureUpCard)
      .Method("CancelUpCard", &C::CancelUpCard)
      .Method("GetNewCard", &C::GetNewCard)
      .Method("GetNewCore", &C::GetNewCore)
      .Method("CloseGetCorePage", &C::CloseGetCorePage)
      .Method("JustSeeGame", &C::JustSeeGame)
      .Method("BackSeeChooseCore", &C::BackSeeChooseCore)
      .Method("ResetSkillDo", &C::ResetSkillDo)
      .Method("ResetSkillSure", &C::ResetSkillSure)
      .Method("ResetSkillCancel", &C::ResetSkillCancel)
      .Method("GamePointMouseEnter", &C::GamePointMouseEnter)
      .Method("GamePointMouseExit", &C::GamePointMouseExit)
      .Method("GameUPMouseEnter", &C::GameUPMouseEnter)
      .Method("GameUPMouseExit", &C::GameUPMouseExit)
      .Method("ChooseSeanson", &C::ChooseSeanson);
}
