/*
 * Fills the run's info page section by section from the global run state. InitGameInfo is the
 * single entry: each section clears or hides its own widgets and builds them anew, so it can be
 * called again after any change, even while the page is hidden. Rows are made from templates
 * through MakeRow and are given their record and, where they act on the page, a link back to it.
 * The lead's stats are borrowed from the battle display's row builder, and the next monster is
 * shown from a copy.
 */
#include "game/run/info/GameWarrCoreControll.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/info/BaoSkillItem.h"
#include "game/run/info/NeSkillItem.h"
#include "game/run/info/NextMonAlilityItem.h"
#include "game/run/info/NextMonsterPanel.h"
#include "game/run/shared/CoreListControll.h"
#include "game/run/shared/OperaActiveItem.h"
#include "game/run/shared/RunUi.h"
#include "game/run/shared/WarriorCardNewItem.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"
#include "game/state/rules/OperaRules.h"

namespace {

// An index past the end gives an empty handle, so a scene may list fewer widgets than there are
// helpers.
template <typename T>
engine::Handle<T> At(const std::vector<engine::Handle<T>>& list, std::size_t i) {
  return i < list.size() ? list[i] : engine::Handle<T>{};
}

// A row from a template under a container, placed locally at scale 1; null (warned) when the
// template carries no such row.
template <typename Row>
Row* MakeRow(const engine::TemplateRef& pre, const engine::Handle<engine::Node>& parent, const std::string& name) {
  // A missing container or template is passed over silently; only a template that lacks the wanted
  // row is warned about. Callers must check for null either way.
  if (!parent || pre.Empty()) return nullptr;
  engine::Node* node = pre.Instantiate(parent.Get(), name);
  Row* row = node ? node->GetComponent<Row>() : nullptr;
  if (!row) {
    engine::Log::Warningf("GameWarrCoreControll: template '{}' made no row for {}", pre.path, name);
    return nullptr;
  }
  node->SetLocalScale({1, 1, 1});
  return row;
}

}  // namespace

// Follows the handles from the win/lose box to the battle view and gives null if a link is empty.
// The last handle can be empty as well, so the result still needs a check.
GameBaseUIView* GameWarrCoreControll::Display() const {
  if (!WinloseCtl || !WinloseCtl->RoundCtl || !WinloseCtl->RoundCtl->GroudView) return nullptr;
  return WinloseCtl->RoundCtl->GroudView->BaseUIView.Get();
}

// The lead's stat rows, the operas and the helpers each read the run state directly, so a section
// that has nothing to show does not stop the later ones.
void GameWarrCoreControll::InitGameInfo() {
  ShowLead();
  ShowLeadStats();
  ShowOperas();
  ShowHelpers();
  if (CoreCtl) CoreCtl->InitCoreList();
  ShowNextMonster();
  run_ui::SetText(TicketNumText, std::to_string(BaseData::GameTicketNowNum));
  ShowEquipment();
  ShowFormations();
}

// Without a lead or a card widget the card is left as it stands. UpBtnBox is hidden after InitCard
// so that this page has the last word on it.
void GameWarrCoreControll::ShowLead() {
  if (!BaseData::GameDpsWarrInfo || !DpsWarrCard) return;
  DpsWarrCard->WarrInfo = BaseData::GameDpsWarrInfo;
  DpsWarrCard->InitCard();
  run_ui::Show(DpsWarrCard->UpBtnBox, false);
}

void GameWarrCoreControll::ShowLeadStats() {
  // The rows and their dictionary are emptied together and before the checks, so a page without a
  // display or a lead shows no stats instead of old ones.
  if (WarrOneInfoParent) WarrOneInfoParent->DestroyChildren();
  LeadInfoRows = {};
  GameBaseUIView* display = Display();
  if (!display || !BaseData::GameDpsWarrInfo) return;
  // A temporary warrior built from the lead's card, so the stats are worked out without touching a
  // warrior in the fight.
  WarriorInstInfo lead;
  lead.uniqueID = "Warr" + std::to_string(BaseData::WarriorSortID);
  try {
    lead.InitWarrInst(*BaseData::GameDpsWarrInfo);
    // The display builds the rows (one way of showing a stat everywhere), but into the page's own
    // dictionary: its rows for the fight on the stage stay where they are.
    struct Restore {
      GameBaseUIView& display;
      InfoRowDic held;
      // Puts the display's own dictionary back on every way out, including an exception thrown
      // while the rows are built.
      ~Restore() { display.WarrOneInfoDic = std::move(held); }
    } restore{*display, std::exchange(display->WarrOneInfoDic, InfoRowDic{})};
    display->RefreshWarrOneInfoList(&lead, WarrOneInfoParent.Get());
    // The new rows must be moved out before the block ends, because the guard then overwrites the
    // display's dictionary with the held one.
    LeadInfoRows = std::exchange(display->WarrOneInfoDic, InfoRowDic{});
  } catch (const std::exception& e) {
    engine::Log::Warningf("GameWarrCoreControll: the lead's stats cannot be shown: {}", e.what());
  }
}

