/*
 * Turns the warrior table into offers and moves a chosen offer into the run. The candidate
 * functions filter rows to ids, OfferWarriors deals clones into WarrTmpCardBaseDic, and the take
 * functions check that offer before JoinRun puts the card into both WarrHaveCardDic and
 * WarrCardBaseDic. Seats and indices share one card object, so an upgrade made through a seat also
 * shows on the owned card. The editor functions refuse before they charge, and a successful change
 * ends in NotifyRunChanged.
 */
#include "game/run/choices/WarriorChoices.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/run/choices/ChoiceRecordWriting.h"
#include "game/run/choices/RunChanged.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace run_choices {
namespace {

constexpr int kOfferCount = 3;

bool IsSupporting(const WarrBaseInfo& card) {
  return card.RoleType == WarrRoleEnum::helper || card.RoleType == WarrRoleEnum::tanker;
}

template <class Keep>
std::vector<std::string> Eligible(Keep keep) {
  std::vector<std::string> ids;
  for (const auto& [id, row] : BaseData::WarrModelBaseDic)
    if (row && keep(*row)) ids.push_back(id);
  return ids;
}

// Numbered differently from SeatByUpgradeIndex: the first helper seat is 3 here and 1 there, so a
// position from one must not be passed to the other. Null means there is no such seat; a pointer
// to an empty CardRef means the seat is free.
CardRef* SeatByPos(int posID) {
  switch (posID) {
    case 1: return &BaseData::GameTankerWarrInfo1;
    case 2: return &BaseData::GameTankerWarrInfo2;
    case 3: return &BaseData::GameHelperWarrInfo1;
    case 4: return &BaseData::GameHelperWarrInfo2;
    case 5: return &BaseData::GameHelperWarrInfo3;
    default: return nullptr;
  }
}

CardRef* SeatByUpgradeIndex(int index) {
  switch (index) {
    case 0: return &BaseData::GameDpsWarrInfo;
    case 1: return &BaseData::GameHelperWarrInfo1;
    case 2: return &BaseData::GameHelperWarrInfo2;
    case 3: return &BaseData::GameHelperWarrInfo3;
    default: return nullptr;
  }
}

// A card counts as owned only when it is in both indices. The pointer is borrowed from the
// dictionary, so do not keep it past a DeleteCard.
WarrBaseInfo* OwnedCard(const std::string& id) {
  CardRef* card = BaseData::WarrCardBaseDic.Find(id);
  return card && *card && BaseData::WarrHaveCardDic.contains(id) ? card->get() : nullptr;
}

WarrBaseInfo* Offered(const std::string& id) {
  CardRef* card = BaseData::WarrTmpCardBaseDic.Find(id);
  return card && *card ? card->get() : nullptr;
}

// Callers test this last in their conditions, because a true result has already taken the ticket.
bool PayOneTicket() {
  if (BaseData::GameTicketNowNum < kStatRaisePrice) return false;
  BaseData::DownTicket(kStatRaisePrice);
  return true;
}

}  // namespace

std::vector<std::string> LeadCandidates() {
  return Eligible([](const WarrBaseInfo& r) {
    return r.RoleType == WarrRoleEnum::dpser &&
           (r.IsActiveThisVer || r.uniqueID == "BAI0003-B" || r.uniqueID == "LIAN0001-D");
  });
}

std::vector<std::string> SupportCandidates() {
  return Eligible(
      [](const WarrBaseInfo& r) { return IsSupporting(r) && !BaseData::WarrHaveCardDic.contains(r.uniqueID); });
}

// Reads NowGameBaseOpear, which ChooseLead sets, so the list follows the lead only once one has
// been chosen.
std::vector<std::string> NewWarriorCandidates() {
  return Eligible([](const WarrBaseInfo& r) {
    const auto& operas = r.CanRandOpearNameList;
    return IsSupporting(r) && !BaseData::WarrHaveCardDic.contains(r.uniqueID) && r.IsActiveThisVer &&
           std::find(operas.begin(), operas.end(), BaseData::NowGameBaseOpear) != operas.end();
  });
}

