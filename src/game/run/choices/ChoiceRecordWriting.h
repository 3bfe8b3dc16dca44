#pragma once

#include <string>

#include "game/state/Enums.h"

namespace run_choices {

// Appends text to key of the open choice record. With no record (a page opened outside a paid win)
// nothing is written and a warning names the key and text.
void RecordChoice(GamePlayerChooseEnum key, const std::string& text);
// Replaces key's list of the open choice record with the one text; no record: as above.
void RecordOnly(GamePlayerChooseEnum key, const std::string& text);

}  // namespace run_choices
