#pragma once

#include <random>
#include <set>
#include <string>
#include <vector>

#include "BotRun.h"
#include "BotUi.h"

namespace bot {

// What the bot remembers of the pages showing now (renewed when the set of pages changes).
struct PageMemory {
  int clicks = 0;
  std::set<std::string> clicked;  // paths clicked on these pages
};

// Buttons that close or confirm a page: a random player who has clicked about long enough picks
// among these, so every page is left in the end.
bool LeavesPage(const Clickable& c);

// The button to click among those a page offers now.
const Clickable& ChoosePageClick(Strategy strategy, const std::vector<Clickable>& choices, const PageMemory& memory,
                                 std::mt19937& rng);

}  // namespace bot
