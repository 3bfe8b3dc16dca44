/*
 * Drives the run's pages as a player would: a step builds a node path, ClickShown presses it
 * through the harness, and AwaitView then advances frames until the expected view has opened or
 * closed. A step stops at the first part that fails and returns false, with the reason stored by
 * Fail; a later success does not clear that reason. Scene nodes are found by name, so renaming one
 * breaks its steps at run time, not at compile time. The offer readers and InvariantFaults only
 * look: they click nothing, advance no frames and leave the stored reason alone.
 */
#include "support/RunPageSteps.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/rewards/CoreShopControll.h"
#include "game/run/rewards/CoreShopNewInfoItem.h"
#include "game/run/rewards/GetNew3CoreControll.h"
#include "game/run/rewards/GetNew3WarrControll.h"
#include "game/run/rewards/GetNew3WarrItem.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/run/cores/CoreNewInfoItem.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* kStart = "Pages/FirstWarrChooseView";
constexpr const char* kWinBox = "Pages/WinLoseBox/WinBox";
constexpr const char* kRewards = "Pages/WinLoseBox/WinBox/Rewards";
constexpr const char* kCoreChoice = "Pages/GameGetItemView";
constexpr const char* kShop = "Pages/GameCoreShopView";
constexpr const char* kNewWarr = "Pages/GetNew3WarrView";
constexpr const char* kUpgrade = "Pages/UPWarrSkillView";
constexpr const char* kCorePage = "Pages/UPCoreVIew";
constexpr const char* kStory = "Pages/GamePlayStoryView";

// Gives null both when the path leads nowhere and when the node lacks the component, so callers
// need one test only.
template <class T>
T* Page(const RunPageSteps& steps, const char* path) {
  engine::Node* n = steps.At(path);
  return n ? n->GetComponent<T>() : nullptr;
}

// Makes a std::string first, because two plain character pointers cannot be joined with +; callers
// can then append numbers and ids to the result.
std::string Cat(const char* a, const std::string& b) { return std::string(a) + b; }

// Walks from the node up to its root and puts each parent's name in front, which gives the same
// form of path that At accepts. A null node gives an empty string.
std::string PathOf(const engine::Node* n) {
  std::string path;
  for (; n; n = n->Parent()) path = path.empty() ? n->Name() : n->Name() + "/" + path;
  return path;
}

}  // namespace

// Both pointers stay null when their node is missing, and Controller() and WinPage() dereference
// them without a test. Build this object only after the scene is loaded.
RunPageSteps::RunPageSteps(GameHarness& game) : game_(game) {
  if (engine::Node* main = game_.World().Find("MainControll")) ctl_ = main->GetComponent<BallGroudBaseControll>();
  if (engine::Node* page = At("Pages/WinLoseBox")) win_ = page->GetComponent<WinloseBoxControll>();
}

// Splits at the first slash only: "Pages/WinLoseBox/WinBox" looks for the root "Pages", then asks
// it for the child "WinLoseBox/WinBox". A path without a slash names the root itself. The first
// root with a matching name decides the answer, even when it lacks the child.
engine::Node* RunPageSteps::At(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string top = path.substr(0, slash);
  for (engine::Node* root : game_.World().RootNodes())
    if (root->Name() == top) return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

bool RunPageSteps::Shown(const std::string& path) const {
  engine::Node* n = At(path);
  return n && n->ActiveSelf();
}

bool RunPageSteps::Fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

bool RunPageSteps::ClickShown(const std::string& path) {
  // The settling comes before the checks, so they judge the page as it stands when it is clicked.
  // It also means a click costs at least kSettleFrames frames.
  game_.Step(kSettleFrames);
  engine::Node* n = At(path);
  if (!n) return Fail(path + ": no such node");
  // This asks for the whole chain of parents, unlike Shown: a button whose own flag is on but
  // whose page is hidden fails here.
  if (!n->ActiveInHierarchy()) return Fail(path + ": not shown");
  // A node without a Button component passes this test, since some targets may take clicks by
  // other means.
  if (auto* button = n->GetComponent<engine::Button>(); button && !button->interactable)
    return Fail(path + ": not interactable");
  if (!game_.Click(path)) {
    engine::World& world = game_.World();
    // Runs only after a refused click, to name in the message the node that lies on top at the
    // target's centre.
    const engine::Node* top = engine::UiSystem::Of(world).Raycast(engine::UiTestDriver(world).ScreenCentre(path));
    return Fail(path + ": " + (top ? PathOf(top) : std::string("nothing")) + " took the click");
  }
  return true;
}

// Looks before it steps, so a view already in the wanted state costs no frame. A maxFrames of 0
// fails without looking.
bool RunPageSteps::AwaitView(const char* view, bool visible, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (game_.ViewVisible("GamePlay", view) == visible) return true;
    game_.Step();
  }
  return Fail(std::string("view ") + view + (visible ? " did not open" : " did not close"));
}

