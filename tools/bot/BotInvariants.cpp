/*
 * Compares the live run state, the node tree and the files on disk with each other and returns
 * each mismatch as a text. The checks append to one list and do not stop at the first violation,
 * so a single step can report several. An undo needs two calls in order: the expectation is
 * computed and stored in the watch before the undo is clicked, and the next check of the run
 * compares the result with it and clears it. The finished-run count read at the start serves as
 * the baseline for later checks.
 */
#include "BotInvariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/RecordText.h"
#include "game/run/choices/RunChoices.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/WarrBaseInfo.h"

namespace bot {

namespace {

// Only a file that cannot be opened gives nullopt; an empty one comes back as an empty string and
// goes on to the parser.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The record on disk, parsed without the game's loaders (they would write defaults over it).
template <class R>
std::shared_ptr<R> ParsedOnDisk(const std::filesystem::path& path, std::vector<std::string>& out) {
  const auto text = ReadFile(path);
  // A missing file is no violation here, while one that fails to parse is. Callers get null in
  // both cases and must test for it.
  if (!text) return nullptr;
  try {
    return record_text::ParseRecord<R>(path.filename().string(), *text);
  } catch (const std::exception& e) {
    out.push_back(fmt::format("{} on disk does not parse: {}", path.filename().string(), e.what()));
    return nullptr;
  }
}

// The player's files live in the JSON folder of the player folder, as the game's tables do.
std::filesystem::path SavePath(const std::filesystem::path& playerDir) {
  return playerDir / "JSON" / "save" / "savedata.txt";
}

// Sorted because the lists are compared element by element, and the dictionary's order must not
// decide the outcome.
std::vector<std::string> OwnedCards() {
  std::vector<std::string> ids;
  for (const auto& [id, card] : BaseData::WarrHaveCardDic) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Kinds with an empty list are left out, so a kind whose last copy was taken back equals one never
// owned. The undo expectation erases a kind at 0 copies for the same reason.
std::map<std::string, std::size_t> CoreCopies() {
  std::map<std::string, std::size_t> copies;
  for (const auto& [kind, list] : BaseData::GameCoreHaveDic)
    if (!list.empty()) copies[EnumToString(kind)] = list.size();
  return copies;
}

// Reads the first entry only. An empty list, a text that does not start with a number and a value
// too large for int all give 0.
int TextAsInt(const std::vector<std::string>& list) {
  if (list.empty()) return 0;
  try {
    return std::stoi(list[0]);
  } catch (const std::exception&) {
    return 0;
  }
}

bool NotFinite(float v) { return !std::isfinite(v); }

// "nan" or "inf" standing as a word of a shown text: a number printed from a broken value.
bool ShowsBrokenNumber(const std::string& text) {
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for negative char values, which bytes
  // of non-ASCII text can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"nan", "inf"}) {
    // Goes through every occurrence, since an early one may lie inside a word. In "banana nan" the
    // match at 2 follows a letter and is passed over, and the one at 7 counts.
    for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
      const auto end = at + 3;
      // A letter right after the match rules it out, so "info" passes, but "infinity" is let
      // through as a broken number by the comparison. Digits and signs do not count as letters:
      // "-inf" is reported.
      const bool endsWord = end >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end])) ||
                            lower.compare(at, 8, "infinity") == 0;
      if (startsWord && endsWord) return true;
    }
  }
  return false;
}

