/*
 * Runs the lineup page: it lists the unseated warriors, shows the lead and four seats, and passes
 * seat changes and ticket spends to run_choices. Most actions follow one path: a button calls a
 * method, run_choices changes the run, and InItCardList redraws from BaseData. Two selections live
 * between calls: ChooseWarrInfo, set by ChooseOneCard and used by SetCardInPos, and UpWarrID, set
 * by UPWarrCard and used by the two upgrade buttons. Those openers must therefore run first.
 */
#include "game/run/lineup/EditCardBoxControll.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/hud/HudLinks.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/lineup/ResetCardSkillItem.h"
#include "game/run/shared/RunUi.h"
#include "game/run/shared/WarriorCardNewItem.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// The four seats the editor shows, by the index of their set and back buttons (posID = index + 1).
// Helper seat 3 (posID 5) is accepted by the seat operations but shown nowhere here.
struct ShownSeat {
  int posID;
  // Points at the run's own seat, not at a copy, so reading it tells who sits there now.
  CardRef* seat;
  WarrRoleEnum role;
};

// The order is fixed: tankers come first because InItCardList splits the card widgets at index 2,
// and the set and back button lists follow the same index.
std::vector<ShownSeat> ShownSeats() {
  return {{1, &BaseData::GameTankerWarrInfo1, WarrRoleEnum::tanker},
          {2, &BaseData::GameTankerWarrInfo2, WarrRoleEnum::tanker},
          {3, &BaseData::GameHelperWarrInfo1, WarrRoleEnum::helper},
          {4, &BaseData::GameHelperWarrInfo2, WarrRoleEnum::helper}};
}

// Any number outside 1 to 5 gives none.
WarrRoleEnum SeatRole(int posID) {
  if (posID == 1 || posID == 2) return WarrRoleEnum::tanker;
  if (posID >= 3 && posID <= 5) return WarrRoleEnum::helper;
  return WarrRoleEnum::none;
}

// Reads a list that may hold fewer entries than there are seats: an index that is negative or too
// large yields a shared empty element instead of reading outside. The result is a reference, so
// the list must outlive its use.
template <typename List>
auto At(const List& list, int i) -> decltype(list[0]) {
  static const typename List::value_type empty{};
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : empty;
}

void ShowCard(const engine::Handle<WarriorCardNewItem>& card, const CardRef& info,
              const engine::Handle<BallGroudModeControll>& controller) {
  if (!card) return;
  // Controller and record are set before InitCard, which draws the card from what it has been
  // given.
  card->GroudCtl = controller.Get();
  card->WarrInfo = info;
  card->InitCard();
}

// The pointer is borrowed from the run's card table. It is null both for an unknown id and for an
// entry without a card.
WarrBaseInfo* Card(const std::string& id) {
  CardRef* card = BaseData::WarrCardBaseDic.Find(id);
  return card ? card->get() : nullptr;
}

}  // namespace