// Lists only the operas whose core warrior is the present lead. The old rows go first, so without
// a lead the list is empty.
void GameWarrCoreControll::ShowOperas() {
  if (OperaTran) OperaTran->DestroyChildren();
  if (!BaseData::GameDpsWarrInfo) return;
  for (const auto& [id, opera] : BaseData::GameOperaDic) {
    if (!opera || opera->OpearCoreWarrID != BaseData::GameDpsWarrInfo->uniqueID) continue;
    if (auto* row = MakeRow<OperaActiveItem>(OperaPre, OperaTran, "opera " + EnumToString(opera->OperaID)))
      row->SetOperaInfo(opera->OperaID);
  }
}

void GameWarrCoreControll::ShowHelpers() {
  // The three helper seats are separate variables; gathering their addresses lets one index pick
  // the seat, its card and its box. Seats are not closed up: with only the second empty, box 1 is
  // hidden and boxes 0 and 2 stay in place.
  const CardRef* seats[] = {&BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2,
                            &BaseData::GameHelperWarrInfo3};
  for (std::size_t i = 0; i < 3; ++i) {
    const CardRef& card = *seats[i];
    auto item = At(HelperWarrCardList, i);
    run_ui::Show(At(HelperWarrBoxList, i), card != nullptr);
    run_ui::Show(item, card != nullptr);
    // An empty seat's card is only hidden and keeps its old record until the seat is filled again.
    if (card && item) {
      item->WarrInfo = card;
      item->InitCard();
    }
  }
}

void GameWarrCoreControll::ShowNextMonster() {
  if (MonsterSkillList) MonsterSkillList->DestroyChildren();
  const auto next = next_monster::Copy();
  // After the last fight there is no one to show and nothing to re-roll.
  run_ui::Show(NoNextMonBox, !next);
  run_ui::Show(MonHPView, next.has_value());
  run_ui::Show(MonsterSkillList, next.has_value());
  // Needs both a next monster and a re-roll left, so the button is gone at 0 even while the
  // monster is still shown.
  run_ui::Show(RerollMonsterBtn, next && BaseData::TurnReRollMonsterNum > 0);
  if (!next) return;
  if (MonHPView) next_monster::FillPanel(*MonHPView, *next);
  ShowAbilities(*next);
}

// The big attack always comes first and has its texts written directly, while the listed abilities
// go through SetInfo with their stack count.
void GameWarrCoreControll::ShowAbilities(const MonsterInstInfo& mon) {
  if (auto* first = MakeRow<NextMonAlilityItem>(MonsterSkillItemPre, MonsterSkillList, "bigattack")) {
    const auto* big = BaseData::MonsterAbilityDic.Find(mon.MyBigSkill);
    // The table can lack the entry or hold an empty one, and both show the "none" word. A listed
    // ability in the same state is warned about and left out instead.
    const bool known = big && *big;
    const std::string head = run_ui::Words("info_big_attack") + (known ? (*big)->AbilityName : run_ui::Words("info_none"));
    // The row is too narrow for the whole line: it names the big attack, its hover box says what it does.
    run_ui::SetText(first->CardSkillText, head);
    run_ui::SetText(first->DesText, known ? head + ":" + (*big)->EffDes() : head);
  }
  for (const MonsterAbilityEntry& entry : mon.AbilityList) {
    const auto* row = BaseData::MonsterAbilityDic.Find(entry.ability);
    if (!row || !*row) {
      engine::Log::Warningf("GameWarrCoreControll: ability {} has no row in the ability table; not listed",
                            EnumToString(entry.ability));
      continue;
    }
    if (auto* item = MakeRow<NextMonAlilityItem>(MonsterSkillItemPre, MonsterSkillList, EnumToString(entry.ability))) {
      item->InfoCtl = this;
      item->SetInfo(*row, entry.stacks);
    }
  }
}