std::vector<std::string> OfferWarriors(const std::vector<std::string>& eligible, bool all) {
  std::vector<std::string> offers;
  if (all || eligible.size() <= static_cast<std::size_t>(kOfferCount)) {
    offers = eligible;
  } else {
    // Draws again on a repeat, so the loop ends only if eligible holds at least three distinct
    // ids. The candidate functions meet this, as their ids are dictionary keys.
    while (offers.size() < static_cast<std::size_t>(kOfferCount)) {
      const std::string& id =
          eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
      if (std::find(offers.begin(), offers.end(), id) == offers.end()) offers.push_back(id);
    }
  }
  // The old deal is dropped whole, so a card from an earlier offer can no longer be taken unless
  // it is dealt again. Cloning keeps later upgrades of a taken card out of the model table.
  BaseData::WarrTmpCardBaseDic = {};
  for (const std::string& id : offers) {
    const CardRef* row = BaseData::WarrModelBaseDic.Find(id);
    if (row && *row) BaseData::WarrTmpCardBaseDic.Set(id, (*row)->Clone());
  }
  NotifyRunChanged();
  return offers;
}

// An empty list counts as current and deals nothing. A new deal passes all = true, so no random
// draw can change the cards the page already shows.
bool KeepOffered(const std::vector<std::string>& ids) {
  const bool current =
      std::all_of(ids.begin(), ids.end(), [](const std::string& id) { return Offered(id) != nullptr; });
  if (current) return false;
  OfferWarriors(ids, true);
  return true;
}

bool JoinRun(const std::string& cardId) {
  engine::Log::Info("CardInBox" + cardId);
  // A card already in the index needs no offer: it keeps its object and upgrades, and only a
  // missing cool-down entry or seat is filled in.
  if (!BaseData::WarrCardBaseDic.contains(cardId)) {
    const CardRef* offered = BaseData::WarrTmpCardBaseDic.Find(cardId);
    if (!offered || !*offered) {
      engine::Log::Warning("CardInBox: " + cardId + " is not on offer; nothing joins");
      return false;
    }
    // Both indices receive the same reference as the offer, so there is one card to upgrade, not
    // two copies that could drift apart.
    BaseData::WarrHaveCardDic.Set(cardId, *offered);
    BaseData::WarrCardBaseDic.Set(cardId, *offered);
    BaseData::GameCardNowNum = static_cast<int>(BaseData::WarrHaveCardDic.size());
  }
  const CardRef card = BaseData::WarrCardBaseDic.at(cardId);
  // Its cool-down has already run out.
  if (!BaseData::WarrCardColdTimeDic.contains(cardId)) BaseData::WarrCardColdTimeDic.Set(cardId, -card->CardColdTime);
  // A lead gets no helper seat; ChooseLead puts it in the lead seat.
  if (card->RoleType == WarrRoleEnum::dpser) return true;
  // Tankers also go to a helper seat here; the tank seats are filled only through SeatWarrior.
  for (CardRef* seat :
       {&BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2, &BaseData::GameHelperWarrInfo3}) {
    if (*seat && (*seat)->uniqueID == cardId) return true;
    if (!*seat) {
      *seat = card;
      return true;
    }
  }
  // With all three helper seats taken the card still joins, owned but unseated.
  return true;
}

bool ChooseLead(const std::string& cardId) {
  WarrBaseInfo* offered = Offered(cardId);
  // JoinRun comes last because it changes the run; a card of the wrong role is turned away before
  // that.
  if (!offered || offered->RoleType != WarrRoleEnum::dpser || !JoinRun(cardId)) return false;
  const CardRef card = BaseData::WarrCardBaseDic.at(cardId);
  BaseData::NowGameBaseOpear = card->WarrOpearName;
  BaseData::GameDpsWarrInfo = card;
  // Assigned, not added, so any earlier heart maximum is replaced by the lead's BaseHP.
  BaseData::MidHeartMaxNum = card->BaseHP;
  BaseData::GetNewCardCountNum += 1;
  NotifyRunChanged();
  return true;
}

