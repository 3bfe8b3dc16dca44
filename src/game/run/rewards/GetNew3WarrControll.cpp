/*
 * Runs the choice of a new warrior after a win. InitNew3Warr deals the cards and the lead's opera
 * rows, ChooseOne redraws the cards around the current pick, and SureChoose makes the warrior join
 * the run. ChooseWarrior carries the pick between them as an id, empty while there is none. If the
 * join activated an opera, the page switches to a second box showing the change, and
 * CloseActiveBox leaves from there; otherwise it closes at once. The ways out meet in ClosePage.
 */
#include "game/run/rewards/GetNew3WarrControll.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/PageCall.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/GetNew3WarrItem.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/OperaActiveItem.h"
#include "game/run/shared/WarriorPortrait.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/WarrBaseInfo.h"

void GetNew3WarrControll::InitNew3Warr() {
  reward_steps::ReRollLine(ReRollBtn, ReRollText, run_choices::NewWarriorReRollUseful());
  const std::vector<std::string> eligible = run_choices::NewWarriorCandidates();
  // A new deal drops the earlier pick, so the confirm button goes off with it and comes back
  // through ChooseOne.
  if (SureChooseBtn) SureChooseBtn->SetInteractable(false);
  ChooseWarrior.clear();
  if (SkillTran) SkillTran->DestroyChildren();
  // The cards were just destroyed with their parent's children, so the handles to them are dropped
  // too.
  NewWarrList.clear();
  const std::vector<std::string> offers = run_choices::OfferWarriors(eligible, false);
  if (SkillTran)
    for (const std::string& id : offers) {
      engine::Node* made = SkillPre.Instantiate(SkillTran.Get(), "warr-" + id);
      auto* card = made ? made->GetComponent<GetNew3WarrItem>() : nullptr;
      if (!card) continue;
      made->SetLocalScale({1, 1, 1});
      // The id and the back link are set before InitWarr so that the card has them when it draws
      // itself.
      card->WarrID = id;
      card->SkillCtl = this;
      card->InitWarr();
      NewWarrList.emplace_back(card);
    }
  // The way out without a warrior appears only when nothing was offered; otherwise the player has
  // to pick.
  if (NoWarrCloseBtn) NoWarrCloseBtn->GetNode().SetActive(offers.empty());
  if (OperaTran) {
    OperaTran->DestroyChildren();
    const std::string lead = BaseData::GameDpsWarrInfo ? BaseData::GameDpsWarrInfo->uniqueID : std::string();
    for (const auto& [id, opera] : BaseData::GameOperaDic) {
      // Lists the operas whose core warrior is the current lead. With no lead the id is empty, and
      // the test for that keeps operas with an empty core id from matching it.
      if (!opera || lead.empty() || opera->OpearCoreWarrID != lead) continue;
      engine::Node* made = OperaPre.Instantiate(OperaTran.Get(), "opera " + EnumToString(id));
      if (auto* row = made ? made->GetComponent<OperaActiveItem>() : nullptr) {
        made->SetLocalScale({1, 1, 1});
        row->SetOperaInfo(opera->OperaID);
      }
    }
  }
}

void GetNew3WarrControll::ReRollCore() {
  // Tested before spending, so a re-roll that could bring nothing new costs nothing.
  if (!run_choices::NewWarriorReRollUseful()) return;
  if (run_choices::SpendReRoll()) InitNew3Warr();
}

// Hands the ids of the cards on this page back to the run, leaving out cards that no longer exist.
// Both picking and confirming call it first, so the run's offer agrees with what the player sees.
void GetNew3WarrControll::KeepOffersDealt() {
  std::vector<std::string> ids;
  for (const auto& card : NewWarrList)
    if (card) ids.push_back(card->WarrID);
  if (run_choices::KeepOffered(ids)) engine::Log::Info("GetNew3Warr: this page's warriors are on offer again");
}

// ChooseWarrior must already hold the picked id when this runs, since the cards are redrawn and
// the confirm button is set from it.
void GetNew3WarrControll::ChooseOne() {
  KeepOffersDealt();
  for (const auto& card : NewWarrList)
    if (card) card->InitWarr();
  if (SureChooseBtn) SureChooseBtn->SetInteractable(!ChooseWarrior.empty());
}

void GetNew3WarrControll::SureChoose() {
  if (ChooseWarrior.empty()) return;
  KeepOffersDealt();
  const auto* offered = BaseData::WarrTmpCardBaseDic.Find(ChooseWarrior);
  // The name is for the log; an id without a card entry stands in for it.
  const std::string name = offered && *offered ? (*offered)->WarrName : ChooseWarrior;
  // Joining, the record and the opera rule all live in the run's change function.
  const std::string id = ChooseWarrior;
  // Has to be read before the join, because afterwards a new warrior and one owned all along look
  // the same.
  const bool wasOwned = BaseData::WarrHaveCardDic.contains(id);
  activatedByConfirm_ = run_choices::TakeNewWarrior(id);
  // Fails in two cases: the warrior was there before, or is still not there after the attempt. The
  // page then stays open with the pick kept.
  if (wasOwned || !BaseData::WarrHaveCardDic.contains(id)) {
    engine::Log::Warningf("SureChoose: {} could not join the run", id);
    return;
  }
  reward_steps::PlaySfx("getrole");
  engine::Log::Info("SureChoose" + name);
  if (CheckAllOperaActive()) {
    ShowActiveOpearBox();
    return;
  }
  ClosePage();
}

