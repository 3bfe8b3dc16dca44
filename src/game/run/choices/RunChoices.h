#pragma once

// Every change a page makes to a run: each function checks, changes the state, writes the choice
// history where the win's record keeps it, and tells the subscribed pages to refresh.
#include "game/run/choices/CoreChoices.h"
#include "game/run/choices/DamageShares.h"
#include "game/run/choices/RunChanged.h"
#include "game/run/choices/WarriorChoices.h"
#include "game/run/choices/WinChoices.h"
