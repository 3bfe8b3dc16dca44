/*
 * Runs the page between two fights. InitWinBox shows the result and pays it, the reward buttons
 * open other pages, and their Close methods bring back the continue button, which leads through
 * WinContinue to the next fight. A loss goes through ShowLoseBox, from which BackBeforeTurn can
 * return to the win page. Getrew guards the payment of the current win, iswin tells the statistics
 * whose last hit to name, and RoundCtl->IsGameOVer blocks the win path after a loss.
 */
#include "game/run/winlose/WinloseBoxControll.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/battle/hud/HudText.h"
#include "game/data/EnumExtensions.h"
#include "game/data/GameUtilTools.h"
#include "game/display/BGMManager.h"
#include "game/display/GameUIController.h"
#include "game/run/PageBits.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/winlose/DamageInfoItem.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"

using run_page::Show;
using run_page::VC;
using run_page::VN;

namespace {

// Gives null when the controller or its UI is missing, which turns ShowView into a no-op.
GameUIController* Ui(const engine::Handle<BallGroudBaseControll>& ctl) { return ctl ? ctl->GameUICtl.Get() : nullptr; }

void ShowView(const engine::Handle<BallGroudBaseControll>& ctl, VN view, bool on) {
  if (GameUIController* ui = Ui(ctl)) {
    if (on) ui->ShowUIPage(VC::GamePlay, view);
    else ui->HideUIPage(VC::GamePlay, view);
  }
}

}  // namespace

bool WinloseBoxControll::GameIsOver() const { return RoundCtl && RoundCtl->IsGameOVer; }

void WinloseBoxControll::ResetHeartBox() {
  // Each link of the chain is tested because the heart is reached through three other objects. If
  // one is missing, the scale stays as it is.
  if (!RoundCtl || !RoundCtl->GroudView || !RoundCtl->GroudView->BaseUIView) return;
  if (engine::Node* heart = RoundCtl->GroudView->BaseUIView->MidHeartBox.Get()) heart->SetLocalScale({1, 1, 1});
}

// Can be called repeatedly for the same win. The part above the Getrew test only redraws texts and
// boxes, while the part below it hides the buttons, pays and offers rewards, so anything that must
// happen once per win belongs below.
void WinloseBoxControll::InitWinBox() {
  if (GameIsOver()) {
    engine::Log::Warning("InitWinBox: the fight was lost; only the undo leaves the lose box");
    return;
  }
  const std::string diff = run_page::DifficultyLine();
  for (auto* t : {&DiffText1, &DiffText2, &DiffText3}) hud_text::Set(*t, diff);
  ShowView(RoundCtl, VN::GamePlayStoryView, false);
  ResetHeartBox();
  const int k = BaseData::MonsterKillNum;
  // The kill count already includes this win, so a count equal to kRunLength ends the run and one
  // less still shows the ordinary win box.
  const bool end = k >= run_choices::kRunLength;
  Show(EndBox, end);
  Show(WinBox, !end);
  Show(LoseBox, false);
  if (end) CalWinAllgame();
  iswin = true;
  // A re-display of a paid win changes nothing: PayWin pays, records and counts a finished run once.
  if (Getrew) return;
  // Starts at the eighth kill, since 7 is not above 7, and gives way when IsPlaySong is set.
  if (k > 7 && !BaseData::IsPlaySong) BGMManager::Get().PlayBGMFromArchive("AssetBundles/music", "endattack");
  // Everything is hidden before the payment, so a reward of the previous win cannot stay on offer.
  // In this class the continue button comes back only through the four Close methods.
  for (auto* n :
       {&WinContinueBtn, &GetNewWarrBtn, &GetNew3CoreBtn, &GetCoreShopBtn, &UPWarrBtn, &GameCalBox, &TeaRewardBtn})
    Show(*n, false);
  const auto pay = run_choices::PayWin(Getrew);
  // Without a payment there are no rewards to read, so the buttons stay hidden.
  if (!pay) return;
  hud_text::Set(WinRewardText, _GameUtilTools::GetLanguage("win_text1") + "X" + std::to_string(pay->tickets));
  Show(GetNew3CoreBtn, pay->rewards.coreChoice);
  Show(GetNewWarrBtn, pay->rewards.newWarrior);
  Show(GetCoreShopBtn, pay->rewards.coreShop);
  Show(UPWarrBtn, pay->rewards.skillUpgrade);
  Show(TeaRewardBtn, pay->rewards.tea);
  if (pay->rewards.tea)
    hud_text::Set(TeaRewardText, _GameUtilTools::GetLanguage("win_text16") + "X" + std::to_string(pay->tea));
}

