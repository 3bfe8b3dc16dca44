/*
 * Scores or samples the buttons a page offers and returns the one the bot clicks next. The random
 * strategy draws evenly from all choices until the page memory counts 20 clicks, then from the
 * leaving buttons if there are some. The sensible strategy scores each choice and draws among
 * those tied for the best score. The page memory is only read here: the caller must count each
 * click and store its path, since the scores drop for paths already clicked.
 */
#include "BotChoices.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/rewards/CoreShopNewInfoItem.h"
#include "game/run/rewards/GetNew3WarrItem.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/WarrBaseInfo.h"

namespace bot {

namespace {

// Clicks on one set of pages before a random player looks only for the way out.
constexpr int kRandomClicksBeforeLeaving = 20;

constexpr std::array<std::string_view, 15> kLeaveButtons = {
    "SureChooseBtn",  "ExitNewCoreBoxBtn",  "LeaveEmptyBtn", "CloseBtn",       "TakeBtn",     "DeclineBtn",
    "NoWarrCloseBtn", "CloseActiveBtn",     "ExitBtn",       "WinContinueBtn", "CloseCalBtn", "ContinueBtn",
    "NextBtn",        "CloseGetNewCoreBox", "CancelBtn"};

// Looks at the node itself and then at up to levels ancestors: 0 tests the clicked node alone, 3
// reaches its great-grandparent.
template <class T>
T* OnOrAbove(const Clickable& c, int levels = 3) {
  for (engine::Node* n = c.node; n && levels >= 0; n = n->Parent(), --levels)
    if (T* t = n->GetComponent<T>()) return t;
  return nullptr;
}

// Common attack, heart and speed cores.
bool SensibleCore(CoreEffectEnum kind) {
  using C = CoreEffectEnum;
  switch (kind) {
    case C::UPAttackNumLevel1:
    case C::UPAttackNumLevel2:
    case C::UPAttackNumLevel3:
    case C::UPAttackNumLevel4:
    case C::UPCoreHP1:
    case C::UPCoreHP2:
    case C::UPCoreHP3:
    case C::UPAttackSpeedLevel1:
    case C::UPAttackSpeedLevel2:
    case C::UPAttackSpeedLevel3: return true;
    default: return false;
  }
}

bool LeadsOpera(const CardRef& card) {
  return card && BaseData::GameDpsWarrInfo && card->WarrOpearName == BaseData::GameDpsWarrInfo->WarrOpearName;
}

// How much a careful player wants this click now; below 0: never.
int SensibleScore(const Clickable& c, const std::vector<Clickable>& all, const PageMemory& memory) {
  const bool clickedBefore = memory.clicked.contains(c.path);
  const std::string& n = c.name;
  // The reward buttons of a win, once each.
  if (n == "GetNew3CoreBtn" || n == "GetNewWarrBtn" || n == "GetCoreShopBtn" || n == "UPWarrBtn")
    return clickedBefore ? -1 : 50;
  // A wanted offer falls from 40 to 5 once clicked, and an unwanted one is worth 1. Both are then
  // below the 10 of a leaving button, so the choice is confirmed next instead of clicked again.
  if (auto* offer = OnOrAbove<CoreNew3InfoItem>(c, 0))
    return SensibleCore(offer->CoreItem) ? (clickedBefore ? 5 : 40) : 1;
  if (auto* shop = OnOrAbove<CoreShopNewInfoItem>(c)) {
    const auto* row = BaseData::GameCoreEffectBaseDic.Find(shop->CoreItem);
    // A kind without a table row counts as not affordable, so it is never bought by score.
    const bool affordable = row && *row && (*row)->CorePrice <= BaseData::GameTicketNowNum;
    return SensibleCore(shop->CoreItem) && affordable && !clickedBefore ? 40 : -1;
  }
  if (auto* warr = OnOrAbove<GetNew3WarrItem>(c)) return LeadsOpera(warr->WarrInfo) ? (clickedBefore ? 5 : 40) : 2;
  if (auto* lead = OnOrAbove<ChooseEffectCardItem>(c)) {
    if (memory.clicked.contains(c.path)) return 5;
    // Supporting cards of the lead's opera when the page offers support; any lead otherwise.
    return BaseData::GameDpsWarrInfo ? (LeadsOpera(lead->WarrInfo) ? 40 : 3) : 10 + static_cast<int>(c.path.size() % 7);
  }
  // Must come before the prefix test below, which would refuse this name too.
  if (n == "UpBox0") return clickedBefore ? -1 : 40;  // the lead's skill
  if (n.rfind("UpBox", 0) == 0) return -1;
  if (n == "UPDiffBtn" || n == "DownDiffBtn") return -1;  // the difficulty is set before
  // At 30 a reroll loses to a wanted offer (40) but beats leaving (10), so it is tried once before
  // an unwanted set is given up.
  if (n == "ReRollBtn") {
    const bool anyWanted = std::any_of(all.begin(), all.end(), [](const Clickable& o) {
      auto* offer = OnOrAbove<CoreNew3InfoItem>(o, 0);
      return offer && SensibleCore(offer->CoreItem);
    });
    return anyWanted || clickedBefore ? -1 : 30;
  }
  // These also count as leaving buttons, so they must be caught here to score 1 instead of 10;
  // otherwise declining would tie with confirming.
  if (n == "DeclineBtn" || n == "LeaveEmptyBtn" || n == "NoWarrCloseBtn") return 1;
  if (LeavesPage(c)) return 10;
  return -1;  // the info, lineup, cores, level and statistics buttons: not needed to play
}

}  // namespace

bool LeavesPage(const Clickable& c) {
  return std::find(kLeaveButtons.begin(), kLeaveButtons.end(), c.name) != kLeaveButtons.end();
}

const Clickable& ChoosePageClick(Strategy strategy, const std::vector<Clickable>& choices, const PageMemory& memory,
                                 std::mt19937& rng) {
  // The list must not be empty: size() - 1 would wrap around. The result refers into choices and
  // lives only as long as that vector.
  auto pickFrom = [&](const std::vector<const Clickable*>& list) -> const Clickable& {
    return *list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)];
  };
  std::vector<const Clickable*> all, leaving;
  for (const auto& c : choices) {
    all.push_back(&c);
    if (LeavesPage(c)) leaving.push_back(&c);
  }
  if (strategy == Strategy::Random) {
    if (memory.clicks >= kRandomClicksBeforeLeaving && !leaving.empty()) return pickFrom(leaving);
    return pickFrom(all);
  }
  int best = -1;
  std::vector<const Clickable*> top;
  for (const auto& c : choices) {
    const int score = SensibleScore(c, choices, memory);
    // A higher score discards the earlier ties: scores 10, 40, 40 leave the two 40s in top.
    if (score > best) best = score, top.clear();
    if (score == best) top.push_back(&c);
  }
  // Every button was refused. One is clicked all the same, so the page cannot stall the run.
  if (best < 0) return leaving.empty() ? pickFrom(all) : pickFrom(leaving);
  return pickFrom(top);
}

}  // namespace bot
