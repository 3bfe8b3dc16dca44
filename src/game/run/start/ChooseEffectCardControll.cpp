/*
 * Runs a page of two steps: choose a warrior, then choose a core. InitSkillShop deals the cards; a
 * clicked card writes ChooseWarrior and calls ChooseOne, which redraws the cards and unlocks the
 * sure button. SureChoose enters the warrior into the run and swaps to the core box, where
 * SetNewCoreItem marks a row and CloseGetNewCoreBox takes that core and leaves. ChooseType decides
 * which warriors are offered, how the chosen one joins and which way out is used.
 */
#include "game/run/start/ChooseEffectCardControll.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/HudText.h"
#include "game/data/GameUtilTools.h"
#include "game/display/GameUIController.h"
#include "game/run/PageBits.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"

using run_page::Show;
using run_page::VC;
using run_page::VN;

void ChooseEffectCardControll::InitSkillShop(int chooseType) {
  InitializeAsync();
  RefreshDifficulty();
  Show(NewCoreBox, false);
  Show(FirstWarriorBox, true);
  Show(LeaveEmptyBtn, false);
  // A value other than 2 counts as mode 1, so 0 or 7 also opens the run-start choice.
  ChooseType = chooseType == 2 ? 2 : 1;
  if (SureChooseBtn) SureChooseBtn->SetInteractable(false);
  // Must be empty before the new cards are made, since InitWarr compares each card's id with it to
  // show the chosen tip.
  ChooseWarrior.clear();
  for (auto& card : ChooseEffectList)
    if (card) GetWorld().Destroy(&card->GetNode());
  // KeepOffersDealt reads the offered ids from this list, so cards of an earlier opening must not
  // stay in it.
  ChooseEffectList.clear();
  if (SkillTran) SkillTran->DestroyChildren();

  std::vector<std::string> offered;
  if (ChooseType == 1) {
    // The difficulty belongs to the guide message, so mode 2 (mid-run) never shows it.
    Show(FirstGuideMsg, true);
    hud_text::Set(titleText, _GameUtilTools::GetLanguage("choose_title1"));
    offered = run_choices::OfferWarriors(run_choices::LeadCandidates(), true);
  } else {
    Show(FirstGuideMsg, false);
    hud_text::Set(titleText, _GameUtilTools::GetLanguage("choose_title2"));
    offered = run_choices::OfferWarriors(run_choices::SupportCandidates(), false);
  }
  for (const std::string& id : offered) {
    engine::Node* made = SkillPre.Instantiate(SkillTran.Get(), id);
    ChooseEffectCardItem* card = made ? made->GetComponent<ChooseEffectCardItem>() : nullptr;
    if (!card) {
      engine::Log::Errorf("InitSkillShop: the card template \"{}\" gave no card for \"{}\"", SkillPre.path, id);
      continue;
    }
    made->SetLocalScale({1, 1, 1});
    // InitWarr reads both WarrID and SkillCtl, so they are set before the call.
    card->WarrID = id;
    card->SkillCtl = this;
    card->InitWarr();
    ChooseEffectList.emplace_back(card);
  }
  // Tests the cards made, not the ids offered, so a template that yields no card at all also
  // brings up the leave button.
  if (ChooseEffectList.empty()) {
    engine::Log::Warningf("InitSkillShop: no warrior to offer in mode {}; the page can only be left", ChooseType);
    Show(LeaveEmptyBtn, true);
  }
}

void ChooseEffectCardControll::RefreshDifficulty() {
  hud_text::Set(DiffText, run_page::DifficultyLine());
  // Each button shows only while a step is left in its direction: at 0 the down button is hidden,
  // at kMaxDifficulty the up button.
  Show(DownDiffBtn, BaseData::ChooseGameDifficulty > 0);
  Show(UPDiffBtn, BaseData::ChooseGameDifficulty < run_choices::kMaxDifficulty);
}

void ChooseEffectCardControll::UPDiff() {
  run_choices::RaiseDifficulty();
  RefreshDifficulty();
}

void ChooseEffectCardControll::DownDiff() {
  run_choices::LowerDifficulty();
  RefreshDifficulty();
}

void ChooseEffectCardControll::KeepOffersDealt() {
  std::vector<std::string> ids;
  for (const auto& card : ChooseEffectList)
    if (card) ids.push_back(card->WarrID);
  // The result is only logged; the callers carry on either way.
  if (run_choices::KeepOffered(ids)) engine::Log::Info("ChooseEffectCard: this page's warriors are on offer again");
}

void ChooseEffectCardControll::ChooseOne() {
  // The offers are put back before the redraw, because InitWarr looks each id up among the
  // candidates.
  KeepOffersDealt();
  for (auto& card : ChooseEffectList)
    if (card) card->InitWarr();
  if (SureChooseBtn) SureChooseBtn->SetInteractable(true);
}

void ChooseEffectCardControll::SureChoose() {
  if (ChooseWarrior.empty()) return;
  KeepOffersDealt();
  const bool taken =
      ChooseType == 1 ? run_choices::ChooseLead(ChooseWarrior) : run_choices::TakeSupportWarrior(ChooseWarrior);
  // On failure the warrior box stays open, so another card can still be chosen.
  if (!taken) {
    engine::Log::Errorf("SureChoose: \"{}\" could not join the run", ChooseWarrior);
    return;
  }
  Show(NewCoreBox, true);
  ShowGetNewCoreBox();
  Show(FirstWarriorBox, false);
}