void EditCardBoxControll::InItCardList() {
  run_ui::SetText(MidHPNumText, std::to_string(BaseData::MidHeartTotalMaxNum()));

  // The old rows and the handles to them go together, so the dictionary does not keep entries for
  // destroyed nodes.
  if (CardListTran) CardListTran->DestroyChildren();
  WarriorCardCtlDic = {};
  for (const auto& [id, owned] : BaseData::WarrHaveCardDic) {
    (void)owned;
    // A seated warrior appears on its seat below and would otherwise be shown twice.
    if (BaseData::CheckWarrInPos(id)) continue;
    const CardRef* card = BaseData::WarrCardBaseDic.Find(id);
    if (!card || !*card) {
      engine::Log::Warningf("EditCardBoxControll: owned card {} has no run copy; not listed", id);
      continue;
    }
    if (!CardListTran || CardItemPre.Empty()) continue;
    engine::Node* node = CardItemPre.Instantiate(CardListTran.Get(), "warr" + (*card)->WarrName);
    auto* item = node ? node->GetComponent<WarriorCardNewItem>() : nullptr;
    if (!item) {
      engine::Log::Warningf("EditCardBoxControll: card template {} carries no WarriorCardNewItem", CardItemPre.path);
      continue;
    }
    node->SetLocalScale({1, 1, 1});
    // Set before ShowCard, so the card already knows its editor when InitCard runs.
    item->CardCtl = this;
    ShowCard(item, *card, GroudCtl);
    // Keys carry a trailing underscore: a card with id "a1" is stored as "a1_", and a lookup has
    // to add it as well.
    WarriorCardCtlDic.Set((*card)->uniqueID + "_", item);
  }
  RefreshCardInfo();

  if (BaseData::GameDpsWarrInfo) ShowCard(DpsWarrCard, BaseData::GameDpsWarrInfo, GroudCtl);
  const auto seats = ShownSeats();
  for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
    const CardRef& info = *seats[static_cast<std::size_t>(i)].seat;
    // Indexes 0 and 1 are tank cards 0 and 1; indexes 2 and 3 become helper cards 0 and 1.
    const auto& card = i < 2 ? At(TankWarrCardList, i) : At(HelperWarrCardList, i - 2);
    run_ui::Show(At(CardBackPosBtnList, i), info != nullptr);
    run_ui::Show(card, info != nullptr);
    if (info) ShowCard(card, info, GroudCtl);
  }
  // No seat is on offer after a redraw; ChooseOneCard shows the fitting buttons again.
  for (const auto& button : CardSetPosBtnList) run_ui::Show(button, false);

  // GetNewCard hides this button, and this is where it comes back. It can be pressed only with
  // enough tickets and room for another card; seated warriors count towards the limit too.
  run_ui::Show(GetNewCradBtn, true);
  if (GetNewCradBtn)
    GetNewCradBtn->SetInteractable(BaseData::GameTicketNowNum >= run_choices::kNewCardPrice &&
                                   static_cast<int>(BaseData::WarrHaveCardDic.size()) < run_choices::kMaxOwnedCards);
}

void EditCardBoxControll::RefreshCardInfo() {
  const std::string tickets = std::to_string(BaseData::GameTicketNowNum);
  run_ui::SetText(UpNumText, tickets);
  run_ui::SetText(GamePointNumText, tickets);
}

void EditCardBoxControll::Update() {
  // Tickets may change without a call to this page, so the texts are refreshed on every hundredth
  // frame. The world is checked first because Current is only asked for when one exists.
  if (engine::World::HasCurrent() && engine::World::Current().Time().frameCount % 100 == 0) RefreshCardInfo();
}

// Offers the seats a warrior can take: the role must match and the seat must be empty. For a
// tanker with seat 1 taken and seat 2 free, only the second button shows. An unknown id clears the
// selection and hides all four.
void EditCardBoxControll::ChooseOneCard(const std::string& CardID) {
  const CardRef* card = BaseData::WarrCardBaseDic.Find(CardID);
  ChooseWarrInfo = card ? *card : nullptr;
  const auto seats = ShownSeats();
  for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
    const auto& seat = seats[static_cast<std::size_t>(i)];
    run_ui::Show(At(CardSetPosBtnList, i), ChooseWarrInfo && ChooseWarrInfo->RoleType == seat.role && !*seat.seat);
  }
}

void EditCardBoxControll::SetCardInPos(int posID) {
  // A card only takes a seat of its own role: the buttons offer no other, and a tanker in a helper
  // seat would stand where the stage has no place for it.
  if (ChooseWarrInfo && ChooseWarrInfo->RoleType == SeatRole(posID))
    run_choices::SeatWarrior(ChooseWarrInfo->uniqueID, posID);
  // The redraw also runs when the seat was refused, which takes the offered buttons away.
  InItCardList();
}

void EditCardBoxControll::BackCardFromPos(int posID) {
  run_choices::UnseatWarrior(posID);
  InItCardList();
}