void CheckNumbers(engine::World& world, std::vector<std::string>& out) {
  if (auto* clock = GameTimeController::Instance())
    if (!std::isfinite(clock->CurrentTime) || NotFinite(clock->TimeSpeed))
      out.push_back(fmt::format("game clock not finite: time {} speed {}", clock->CurrentTime, clock->TimeSpeed));
  for (engine::Node* root : world.RootNodes()) {
    // An explicit stack walks the tree, so its depth does not use up the call stack.
    std::vector<engine::Node*> stack{root};
    while (!stack.empty()) {
      engine::Node* node = stack.back();
      stack.pop_back();
      for (engine::Node* child : node->Children()) stack.push_back(child);
      const auto p = node->LocalPosition(), s = node->LocalScale(), e = node->LocalEuler();
      for (float v : {p.x, p.y, p.z, s.x, s.y, s.z, e.x, e.y, e.z})
        if (NotFinite(v)) {
          out.push_back(fmt::format("{}: transform not finite", node->Path()));
          // One report per node is enough, even when several of its nine values are broken.
          break;
        }
      if (auto* image = node->GetComponent<engine::UiImage>(); image && NotFinite(image->fillAmount))
        out.push_back(fmt::format("{}: fill amount {}", node->Path(), image->fillAmount));
      if (auto* text = node->GetComponent<engine::UiText>(); text && ShowsBrokenNumber(text->text))
        out.push_back(fmt::format("{}: text shows a broken number: \"{}\"", node->Path(), text->text));
    }
  }
}

// The two arrays are matched by index, so their order must stay the same. An empty slot is
// allowed; a filled one needs its card in both the owned cards and the run cards.
void CheckTeam(std::vector<std::string>& out) {
  const char* names[] = {"lead", "tank 1", "tank 2", "helper 1", "helper 2", "helper 3"};
  const CardRef* slots[] = {&BaseData::GameDpsWarrInfo,     &BaseData::GameTankerWarrInfo1,
                            &BaseData::GameTankerWarrInfo2, &BaseData::GameHelperWarrInfo1,
                            &BaseData::GameHelperWarrInfo2, &BaseData::GameHelperWarrInfo3};
  for (int i = 0; i < 6; ++i) {
    const CardRef& card = *slots[i];
    if (!card) continue;
    if (!BaseData::WarrHaveCardDic.contains(card->uniqueID))
      out.push_back(fmt::format("{} slot holds {}, which is not owned", names[i], card->uniqueID));
    if (!BaseData::WarrCardBaseDic.contains(card->uniqueID))
      out.push_back(fmt::format("{} slot holds {}, which has no run card", names[i], card->uniqueID));
  }
}

// Checks the link between seats and cores from both sides, because each pass misses something. If
// seat 2 is empty while a core's first copy says 2, the first pass skips the seat and only the
// second reports it. Only the first copy of a kind carries its seat here.
void CheckSeats(std::vector<std::string>& out) {
  const auto& seats = BaseData::SetGameCoreList;
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    const CoreEffectEnum kind = seats[seat];
    if (kind == CoreEffectEnum::none) continue;
    const auto* copies = BaseData::GameCoreHaveDic.Find(kind);
    if (!copies || copies->empty()) {
      out.push_back(fmt::format("seat {} holds {}, which is not owned", seat, EnumToString(kind)));
    } else if ((*copies)[0]->SitSeason != static_cast<int>(seat)) {
      out.push_back(fmt::format("seat {} holds {}, whose first copy sits at {}", seat, EnumToString(kind),
                                (*copies)[0]->SitSeason));
    }
  }
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
    if (copies.empty()) continue;
    const int seat = copies[0]->SitSeason;
    // A negative seat number means the core claims no seat.
    if (seat < 0) continue;
    // The range is tested before the index is used, and again in the message, where a seat past
    // the end is shown as "no seat".
    if (seat >= static_cast<int>(seats.size()) || seats[static_cast<std::size_t>(seat)] != kind)
      out.push_back(fmt::format("{} claims seat {}, which holds {}", EnumToString(kind), seat,
                                seat < static_cast<int>(seats.size())
                                    ? EnumToString(seats[static_cast<std::size_t>(seat)])
                                    : std::string("no seat")));
  }
}

