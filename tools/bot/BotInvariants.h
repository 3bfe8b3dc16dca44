#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace bot {

// What an undo must leave, worked out from the state and the last choice record just before it.
struct UndoExpectation {
  int tickets = 0;
  int tea = 0;
  std::size_t records = 0;
  std::vector<std::string> ownedCards;            // sorted
  std::map<std::string, std::size_t> coreCopies;  // kind name -> copies
  // What the record being undone paid.
  int paidTickets = 0;
  int paidTea = 0;
};

// The memory the checks keep between steps of one run.
struct RunWatch {
  std::filesystem::path playerDir;
  int finishedRunsAtStart = -1;         // the save's FinishGameNum when the run began (-1: no save yet)
  std::optional<UndoExpectation> undo;  // set right before an undo, checked (and cleared) right after
};

// The expectation for an undo of the last record, from the state as it is now.
UndoExpectation ExpectUndo();

// The save's FinishGameNum as the file on disk says (-1 when there is no save file).
int SavedFinishedRuns(const std::filesystem::path& playerDir);

// Every invariant of a run, after one step of play: the violations as texts (empty when all hold).
// winPagePaid: a win page is showing and has paid its win. A pending undo expectation is checked
// and cleared.
std::vector<std::string> CheckRun(engine::World& world, RunWatch& watch, bool winPagePaid);

}  // namespace bot