// The ownership test is needed because JoinRun also succeeds for a card already in the run, which
// would then be counted as new again.
bool TakeSupportWarrior(const std::string& cardId) {
  WarrBaseInfo* offered = Offered(cardId);
  if (!offered || !IsSupporting(*offered) || BaseData::WarrHaveCardDic.contains(cardId) || !JoinRun(cardId))
    return false;
  BaseData::GetNewCardCountNum += 1;
  NotifyRunChanged();
  return true;
}

GameWarrOpearEnum TakeNewWarrior(const std::string& cardId) {
  WarrBaseInfo* offered = Offered(cardId);
  if (!offered || !IsSupporting(*offered) || BaseData::WarrHaveCardDic.contains(cardId) || !JoinRun(cardId))
    return GameWarrOpearEnum::none;
  RecordChoice(GamePlayerChooseEnum::getwarr, cardId);
  BaseData::GetNewCardCountNum += 1;
  // Asked after JoinRun, so the new warrior is already in the run when the opera is checked.
  const GameWarrOpearEnum opera = BaseData::CheckNewOperaActive();
  if (opera != GameWarrOpearEnum::none) RecordOnly(GamePlayerChooseEnum::activeopera, EnumToString(opera));
  NotifyRunChanged();
  return opera;
}

// Strictly more than three: with 4 candidates a re-roll can show another set, with 3 OfferWarriors
// returns the same ones.
bool NewWarriorReRollUseful() {
  return BaseData::TurnReRollCoreNum > 0 && NewWarriorCandidates().size() > static_cast<std::size_t>(kOfferCount);
}

// Upgrades the card through its seat, so an owned but unseated card cannot be reached here. A card
// without skills is refused before anything is recorded.
bool UpgradeSkill(int seatIndex) {
  CardRef* seat = SeatByUpgradeIndex(seatIndex);
  if (!seat || !*seat || (*seat)->WarrSkillTypeList.empty()) return false;
  (*seat)->UpSkill();
  RecordChoice(GamePlayerChooseEnum::upwarr, (*seat)->uniqueID);
  NotifyRunChanged();
  return true;
}

// Takes a helper or a tanker for either kind of seat. An occupied seat is refused, not swapped, so
// UnseatWarrior has to come first.
bool SeatWarrior(const std::string& cardId, int posID) {
  CardRef* seat = SeatByPos(posID);
  WarrBaseInfo* card = OwnedCard(cardId);
  if (!seat || *seat || !card || !IsSupporting(*card) || BaseData::CheckWarrInPos(cardId)) return false;
  *seat = BaseData::WarrCardBaseDic.at(cardId);
  NotifyRunChanged();
  return true;
}

// Clears only the seat's reference; the card stays owned and can be seated again.
bool UnseatWarrior(int posID) {
  CardRef* seat = SeatByPos(posID);
  if (!seat || !*seat) return false;
  *seat = nullptr;
  NotifyRunChanged();
  return true;
}

// The role is tested before the ticket is taken, so a refused helper costs nothing.
bool RaiseCardStat(const std::string& cardId) {
  WarrBaseInfo* card = OwnedCard(cardId);
  if (!card || card->RoleType == WarrRoleEnum::helper || card->RoleType == WarrRoleEnum::none) return false;
  if (!PayOneTicket()) return false;
  if (card->RoleType == WarrRoleEnum::tanker) card->AddModelDefence(kTankDefenceRaise);
  else card->AddModelAttack(kLeadAttackRaise);
  BaseData::UPCardCountNum += 1;
  engine::Log::Info("UPCard attack" + card->WarrName + " " + std::to_string(card->BaseAttack));
  NotifyRunChanged();
  return true;
}

bool RaiseCardSkill(const std::string& cardId) {
  WarrBaseInfo* card = OwnedCard(cardId);
  if (!card || card->WarrSkillTypeList.empty() || !PayOneTicket()) return false;
  card->UpSkill();
  NotifyRunChanged();
  return true;
}

bool RaiseHeartMax() {
  if (!PayOneTicket()) return false;
  BaseData::UPCoreMaxHP(kHeartRaise);
  NotifyRunChanged();
  return true;
}

