#pragma once

#include <optional>

#include "game/state/records/MonsterInstInfo.h"

class MonsterHPCanvasView;

// The next monster as the info page shows it, taken from a copy: rebuilding the page between (or
// during) fights must never heal or redraw the monster that stands on the stage.
namespace next_monster {

// A copy of the monster at MonsterKillNum with its hit points for the current kill count; none after
// the sixteenth win, or when its record or table row is missing.
std::optional<MonsterInstInfo> Copy();
// Name, full hit points, attack and big attack of the monster on the panel.
void FillPanel(MonsterHPCanvasView& panel, const MonsterInstInfo& mon);

}  // namespace next_monster