// The order follows the page: the lead is marked before the confirm button is pressed, and the
// core offers are clicked only after that. An offer's number is part of its node name, so
// coreOffer 0 clicks "CoreOffer0".
bool RunPageSteps::StartRun(int difficulty, const std::string& leadId, int coreOffer) {
  if (!AwaitView("FirstWarrChooseView", true)) return false;
  // One click raises the difficulty by one press, so 0 leaves it as the page shows it and 3
  // presses the button three times, with a settling wait before each.
  for (int i = 0; i < difficulty; ++i)
    if (!ClickShown(Cat(kStart, "/FirstWarriorBox/FirstGuideMsg/UPDiffBtn"))) return false;
  if (!ClickShown(Cat(kStart, "/FirstWarriorBox/Cards/") + leadId)) return false;
  if (!ClickShown(Cat(kStart, "/FirstWarriorBox/SureChooseBtn"))) return false;
  if (!ClickShown(Cat(kStart, "/NewCoreBox/CoreOffer") + std::to_string(coreOffer))) return false;
  if (!ClickShown(Cat(kStart, "/NewCoreBox/ExitNewCoreBoxBtn"))) return false;
  if (!AwaitView("GuideView", true)) return false;
  if (!ClickShown("Pages/GuideView/CloseBtn")) return false;
  return AwaitView("GuideView", false);
}

// The order of the tests matters when several views are visible together: the strip is reported
// before the story, and the story before the win or lose page. Running out of frames returns
// Nothing and sets no failure text, so the caller has to handle that value itself.
RunPageSteps::After RunPageSteps::AwaitAfterFight(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (game_.ViewVisible("GamePlay", "ChangeOpearPlay")) return After::Strip;
    if (game_.ViewVisible("GamePlay", "GamePlayStoryView")) return After::Story;
    // Both outcomes share the WinLoseBox view, so the lose box's own active flag tells them apart;
    // anything else in that view counts as the win page.
    if (game_.ViewVisible("GamePlay", "WinLoseBox"))
      return Shown("Pages/WinLoseBox/LoseBox") ? After::LoseBox : After::WinPage;
    game_.Step();
  }
  return After::Nothing;
}

bool RunPageSteps::ContinueStrip() {
  if (!AwaitView("ChangeOpearPlay", true)) return false;
  if (!ClickShown("Pages/ChangeOpearPlay/Panel/ContinueBtn")) return false;
  return AwaitView("ChangeOpearPlay", false);
}

bool RunPageSteps::SkipStory() {
  if (!AwaitView("GamePlayStoryView", true)) return false;
  // Each press reveals the rest of a story page or ends it; the end story has two pages.
  for (int press = 0; press < 8; ++press) {
    if (!ClickShown(Cat(kStory, "/NextBtn"))) return false;
    game_.Step();
    // The frame stepped above lets the press take effect before this test. Once the story is gone
    // the win page may still need time, hence the wait instead of a plain true.
    if (!game_.ViewVisible("GamePlay", "GamePlayStoryView")) return AwaitView("WinLoseBox", true);
  }
  return Fail("the story did not end after 8 presses of its next button");
}

bool RunPageSteps::OpenStrip() {
  if (!ClickShown(Cat(kWinBox, "/LevelBtn"))) return false;
  return AwaitView("ChangeOpearPlay", true);
}