// Accepts two outcomes of an undo: the last record is gone, or it is gone and the win has already
// been paid again. With 3 records before the undo, want.records is 2; finding 3 now means a new
// payment, which is checked and added to the expected totals.
void CheckUndo(const UndoExpectation& want, int savedTea, std::vector<std::string>& out) {
  const auto& history = BaseData::GamePlayerChooseHistoryList;
  int tickets = want.tickets, tea = want.tea;
  std::size_t records = want.records;
  if (history.size() == want.records + 1) {
    // Paid again on the spot, by the rules as the run stands now (a formation or a seat changed
    // since the first payment may change the amount; the first payment is not the measure).
    const ChoiceRecord& again = history.back();
    const auto* t = again.Find(GamePlayerChooseEnum::getticket);
    const auto* g = again.Find(GamePlayerChooseEnum::gettea);
    const int paidTickets = t ? TextAsInt(*t) : 0, paidTea = g ? TextAsInt(*g) : 0;
    const int dueTickets = BaseData::TurnGetTicketNum();
    // Tea is due only when the rewards for this win include it; otherwise a second payment must
    // hold 0 tea.
    const int dueTea = run_choices::RewardsForWin(BaseData::MonsterKillNum).tea ? BaseData::GetTeaNum() : 0;
    if (paidTickets != dueTickets || paidTea != dueTea)
      out.push_back(fmt::format("undo: the win paid {} tickets and {} tea again where {} and {} are due", paidTickets,
                                paidTea, dueTickets, dueTea));
    // Adds what was really paid, not what was due, so a wrong payment is reported once and does
    // not also show up as wrong totals below.
    tickets += paidTickets;
    tea += paidTea;
    records += 1;
  }
  if (BaseData::GameTicketNowNum != tickets)
    out.push_back(fmt::format("undo: tickets {} where the record gives {}", BaseData::GameTicketNowNum, tickets));
  if (BaseData::GameGold != tea)
    out.push_back(fmt::format("undo: tea {} where the record gives {}", BaseData::GameGold, tea));
  if (savedTea != tea) out.push_back(fmt::format("undo: saved tea {} where the record gives {}", savedTea, tea));
  if (history.size() != records)
    out.push_back(fmt::format("undo: {} records where {} should be there", history.size(), records));
  if (OwnedCards() != want.ownedCards) out.push_back("undo: the owned cards are not those before the win");
  if (CoreCopies() != want.coreCopies) out.push_back("undo: the owned cores are not those before the win");
}

}  // namespace

// Starts from the state as it stands and takes back what the last record says was gained. It must
// run before the undo changes the state or the history. With no history there is nothing to take
// back, and the current state is returned with 0 records.
UndoExpectation ExpectUndo() {
  UndoExpectation want;
  want.tickets = BaseData::GameTicketNowNum;
  want.tea = BaseData::GameGold;
  want.ownedCards = OwnedCards();
  want.coreCopies = CoreCopies();
  const auto& history = BaseData::GamePlayerChooseHistoryList;
  want.records = history.empty() ? 0 : history.size() - 1;
  if (history.empty()) return want;
  const ChoiceRecord& record = history.back();
  auto entries = [&](GamePlayerChooseEnum key) -> std::vector<std::string> {
    const auto* list = record.Find(key);
    return list ? *list : std::vector<std::string>{};
  };
  // Removes one copy per recorded name, so a name listed twice takes two. A name that is not owned
  // is ignored, which also keeps the unsigned count from going below 0.
  auto dropCore = [&](const std::string& name) {
    auto it = want.coreCopies.find(name);
    if (it != want.coreCopies.end() && --it->second == 0) want.coreCopies.erase(it);
  };
  for (const auto& name : entries(GamePlayerChooseEnum::getcore)) dropCore(name);
  for (const auto& id : entries(GamePlayerChooseEnum::getwarr)) std::erase(want.ownedCards, id);
  int refund = 0;
  // A bought core is taken back and its table price refunded. A name that is no known kind, or has
  // no table row, adds no refund.
  for (const auto& name : entries(GamePlayerChooseEnum::getcoreshop)) {
    dropCore(name);
    if (auto kind = TryParseEnum<CoreEffectEnum>(name))
      if (const auto* row = BaseData::GameCoreEffectBaseDic.Find(*kind); row && *row) refund += (*row)->CorePrice;
  }
  // Only the first entry is the win's own payment; the loop below sums all entries for the
  // balance.
  want.paidTickets = TextAsInt(entries(GamePlayerChooseEnum::getticket));
  want.paidTea = TextAsInt(entries(GamePlayerChooseEnum::gettea));
  // Every ticket entry goes back: the payment and the tickets a declined core choice paid (taking
  // those back keeps a lose, undo and decline-again loop from paying twice).
  int ticketsBack = 0;
  for (const auto& text : entries(GamePlayerChooseEnum::getticket)) ticketsBack += TextAsInt({text});
  // With 120 tickets now, a bought core priced 30 and ticket entries of 50 and 10, this gives 120
  // + 30 - 60 = 90. The result stops at 0 when the tickets have been spent since; tea has no such
  // floor.
  want.tickets = std::max(0, want.tickets + refund - ticketsBack);
  want.tea -= want.paidTea;
  return want;
}