// The finished run itself is recorded by the payment of the sixteenth win (once); every set-up of
// the end box only writes its tea line.
void WinloseBoxControll::CalWinAllgame() {
  hud_text::Set(TeaRewardText2,
                _GameUtilTools::GetLanguage("win_text16") + "X" + std::to_string(BaseData::GetTeaNum()));
}

void WinloseBoxControll::ShowLoseBox() {
  iswin = false;
  ResetHeartBox();
  // The lost monster is the one after the last kill: with 5 kills the line ends in 6.
  hud_text::Set(LoseMontText, _GameUtilTools::GetLanguage("win_text12") + std::to_string(BaseData::MonsterKillNum + 1));
  Show(WinBox, false);
  Show(LoseBox, true);
  Show(EndBox, false);
  // The undo button shows only while the run choices offer an undo, as BackBeforeTurn would
  // otherwise just log a warning.
  Show(BackBeforeBtn, run_choices::UndoOffered());
}

void WinloseBoxControll::BackBeforeTurn() {
  // The undo comes first. If it fails, the game-over flag stays set and the lose box remains in
  // place.
  if (!run_choices::UndoLastWin()) {
    engine::Log::Warning("BackBeforeTurn: no win to take back");
    return;
  }
  // Must be cleared before InitWinBox, which returns at once while the fight counts as lost. If
  // WinContinue has cleared Getrew since that win, InitWinBox then reaches PayWin again.
  if (RoundCtl) RoundCtl->IsGameOVer = false;
  InitWinBox();
}

void WinloseBoxControll::WinContinue() {
  if (GameIsOver()) {
    engine::Log::Warning("WinContinue: the fight was lost; only the undo leads to a refight");
    return;
  }
  // Opens the payment for the next win. If this stayed true, the next InitWinBox would stop before
  // PayWin and give no reward.
  Getrew = false;
  ShowView(RoundCtl, VN::WinLoseBox, false);
  if (!RoundCtl) return;
  // The order matters to the round: ContineGetNewMon runs before TurnStartFn starts the turn.
  RoundCtl->ContineGetNewMon();
  RoundCtl->TurnStartFn();
}

void WinloseBoxControll::LoseContinue() {
  if (RoundCtl) RoundCtl->BackHome();
}

void WinloseBoxControll::WinAllgame() {
  if (RoundCtl) RoundCtl->BackHome();
}

// This and the next three methods share one pattern: show the reward's view, then call its page by
// method name to fill it. The matching Close method takes the reward button away, so the reward is
// not offered twice.
void WinloseBoxControll::GetNew3Core() {
  ShowView(RoundCtl, VN::GameGetItemView, true);
  CallPage(New3CoreCtl, "New3CoreCtl", "ShowGetNewCoreBox");
}

void WinloseBoxControll::GetNewWarrFn() {
  ShowView(RoundCtl, VN::GetNew3WarrView, true);
  CallPage(New3WarrCtl, "New3WarrCtl", "InitNew3Warr");
}

void WinloseBoxControll::GetCoreShopFn() {
  ShowView(RoundCtl, VN::GameCoreShopView, true);
  CallPage(CoreShopCtl, "CoreShopCtl", "InitShopCorePage");
}

void WinloseBoxControll::UPWarrFn() {
  ShowView(RoundCtl, VN::UPWarrSkillView, true);
  CallPage(WarrUPChooseCtl, "WarrUPChooseCtl", "InitWarrUPChoose");
}

void WinloseBoxControll::CloseGetNew3Core() {
  ShowView(RoundCtl, VN::GameGetItemView, false);
  Show(GetNew3CoreBtn, false);
  Show(WinContinueBtn, true);
}

void WinloseBoxControll::CloseNewWarrFn() {
  Show(WinContinueBtn, true);
  Show(GetNewWarrBtn, false);
}