// These four read only the button's own active flag, so they can answer true while the page around
// it is closed. Ask them while the win page stands.
bool RunPageSteps::CoreChoiceOffered() const { return Shown(Cat(kRewards, "/GetNew3CoreBtn")); }
bool RunPageSteps::NewWarriorOffered() const { return Shown(Cat(kRewards, "/GetNewWarrBtn")); }
bool RunPageSteps::ShopOffered() const { return Shown(Cat(kRewards, "/GetCoreShopBtn")); }
bool RunPageSteps::UpgradeOffered() const { return Shown(Cat(kRewards, "/UPWarrBtn")); }

bool RunPageSteps::OpenCoreChoice() {
  if (!ClickShown(Cat(kRewards, "/GetNew3CoreBtn"))) return false;
  return AwaitView("GameGetItemView", true);
}

std::vector<CoreEffectEnum> RunPageSteps::CoreChoiceOffers() const {
  std::vector<CoreEffectEnum> kinds;
  auto* page = Page<GetNew3CoreControll>(*this, kCoreChoice);
  if (!page) return kinds;
  // Rows that are hidden or hold no item are skipped and later kinds move up: with Offer1 hidden,
  // the kind of Offer2 lands at index 1. TakeCoreOffer goes by the number in the node name, not by
  // the index in this list.
  for (std::size_t i = 0; i < page->NewCoreItemList.size(); ++i)
    if (Shown(Cat(kCoreChoice, "/Box/Offer") + std::to_string(i)) && page->NewCoreItemList[i])
      kinds.push_back(page->NewCoreItemList[i]->CoreItem);
  return kinds;
}

bool RunPageSteps::TakeCoreOffer(int offer) {
  if (!ClickShown(Cat(kCoreChoice, "/Box/Offer") + std::to_string(offer))) return false;
  if (!ClickShown(Cat(kCoreChoice, "/Box/TakeBtn"))) return false;
  return AwaitView("GameGetItemView", false);
}

bool RunPageSteps::DeclineCores() {
  if (!ClickShown(Cat(kCoreChoice, "/Box/DeclineBtn"))) return false;
  return AwaitView("GameGetItemView", false);
}

bool RunPageSteps::OpenShop() {
  if (!ClickShown(Cat(kRewards, "/GetCoreShopBtn"))) return false;
  return AwaitView("GameCoreShopView", true);
}

std::vector<std::pair<CoreEffectEnum, int>> RunPageSteps::ShopOffers() const {
  std::vector<std::pair<CoreEffectEnum, int>> offers;
  auto* shop = Page<CoreShopControll>(*this, kShop);
  if (!shop) return offers;
  // Reads the shop's own dictionary rather than the scene nodes, so the order is that of the
  // dictionary. A kind without a table entry is still listed, with price 0.
  for (const auto& [kind, row] : shop->CoreItemDic) {
    const auto* table = BaseData::GameCoreEffectBaseDic.Find(kind);
    offers.emplace_back(kind, table && *table ? (*table)->CorePrice : 0);
  }
  return offers;
}

// True means that the click on the row's button landed. Tickets and owned cores are not compared
// here, so a caller that cares about the purchase must check them.
bool RunPageSteps::BuyShopOffer(CoreEffectEnum kind) {
  return ClickShown(Cat(kShop, "/Box/CoreItemParent/core-") + EnumToString(kind) + "/BuyBtn");
}

bool RunPageSteps::CloseShop() {
  if (!ClickShown(Cat(kShop, "/Box/CloseBtn"))) return false;
  return AwaitView("GameCoreShopView", false);
}

bool RunPageSteps::OpenNewWarrior() {
  if (!ClickShown(Cat(kRewards, "/GetNewWarrBtn"))) return false;
  return AwaitView("GetNew3WarrView", true);
}

std::vector<std::string> RunPageSteps::WarriorOffers() const {
  std::vector<std::string> ids;
  // Empty entries are left out, so an index in the result counts the real cards only.
  // TakeWarriorOffer uses the same list and therefore the same counting.
  if (auto* page = Page<GetNew3WarrControll>(*this, kNewWarr))
    for (const auto& card : page->NewWarrList)
      if (card) ids.push_back(card->WarrID);
  return ids;
}

