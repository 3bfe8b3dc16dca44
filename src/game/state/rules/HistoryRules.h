#pragma once

#include "game/state/BaseDataState.h"

// The choice history: one record per paid win, and the undo of the last one.
//
// A record maps the seven keys, always present and in the order the undo visits them (getcore,
// upwarr, getwarr, getcoreshop, getticket, gettea, activeopera), to lists of texts: core member
// names, card ids, decimal amounts and an opera member name.
struct HistoryRules {
  // Appends a record with the seven keys, each with an empty list, and returns it.
  static ChoiceRecord& OpenChoiceRecord();
  // The last record; nullptr with an empty history.
  static ChoiceRecord* OpenRecord();

  // Takes back what the last record names, removes it and gives back the re-rolls spent since it was
  // opened. Cores: the oldest copy goes; when copies remain the next one keeps the seat, when the last
  // goes its seat is emptied. A new warrior leaves whichever supporting seat holds it. Tickets: the
  // sum of the getticket entries, floored at 0; tea: not floored. Writes no file: the caller saves the
  // tea change. Returns false, changing nothing, when the history is empty.
  static bool BackBeforeTurn();

  // Removes the oldest owned copy of kind, keeping the seat in step; false when none is owned.
  static bool RemoveOldestCoreCopy(CoreEffectEnum kind);
};