// Only charges; the card itself arrives later through TakeSupportWarrior. With 2 tickets and 7
// cards owned it passes, with 8 cards it is refused.
bool PayForNewCard() {
  if (BaseData::GameTicketNowNum < kNewCardPrice ||
      BaseData::WarrHaveCardDic.size() >= static_cast<std::size_t>(kMaxOwnedCards) || SupportCandidates().empty())
    return false;
  BaseData::DownTicket(kNewCardPrice);
  NotifyRunChanged();
  return true;
}

// All refusals come before the first removal, so a card is either removed everywhere or left
// untouched.
bool DeleteCard(const std::string& cardId) {
  WarrBaseInfo* card = OwnedCard(cardId);
  if (!card) {
    engine::Log::Warning("DeleteCard: " + cardId + " is not owned; nothing deleted");
    return false;
  }
  // Checks the lead seat as well as the role, so whichever card sits there is kept.
  const bool lead = card->RoleType == WarrRoleEnum::dpser ||
                    (BaseData::GameDpsWarrInfo && BaseData::GameDpsWarrInfo->uniqueID == cardId);
  if (lead) {
    engine::Log::Info("DeleteCard: " + cardId + " leads the troupe and cannot be deleted");
    return false;
  }
  for (const auto& [id, warrior] : BaseData::WarrInstInfoDic) {
    (void)id;
    if (warrior && warrior->BaseModelID == cardId) {
      engine::Log::Info("DeleteCard: " + cardId + " stands on the stage; not deleted");
      return false;
    }
  }
  // Seats hold their own references, so removing the card from the indices alone would leave it
  // alive and seated.
  for (CardRef* slot : BaseData::TeamSlots())
    if (*slot && (*slot)->uniqueID == cardId) *slot = nullptr;
  BaseData::WarrHaveCardDic.Remove(cardId);
  BaseData::WarrCardBaseDic.Remove(cardId);
  BaseData::WarrCardColdTimeDic.Remove(cardId);
  BaseData::GameCardNowNum = static_cast<int>(BaseData::WarrHaveCardDic.size());
  NotifyRunChanged();
  return true;
}

// Unlike RaiseCardStat this has no role test, so helpers gain attack too.
bool RaiseCardBaseAttack(const std::string& cardId) {
  WarrBaseInfo* card = OwnedCard(cardId);
  if (!card || !PayOneTicket()) return false;
  card->AddModelAttack(kBaseAttackRaise);
  BaseData::UPCardCountNum += 1;
  NotifyRunChanged();
  return true;
}

bool PaySkillReset() {
  if (BaseData::GameTicketNowNum < kSkillResetPrice) return false;
  BaseData::DownTicket(kSkillResetPrice);
  BaseData::UPCardCountNum += 1;
  NotifyRunChanged();
  return true;
}

// sortId is a position in the list's iteration order, not a key, so the entry is reached by
// stepping from the start. The range check must come first, since stepping past the end is
// undefined.
bool TakeResetSkillNumbers(const std::string& cardId, int sortId) {
  WarrBaseInfo* card = OwnedCard(cardId);
  if (!card || sortId < 0 || static_cast<std::size_t>(sortId) >= card->BaseSeasonEffectList.size()) return false;
  auto entry = card->BaseSeasonEffectList.begin();
  std::advance(entry, sortId);
  BaseData::ResetSkillList = entry->second;
  NotifyRunChanged();
  return true;
}

bool RerollNextMonster() {
  // The kill count doubles as the index of the next monster: after 5 kills, entries 0 to 4 are
  // beaten and entry 5 is next.
  const int next = BaseData::MonsterKillNum;
  if (BaseData::TurnReRollMonsterNum <= 0 || next < 0 ||
      static_cast<std::size_t>(next) >= BaseData::MonsterInstList.size() ||
      !BaseData::MonsterInstList[static_cast<std::size_t>(next)])
    return false;
  BaseData::TurnReRollMonsterNum -= 1;
  BaseData::MonsterInstList[static_cast<std::size_t>(next)]->RefreshAbility();
  NotifyRunChanged();
  return true;
}

}  // namespace run_choices