bool RunPageSteps::ReRollWarriors() { return ClickShown(Cat(kNewWarr, "/ChooseBox/ReRollBtn")); }

bool RunPageSteps::TakeWarriorOffer(int offer) {
  const std::vector<std::string> ids = WarriorOffers();
  // The card nodes are named by warrior id, not by position, so the offer number has to be turned
  // into an id first. The range test must come before the indexing below; with three cards, 0 to 2
  // pass.
  if (offer < 0 || offer >= static_cast<int>(ids.size()))
    return Fail("no warrior offer " + std::to_string(offer) + " (" + std::to_string(ids.size()) + " offered)");
  if (!ClickShown(Cat(kNewWarr, "/ChooseBox/SkillTran/warr-") + ids[static_cast<std::size_t>(offer)])) return false;
  if (!ClickShown(Cat(kNewWarr, "/ChooseBox/SureChooseBtn"))) return false;
  // Gives the confirmed choice one frame to bring up the costume box, which is looked for just
  // below.
  game_.Step();
  // A warrior that completes an opera shows the costume change first.
  if (Shown(Cat(kNewWarr, "/ActiveBox")) && !ClickShown(Cat(kNewWarr, "/ActiveBox/CloseActiveBtn"))) return false;
  return AwaitView("GetNew3WarrView", false);
}

bool RunPageSteps::CloseWithoutWarrior() {
  if (!ClickShown(Cat(kNewWarr, "/ChooseBox/NoWarrCloseBtn"))) return false;
  return AwaitView("GetNew3WarrView", false);
}

bool RunPageSteps::OpenUpgrade() {
  if (!ClickShown(Cat(kRewards, "/UPWarrBtn"))) return false;
  return AwaitView("UPWarrSkillView", true);
}

// The seat number appears at each level of the path: seat 2 is "/Box/Seat2/UpBox2", and its mark
// is "UpChoose2" beneath that. The mark is checked because a click can land without selecting the
// seat.
bool RunPageSteps::MarkUpgradeSeat(int seat) {
  const std::string n = std::to_string(seat);
  if (!ClickShown(Cat(kUpgrade, "/Box/Seat") + n + "/UpBox" + n)) return false;
  if (!Shown(Cat(kUpgrade, "/Box/Seat") + n + "/UpBox" + n + "/UpChoose" + n))
    return Fail("seat " + n + " shows no mark after its click");
  return true;
}

bool RunPageSteps::Upgrade() {
  // The button named ExitBtn is the one that confirms the marked seats. Only the closing of the
  // view is checked here, not the new levels.
  if (!ClickShown(Cat(kUpgrade, "/Box/ExitBtn"))) return false;
  return AwaitView("UPWarrSkillView", false);
}

bool RunPageSteps::Continue() {
  if (!ClickShown(Cat(kWinBox, "/WinContinueBtn"))) return false;
  return AwaitView("WinLoseBox", false);
}

bool RunPageSteps::Undo() {
  if (!ClickShown("Pages/WinLoseBox/LoseBox/BackBeforeBtn")) return false;
  game_.Step();
  // The last win may have ended the run, so the end box counts as a restored page as well as the
  // ordinary win box.
  if (!Shown(kWinBox) && !Shown("Pages/WinLoseBox/EndBox")) return Fail("the undo did not bring the win page back");
  return true;
}

bool RunPageSteps::OpenCorePage() {
  if (!ClickShown(Cat(kWinBox, "/CoresBtn"))) return false;
  return AwaitView("UPCoreVIew", true);
}

// Seating and releasing look in different lists: this one clicks the row itself under Owned, while
// ReleaseCore clicks the BackBtn of a row under Seated.
bool RunPageSteps::SeatCore(CoreEffectEnum kind) {
  return ClickShown(Cat(kCorePage, "/Panel/ShowCoreBox/Owned/Rows/core-") + EnumToString(kind));
}

bool RunPageSteps::ReleaseCore(CoreEffectEnum kind) {
  return ClickShown(Cat(kCorePage, "/Panel/ShowCoreBox/Seated/Rows/core-") + EnumToString(kind) + "/BackBtn");
}