bool GetNew3WarrControll::CheckAllOperaActive() {
  // TakeNewWarrior ran the opera rule and recorded activeopera; here only the page's part.
  const GameWarrOpearEnum opera = activatedByConfirm_;
  // The result is used up here, so asking again for the same join answers false and does not open
  // the box or play the sound twice.
  activatedByConfirm_ = GameWarrOpearEnum::none;
  if (opera == GameWarrOpearEnum::none) return false;
  ActiveOperaID = opera;
  reward_steps::PlaySfx("ison");
  return true;
}

// Swaps the choice for the activation box and draws the lead's skin as the before picture and the
// opera's skin as the after picture. A missing lead, row or opera leaves its portrait untouched.
// ActiveOperaID must be set first, which CheckAllOperaActive does.
void GetNew3WarrControll::ShowActiveOpearBox() {
  reward_steps::SetShown(ChooseBox, false);
  reward_steps::SetShown(ActiveBox, true);
  const auto* leadRow =
      BaseData::GameDpsWarrInfo ? BaseData::WarrModelBaseDic.Find(BaseData::GameDpsWarrInfo->uniqueID) : nullptr;
  if (leadRow && *leadRow) warrior_portrait::Show((*leadRow)->SkinModelID, FromWarrIcon, FromSkeleton);
  const auto* opera = BaseData::GameOperaDic.Find(ActiveOperaID);
  if (opera && *opera) warrior_portrait::Show((*opera)->OperaSkinModelID, ToWarrIcon, ToSkeleton);
  if (ActiveOperaItem) ActiveOperaItem->SetOperaInfo(ActiveOperaID);
}

void GetNew3WarrControll::CloseActiveBox() {
  // InitNew3Warr does not touch the two boxes, so the choice box is put back here for the next
  // time the page opens.
  reward_steps::SetShown(ChooseBox, true);
  reward_steps::SetShown(ActiveBox, false);
  ClosePage();
}

void GetNew3WarrControll::CloseWithoutWarrior() {
  // Guards the way out itself, not just its button: with cards on the page the call does nothing.
  if (!NewWarrList.empty()) return;
  ClosePage();
}

void GetNew3WarrControll::ClosePage() {
  engine::Log::Info("ExitSkillShop");
  // The win page is told by method name before this view is hidden.
  CallPage(WinloseCtl, "WinloseCtl", "CloseNewWarrFn");
  reward_steps::HideView(GUIManager::VieName::GetNew3WarrView);
}

void GetNew3WarrControll::Bind(engine::Binder<GetNew3WarrControll>& b) {
  b.Field("WinloseCtl", &GetNew3WarrControll::WinloseCtl)
      .Field("GroudCtl", &GetNew3WarrControll::GroudCtl)
      .Field("SkillTran", &GetNew3WarrControll::SkillTran)
      .Field("SkillPre", &GetNew3WarrControll::SkillPre)
      .Field("SureChooseBtn", &GetNew3WarrControll::SureChooseBtn)
      .Field("TitleText", &GetNew3WarrControll::TitleText)
      .Field("OperaPre", &GetNew3WarrControll::OperaPre)
      .Field("OperaTran", &GetNew3WarrControll::OperaTran)
      .Field("ReRollText", &GetNew3WarrControll::ReRollText)
      .Field("ReRollBtn", &GetNew3WarrControll::ReRollBtn)
      .Field("ChooseBox", &GetNew3WarrControll::ChooseBox)
      .Field("ActiveBox", &GetNew3WarrControll::ActiveBox)
      .Field("FromSkeleton", &GetNew3WarrControll::FromSkeleton)
      .Field("ToSkeleton", &GetNew3WarrControll::ToSkeleton)
      .Field("ActiveOperaItem", &GetNew3WarrControll::ActiveOperaItem)
      .Field("FromWarrIcon", &GetNew3WarrControll::FromWarrIcon)
      .Field("ToWarrIcon", &GetNew3WarrControll::ToWarrIcon)
      .Field("NoWarrCloseBtn", &GetNew3WarrControll::NoWarrCloseBtn)
      .Method("InitNew3Warr", &GetNew3WarrControll::InitNew3Warr)
      .Method("ReRollCore", &GetNew3WarrControll::ReRollCore)
      .Method("ChooseOne", &GetNew3WarrControll::ChooseOne)
      .Method("SureChoose", &GetNew3WarrControll::SureChoose)
      .Method("CheckAllOperaActive", &GetNew3WarrControll::CheckAllOperaActive)
      .Method("ShowActiveOpearBox", &GetNew3WarrControll::ShowActiveOpearBox)
      .Method("CloseActiveBox", &GetNew3WarrControll::CloseActiveBox)
      .Method("CloseWithoutWarrior", &GetNew3WarrControll::CloseWithoutWarrior);
}