// Previews one raise of the lead: the card's present base attack and the value after adding
// kLeadAttackRaise. SureUpCard calls it again after a purchase, so both numbers move up.
void EditCardBoxControll::ShowLeadAttackStep(const WarrBaseInfo& card) {
  run_ui::Show(AddAttackNumBox, true);
  run_ui::SetText(UpFromNumText, std::to_string(card.BaseAttack));
  run_ui::SetText(UpToNumText, std::to_string(card.BaseAttack + run_choices::kLeadAttackRaise));
}

void EditCardBoxControll::UPWarrCard(const std::string& CardID) {
  // Remembered because the confirm buttons pass no id; SureUpCard and UPSkillSure act on this one.
  UpWarrID = CardID;
  WarrBaseInfo* card = Card(CardID);
  run_ui::Show(UpPopBox, true);
  if (UpPopBox && !UpPopBox->ActiveInHierarchy())
    engine::Log::Warningf("EditCardBoxControll: the upgrade pop-up sits under a hidden object and cannot be seen");
  const CardRef* ref = BaseData::WarrCardBaseDic.Find(CardID);
  if (UPCardItem && ref) {
    UPCardItem->CardCtl = this;
    ShowCard(UPCardItem, *ref, GroudCtl);
  }
  const bool canPay = BaseData::GameTicketNowNum >= run_choices::kStatRaisePrice;
  // A helper has no stat to raise: the button stays off rather than take a ticket for nothing.
  if (SureUpBtn) SureUpBtn->SetInteractable(canPay && card && card->RoleType != WarrRoleEnum::helper);
  if (UPSkillBtn) UPSkillBtn->SetInteractable(canPay);
  if (card && card->RoleType == WarrRoleEnum::dpser) {
    run_ui::SetText(UPTitleText, run_ui::Words("editcard_up_attack"));
    ShowLeadAttackStep(*card);
  } else {
    // A title of its own for every role: the lead's would otherwise stay from an earlier opening.
    run_ui::SetText(UPTitleText, run_ui::Words(card && card->RoleType == WarrRoleEnum::tanker ? "editcard_up_defence"
                                                                                              : "editcard_up_helper"));
    // The from and to numbers are filled only for the lead, so the box is hidden for other roles.
    run_ui::Show(AddAttackNumBox, false);
  }
  RefreshCardInfo();
  ChooseChangeSkill();
  // -1 stands for no skill row chosen; ReSetSkill replaces it with the row's SortID.
  ChooseResetSkillSortID = -1;
  if (!ResetCardSkillList.empty() && ResetCardSkillList.front()) ResetCardSkillList.front()->ReSetSkill();
}

void EditCardBoxControll::SureUpCard() {
  // A refused raise leaves the page and the pop-up as they are.
  if (!run_choices::RaiseCardStat(UpWarrID)) return;
  InItCardList();
  // The pop-up's card is not part of the list or the seats, so InItCardList does not redraw it.
  if (UPCardItem) UPCardItem->InitCard();
  if (WarrBaseInfo* card = Card(UpWarrID); card && card->RoleType == WarrRoleEnum::dpser) ShowLeadAttackStep(*card);
  RefreshCardInfo();
}

void EditCardBoxControll::CancelUpCard() { run_ui::Show(UpPopBox, false); }

void EditCardBoxControll::UPSkillSure() {
  if (!run_choices::RaiseCardSkill(UpWarrID)) return;
  RefreshCardInfo();
  ChooseChangeSkill();
}

// Removes the skill rows and the handles to them in one go; ReSetSkill walks that list, so it
// should not keep rows that are gone.
void EditCardBoxControll::ChooseChangeSkill() {
  if (SkillListTran) SkillListTran->DestroyChildren();
  ResetCardSkillList = {};
}

void EditCardBoxControll::UpMidHPFn() {
  if (!run_choices::RaiseHeartMax()) return;
  run_ui::SetText(MidHPNumText, std::to_string(BaseData::MidHeartTotalMaxNum()));
  // The spent tickets may put a new card out of reach, and the full redraw sets that button again.
  InItCardList();
}