bool RunPageSteps::BuyCoreBox(int offer) {
  if (!ClickShown(Cat(kCorePage, "/Panel/Header/GetNewCoreBtn"))) return false;
  // The box is a part of the core page and not a view of its own, so its active flag is read
  // directly after the click, without waiting for it to open. The same holds for its closing
  // below.
  if (!Shown(Cat(kCorePage, "/Panel/GetNewCoreBox"))) return Fail("the three-offer box did not open");
  if (!ClickShown(Cat(kCorePage, "/Panel/GetNewCoreBox/Offer") + std::to_string(offer))) return false;
  if (!ClickShown(Cat(kCorePage, "/Panel/GetNewCoreBox/TakeBtn"))) return false;
  if (Shown(Cat(kCorePage, "/Panel/GetNewCoreBox"))) return Fail("the three-offer box stayed open after the take");
  return true;
}

bool RunPageSteps::CloseCorePage() {
  if (!ClickShown(Cat(kCorePage, "/Panel/CloseBtn"))) return false;
  return AwaitView("UPCoreVIew", false);
}

// Gathers the faults instead of stopping at the first, so one broken step can report several. Pass
// true for onPaidWinPage only when the last win has been recorded, as the history count is
// compared then.
std::vector<std::string> RunPageSteps::InvariantFaults(bool onPaidWinPage) const {
  std::vector<std::string> faults;
  if (BaseData::GameTicketNowNum < 0) faults.push_back("tickets " + std::to_string(BaseData::GameTicketNowNum));
  // Pointers to the live seats, so the check reads the current state without copying the cards.
  const std::pair<const char*, const CardRef*> seats[] = {
      {"lead", &BaseData::GameDpsWarrInfo},         {"tank seat 1", &BaseData::GameTankerWarrInfo1},
      {"tank seat 2", &BaseData::GameTankerWarrInfo2}, {"helper seat 1", &BaseData::GameHelperWarrInfo1},
      {"helper seat 2", &BaseData::GameHelperWarrInfo2}, {"helper seat 3", &BaseData::GameHelperWarrInfo3}};
  // An empty seat is fine. A filled one is looked up by the card's unique id, which tells two
  // copies of the same warrior apart.
  for (const auto& [seat, card] : seats)
    if (*card && !BaseData::WarrHaveCardDic.contains((*card)->uniqueID))
      faults.push_back(std::string(seat) + " holds " + (*card)->uniqueID + ", not owned");
  for (std::size_t i = 0; i < BaseData::SetGameCoreList.size(); ++i) {
    const CoreEffectEnum kind = BaseData::SetGameCoreList[i];
    if (kind == CoreEffectEnum::none) continue;
    const auto* copies = BaseData::GameCoreHaveDic.Find(kind);
    // The tests run from left to right: front() may be called only once the list is known to exist
    // and to hold something.
    if (!copies || copies->empty() || !copies->front()) {
      faults.push_back("core seat " + std::to_string(i) + " holds " + EnumToString(kind) + ", not owned");
    } else if (copies->front()->SitSeason != static_cast<int>(i)) {
      faults.push_back("core seat " + std::to_string(i) + " holds " + EnumToString(kind) + " whose first copy sits at " +
                       std::to_string(copies->front()->SitSeason));
    }
  }
  for (engine::Node* root : game_.World().RootNodes())
    for (engine::UiImage* image : root->GetComponentsInChildren<engine::UiImage>(true))
      if (std::isnan(image->fillAmount)) faults.push_back("image " + image->GetNode().Name() + " has a NaN fill");
  // The cast makes a negative kill count huge, so it shows up as a mismatch as well. Three kills
  // with two records is a fault.
  if (onPaidWinPage &&
      BaseData::GamePlayerChooseHistoryList.size() != static_cast<std::size_t>(BaseData::MonsterKillNum))
    faults.push_back("history of " + std::to_string(BaseData::GamePlayerChooseHistoryList.size()) + " records after " +
                     std::to_string(BaseData::MonsterKillNum) + " kills");
  return faults;
}