void ChooseEffectCardControll::ShowGetNewCoreBox() {
  // Asks for one core per row but at most three: 2 rows ask for 2, 5 rows ask for 3. Fewer may
  // come back, and the rows beyond them are hidden below.
  offers_ = run_choices::DrawCoreOffers(NewCoreItemList.size() < 3 ? NewCoreItemList.size() : 3);
  for (std::size_t i = 0; i < NewCoreItemList.size(); ++i) {
    CoreNew3InfoItem* row = NewCoreItemList[i].Get();
    if (!row) continue;
    const bool used = i < offers_.size();
    row->GetNode().SetActive(used);
    if (!used) continue;
    Show(row->ChooseThis, false);
    row->FirstCtl = this;
    row->InitData(offers_[i]);
  }
  // Each draw, a reroll included, cancels an earlier pick.
  ChooseNewCore = CoreEffectEnum::none;
  // With nothing drawable the take button stays, so the page can be left without a core.
  Show(ExitNewCoreBoxBtn, offers_.empty());
}

void ChooseEffectCardControll::ReRollCore() { ShowGetNewCoreBox(); }

void ChooseEffectCardControll::SetNewCoreItem(CoreEffectEnum core) {
  // Rows are matched by their CoreItem, so marking one also clears the row marked before.
  for (auto& row : NewCoreItemList)
    if (row) Show(row->ChooseThis, row->CoreItem == core);
  ChooseNewCore = core;
  Show(ExitNewCoreBoxBtn, true);
}

// Bound to pages under the name SetNewCoreItem. A text that names no CoreEffectEnum value is
// ignored and the current pick stays.
void ChooseEffectCardControll::SetNewCoreItemByName(const std::string& core) {
  if (auto kind = TryParseEnum<CoreEffectEnum>(core)) SetNewCoreItem(*kind);
}

void ChooseEffectCardControll::CloseGetNewCoreBox() {
  // Without a pick the page closes only if nothing could be drawn; while cores are on offer the
  // call does nothing.
  if (ChooseNewCore == CoreEffectEnum::none) {
    if (offers_.empty()) Leave();
    return;
  }
  // If the core is refused the box stays open, and neither the sound nor the leaving happens.
  if (!run_choices::TakeStartCore(ChooseNewCore)) return;
  if (GroudCtl) GroudCtl->PlaySfx("getweapen");
  Leave();
}

void ChooseEffectCardControll::Leave() {
  if (ChooseType == 1) {
    ExitSkillShop();
    return;
  }
  // Mid-run the guide's close would start a fight; the opener is refreshed by the run change.
  engine::Log::Info("ExitSkillShop");
  if (GroudCtl && GroudCtl->GameUICtl) GroudCtl->GameUICtl->HideUIPage(VC::GamePlay, VN::FirstWarrChooseView);
}

// Leaves with no warrior or core taken; the mode still decides the way out.
void ChooseEffectCardControll::LeaveEmpty() { Leave(); }

void ChooseEffectCardControll::ExitSkillShop() {
  engine::Log::Info("ExitSkillShop");
  if (!GroudCtl || !GroudCtl->GameUICtl) return;
  GroudCtl->GameUICtl->ShowUIPage(VC::GamePlay, VN::GuideView);
  GroudCtl->GameUICtl->HideUIPage(VC::GamePlay, VN::FirstWarrChooseView);
}

// InitSkillShop calls this at each opening of the page, so StartAsync is requested more than once
// in a session with several openings.
void ChooseEffectCardControll::InitializeAsync() { engine::AnalyticsService::Instance().StartAsync(); }

void ChooseEffectCardControll::Bind(engine::Binder<ChooseEffectCardControll>& b) {
  using C = ChooseEffectCardControll;
  // ChooseEffectList, ChooseWarrior and ChooseNewCore are not bound, as they are filled while the
  // page runs.
  b.Field("SkillPre", &C::SkillPre)
      .Field("SkillTran", &C::SkillTran)
      .Field("GroudCtl", &C::GroudCtl)
      .Field("SureChooseBtn", &C::SureChooseBtn)
      .Field("titleText", &C::titleText)
      .Field("ChooseType", &C::ChooseType)
      .Field("FirstGuideMsg", &C::FirstGuideMsg)
      .Field("DiffText", &C::DiffText)
      .Field("UPDiffBtn", &C::UPDiffBtn)
      .Field("DownDiffBtn", &C::DownDiffBtn)
      .Field("FirstWarriorBox", &C::FirstWarriorBox)
      .Field("NewCoreBox", &C::NewCoreBox)
      .Field("NewCoreItemList", &C::NewCoreItemList)
      .Field("ExitNewCoreBoxBtn", &C::ExitNewCoreBoxBtn)
      .Field("ReRollBtn", &C::ReRollBtn)
      .Field("LeaveEmptyBtn", &C::LeaveEmptyBtn)
      .Method("InitSkillShop", &C::InitSkillShop)
      .Method("UPDiff", &C::UPDiff)
      .Method("DownDiff", &C::DownDiff)
      .Method("ChooseOne", &C::ChooseOne)
      .Method("SureChoose", &C::SureChoose)
      .Method("ShowGetNewCoreBox", &C::ShowGetNewCoreBox)
      .Method("ReRollCore", &C::ReRollCore)
      .Method("SetNewCoreItem", &C::SetNewCoreItemByName)
      .Method("CloseGetNewCoreBox", &C::CloseGetNewCoreBox)
      .Method("ExitSkillShop", &C::ExitSkillShop)
      .Method("LeaveEmpty", &C::LeaveEmpty)
      .Method("InitializeAsync", &C::InitializeAsync);
}