void WinloseBoxControll::CloseCoreShopFn() {
  ShowView(RoundCtl, VN::GameCoreShopView, false);
  Show(WinContinueBtn, true);
  Show(GetCoreShopBtn, false);
}

void WinloseBoxControll::CloseUPWarrFn() {
  Show(WinContinueBtn, true);
  Show(UPWarrBtn, false);
  ShowView(RoundCtl, VN::UPWarrSkillView, false);
}

void WinloseBoxControll::EditMyGame() {
  // The page's node is switched on before its fill method is called. CardEditBtn later switches
  // this node off and opens the card editor in its place.
  if (GameInfoCtl) GameInfoCtl->GetNode().SetActive(true);
  CallPage(GameInfoCtl, "GameInfoCtl", "InitGameInfo");
}

void WinloseBoxControll::CardEditBtn() {
  if (GameInfoCtl) GameInfoCtl->GetNode().SetActive(false);
  if (EditCtl) EditCtl->GetNode().SetActive(true);
  CallPage(EditCtl, "EditCtl", "InItCardList");
}

void WinloseBoxControll::EditCoreFn() {
  ShowView(RoundCtl, VN::UPCoreVIew, true);
  // The core page's controller belongs to RoundCtl, so RoundCtl is tested before that field is
  // read.
  if (RoundCtl) CallPage(RoundCtl->ChooseCoreCtl, "ChooseCoreCtl", "InitCorePage");
}

void WinloseBoxControll::ShowLevelList() {
  ShowView(RoundCtl, VN::ChangeOpearPlay, true);
  CallPage(ChangeOpearPlayCtl, "ChangeOpearPlayCtl", "ShowLevelImage", false);
}

// Only swaps the two boxes: it pays nothing and leaves iswin, Getrew and EndBox as they are.
void WinloseBoxControll::ShowWinText() {
  if (GameIsOver()) {
    engine::Log::Warning("ShowWinText: the fight was lost; the lose box stays");
    return;
  }
  Show(WinBox, true);
  Show(LoseBox, false);
}

// Adds one row for each kind of damage in the side's tally. Here any persontype other than 1 reads
// the monster's tally, whereas the row itself accepts only 1 and 2. Old rows are not removed, so
// the caller empties the list first.
void WinloseBoxControll::FillDamageSide(const NodeRef& list, int persontype) {
  if (!list) return;
  const DamageTally& tally = persontype == 1 ? BaseData::WarrThisTurnDamageDic : BaseData::MonsterThisTurnDamageDic;
  const char* who = persontype == 1 ? "玩家：" : "怪物：";
  for (const auto& [type, damage] : tally) {
    engine::Node* row = DamageInfoItemPre.Instantiate(list.Get(), EnumToString(type));
    // A template that yields no row, or a row without the component, is skipped, but its amount
    // still reaches the log.
    if (DamageInfoItem* item = row ? row->GetComponent<DamageInfoItem>() : nullptr)
      item->InitDamageInfoItem(type, damage, persontype);
    engine::Log::Info(std::string(who) + EnumExtensions::ToChinese(type) + " " + std::to_string(damage));
  }
}

void WinloseBoxControll::CalBtnFn() {
  if (!GameCalBox) return;
  // The button toggles the panel, and the next test ends the call when that closed it. The
  // statistics are therefore rebuilt on opening only.
  GameCalBox->SetActive(!GameCalBox->ActiveSelf());
  if (!GameCalBox->ActiveSelf()) return;
  // Rows of an earlier opening go first, otherwise each opening would add the same kinds again.
  if (DamageInfoWarrList) DamageInfoWarrList->DestroyChildren();
  if (DamageInfoMonList) DamageInfoMonList->DestroyChildren();
  FillDamageSide(DamageInfoWarrList, 1);
  FillDamageSide(DamageInfoMonList, 2);
  // The winner's log holds the blow that ended the fight: the warriors' after a win, the monster's
  // after a loss.
  const DamageLog& hits = iswin ? BaseData::WarrThisTurnDamageList : BaseData::MonsterThisTurnDamageList;
  // No hit this fight: an empty line, not the previous fight's.
  if (hits.empty()) {
    hud_text::Set(TheLastDamageText, "");
    return;
  }
  // The log grows in order of the hits, so its last element is the final blow. Reading it is valid
  // only after the empty test above.
  const auto& [type, amount] = hits.back();
  hud_text::Set(TheLastDamageText, _GameUtilTools::GetLanguage(iswin ? "cal_text3" : "cal_text5") +
                                       EnumExtensions::ToChinese(type) + " ," +
                                       _GameUtilTools::GetLanguage("cal_text4") + "：" + std::to_string(amount));
}