// The box belongs to one base opera. For the others it is hidden and the method returns early, so
// rows from before stay inside it unseen until the next shown rebuild clears them.
void GameWarrCoreControll::ShowEquipment() {
  const bool shown = BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai;
  run_ui::Show(NeSkillBox, shown);
  if (!shown) return;
  if (NeSkillList) NeSkillList->DestroyChildren();
  // Runs before the rows are made, so they are filled from the state it leaves behind.
  OperaRules::CheckNeZhaActiveState();
  for (const auto& item : BaseData::GameNeEquieItemList) {
    if (!item) continue;
    if (auto* row = MakeRow<NeSkillItem>(NeSkillItemPre, NeSkillList, "ne-" + item->uniqueID)) {
      row->NeItem = item;
      row->GameWarrCoreCtl = this;
      row->InitNeSkill();
    }
  }
}

void GameWarrCoreControll::ShowFormations() {
  const bool shown = BaseData::NowGameBaseOpear == GameBaseOpearEnum::zhameian;
  run_ui::Show(BaoSkillBox, shown);
  if (!shown) return;
  if (BaoSkillList) BaoSkillList->DestroyChildren();
  // Comes before the rows because InitBaoSkill reads the chosen formation and the unlock state
  // while filling them.
  OperaRules::CheckBaoActiveState();
  for (const auto& item : BaseData::ChorusBlockingItemList) {
    if (!item) continue;
    if (auto* row = MakeRow<BaoSkillItem>(BaoSkillItemPre, BaoSkillList, "ne-" + item->uniqueID)) {
      // InitBaoSkill only warns and leaves the row blank without BaoItem, so the record is set
      // first. The page link lets ChooseThisSkill rebuild this page.
      row->BaoItem = item;
      row->GameWarrCoreCtl = this;
      row->InitBaoSkill();
    }
  }
}

// A refused re-roll leaves the page untouched. After a successful one the whole page is rebuilt,
// which also decides again whether the re-roll button is still shown.
void GameWarrCoreControll::RerollMonster() {
  // Acts on the real next monster; the panel is then rebuilt from a fresh copy of it.
  if (!run_choices::RerollNextMonster()) {
    engine::Log::Warningf("RerollMonster: refused ({} re-rolls left, next monster {})", BaseData::TurnReRollMonsterNum,
                          BaseData::MonsterKillNum);
    return;
  }
  InitGameInfo();
}

// Hides the page but keeps its rows, so it needs InitGameInfo to catch up with changes made in the
// meantime.
void GameWarrCoreControll::CloseThis() { GetNode().SetActive(false); }

// The strings are the names by which fields and methods are reached from outside, so renaming a
// member must leave its string alone. LeadInfoRows is not bound, being rebuilt by ShowLeadStats.
void GameWarrCoreControll::Bind(engine::Binder<GameWarrCoreControll>& b) {
  using G = GameWarrCoreControll;
  b.Field("WinloseCtl", &G::WinloseCtl)
      .Field("TicketNumText", &G::TicketNumText)
      .Field("DpsWarrCard", &G::DpsWarrCard)
      .Field("TankWarrCardList", &G::TankWarrCardList)
      .Field("NoWarrIconList", &G::NoWarrIconList)
      .Field("HelperWarrCardList", &G::HelperWarrCardList)
      .Field("HelperWarrBoxList", &G::HelperWarrBoxList)
      .Field("WarrOneInfoParent", &G::WarrOneInfoParent)
      .Field("OperaPre", &G::OperaPre)
      .Field("OperaTran", &G::OperaTran)
      .Field("CoreCtl", &G::CoreCtl)
      .Field("MonHPView", &G::MonHPView)
      .Field("MonsterSkillList", &G::MonsterSkillList)
      .Field("MonsterSkillItemPre", &G::MonsterSkillItemPre)
      .Field("RerollMonsterBtn", &G::RerollMonsterBtn)
      .Field("NeSkillBox", &G::NeSkillBox)
      .Field("NeSkillItemPre", &G::NeSkillItemPre)
      .Field("NeSkillList", &G::NeSkillList)
      .Field("BaoSkillBox", &G::BaoSkillBox)
      .Field("BaoSkillItemPre", &G::BaoSkillItemPre)
      .Field("BaoSkillList", &G::BaoSkillList)
      .Field("NoNextMonBox", &G::NoNextMonBox)
      .Method("InitGameInfo", &G::InitGameInfo)
      .Method("RerollMonster", &G::RerollMonster)
      .Method("CloseThis", &G::CloseThis);
}