// Parse errors are dropped here, so an unreadable save gives -1 just as a missing one does. The
// check of the run reports the parse error itself.
int SavedFinishedRuns(const std::filesystem::path& playerDir) {
  std::vector<std::string> ignored;
  auto save = ParsedOnDisk<GameSaveDataSet>(SavePath(playerDir), ignored);
  return save ? save->FinishGameNum : -1;
}

std::vector<std::string> CheckRun(engine::World& world, RunWatch& watch, bool winPagePaid) {
  std::vector<std::string> out;
  if (BaseData::GameTicketNowNum < 0) out.push_back(fmt::format("tickets below 0: {}", BaseData::GameTicketNowNum));
  if (BaseData::GameGold < 0) out.push_back(fmt::format("tea below 0: {}", BaseData::GameGold));
  // The counts are compared only once the win is paid; the caller vouches for that through the
  // flag.
  if (winPagePaid && BaseData::GamePlayerChooseHistoryList.size() != static_cast<std::size_t>(BaseData::MonsterKillNum))
    out.push_back(fmt::format("paid win page: {} choice records for {} kills",
                              BaseData::GamePlayerChooseHistoryList.size(), BaseData::MonsterKillNum));
  CheckTeam(out);
  CheckSeats(out);
  CheckNumbers(world, out);

  // The parsed record is not used: the call is made for the violation it adds when the file does
  // not parse.
  ParsedOnDisk<GameDataSet>(watch.playerDir / "JSON" / "gamedata.txt", out);
  auto save = ParsedOnDisk<GameSaveDataSet>(SavePath(watch.playerDir), out);
  // One run may finish at most once: from 4 at the start, 5 is accepted and 6 is reported. Without
  // a save at the start the limit is 1, checked next.
  if (save && watch.finishedRunsAtStart >= 0 && save->FinishGameNum > watch.finishedRunsAtStart + 1)
    out.push_back(fmt::format("finished runs in the save went from {} to {} in one run", watch.finishedRunsAtStart,
                              save->FinishGameNum));
  if (save && watch.finishedRunsAtStart < 0 && save->FinishGameNum > 1)
    out.push_back(fmt::format("finished runs in a new save: {}", save->FinishGameNum));

  if (watch.undo) {
    // Stays -1 when the save is missing or its tea is not a number, so the comparison with an
    // expected tea of 0 or more then fails as well.
    int savedTea = -1;
    if (save) {
      try {
        savedTea = std::stoi(save->GameGold);
      } catch (const std::exception&) {
        out.push_back(fmt::format("saved tea is not a number: \"{}\"", save->GameGold));
      }
    }
    CheckUndo(*watch.undo, savedTea, out);
    // Cleared whether or not the undo held, since the expectation describes only the moment right
    // after it and would be wrong for later steps.
    watch.undo.reset();
  }
  return out;
}

}  // namespace bot