// The strings are the names that lookups by name use, as CallPage does, so renaming a C++ member
// does not rename its entry. iswin and Getrew are left out and stay internal to the page.
void WinloseBoxControll::Bind(engine::Binder<WinloseBoxControll>& b) {
  using C = WinloseBoxControll;
  b.Field("RoundCtl", &C::RoundCtl)
      .Field("LoseMontText", &C::LoseMontText)
      .Field("WinMonText", &C::WinMonText)
      .Field("WinRewardText", &C::WinRewardText)
      .Field("WinMidHPText", &C::WinMidHPText)
      .Field("WinBox", &C::WinBox)
      .Field("LoseBox", &C::LoseBox)
      .Field("EndBox", &C::EndBox)
      .Field("EditCtl", &C::EditCtl)
      .Field("GameInfoCtl", &C::GameInfoCtl)
      .Field("WinContinueBtn", &C::WinContinueBtn)
      .Field("BackBeforeBtn", &C::BackBeforeBtn)
      .Field("New3CoreCtl", &C::New3CoreCtl)
      .Field("GetNew3CoreBtn", &C::GetNew3CoreBtn)
      .Field("New3WarrCtl", &C::New3WarrCtl)
      .Field("GetNewWarrBtn", &C::GetNewWarrBtn)
      .Field("CoreShopCtl", &C::CoreShopCtl)
      .Field("GetCoreShopBtn", &C::GetCoreShopBtn)
      .Field("WarrUPChooseCtl", &C::WarrUPChooseCtl)
      .Field("UPWarrBtn", &C::UPWarrBtn)
      .Field("TeaRewardText", &C::TeaRewardText)
      .Field("TeaRewardBtn", &C::TeaRewardBtn)
      .Field("TeaRewardText2", &C::TeaRewardText2)
      .Field("GameCalBox", &C::GameCalBox)
      .Field("CalBtn", &C::CalBtn)
      .Field("DamageInfoWarrList", &C::DamageInfoWarrList)
      .Field("DamageInfoMonList", &C::DamageInfoMonList)
      .Field("DamageInfoItemPre", &C::DamageInfoItemPre)
      .Field("TheLastDamageText", &C::TheLastDamageText)
      .Field("ChangeOpearPlayCtl", &C::ChangeOpearPlayCtl)
      .Field("DiffText1", &C::DiffText1)
      .Field("DiffText2", &C::DiffText2)
      .Field("DiffText3", &C::DiffText3)
      .Method("InitWinBox", &C::InitWinBox)
      .Method("CalWinAllgame", &C::CalWinAllgame)
      .Method("ShowLoseBox", &C::ShowLoseBox)
      .Method("BackBeforeTurn", &C::BackBeforeTurn)
      .Method("WinContinue", &C::WinContinue)
      .Method("LoseContinue", &C::LoseContinue)
      .Method("WinAllgame", &C::WinAllgame)
      .Method("GetNew3Core", &C::GetNew3Core)
      .Method("GetNewWarrFn", &C::GetNewWarrFn)
      .Method("GetCoreShopFn", &C::GetCoreShopFn)
      .Method("UPWarrFn", &C::UPWarrFn)
      .Method("CloseGetNew3Core", &C::CloseGetNew3Core)
      .Method("CloseNewWarrFn", &C::CloseNewWarrFn)
      .Method("CloseCoreShopFn", &C::CloseCoreShopFn)
      .Method("CloseUPWarrFn", &C::CloseUPWarrFn)
      .Method("EditMyGame", &C::EditMyGame)
      .Method("CardEditBtn", &C::CardEditBtn)
      .Method("EditCoreFn", &C::EditCoreFn)
      .Method("ShowLevelList", &C::ShowLevelList)
      .Method("ShowWinText", &C::ShowWinText)
      .Method("CalBtnFn", &C::CalBtnFn)
      .Method("CloseCalBtnFn", &C::CloseCalBtnFn);
}
