/*
 * Lets the player pick one of four seats and raises that seat's skill through
 * run_choices::UpgradeSkill. InitWarrUPChoose fills the page and clears the choice, ChooseUPWarr
 * marks a seat and enables the exit button, and CloseUPWarr applies the upgrade and closes the
 * page. ChooseUpIndex carries the choice between them, with -1 for none and otherwise the seat
 * number that SeatCard understands.
 */
#include "game/run/rewards/WarrUPChooseControll.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/WarriorCardNewItem.h"
#include "game/state/BaseData.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// Gives null for an index outside the list, so a page bound with fewer entries than seats just
// leaves those parts out.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// The result is a reference, so the empty card for an unknown seat is static; a local one would be
// gone on return.
const CardRef& SeatCard(int index) {
  static const CardRef kNone;
  switch (index) {
    case 0: return BaseData::GameDpsWarrInfo;
    case 1: return BaseData::GameHelperWarrInfo1;
    case 2: return BaseData::GameHelperWarrInfo2;
    case 3: return BaseData::GameHelperWarrInfo3;
    default: return kNone;
  }
}

// Item 1 of the first skill's entry; empty for a card without skills.
std::string FirstSkillText(const WarrBaseInfo& card, bool next) {
  if (card.WarrSkillTypeList.empty()) return "";
  const auto des = card.GetWarrSkillDes(next);
  // The entry is found by the skill type that leads WarrSkillTypeList, so the order of the
  // descriptions does not matter.
  const auto* entry = des.Find(card.WarrSkillTypeList.front());
  return entry && entry->size() > 1 ? (*entry)[1] : "";
}

}  // namespace

void WarrUPChooseControll::InitWarrUPChoose() {
  // Clears any choice left from an earlier opening; the exit button stays disabled until
  // ChooseUPWarr accepts a seat.
  ChooseUpIndex = -1;
  if (ExitBtn) ExitBtn->SetInteractable(false);
  for (const auto& mark : UpChooseList) reward_steps::SetShown(mark, false);
  for (const auto& box : UpBoxList) reward_steps::SetShown(box, false);
  for (int i = 0; i < 4; ++i) {
    const CardRef& card = SeatCard(i);
    // The helper lists leave out the lead, so seat 3 is at index 2 there, while the Up lists are
    // indexed by the seat itself.
    WarriorCardNewItem* view = i == 0 ? DpsWarrCard.Get() : At(HelperWarrCardList, i - 1);
    if (i > 0) {
      // Visibility is set before empty seats are skipped, so a helper seat that has lost its card
      // is hidden rather than left with old contents.
      Show(At(HelperWarrBoxList, i - 1), card != nullptr);
      if (view) view->GetNode().SetActive(card != nullptr);
    }
    if (!card) continue;
    if (view) {
      view->WarrInfo = card;
      view->InitCard();
    }
    // At returns a plain pointer and SetText takes a handle, hence the wrapping. The two texts
    // show the same skill at its present and its next level.
    reward_steps::SetText(engine::Handle<engine::UiText>(At(UpFromNumTextList, i)), FirstSkillText(*card, false));
    reward_steps::SetText(engine::Handle<engine::UiText>(At(UpToNumTextList, i)), FirstSkillText(*card, true));
    Show(At(UpBoxList, i), true);
  }
}

void WarrUPChooseControll::ChooseUPWarr(int index) {
  const CardRef& card = SeatCard(index);
  // SeatCard gives an empty card for an index outside 0 to 3, so this test covers bad indexes too.
  // A refused seat leaves the earlier mark and ChooseUpIndex as they were.
  if (!card || card->WarrSkillTypeList.empty()) {
    engine::Log::Warningf("ChooseUPWarr: seat {} holds no card with a skill; nothing marked", index);
    return;
  }
  for (const auto& mark : UpChooseList) reward_steps::SetShown(mark, false);
  Show(At(UpChooseList, index), true);
  ChooseUpIndex = index;
  if (ExitBtn) ExitBtn->SetInteractable(true);
}

void WarrUPChooseControll::CloseUPWarr() {
  // Nothing is marked, or the upgrade was already applied, since success sets the index back to
  // -1.
  if (ChooseUpIndex == -1) return;
  // A stale mark (the seat emptied since) upgrades nothing and keeps the page open.
  if (!run_choices::UpgradeSkill(ChooseUpIndex)) {
    engine::Log::Warningf("CloseUPWarr: seat {} can no longer be upgraded", ChooseUpIndex);
    return;
  }
  reward_steps::PlaySfx("skillup");
  // Reset before the page is closed, so another call during or after the close cannot upgrade the
  // seat a second time.
  ChooseUpIndex = -1;
  reward_steps::CloseThroughWinPage(WinloseCtl, "CloseUPWarrFn", GUIManager::VieName::UPWarrSkillView);
}

void WarrUPChooseControll::Bind(engine::Binder<WarrUPChooseControll>& b) {
  b.Field("WinloseCtl", &WarrUPChooseControll::WinloseCtl)
      .Field("DpsWarrCard", &WarrUPChooseControll::DpsWarrCard)
      .Field("HelperWarrCardList", &WarrUPChooseControll::HelperWarrCardList)
      .Field("HelperWarrBoxList", &WarrUPChooseControll::HelperWarrBoxList)
      .Field("UpBoxList", &WarrUPChooseControll::UpBoxList)
      .Field("UpChooseList", &WarrUPChooseControll::UpChooseList)
      .Field("UpFromNumTextList", &WarrUPChooseControll::UpFromNumTextList)
      .Field("UpToNumTextList", &WarrUPChooseControll::UpToNumTextList)
      .Field("ExitBtn", &WarrUPChooseControll::ExitBtn)
      .Method("InitWarrUPChoose", &WarrUPChooseControll::InitWarrUPChoose)
      .Method("ChooseUPWarr", &WarrUPChooseControll::ChooseUPWarr)
      .Method("CloseUPWarr", &WarrUPChooseControll::CloseUPWarr);
}