void EditCardBoxControll::GetNewCard() {
  // The price is taken only when a warrior can be offered: a page left without a choice would
  // otherwise lose the 2 tickets.
  if (!run_choices::PayForNewCard()) return;
  // Hidden once paid, so it cannot be pressed again until InItCardList next shows it.
  run_ui::Show(GetNewCradBtn, false);
  hud_links::ShowChooseBox(GroudCtl, 2);
}

void EditCardBoxControll::CloseEditCardBox() {
  engine::Log::Info("CloseEditCardBox");
  GetNode().SetActive(false);
  if (GameInfoCtl) {
    // The info page is made active before it is rebuilt. GameInfoCtl is held as a plain Behaviour,
    // so InitGameInfo is called by its bound name.
    GameInfoCtl->GetNode().SetActive(true);
    CallPage(GameInfoCtl, "GameInfoCtl", "InitGameInfo");
  }
}

// Not bound are the selections, the skill row list and the card dictionary, which the methods fill
// at run time. Update is missing from the methods because it overrides the engine's own.
void EditCardBoxControll::Bind(engine::Binder<EditCardBoxControll>& b) {
  using E = EditCardBoxControll;
  b.Field("CardListTran", &E::CardListTran)
      .Field("CardItemPre", &E::CardItemPre)
      .Field("GroudCtl", &E::GroudCtl)
      .Field("WinLoseCtl", &E::WinLoseCtl)
      .Field("GetNewCradBtn", &E::GetNewCradBtn)
      .Field("UpNumText", &E::UpNumText)
      .Field("UPMidHPBtn", &E::UPMidHPBtn)
      .Field("MidHPNumText", &E::MidHPNumText)
      .Field("UpPopBox", &E::UpPopBox)
      .Field("SureUpBtn", &E::SureUpBtn)
      .Field("GamePointNumText", &E::GamePointNumText)
      .Field("UPTitleText", &E::UPTitleText)
      .Field("AddAttackNumBox", &E::AddAttackNumBox)
      .Field("UpFromNumText", &E::UpFromNumText)
      .Field("UpToNumText", &E::UpToNumText)
      .Field("UPCardItem", &E::UPCardItem)
      .Field("layoutGroup", &E::layoutGroup)
      .Field("SkillListTran", &E::SkillListTran)
      .Field("SkillitemPre", &E::SkillitemPre)
      .Field("UPSkillBtn", &E::UPSkillBtn)
      .Field("ResetSkillFromText", &E::ResetSkillFromText)
      .Field("ResetSkillToText", &E::ResetSkillToText)
      .Field("DpsWarrCard", &E::DpsWarrCard)
      .Field("TankWarrCardList", &E::TankWarrCardList)
      .Field("HelperWarrCardList", &E::HelperWarrCardList)
      .Field("CardSetPosBtnList", &E::CardSetPosBtnList)
      .Field("CardBackPosBtnList", &E::CardBackPosBtnList)
      .Field("GameInfoCtl", &E::GameInfoCtl)
      .Method("InItCardList", &E::InItCardList)
      .Method("RefreshCardInfo", &E::RefreshCardInfo)
      .Method("ChooseOneCard", &E::ChooseOneCard)
      .Method("SetCardInPos", &E::SetCardInPos)
      .Method("BackCardFromPos", &E::BackCardFromPos)
      .Method("UPWarrCard", &E::UPWarrCard)
      .Method("SureUpCard", &E::SureUpCard)
      .Method("CancelUpCard", &E::CancelUpCard)
      .Method("UPSkillSure", &E::UPSkillSure)
      .Method("ChooseChangeSkill", &E::ChooseChangeSkill)
      .Method("UpMidHPFn", &E::UpMidHPFn)
      .Method("GetNewCard", &E::GetNewCard)
      .Method("CloseEditCardBox", &E::CloseEditCardBox);
}
